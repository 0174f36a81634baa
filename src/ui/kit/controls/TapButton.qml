import QtQuick
import Kavo

// A button without a look of its own: the base of all the others, and of tappable cards and rows.
Button {
    ButtonOnClickSoundEffect { buttonSoundEffectConfig: Effects.clickSound }
}
