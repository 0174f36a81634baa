import QtQuick
import Kavo

// What the heroes need for the whole run, with or without a screen.
Item {
    HeroListClientUpdater { toastDataSet: Toasts }
    HeroResources {}
}
