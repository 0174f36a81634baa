/*
 * Builds one popup holding the kit's controls from a QML string and drives it the way a player
 * would, with taps, typing and slider drags. The player object finds controls by their text or
 * object name and runs the fixture's frame step through the callback it is given. Every action is
 * followed by a check on the engine component behind the control, so a test fails when input
 * reaches the picture but not the state. The last test loads a lone field to check how a value
 * handler and typed text work together.
 */
#include "engine/widgets/InputField.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "ui/flow/UIObject.h"

namespace kavo {
namespace {

/// Every piece of the kit on one popup.
constexpr auto Gallery = R"qml(import QtQuick.Layouts
Item {
    anchors.fill: parent
    Picture { anchors.fill: parent; sprite: "world/sky"; fit: FitMode.Cover }
    BaseWindow {
        title: "Gallery"
        header: [Pill { icon: "icon/pebran"; text: "12,480" }, Pill { icon: "icon/kavo"; text: "3,250" }]
    }
    BaseConfirmPopup {
        objectName: "popup"
        title: "Every piece"
        panelWidth: 1120
        closesOnConfirm: false
        RowLayout {
            spacing: Look.gap
            ActionButton { text: "Safe"; tone: "safe"; icon: "icon/sword"; implicitWidth: 200; onClicked: text = "Tapped" }
            ActionButton { text: "Danger"; tone: "danger"; implicitWidth: 180 }
            ActionButton { text: "Blocked"; interactable: false; implicitWidth: 180; onClicked: text = "Tapped" }
            ActionButton { id: buy; text: "Train"; tone: "primary"; Amount { icon: "icon/pebran"; text: "800"; color: buy.inkColor } }
            IconButton { icon: "icon/settings" }
        }
        RowLayout {
            z: 1
            spacing: Look.gap
            TextField { objectName: "secret"; icon: "icon/key"; placeholder: "Password"; contentType: ContentType.Password }
            DropdownBox { objectName: "log"; options: ["Battles", "Chests", "Lottery"] }
            SliderBar { objectName: "tickets"; maxValue: 10; wholeNumbers: true; value: 3; Layout.fillWidth: true }
        }
        RowLayout {
            spacing: Look.gap
            Well {
                InfoRow { name: "Attack"; text: "1,284" }
                InfoRow { name: "Reward"; icon: "icon/veko"; text: "+25"; color: Look.gain }
                Bar { Layout.fillWidth: true; fill.fillAmount: 0.7; label.text: "620 / 900" }
                Sentence { text: "Spend <color=#8C1B44>800</color> Pebran to <b>train</b> this <img> hero? 🇫🇷" }
            }
            ColumnLayout {
                RowLayout {
                    ItemTile { icon: "item/land"; text: "x12"; selected: true }
                    ItemTile { icon: "item/key-gold"; text: "x3" }
                }
                CheckBox { text: "I agree" }
            }
            ScrollList { Layout.preferredWidth: 340; Layout.fillHeight: true; emptyText: "Nothing here yet." }
        }
    }
})qml";

class Kit : public GameTest {
protected:
    // The callback lets the player advance frames itself, so a test needs no explicit step between
    // an action and its check.
    Player player{[this] { Step(); }};
};

TEST_F(Kit, EveryControlAnswersToRealInput) {
    Load(Gallery);
    player.Tap("Safe");
    EXPECT_TRUE(player.Sees("Tapped"));
    EXPECT_FALSE(player.CanTap("Blocked"));
    EXPECT_FALSE(player.CanTap("back")) << "the popup's scrim covers it";

    player.Type("secret", "hunter2");
    // The field is of the password type, yet its text is expected to be the typed characters.
    EXPECT_EQ(Find<InputField>().Text(), "hunter2");
    // The range is 0 to 10 in whole numbers, so 0.68 of the track is 6.8 and settles on 7, away
    // from the initial 3.
    player.Slide("tickets", 0.68);
    EXPECT_EQ(Find<Slider>().Value(), 7);
    player.Tap("I agree");
    EXPECT_TRUE(Find<Toggle>().IsOn());
    player.Tap("log");
    player.Tap("Lottery");
    // The value is a zero-based index into the options, so the third one, "Lottery", is 2.
    EXPECT_EQ(Find<Dropdown>().Value(), 2);
    EXPECT_EQ(player.Reads("log"), "Lottery");
    player.Photograph("Kit");
}

TEST_F(Kit, AFieldShowsWhatItsComponentMakesOfTheTypedText) {
    // The handler writes back to the property that it is told about: "abcde" is cut to "abc" and
    // raised to "ABC".
    Load(R"(TextField { objectName: "amount"; onValueChanged: value => text = value.slice(0, 3).toUpperCase() })");
    player.Type("amount", "abcde");
    EXPECT_EQ(Find<InputField>().Text(), "ABC");
    // The last child item is the one that draws the text. Checking it as well catches a field
    // whose stored value is right while the screen still shows the raw typing.
    EXPECT_EQ(Find<InputField>().childItems().last()->property("text"), "ABC");
}

} // namespace
} // namespace kavo
