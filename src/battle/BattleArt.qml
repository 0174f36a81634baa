pragma Singleton
import QtQuick
import Kavo

// The drawings of a battle: card faces, the boss's element, and the emotions.
QtObject {
    // Entry n is the face of card n: cool colours for the low cards, warm ones for the high.
    readonly property CardIndexConfig cards: CardIndexConfig {
        cardNumberSprites: ["", "ui/card-low", "ui/card-low", "ui/card-low", "ui/card-mid", "ui/card-mid", "ui/card-mid",
                            "ui/card-mid", "ui/card-high", "ui/card-high", "ui/card-high"]
    }
    readonly property ElementArtSet bossElements: ElementArtSet { elementArts: HeroArt.byElement("icon/element-", "icon/sword") }
    readonly property PlayerAddressFormatConfig address: PlayerAddressFormatConfig { trimStartLength: 6; trimEndLength: 4 }

    readonly property EmotionArtSet emotions: EmotionArtSet {
        defaultEmotion: EmotionData { emotionId: "happy"; art: "emotion/happy" }
        emotionBackgrounds: { "customPairs": [[1, "emotion/bubble-sticker"], [2, "emotion/bubble-text"]], "defaultValue": "emotion/bubble-sticker" }
        emotions: [
            EmotionData { emotionId: "happy"; art: "emotion/happy" },
            EmotionData { emotionId: "laugh"; art: "emotion/laugh" },
            EmotionData { emotionId: "love"; art: "emotion/love" },
            EmotionData { emotionId: "cool"; art: "emotion/cool" },
            EmotionData { emotionId: "angry"; art: "emotion/angry" },
            EmotionData { emotionId: "cry"; art: "emotion/cry" },
            EmotionData { emotionId: "shocked"; art: "emotion/shocked" },
            EmotionData { emotionId: "sleepy"; art: "emotion/sleepy" },
            EmotionData { emotionId: "hello"; emotionType: EmotionType.Text; art: "emotion/text-hello" },
            EmotionData { emotionId: "good-luck"; emotionType: EmotionType.Text; art: "emotion/text-good-luck" },
            EmotionData { emotionId: "nice"; emotionType: EmotionType.Text; art: "emotion/text-nice" },
            EmotionData { emotionId: "oops"; emotionType: EmotionType.Text; art: "emotion/text-oops" },
            EmotionData { emotionId: "thanks"; emotionType: EmotionType.Text; art: "emotion/text-thanks" },
            EmotionData { emotionId: "good-game"; emotionType: EmotionType.Text; art: "emotion/text-good-game" }
        ]
    }
}
