/*
 * Fills the bank's log page, where the dropdown decides which of three lists is visible. A tab
 * published on the event channel only moves the dropdown, and the dropdown's change then switches
 * the lists. Each panel asks its own service for rows when it is enabled and hands the list either
 * the rows or a retry. The cell views turn one row each into labels and item views. The lottery
 * panel differs in that it chains two requests and draws once, after both have answered.
 */
#include "wallet/logs/LogPanels.h"

#include "core/clock/TimeManager.h"
#include "engine/core/Saturate.h"
#include "engine/text/Format.h"
#include "wallet/logs/HistoryDropdownType.h"

namespace kavo {
namespace {

QString LogTime(qint64 milliseconds) {
    return FormatDate(TimeManager::UnixTimeStampToDateTime(milliseconds), u"f");
}

} // namespace

void LogPvpDropdown::OnCreated() {
    On(dropdown, &Dropdown::valueChanged, [this] { ShowTab(dropdown->Value()); });
    Listen(EventName::UI::Select<HistoryDropdownType>(), &LogPvpDropdown::OnTabChosen);
    // The signal tells only of changes, so the dropdown's starting value has to be applied by
    // hand.
    ShowTab(dropdown->Value());
    // Picks up a tab that was published before this component began to listen. It comes after the
    // line above so that the published tab wins over the starting value.
    OnTabChosen();
}

void LogPvpDropdown::OnTabChosen() {
    // With nothing published, the dropdown stays where it is.
    if (const auto tab = Bus::Data<HistoryDropdownType>(EventName::UI::Select<HistoryDropdownType>())) {
        dropdown->SetValue(static_cast<int>(*tab));
    }
}

// Compares the dropdown's index with the enum's numbers, so the dropdown's entries must keep the
// enum's order. Index 1 shows logMystery and hides the other two; an index outside 0 to 2 hides
// all three.
void LogPvpDropdown::ShowTab(int index) {
    SetActive(logPvp, index == static_cast<int>(HistoryDropdownType::Pvp));
    SetActive(logMystery, index == static_cast<int>(HistoryDropdownType::Mystery));
    SetActive(logLottery, index == static_cast<int>(HistoryDropdownType::Lottery));
}

void LogPvpCellView::UpdateView(const LogPvpResponse& row) {
    timeText->SetText(LogTime(row.time));
    // With the default fields, a numberTicket of 0 or less reads "Free" and 25 reads "25".
    roomText->SetText(row.numberTicket <= 0 ? roomTextDefault : Format(roomTextFormat, row.numberTicket));
    resultText->SetText(row.isWin ? resultTextWin : resultTextLose);
    QList<MaterialInfo> materials;
    // A missing material and one with a count of 0 both leave the list empty, so the frame gets
    // the token amount alone.
    if (row.material && row.material->number > 0) {
        materials.append(MaterialInfo::Of(*row.material));
    }
    pvpTotalRewardFrame->UpdateView(row.pbrToken, materials);
}

void LogPvpPanel::OnEnabled() {
    // The listener must be in place before the request at the end goes out. It lasts only while
    // the panel is enabled, and the next showing sends a new request.
    ListenWhileEnabled(EventName::Server::GetLogPvp, [this] {
        if (!GetLogPvpServerService::Response().IsError()) {
            ShowRows<LogPvpCellView>(GetLogPvpServerService::Sort());
        } else {
            // The retry only sends the request again; the listener above is still there to draw
            // the new reply.
            Refuse([] { GetLogPvpServerService::SendRequest(); });
        }
    });
    GetLogPvpServerService::SendRequest();
}

void LogMysteryChestCellView::UpdateView(const LogMysteryResponse& row) {
    timeText->SetText(LogTime(row.time));
    const RewardMysteryType type = row.reward.type;
    // The five fragment kinds share one view, so they are gathered into a single flag here.
    const bool isFragment = type == RewardMysteryType::EXP_CARD_FRAGMENT ||
                            type == RewardMysteryType::FUSION_STONE_FRAGMENT ||
                            type == RewardMysteryType::TRAINING_HOUSE_FRAGMENT ||
                            type == RewardMysteryType::NFT_CARD_FRAGMENT || type == RewardMysteryType::LAND_FRAGMENT;
    // At most one flag is true, because a row has a single type. A type that is not named here
    // hides all four views.
    const std::array<std::pair<FragmentItemCoreView*, bool>, 4> views{{
        {pebranView, type == RewardMysteryType::PEBRAN},
        {vekoView, type == RewardMysteryType::VEKO},
        {luckyPoint, type == RewardMysteryType::MISS},
        {fragment, isFragment},
    }};
    for (const auto& [view, isShown] : views) {
        SetActive(view->Object(), isShown);
        if (isShown) {
            // The shared fragment view needs the type's number to know which fragment to draw. The
            // other three views each serve one kind of reward and get 0.
            view->UpdateView(FragmentItemInfo(isFragment ? static_cast<int>(type) : 0, row.reward.number));
        }
    }
}

void LogMysteryChestPanel::OnEnabled() {
    ListenWhileEnabled(EventName::Server::GetLogMysteryChest, [this] {
        if (!GetLogMysteryChestServerService::Response().IsError()) {
            ShowRows<LogMysteryChestCellView>(GetLogMysteryChestServerService::Sort());
        } else {
            Refuse([] { GetLogMysteryChestServerService::SendRequest(); });
        }
    });
    GetLogMysteryChestServerService::SendRequest();
}

void LogLotteryCellView::UpdateView(const LogLotteryResponse& row) {
    time->SetText(LogTime(row.time));
    // Every type other than DAILY reads "Jackpot", including one added to the enum later.
    type->SetText(row.lotteryType != LotteryType::DAILY ? "Jackpot" : "Daily");
    // A prize beyond what the game holds shows as the most it can, not as its low bits.
    pebranView->UpdateView(FragmentItemInfo(0, Saturate<int>(row.rewardPbrToken)));
}

void LogLotteryPanel::OnEnabled() {
    Load();
}

void LogLotteryPanel::Load() {
    // Once started, the two requests run to their end even if the tab is hidden meanwhile.
    GetLogLotteryServerService::SendRequest(LotteryType::DAILY, true).Then(this, [this](const auto& daily) {
        // The second request is sent even if the first was refused. The first result is kept as a
        // flag, and Show judges both at the end.
        GetLogLotteryServerService::SendRequest(LotteryType::JACKPOT, true)
            .Then(this, [this, isDailyRefused = daily.IsError()](const auto& jackpot) {
                Show(isDailyRefused || jackpot.IsError());
            });
    });
}

// One refused request is enough to show the retry instead of rows, and that retry runs both
// requests again. The rows come from the service's own log, not from the two replies passed
// through Load.
void LogLotteryPanel::Show(bool isRefused) {
    if (isRefused) {
        // Half of the player's prizes would be told as all of them.
        Refuse([this] { Load(); });
    } else {
        ShowRows<LogLotteryCellView>(GetLogLotteryServerService::SoftFullLogOwner());
    }
}

KAVO_REGISTER(LogPvpDropdown, LogPanel, LogPvpCellView, LogPvpPanel, LogMysteryChestCellView, LogMysteryChestPanel,
              LogLotteryCellView, LogLotteryPanel)

} // namespace kavo

#include "moc_LogPanels.cpp"
