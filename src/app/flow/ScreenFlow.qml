import QtQuick
import Kavo

// Which screens open and close at which event.
Item {
    component Open: UIRequest { action: UIAction.Open; haveAnimation: true }
    component Close: UIRequest { action: UIAction.Close }
    component Switch: UIRequest { action: UIAction.Switch; haveAnimation: true }

    UIFlowController {
        flowConfig: UIFlowConfig {
            frameTemplates: [
                Component { EnvironmentFrame {} },
                Component { WindowFrame {} },
                Component { PopupFrame {} },
                Component { SystemFrame {} }
            ]
            requests: UIFlowRequests {
                onAwake: [Open { uiId: UIId.LoginWindow }, Open { uiId: UIId.DelayResponsePanel }]
                // A new socket is not logged in.
                onConnect: [Close { uiId: UIId.All }, Open { uiId: UIId.LoginWindow }]
                onDisconnect: [Close { uiId: UIId.DelayResponsePanel }, Open { uiId: UIId.DisconnectPopup }]
                onOutOfVersion: Open { uiId: UIId.OutdatedVersionPopup }
                onLoggedIn: [
                    Close { uiId: UIId.LoginFormPopup },
                    Close { uiId: UIId.LoginWindow },
                    Open { uiId: UIId.LoadingPanel }
                ]
                onEssentialDataLoaded: [
                    Switch { uiId: UIId.MainHallWindow },
                    Close { uiId: UIId.LoadingPanel; haveAnimation: true }
                ]
                onShowToast: UIRequest { action: UIAction.OpenNew; uiId: UIId.ToastPanel }

                // Heroes
                onBreedingSuccess: Open { uiId: UIId.ReceiveHeroPopup }
                onFusionSuccess: Switch { uiId: UIId.FusionResultWindow }

                // PvP
                onConvertKeyPvp: [Close { uiId: UIId.ConvertPvpKeyConfirmPopup }, Open { uiId: UIId.ConvertPvpKeyRewardPopup }]

                // Chests
                onReceivedFormMysteryChest: Open { uiId: UIId.OpenMysteryChestPopup }

                // Lottery
                onWinLottery: Open { uiId: UIId.WinLotteryPopup }

                // Trees
                onBuyTreeSuccess: Open { uiId: UIId.BuyNftTreeResultPopup }
                onCareTree: Open { uiId: UIId.TreeCareResultPopup }
                onActiveTree: [Close { uiId: UIId.TreeActiveConfirmPopup }, Close { uiId: UIId.TreeActivePopup }]
            }
            infoDataPreset: InfoDataPreset {
                openInfoPopup: Open { uiId: UIId.InfoPopup }
                loginSameAddress: InfoPopupPreset { title: "Already signed in"; titleFontSize: Look.titleText }
                empty: InfoPopupPreset { title: "Sign-in failed"; titleFontSize: Look.titleText }
            }
        }
    }

    // A command that is refused for maintenance raises this event alone.
    BusListener { eventName: "INFO"; onHeard: showMaintenance.send() }
    Open { id: showMaintenance; uiId: UIId.MaintainPopup }
}
