/*
 * Drives a chest screen from three shared sources: the last chest reply, the game configuration
 * and the number last chosen on the bus. The request handler asks for the reply, and the event
 * that announces it makes the enabled texts, shade and button setters redraw; no widget here hands
 * figures to another. Presses go out as requests, and the handler asks for new figures once an
 * opening or a claim has been answered.
 */
#include "inventory/chest/MysteryChestWidgets.h"

#include "core/clock/TimeManager.h"
#include "engine/core/Saturate.h"
#include "engine/text/Format.h"
#include "inventory/services/CalculateMysteryChestRateServerService.h"
#include "inventory/services/LuckyPointServices.h"
#include "inventory/services/OpenMysteryChestServerService.h"
#include "login/permissions/PermissionUseFeature.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/routing/NetworkApiManager.h"
#include "net/services/NetworkService.h"

namespace kavo {

namespace {

/// The chest information and the claim's threshold, while the player is logged in and neither is refused.
struct ChestFigures {
    // Both members refer to the stored reply and configuration, so use a value within one redraw
    // and do not keep it.
    const MysteryChestInfoResponse& info;
    const Config::MysteryChest& config;
};

std::optional<ChestFigures> Figures() {
    const MysteryChestInfoResponse* info = GetMysteryChestInfoServerService::Data();
    // The null test guards the dereference below. A refused configuration also yields nothing,
    // since the readers need both halves.
    if (NetworkService::IsNotLogged() || !info || GetMysteryChestInfoServerService::Response().IsError() ||
        LoadGameConfigServerService::Response().IsError()) {
        return std::nullopt;
    }
    return ChestFigures{*info, GameConfig().mysteryChest};
}

} // namespace

const NumberChestOpenRequester* NumberChestOpenRequester::Chosen() {
    // A QPointer turns null when its object is destroyed, so a requester that has gone reads as no
    // choice.
    return Bus::DataOr<QPointer<NumberChestOpenRequester>>(Channel()).data();
}

void GetMysteryChestRequestHandler::OnCreated() {
    Listen(EventName::Server::OpenMysteryChest, &GetMysteryChestRequestHandler::GetMysteryChestInfoRequest);
    Listen(EventName::Server::ClaimMysteryChestLuckyPoint, &GetMysteryChestRequestHandler::OnClaimByLuckyPoint);
}

void GetMysteryChestRequestHandler::OnEnabled() {
    GetMysteryChestInfoRequest();
    // The flag turns true at the first showing without an error, which sends one request. Later
    // showings send again only while the last reply is an error. An error at the very first
    // showing skips the exchange, so the next good showing still asks once.
    if (CalculateMysteryChestRateServerService::Response().IsError() ||
        !std::exchange(_isCalculateMysteryChestRateUpdate, true)) {
        CalculateMysteryChestRateServerService::SendRequest();
    }
    if (TimeManager* clock = TimeManager::Instance()) {
        clock->AddEvent(this, &GetMysteryChestRequestHandler::OnSecond);
    }
}

void GetMysteryChestRequestHandler::OnDisabled() {
    // Must name the same object and method as AddEvent in OnEnabled, or the clock would go on
    // calling OnSecond.
    if (TimeManager* clock = TimeManager::Instance()) {
        clock->RemoveEvent(this, &GetMysteryChestRequestHandler::OnSecond);
    }
}

void GetMysteryChestRequestHandler::GetMysteryChestInfoRequest() {
    GetMysteryChestInfoServerService::SendRequest();
}

void GetMysteryChestRequestHandler::OnClaimByLuckyPoint() {
    // A refused claim won nothing to show, and what a good one won was not bought.
    if (!ClaimMysteryChestLuckyPointServerService::Response().IsError()) {
        // The mark falls on the next opening, so it has to be set before the stored frame is
        // delivered as a reply.
        OpenMysteryChestServerService::TakeNextAsGift();
        NetworkApiManager::OnResponse(claimFragmentByLuckyPoint);
    }
    // Runs after a refusal too, so the figures are renewed however the claim ended.
    GetMysteryChestInfoRequest();
}

void GetMysteryChestRequestHandler::OnSecond(int second) {
    // With SecondUpdate at 3, seconds 6 and 9 pass and 7 does not, as 7 % 3 is 1.
    if (second % SecondUpdate == 0 && IsActiveInHierarchy(Object())) {
        GetMysteryChestInfoRequest();
    }
}

void NumberMysteryChestRequestText::Redraw() {
    const NumberChestOpenRequester* chosen = NumberChestOpenRequester::Chosen();
    // A chosen number of 0 is shown like no choice.
    text->SetText(chosen && chosen->numberChest != 0 ? Format(stringFormat, chosen->numberChest) : stringDefault);
}

void MysteryChestRequireToken::OnCreated() {
    Listen(EventName::Server::LoadGameConfig, &MysteryChestRequireToken::Redraw);
}

// Gives 0 while the configuration is refused; MysteryChestButtonByMaterialSetter takes that as no
// price and bars its button.
int MysteryChestRequireToken::GetPrice(TokenType token) {
    if (LoadGameConfigServerService::Response().IsError()) {
        return 0;
    }
    const Config::MysteryChest::Price& price = GameConfig().mysteryChest.price;
    return token == TokenType::Energy ? price.energy : price.pebran;
}

void MysteryChestRequireToken::Redraw() {
    const QList<Label*> texts{simpleEnergyText, simplePebranText, multiEnergyText, multiPebranText};
    if (LoadGameConfigServerService::Response().IsError()) {
        for (Label* label : texts) {
            label->SetText(stringDefault);
        }
        return;
    }
    const int energy = GetPrice(TokenType::Energy);
    const int pebran = GetPrice(TokenType::Pebran);
    simpleEnergyText->SetText(Format(stringFormat, energy));
    simplePebranText->SetText(Format(stringFormat, pebran));
    // Saturation holds the product at the limit of int: 300 gives 3000, but 300000000 stays at
    // 2147483647 instead of wrapping.
    multiEnergyText->SetText(Format(stringFormat, SaturatingMultiply(energy, MultiChests)));
    multiPebranText->SetText(Format(stringFormat, SaturatingMultiply(pebran, MultiChests)));
}

void ChestButtonSetter::OnEnabled() {
    // Events sent while this was disabled did not reach it, so it catches up before listening.
    Redraw();
    ListenWhileEnabled(EventName::Server::GetMysteryChestInfo, &ChestButtonSetter::Redraw);
    // A price is only as good as the balance that pays it.
    ListenWhileEnabled(EventName::Inventory::Change, &ChestButtonSetter::Redraw);
    ListenWhileEnabled(NumberChestOpenRequester::Channel(), &ChestButtonSetter::Redraw);
}

void ChestButtonSetter::Apply(bool verdict) {
    switch (stage) {
    case MysteryChestTypeSetter::Active:
        SetActive(button, verdict);
        return;
    case MysteryChestTypeSetter::Interactable:
        button->SetAllowedBy(this, verdict);
        return;
    }
    // Reached only when stage holds neither enumerator, as both cases return.
    throw std::out_of_range("a chest button's stage is Active or Interactable");
}

void MysteryChestButtonByMaterialSetter::Redraw() {
    const auto& reply = GetMysteryChestInfoServerService::Response();
    // A refused reply leaves the button as it was, whereas ButtonByLuckyPointSetter bars it.
    if (reply.IsError()) {
        return;
    }
    const NumberChestOpenRequester* count =
        numberChestRequest ? numberChestRequest : NumberChestOpenRequester::Chosen();
    // Widened before multiplying: 100000 chests at 50000 make 5000000000, too much for an int. No
    // choice counts as 0 chests.
    const qint64 price = qint64{count ? count->numberChest : 0} * MysteryChestRequireToken::GetPrice(TokenType::Pebran);
    // Any balance from 0 up would cover a price of 0, so that is ruled out first. The login test
    // leads, so player data is read only for a logged-in player.
    Apply(!NetworkService::IsNotLogged() && price != 0 &&
          NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::Pebran) >= price &&
          PermissionUseFeature::CanUse(FeatureId::MysteryChest) && reply.data.numberRemainLandFragment > 0);
}

void OpenMysteryChestButton::OnClick() {
    Bus::Emit(EventName::Server::SoundEffect);
    if (const NumberChestOpenRequester* chosen = NumberChestOpenRequester::Chosen()) {
        OpenMysteryChestServerService::SendRequest({chosen->numberChest, {}});
    }
}

void ChestInfoWidget::OnEnabled() {
    Redraw();
    ListenWhileEnabled(EventName::Server::GetMysteryChestInfo, &ChestInfoWidget::Redraw);
}

void RemainingFragmentsText::Redraw() {
    const auto figures = Figures();
    text->SetText(figures ? Format(stringFormat, figures->info.numberRemainLandFragment,
                                   figures->config.limit_number_land_fragment)
                          : stringDefault);
}

void MyLuckyPointText::Redraw() {
    const auto figures = Figures();
    if (!figures) {
        text->SetText(stringDefault);
        // Without this reset the default text could keep the highlight of an earlier redraw.
        text->SetColor(normalColor);
        return;
    }
    const int points = figures->info.myLuckyPoint;
    const int limit = figures->config.limit_lucky_point_to_claim;
    text->SetText(Format(stringFormat, points, limit));
    text->SetColor(points >= limit ? highlightColor : normalColor);
}

void ShadowClaimFragment::Redraw() {
    const auto figures = Figures();
    if (!figures) {
        shadow->setHeight(height);
        return;
    }
    const int limit = figures->config.limit_lucky_point_to_claim;
    // A limit of 0 counts as fully earned and avoids dividing by zero. The cast keeps the
    // fraction: 30 of 120 gives 0.25, not 0.
    const double earned = limit == 0 ? 1 : static_cast<double>(figures->info.myLuckyPoint) / limit;
    // At height 200, 0.25 earned leaves 150. With 150 of 120 points the product is -50, which is
    // held at 0.
    shadow->setHeight(std::max(height * (1 - earned), 0.0));
}

void ButtonByLuckyPointSetter::Redraw() {
    const auto figures = Figures();
    // Missing figures stop the test before they are dereferenced, and so bar the button. Points
    // equal to the limit are enough.
    Apply(figures && figures->info.numberRemainLandFragment > 0 &&
          figures->info.myLuckyPoint >= figures->config.limit_lucky_point_to_claim);
}

void ClaimByLuckyPointButton::OnClick() {
    // The answer is handled in GetMysteryChestRequestHandler::OnClaimByLuckyPoint.
    ClaimMysteryChestLuckyPointServerService::SendRequest();
}

KAVO_REGISTER(MysteryChestTypeSetter, TokenType, NumberChestOpenRequester, GetMysteryChestRequestHandler,
              NumberMysteryChestRequestButton, NumberMysteryChestRequestText, MysteryChestRequireToken,
              MysteryChestButtonByMaterialSetter, OpenMysteryChestButton, RemainingFragmentsText, MyLuckyPointText,
              ShadowClaimFragment, ButtonByLuckyPointSetter, ClaimByLuckyPointButton)

} // namespace kavo

#include "moc_MysteryChestWidgets.cpp"
