import QtQuick
import Kavo

// The scenery that stands behind the hero models.
ScreenLayer {
    z: Look.environmentLayer

    // Heroes
    UIConfig { uiId: UIId.HeroMainEnvironment; type: UIType.Other }
    UIConfig { uiId: UIId.SelectTeamEnvironment; type: UIType.Other }
    UIConfig { uiId: UIId.RestoreHeroLevelEnvironment; type: UIType.Other }
    UIConfig { uiId: UIId.FusionEnvironment; type: UIType.Other }
    UIConfig { uiId: UIId.BreedingEnvironment; type: UIType.Other }

    // Battle
    UIConfig { uiId: UIId.PvpBattlePanel; type: UIType.Other }
}
