/*
 * Shows last season's prize as a chest, and the details of a claimed one as texts. The chest takes
 * its state from the stored season reply; a tap sends the claim, and a granted claim refreshes the
 * chest and opens the prize screen. The texts read the claim's reply from the bus, and each
 * subclass picks its number through Figure.
 */
#include "battle/season/SeasonChestWidgets.h"

#include "battle/season/GetPvpContestDetailServerService.h"
#include "battle/season/LeaderboardRankReward.h"
#include "battle/season/SeasonChestServices.h"
#include "engine/core/Saturate.h"
#include "login/account/LoginServerService.h"
#include "net/config/LoadGameConfigServerService.h"

namespace kavo {

void PvpSeasonRewardChest::OnCreated() {
    On(button, &Button::clicked, [this] {
        // Decided at the tap from the state of the last UpdateView, so one button serves both
        // cases.
        if (_isClaimable) {
            GetSeasonReward();
        } else {
            OpenSeasonRewardInfoScreen();
        }
    });
}

void PvpSeasonRewardChest::OnEnabled() {
    ListenWhileEnabled(EventName::Server::GetPvpContestDetail, &PvpSeasonRewardChest::UpdateView);
    ListenWhileEnabled(EventName::Server::OpenPvpBoxRewardLeaderboard, &PvpSeasonRewardChest::OpenSeasonRewardScreen);
    UpdateView();
}

void PvpSeasonRewardChest::UpdateView() {
    const auto& detail = GetPvpContestDetailServerService::Response();
    // Without a login or a good reply the chest keeps its last look and state.
    if (LoginServerService::IsNotLoggedIn() || detail.IsError()) {
        return;
    }
    const PvpPlayerInfo prize = detail.data.MyReward();
    _id = prize.id;
    // With no prize, MyReward gives a default record whose id is empty, so the chest stays shut.
    _isClaimable = !prize.id.isEmpty() && !prize.isClaimed;
    for (QQuickItem* item : claimObjects) {
        SetActive(item, _isClaimable);
    }
    image->SetSprite(_isClaimable ? openChestSprite : closeChestSprite);
}

void PvpSeasonRewardChest::GetSeasonReward() const {
    OpenPvpBoxRewardLeaderboardServerService::SendRequest(_id);
}

void PvpSeasonRewardChest::OpenSeasonRewardScreen() {
    // After a failed claim nothing changes here, so the prize can still be claimed by another tap.
    if (!OpenPvpBoxRewardLeaderboardServerService::Response().IsError()) {
        UpdateView();
        // The chest shuts once the server has marked the prize claimed.
        GetPvpContestDetailServerService::SendRequest();
        lastSeasonRewardScreenRequest->SendRequest();
    }
}

void ClaimedSeasonPrizeText::OnEnabled() {
    ListenWhileEnabled(EventName::Server::OpenPvpBoxRewardLeaderboard, &ClaimedSeasonPrizeText::UpdateView);
    UpdateView();
}

void ClaimedSeasonPrizeText::UpdateView() {
    const PvpPlayerInfo* prize = Claimed();
    // No granted claim and a Figure without a value both end in the default text.
    const std::optional<qint64> figure = prize ? Figure(*prize) : std::nullopt;
    text->SetText(figure ? Format(textFormat, *figure) : textDefault);
}

// The cast gives null when the slot is empty or holds another type, which covers the time before
// the first claim. The result points into the bus slot itself, so use it at once and do not keep
// it.
const PvpPlayerInfo* ClaimedSeasonPrizeText::Claimed() {
    const auto* reply =
        std::any_cast<MessageResponse<PvpPlayerInfo>>(&Bus::Slot(EventName::Server::OpenPvpBoxRewardLeaderboard));
    return reply && !reply->IsError() && LoginServerService::IsLoggedIn() ? &reply->data : nullptr;
}

std::optional<qint64> LastSeasonIndexText::Figure(const PvpPlayerInfo& prize) const {
    return prize.seasonIndex;
}

std::optional<qint64> MyRankLastSeasonText::Figure(const PvpPlayerInfo& prize) const {
    return prize.rank;
}

void MyRewardLastPvpSeason::OnEnabled() {
    // Without a login no listener is added, so the default stays until the text is next enabled.
    if (LoginServerService::IsLoggedIn()) {
        ClaimedSeasonPrizeText::OnEnabled();
    } else {
        text->SetText(textDefault);
    }
}

float MyRewardLastPvpSeason::GetRatePvpSeasonReward(int rank) {
    const auto prizes = Bus::Data<LeaderboardRankReward>(EventName::UI::Select<LeaderboardRankReward>());
    // 0 stands both for a prize list not yet sent and for a rank that no row holds.
    return prizes ? prizes->RateOf(rank) : 0;
}

// Prices the claimed prize from its own ticket total and the rate of its rank in the list on the
// bus. A rate of 0.5, 2000 tickets and a price of 10 give 0.5 * 2000 * 0.05 * 10 = 500.
std::optional<qint64> MyRewardLastPvpSeason::Figure(const PvpPlayerInfo& prize) const {
    const float rate = GetRatePvpSeasonReward(prize.rank);
    // An unknown rate shows the default text, not a prize of 0.
    if (LoadGameConfigServerService::Response().IsError() || rate == 0) {
        return std::nullopt;
    }
    // In single precision and in this order, as the server pays it.
    return Saturate<int>(rate * static_cast<float>(prize.totalPVPContestTicket) * PercentRewardPool *
                         static_cast<float>(GameConfig().pvp.ticket_price));
}

KAVO_REGISTER(PvpSeasonRewardChest, ClaimedSeasonPrizeText, LastSeasonIndexText, MyRankLastSeasonText,
              MyRewardLastPvpSeason)

} // namespace kavo

#include "moc_SeasonChestWidgets.cpp"
