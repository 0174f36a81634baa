import QtQuick
import Kavo

// What the heroes need for the whole run, with or without a screen.
Item {
    HeroListClientUpdater { toastDataSet: Toasts }
    // The team is heard by the selector first and then by the mirror; the team window's sender comes after both.
    BattleHeroesSelector { enabled: false; pickingScreen: ScreenID.SelectHeroTeamWindow }
    BattleHeroesSelectedIndexFiledModifier {}
    AvatarManager {}
    HeroResources {}
}
