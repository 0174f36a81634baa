import QtQuick
import QtQuick.Layouts
import Kavo

// What a won boss battle pays, by the stars of the main hero.
BasePopup {
    title: "Boss rewards"

    PvERewardPopupController { screenId: ScreenID.PvERewardPopup }

    Sentence { Layout.fillWidth: true; wrap: true; text: "A win pays Pebran into the piggy bank, more for a main hero of more stars." }
    component StarReward: ColumnLayout {
        property alias star: star.label
        property alias reward: reward.label

        Layout.preferredWidth: 150
        spacing: Look.small

        Amount { id: star; Layout.alignment: Qt.AlignHCenter; icon: "icon/star"; size: Look.labelText; text: "-" }
        Amount { id: reward; Layout.alignment: Qt.AlignHCenter; icon: "icon/pebran"; size: Look.labelText; text: "-" }
    }

    Well {
        objectName: "reward table"

        // Three stars a row, so that a reward of five figures still fits.
        GridLayout {
            Layout.alignment: Qt.AlignHCenter
            columns: 3
            rowSpacing: Look.gap
            columnSpacing: Look.small

            StarReward { id: star1 }
            StarReward { id: star2 }
            StarReward { id: star3 }
            StarReward { id: star4 }
            StarReward { id: star5 }
            StarReward { id: star6 }
        }
        PvERewardInfoPanel {
            starOfHeroTexts: [star1.star, star2.star, star3.star, star4.star, star5.star, star6.star]
            tokenRewardTexts: [star1.reward, star2.reward, star3.reward, star4.reward, star5.reward, star6.reward]
        }
    }
}
