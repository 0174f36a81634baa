import QtQuick
import Kavo

// The full screens, one at a time, and the panels that go with them.
ScreenLayer {
    z: Look.windowLayer

    // Login and hall
    // It remembers whether the link was ever made.
    UIConfig { uiId: UIId.LoginWindow; type: UIType.Window; keep: true }
    UIConfig { uiId: UIId.MainHallWindow; type: UIType.Window }
    UIConfig { uiId: UIId.CameraDragger; type: UIType.Panel }

    // Heroes
    UIConfig { uiId: UIId.HeroInfoWindow; type: UIType.Window }
    UIConfig { uiId: UIId.SelectTeamWindow; type: UIType.Window }
    UIConfig { uiId: UIId.RestoreHeroLevelWindow; type: UIType.Window }
    UIConfig { uiId: UIId.BreedingWindow; type: UIType.Window }
    UIConfig { uiId: UIId.FusionWindow; type: UIType.Window }
    UIConfig { uiId: UIId.FusionResultWindow; type: UIType.Window }
    UIConfig { uiId: UIId.SelectHeroPanel; type: UIType.Panel }
    UIConfig { uiId: UIId.TotalHeroFrame; type: UIType.Panel }
    UIConfig { uiId: UIId.HeroListNavigator; type: UIType.Panel }

    // Battle
    UIConfig { uiId: UIId.PvpBattleWindow; type: UIType.Window }
    // Above the battle, and not replaced when it opens, so that the opponent found shows for a moment.
    UIConfig { uiId: UIId.MatchingPvpWindow; type: UIType.Other }
    UIConfig { uiId: UIId.SelectCardPanel; type: UIType.Panel }

    // Trees
    UIConfig { uiId: UIId.TreeFarmWindow; type: UIType.Window }
    UIConfig { uiId: UIId.SelectTreePanel; type: UIType.Panel }
}
