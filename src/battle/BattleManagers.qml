import QtQuick
import Kavo

// What the battles need for the whole run, with or without a screen.
Item {
    BattleServicesConfig {
        // The server's own refusal, played when the player has no main hero.
        playerPveChooseHeroError: '{"id":"PLAY_PVE","error":"Choose heroes before playing"}'
        battleResultPopup: Look.battleResultDelay
        joinPvp: JoinPvpScreenHandler {
            openInfoPopupRequest: UIRequest { action: UIAction.Open; uiId: UIId.InfoPopup; haveAnimation: true }
            onNotSelectHeroPopupRequest: UIRequest { action: UIAction.Open; uiId: UIId.MyTeamPopup; haveAnimation: true }
        }
        startBattle: StartBattleScreenHandler {}
        startPhase: StartPhaseScreenHandler {}
        startRound: StartRoundScreenHandler {}
        selectCard: SelectCardScreenHandler {}
        attackBoss: AttackBossScreenHandler {}
        endGame: EndGameScreenHandler {}
        delayResponseCallbackConfig: DelayResponseCallbackConfig {
            showCardWin: Look.battleShowCardWin
            hideCardWin: Look.battleHideCardWin
            heroStartAttack: Look.battleHeroStartAttack
            showDamageText: Look.battleShowDamageText
            healthBarChange: Look.battleHealthBarChange
        }
    }
}
