import QtQuick
import Kavo

// What the battles need for the whole run, with or without a screen.
Item {
    component Open: UIRequest { action: UIAction.Open; haveAnimation: true }
    component Close: UIRequest { action: UIAction.Close }

    BattleServicesConfig {
        // The server's own refusal, played when the player has no main hero.
        playerPveChooseHeroError: '{"id":"PLAY_PVE","error":"Choose heroes before playing"}'
        battleResultPopup: Look.battleResultDelay
        joinPvp: JoinPvpScreenHandler {
            onSuccessUIRequests: [
                Close { uiId: UIId.ArenaNavigator },
                Close { uiId: UIId.MyTeamPopup },
                Close { uiId: UIId.PvpBattleResultPopup },
                Close { uiId: UIId.PvpBattleRewardPopup },
                // The search lies over the windows rather than replacing them, so it closes them itself.
                Close { uiId: UIId.MainHallWindow },
                Close { uiId: UIId.PvpBattleWindow },
                UIRequest { action: UIAction.Switch; uiId: UIId.MatchingPvpWindow; haveAnimation: true }
            ]
            openInfoPopupRequest: Open { uiId: UIId.InfoPopup }
            onNotSelectHeroPopupRequest: Close { uiId: UIId.MatchingPvpWindow }
        }
        // A battle window that is still open from the last battle is closed, so that it starts afresh.
        startBattle: StartBattleScreenHandler {
            screenRequests: [
                Close { uiId: UIId.ArenaNavigator },
                Close { uiId: UIId.MyTeamPopup },
                Close { uiId: UIId.PvpBattleResultPopup },
                Close { uiId: UIId.PvpBattleRewardPopup },
                Close { uiId: UIId.PvPResultStatus },
                Close { uiId: UIId.PvPOpinionDisconnect },
                Close { uiId: UIId.SelectCardPanel },
                Close { uiId: UIId.PvpBattleWindow },
                UIRequest { action: UIAction.Switch; uiId: UIId.PvpBattleWindow }
            ]
        }
        startPhase: StartPhaseScreenHandler {}
        startRound: StartRoundScreenHandler { screenRequests: [Close { uiId: UIId.SelectCardPanel }, Open { uiId: UIId.SelectCardPanel }] }
        selectCard: SelectCardScreenHandler { screenRequests: [Close { uiId: UIId.SelectCardPanel; haveAnimation: true }] }
        // A round whose time ran out ends without the player's card.
        attackBoss: AttackBossScreenHandler { screenRequests: [Close { uiId: UIId.SelectCardPanel }] }
        endGame: EndGameScreenHandler { screenRequests: [Close { uiId: UIId.SelectCardPanel }] }
        delayResponseCallbackConfig: DelayResponseCallbackConfig {
            showCardWin: Look.battleShowCardWin
            hideCardWin: Look.battleHideCardWin
            heroStartAttack: Look.battleHeroStartAttack
            showDamageText: Look.battleShowDamageText
            healthBarChange: Look.battleHealthBarChange
        }
    }

    // These hear the first battle's start and end, before any battle screen exists.
    MainBattleHeroSetUpHandler {}
    PvpSeasonWinCounter {}
    ServerResponseScreenHandler {
        battleOpinionDisconnectRequest: Open { uiId: UIId.PvPOpinionDisconnect }
        battleResultStatusRequest: Open { uiId: UIId.PvPResultStatus }
        battleRefusedRequests: [
            Close { uiId: UIId.SelectCardPanel },
            UIRequest { action: UIAction.Switch; uiId: UIId.MainHallWindow; haveAnimation: true }
        ]
    }
    // The sounds of a round are decoded as the battle starts, rather than each in the frame of its first sound.
    BusListener { eventName: "START_GAME"; onHeard: battleSounds.prepare() }
    SoundPreparer { id: battleSounds; clips: ["phase", "card-deal", "card-flip", "shoot", "hit", "critical", "boss-hurt", "boss-down"] }
    BattleResultSoundEffectEmitter {
        soundSet: BattleResultSoundEffectSet {
            ResultBattleSoundPair { result: ResultBattle.Victory; sound: "victory" }
            ResultBattleSoundPair { result: ResultBattle.Lose; sound: "defeat" }
            ResultBattleSoundPair { result: ResultBattle.Draw; sound: "draw" }
        }
    }
    WinHeroModelPresenter { showHeroModelRequest: ShowHeroModelRequest { position: Qt.point(-6.4, -2.4); scale: Qt.point(1.1, 1.1) } }
    PvpErrorHandler {
        heroHasChanged: '{"id":"PLAY_PVP","error":"Hero has changed"}'
        noMatchingCompetitorError: "No opponent was found. Try again in a moment."
        competitorOutBattle: "Your opponent has left the battle."
        nextPvpBattleByTicket: "You need more PvP tickets for the next battle."
        nextPvpBattleInTimeLimit: "PvP fights are closed until the next season."
        nextPvpBattleByTicketRequests: [
            Close { uiId: UIId.PvpBattleResultPopup },
            Close { uiId: UIId.PvpBattleRewardPopup },
            UIRequest { action: UIAction.Switch; uiId: UIId.MainHallWindow; haveAnimation: true },
            Open { uiId: UIId.ArenaNavigator },
            Open { uiId: UIId.BuyPvpTicketPopup }
        ]
    }
    // A battle without a team, of either mode, leads to the team screen.
    BusListener {
        eventName: "ERRORYetNotSelectHero"
        onHeard: {
            closeArena.send()
            closeBattlePage.send()
            closeScores.send()
            closeReward.send()
            chooseTeam.send()
        }
    }
    Close { id: closeArena; uiId: UIId.ArenaNavigator }
    Close { id: closeBattlePage; uiId: UIId.MyTeamPopup }
    // The next battle of a result is refused as well, once its team is gone.
    Close { id: closeScores; uiId: UIId.PvpBattleResultPopup }
    Close { id: closeReward; uiId: UIId.PvpBattleRewardPopup }
    UIRequest { id: chooseTeam; action: UIAction.Switch; uiId: UIId.SelectTeamWindow; haveAnimation: true }

    // Refusals of the battle that no screen shows otherwise.
    RefusalToast { commands: ["PLAY_PVE", "SELECT_CARD", "CHAT_IN_GAME", "CANCEL_PLAY_PVP", "END_GAME", "SKIP_GAME"] }
}
