import QtQuick
import Kavo

// What skipping all PvE battles needs for the whole run.
Item {
    SkipAllGameScreenHandler {
        successScreenRequest: UIRequest { action: UIAction.Open; uiId: UIId.SkipAllPveResultPopup; haveAnimation: true }
        openInfoPopupRequest: UIRequest { action: UIAction.Open; uiId: UIId.InfoPopup; haveAnimation: true }
        notEnoughEnergyPopupInfo: InfoPopupPreset { title: "Out of Energy"; titleFontSize: Look.titleText }
        onNotSelectHeroRequest: UIRequest { action: UIAction.Switch; uiId: UIId.SelectTeamWindow; haveAnimation: true }
    }
    HeroMainExpUpdater {}
    BusListener { eventName: "open_skip_all_battle_confirm_panel"; onHeard: ask.send() }
    UIRequest { id: ask; action: UIAction.Open; uiId: UIId.ConfirmSkipAllPvePopup; haveAnimation: true }
}
