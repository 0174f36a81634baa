/*
 * Fills the screens that follow a battle. The widgets listen for the EndGame event, check that the
 * shared reply of EndGameServerService can be used, and draw straight from it, so that none has to
 * hand the result to another. Widgets that may be created or enabled after the event also draw at
 * that moment. ServerResponseScreenHandler chooses the first screen, the status emblem leads on to
 * the reward or the result, and NextBattleButton asks the server for a further battle.
 */
#include "battle/results/ResultWidgets.h"

#include "battle/season/LeaderboardRankReward.h"
#include "battle/services/EndGameServerService.h"
#include "battle/services/PlayServices.h"
#include "battle/services/StartGameServerService.h"
#include "core/events/ScreenRequest.h"
#include "engine/text/Format.h"
#include "heroes/art/HeroArtSets.h"
#include "heroes/card/HeroVisual.h"
#include "heroes/model/ShowHeroModelRequest.h"
#include "heroes/record/HeroResponseUtils.h"
#include "inventory/items/FragmentItemViews.h"
#include "login/account/LoginServerService.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/link/ReplyWaits.h"
#include "net/services/NetworkService.h"
#include "ui/flow/UIObject.h"
#include "ui/widgets/ProcessBar.h"

namespace kavo {
namespace {

// Gives the data without its error flag, so a caller that must know of a refusal asks Response()
// or IsShowableResult() first.
const EndGameResponse& Result() {
    return EndGameServerService::Data();
}

/// The emblems say what the flag and the sound say: a boss that lived is a defeat whoever hit harder.
bool IsWon() {
    return EndGameServerService::GetClientData().GetResultBattle() != ResultBattle::Lose;
}

std::optional<HeroResponse> OldMainHero() {
    return Bus::Data<HeroResponse>(EventName::Client::MainHeroOldable);
}

/// After a battle with a delay of the scene's, once per end.
template <class Handler>
void AfterEachEnd(Component* owner, Handler handler) {
    // The delay is read when the event comes, not at subscription. The handler runs later still,
    // so it has to check the result itself, as it stands by then.
    Bus::Subscribe(EventName::Server::EndGame, owner,
                   [owner, handler] { Scheduler::After(owner, EndGameServerService::DelayConfig(), handler); });
}

} // namespace

bool IsShowableResult() {
    // The rows come from the end of the battle but the heroes from its start, so a result that
    // arrives without the battle's opening data is not shown either.
    return !EndGameServerService::Response().IsError() && Result().player.size() >= 2 &&
           !StartGameServerService::BattleClientData().selfData.selectedHeroes.isEmpty();
}

void BattleResultStatus::OnCreated() {
    On(button, &Button::clicked, &BattleResultStatus::Continue);
    Listen(EventName::Server::EndGame, &BattleResultStatus::Refresh);
}

void BattleResultStatus::OnEnabled() {
    // Covers a screen that is enabled after the event has passed. Once an emblem has been drawn,
    // only a new EndGame changes it.
    if (!_isFirstUpdated) {
        Refresh();
    }
}

void BattleResultStatus::Refresh() {
    if (!IsShowableResult()) {
        return;
    }
    // Set only after the check above, so a result that could not be shown leaves the next enabling
    // free to try again.
    _isFirstUpdated = true;
    statusImage->SetSpriteName(IsWon() ? winSprite : loseSprite);
}

void BattleResultStatus::Continue() const {
    // Pebran counts only above zero, while a fragment counts by being there at all.
    const EndGameResponse::PlayerInfo own = Result().GetSelfInfo();
    (own.rewardPebran > 0 || own.rewardFragment ? rewardRequest : resultRequest)->SendRequest();
}

void PvpTitleResultText::OnCreated() {
    Listen(EventName::Server::EndGame, &PvpTitleResultText::Refresh);
    // Draws the result that may already be there; the subscription above only brings later ones.
    Refresh();
}

void PvpTitleResultText::Refresh() {
    if (IsShowableResult()) {
        title->SetSpriteName(IsWon() ? winSprite : loseSprite);
    }
}

void OpinionDisconnectHandler::OnCreated() {
    Listen(EventName::Server::EndGame, &OpinionDisconnectHandler::Refresh);
}

void OpinionDisconnectHandler::Refresh() {
    // Asks for less than IsShowableResult, since no row is drawn here. On an early return both
    // lists keep the visibility they had.
    if (NetworkService::IsNotLogged() || EndGameServerService::Response().IsError()) {
        return;
    }
    const bool hasLeft = Result().IsOpinionQuitPvp();
    for (QQuickItem* object : activeWhenDisconnectObjects) {
        SetActive(object, hasLeft);
    }
    for (QQuickItem* object : inactiveWhenDisconnectObjects) {
        SetActive(object, !hasLeft);
    }
}

void PvPOpinionDisconnectButton::OnCreated() {
    On(Own<Button>(), &Button::clicked, [this] { statusPopupRequest->SendFromControl(); });
}

void ServerResponseScreenHandler::OnCreated() {
    Listen(EventName::Server::EndGame, [this] {
        if (!IsShowableResult()) {
            // A refused or partial result is no victory: the player goes back, with the refusal that the error events
            // show, and hears no more of that battle. One of another battle is no news of this one: it goes on, or its
            // silence is told.
            if (EndGameServerService::Response().error != EndGameServerService::NotOwnResult) {
                ReplyWaits::AbandonBattle();
                UIRequestExtension::SendRequest(battleRefusedRequests);
            }
            return;
        }
        // The result was found showable before the wait, but whether the opponent quit is read
        // after it, from the reply held at that moment.
        After(EndGameServerService::DelayConfig(), [this] {
            (Result().IsOpinionQuitPvp() ? battleOpinionDisconnectRequest : battleResultStatusRequest)->SendRequest();
        });
    });
}

void BattleResultFlag::OnCreated() {
    Listen(EventName::Server::EndGame, &BattleResultFlag::Refresh);
    Refresh();
}

void BattleResultFlag::Refresh() {
    if (IsShowableResult()) {
        const ResultBattle result = EndGameServerService::GetClientData().GetResultBattle();
        // Follows the same rule as IsWon: Lose alone brings the defeat flag, and every other value
        // counts as a victory.
        flagImage->SetSpriteName(result == ResultBattle::Lose ? lose : victory);
    }
}

QString BattleResultSoundEffectSet::GetSound(ResultBattle result) const {
    const auto pair = std::ranges::find(resultBattleSoundPairs, result, &ResultBattleSoundPair::result);
    return pair == resultBattleSoundPairs.end() ? QString() : (*pair)->sound;
}

void BattleResultSoundEffectEmitter::OnCreated() {
    AfterEachEnd(this, [this] {
        if (IsShowableResult()) {
            const ResultBattle result = EndGameServerService::GetClientData().GetResultBattle();
            Bus::Emit(EventName::WidgetEvent::PLAY_SOUND_ACTION, soundSet->GetSound(result));
        }
    });
}

void PlayerResultBattleInfoPanel::OnCreated() {
    Listen(EventName::Server::EndGame, &PlayerResultBattleInfoPanel::Refresh);
}

void PlayerResultBattleInfoPanel::Refresh() {
    if (!IsShowableResult()) {
        return;
    }
    // The owner field picks the side, so the same panel serves the player and the opponent.
    const EndGameResponse::PlayerInfo row = Result().GetPlayerInfo(owner);
    scoreText->SetText(Format("{0:N0}", row.totalAtkDamage));
    heroAvatar->UpdateView(row.MainHero());
}

void ExpHeroProgressPanel::OnCreated() {
    Listen(EventName::Server::EndGame, &ExpHeroProgressPanel::Refresh);
    Refresh();
}

void ExpHeroProgressPanel::Refresh() {
    std::optional<HeroResponse> hero = OldMainHero();
    if (!IsShowableResult() || !hero) {
        return;
    }
    const int gain = EndGameServerService::GetClientData().GetSelfInfo().rewardExp;
    // The gain goes in before anything is read from the hero. The level, the bar and the portrait
    // below then agree with each other; adding it after any of them would mix numbers from before
    // and after the battle.
    HeroResponseUtils::AddFakeExp(*hero, gain);
    backgroundLevel->SetSprite(heroRarityArtSet->GetRaritySprite(hero->rarity));
    levelText->SetText(Format("{0:N0}", hero->level));
    expBar->UpdateView(HeroResponseUtils::GetRealHeroExp(*hero), hero->expToUpLevel);
    addScoreText->SetText(Format("+ {0:N0}  EXP", gain));
    if (heroAvatar) {
        heroAvatar->UpdateView(*hero);
    }
}

void RewardBattleInfoPanel::OnCreated() {
    if (backButton) {
        On(backButton, &Button::clicked, &RewardBattleInfoPanel::Back);
    }
}

void RewardBattleInfoPanel::Back() const {
    // The mode is asked again at the tap, because the button's visibility is only settled when the
    // panel is enabled and does not follow a later change.
    if (Bus::DataOr(EventName::Client::Battle::BattleMode, BattleMode::None) != BattleMode::PvP) {
        return;
    }
    // The older request names the popup; the requests of the scene open it.
    Bus::Emit(EventName::UI::RequestScreen,
              KEvent::ScreenRequest{KEvent::ScreenAction::Open, ScreenID::PvPInfoPopup, {}});
    UIRequestExtension::SendRequest(backRequests);
}

void RewardBattleInfoPanel::OnEnabled() {
    if (backButton) {
        SetActive(backButton, Bus::DataOr(EventName::Client::Battle::BattleMode, BattleMode::None) == BattleMode::PvP);
    }
    // The way back is settled before this check, so even a refused result leaves the button right
    // for the mode. The reward objects below then stay as they were.
    if (EndGameServerService::Response().IsError()) {
        return;
    }
    const EndGameResponse::PlayerInfo own = Result().GetSelfInfo();
    const bool hasFragment = own.rewardFragment.has_value();
    const bool hasTicket = own.rewardNumberPVPTicket > 0;
    // The three conditions exclude each other, so one kind of reward is shown at a time, the
    // fragment before the ticket and the ticket before the tokens. With a fragment and 2 tickets,
    // only the fragment objects are active; with 2 tickets alone, only the ticket objects.
    for (QQuickItem* object : dropItemFragmentObjects) {
        SetActive(object, hasFragment);
    }
    for (QQuickItem* object : dropPvPTicketObjects) {
        SetActive(object, !hasFragment && hasTicket);
    }
    for (QQuickItem* object : dropTokenObjects) {
        SetActive(object, !hasFragment && !hasTicket);
    }
    lastHitRewardText->SetText(Format("+ {0:N0}", own.rewardPBRTokenOnLastHit));
    // Repeats the order of the lists above, so only the view that is visible gets filled, and the
    // fragment is read only when there is one.
    if (hasFragment) {
        itemFragment->UpdateView(FragmentItemInfo(own.rewardFragment->type, own.rewardFragment->number));
    } else if (hasTicket) {
        pvpTicket->UpdateView(PvpTicket{own.rewardNumberPVPTicket});
    } else {
        damageRewardText->SetText(Format("+ {0:N0}", own.rewardPBRTokenOnDamage));
        totalRewardText->SetText(Format("+ {0:N0}", own.TotalToken()));
    }
}

void WinHeroModelPresenter::OnCreated() {
    AfterEachEnd(this, [this] {
        const auto mode = Bus::Data<BattleMode>(EventName::Client::Battle::BattleMode);
        const std::optional<HeroResponse> hero = OldMainHero();
        // All of this is checked after the delay. An unknown mode is treated like PvP: the stage
        // is left alone.
        if (!mode || *mode == BattleMode::PvP || !hero || !IsShowableResult()) {
            return;
        }
        // Has to come before the request, or it would hide the hero just asked for.
        HideAllModels();
        showHeroModelRequest->For(HeroResponseUtils::GetID(*hero)).Send();
    });
}

bool NextBattleButton::IsCanPvpInTimeLimit() {
    const auto fights = Bus::Data<EnablePvpFight>(EventName::UI::Select<EnablePvpFight>());
    // As long as no EnablePvpFight has been published, PvP counts as closed.
    return LoginServerService::IsLoggedIn() && fights && fights->enable;
}

bool NextBattleButton::IsCanPvpByTicket() {
    const int tickets = NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::PvpTicket);
    return tickets >= LoadGameConfigServerService::GetPvpTicketRequire();
}

bool NextBattleButton::IsCanPvp() {
    const auto room = Bus::Data<int>(EventName::Client::Battle::PvpRoom);
    if (!room || !IsCanPvpInTimeLimit()) {
        return false;
    }
    // Room 0 needs no ticket, so there the time limit alone decides. Room 2, say, also needs at
    // least the number of tickets that the configuration asks for.
    return *room == 0 || IsCanPvpByTicket();
}

void NextBattleButton::OnCreated() {
    // OnEnabled uses the button without a null check, so it must be found here first.
    _button = Own<Button>();
    On(_button, &Button::clicked, &NextBattleButton::Click);
    // One tap asks once: the answer, or the battle it brings, lets the button ask again.
    for (const QString& answer :
         {EventName::Server::PlayPvp, EventName::Server::StartGame, EventName::Server::PlayPve + "_ERROR",
          EventName::Server::Disconnect, EventName::Client::WaitTimedOut}) {
        Listen(answer, [this] { _isAsking = false; });
    }
}

void NextBattleButton::OnEnabled() {
    // Opening the screen again frees the button too, whatever became of the last request.
    _isAsking = false;
    const auto mode = Bus::Data<BattleMode>(EventName::Client::Battle::BattleMode);
    if (mode) {
        // PvE is always open to another try. With no mode known, the button keeps the state it
        // had.
        _button->SetInteractable(*mode != BattleMode::PvP || IsCanPvp());
    }
}

void NextBattleButton::Click() {
    const auto mode = Bus::Data<BattleMode>(EventName::Client::Battle::BattleMode);
    if (!mode || _isAsking) {
        return;
    }
    if (*mode == BattleMode::PvE) {
        // Set before the request goes out. If an answer came during the call, setting it
        // afterwards would undo the release and leave the button deaf to taps.
        _isAsking = true;
        PlayPveServerService::SendRequest();
    } else if (*mode == BattleMode::PvP) {
        // Asked again although OnEnabled has set the button by it: the time limit or the tickets
        // may have changed while the screen stood open.
        if (!IsCanPvp()) {
            Bus::Emit(IsCanPvpByTicket() ? EventName::Client::Battle::NextPvpBattleInTimeLimitError
                                         : EventName::Client::Battle::NextPvpBattleByTicketError);
            return;
        }
        _isAsking = true;
        // IsCanPvp has already made sure that a room is known, so the fallback is not reached
        // here; a negative room is sent as 0.
        PlayPvpServerService::SendRequest(std::max(Bus::DataOr(EventName::Client::Battle::PvpRoom, 0), 0));
        if (resultScreen) {
            UIRequest{UIAction::Close, resultScreen->Id(), true, {}}.SendRequest();
        }
    }
}

void PvERewardInfoPanel::OnEnabled() {
    // Fills at once from a configuration that is already there, and listens in case it is still to
    // come. A table that has been filled does neither at its next enabling.
    if (!_isHadContent) {
        Fill();
        ListenWhileEnabled(LoadGameConfigServerEvent, &PvERewardInfoPanel::Fill);
    }
}

void PvERewardInfoPanel::Fill() {
    if (NetworkService::IsNotLogged() || LoadGameConfigServerService::Response().IsError()) {
        return;
    }
    const auto row = GameConfig().pve.GetRewardPebran();
    if (!row) {
        return;
    }
    const QStringList stars{row->star1, row->star2, row->star3, row->star4, row->star5, row->star6};
    // Index 0 stands for one star: at index 2 the labels get the amount of star3 and the number 3.
    // Either list of labels may be shorter than six and is then filled as far as it goes. An
    // amount that is not a whole number shows as 0, as toInt gives it.
    for (qsizetype star = 0; star < stars.size(); ++star) {
        if (star < tokenRewardTexts.size()) {
            tokenRewardTexts[star]->SetText(Format("{0:N0}", stars[star].toInt()));
        }
        if (star < starOfHeroTexts.size()) {
            starOfHeroTexts[star]->SetText(Format("{0}", star + 1));
        }
    }
    // Reached only when a row was found, so every early return above leaves the table waiting for
    // a configuration.
    _isHadContent = true;
}

KAVO_REGISTER(BattleResultStatus, PvpTitleResultText, OpinionDisconnectHandler, PvPOpinionDisconnectButton,
              ServerResponseScreenHandler, BattleResultFlag, ResultBattleSoundPair, BattleResultSoundEffectSet,
              BattleResultSoundEffectEmitter, PlayerResultBattleInfoPanel, ExpHeroProgressPanel, RewardBattleInfoPanel,
              WinHeroModelPresenter, NextBattleButton, PvERewardPopupController, PvERewardInfoPanel)

} // namespace kavo

#include "moc_ResultWidgets.cpp"
