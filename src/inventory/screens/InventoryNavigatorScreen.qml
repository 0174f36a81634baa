import QtQuick
import Kavo

BaseNavigator {
    ScreenTab { text: "Fragments"; icon: "item/fragment-land"; screen: UIId.FragmentInventoryPopup }
    ScreenTab { text: "Boxes"; icon: "item/box"; screen: UIId.BoxInventoryPopup }
    ScreenTab { text: "Items"; icon: "item/exp-card"; screen: UIId.ItemInventoryPopup }
    ScreenTab { text: "Leaves"; icon: "item/leaf-green"; screen: UIId.MaterialInventoryPopup }
}
