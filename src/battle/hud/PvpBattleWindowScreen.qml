import QtQuick
import QtQuick.Layouts
import Kavo

// The battle as it runs: both sides, the boss's health, the phase, each round's result and hit, and the emotions.
BaseScreen {
    id: battle

    ThemeChanger { theme: Themes.battle }
    UIUser { targets: [UIId.PvpBattlePanel] }
    // Won lotteries are announced once the battle is left.
    EventWhenChangeStageSetter { onShowCallback: acceptLottery(); onHideCallback: allowLottery() }
    // The two sides face each other for a moment before the first phase.
    BattleWindowHandler { objects: [versus]; isActive: false; time: Look.battleIntroSeconds }
    // A hand dealt before then ends it: the round's time is the player's from the start.
    BusListener { eventName: "START_ROUND"; onHeard: versus.Node.active = false }

    BattlePlayerPlate { objectName: "self"; x: Look.margin; y: Look.medium; owner: Owner.Self }
    BattlePlayerPlate { objectName: "opponent"; x: battle.width - width - Look.margin; y: Look.medium; owner: Owner.Opponent }

    ColumnLayout {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Look.medium }
        width: 420
        spacing: Look.tiny

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Look.gap

            OutlinedText { id: phase; objectName: "phase"; fontSize: Look.hudText }
            OutlinedText { id: turn; objectName: "turn"; fontSize: Look.hudText }
            BattleTimeLineFieldTextsViewer { phraseText: phase; turnText: turn }
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: 56

            Bar {
                id: health
                objectName: "boss health"
                anchors { left: parent.left; leftMargin: 36; right: parent.right; verticalCenter: parent.verticalCenter }
                height: 36
                tone: "danger"

                ProcessBar { id: healthProcess; currentValueBar: health.fill; durationTweenOnValueChange: Look.barSeconds }
                BattleBossHealthBar { healthBar: healthProcess; text: health.label }
            }
            Plate {
                width: 64
                height: 64
                anchors.verticalCenter: parent.verticalCenter
                radius: width / 2
                color: Look.paper

                Icon { id: element; anchors.centerIn: parent; size: 44 }
                BossElementImage { image: element; artConfig: BattleArt.bossElements }
            }
        }
    }

    // The damage of each hit floats up from the boss.
    Item {
        id: damage
        objectName: "hit damage"
        x: battle.width / 2 - 240
        y: 150
        width: 200
        height: 140

        Picture { id: critical; anchors.fill: parent; sprite: "battle/critical" }
        Picture { anchors { fill: parent; margins: 14 } sprite: "fx/damage"; visible: !critical.visible }
        OutlinedText { id: amount; anchors.centerIn: parent; fontSize: Look.screenTitleText }
        VersatileText { id: floating; outputText: amount; icon: critical; normalDamageColor: Look.light; criticalDamageColor: Look.accentLight }
        BattleAttackBossDamageText {
            damageText: floating
            textFloatingConfig: TextFloatingConfig { distance: Qt.point(0, -60); duration: Look.damageFloatSeconds }
            hitSound: "hit"
            criticalSound: "critical"
        }
    }

    // "Win Card" or "Draw Card", with the card that won or the two that tied.
    Plate {
        id: result
        objectName: "round result"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 116 }
        width: 260
        height: 176
        radius: Look.cardRadius
        color: Look.paper

        Heading { id: status; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Look.small } }
        RowLayout {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Look.small }
            spacing: Look.small

            Item { id: firstHolder; Layout.preferredWidth: 87; Layout.preferredHeight: 117; BattleCardFace { id: firstCard; anchors.centerIn: parent; scale: 0.75 } }
            Item { id: secondHolder; Layout.preferredWidth: 87; Layout.preferredHeight: 117; BattleCardFace { id: secondCard; anchors.centerIn: parent; scale: 0.75 } }
        }
        EndRoundResultPresenter {
            cardConfig: BattleArt.cards
            statusText: status
            banner: result
            cardImages: [firstCard.face, secondCard.face]
            cardNumbers: [firstCard.number, secondCard.number]
            cardPips: [firstCard.pips, secondCard.pips]
            cardContents: [firstHolder, secondHolder]
            onPresented: {
                firstTurn.rotateFlip(firstCard.face.sprite)
                secondTurn.rotateFlip(secondCard.face.sprite)
                flipSound.play()
            }
        }
        Card { id: firstTurn; image: firstCard.face; turn: firstCard.turn; backSprite: "battle/card-back"; turnSeconds: Look.cardTurnSeconds; faceShownAfter: Look.cardTurnSeconds / 2 }
        Card { id: secondTurn; image: secondCard.face; turn: secondCard.turn; backSprite: "battle/card-back"; turnSeconds: Look.cardTurnSeconds; faceShownAfter: Look.cardTurnSeconds / 2 }
        SoundCue { id: flipSound; clip: "card-flip"; isAction: false }
    }

    PhaseBanner { objectName: "phase banner"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 } }

    // Emotions, beside the head of the side that sent them; the heroes stand about the middle at every shape.
    Item { id: selfBubble; x: battle.width / 2 - 214 - 176; y: 250 }
    Item { id: opponentBubble; x: battle.width / 2 + 214; y: 250 }
    Item {
        id: bubbles
        anchors.fill: parent

        PresentEmotionConfig { id: selfSide; position: selfBubble }
        PresentEmotionConfig { id: opponentSide; position: opponentBubble; isFlipBackground: true; isFlipIcon: true }

        EmotionPresenter {
            presentConfigs: ({ customPairs: [[Owner.Self, selfSide], [Owner.Opponent, opponentSide]] })
            emotionTemplate: EmotionBubble { objectName: "shown emotion" }
            content: bubbles
            sound: "emotion"
        }
    }
    EmotionPanel {
        id: emotions
        objectName: "emotions"
        anchors { right: parent.right; rightMargin: Look.margin; bottom: chat.top; bottomMargin: Look.gap }
        Node.active: false

        // Each battle starts, and every battle ends, with the emotions put away.
        BattleEventActivator {}
    }
    IconButton {
        id: chat
        objectName: "chat"
        anchors { right: parent.right; rightMargin: Look.margin; bottom: parent.bottom; bottomMargin: Look.margin + Look.touch + Look.gap }
        icon: "icon/chat"

        ChatButton {}
        onClicked: emotions.Node.active = !emotions.Node.active
    }

    // Both sides before the first phase.
    Item {
        id: versus
        objectName: "versus"
        anchors.fill: parent

        Picture { anchors.centerIn: parent; width: 240; height: 240; sprite: "battle/versus" }
        SoundCue { clip: "match-found"; playOnEnable: true }
    }

    // A battle that has gone silent for far longer than a slow round.
    Item {
        id: stall
        objectName: "battle stalled"
        anchors.fill: parent
        Node.active: false

        Rectangle { anchors.fill: parent; color: Look.scrim }
        ColumnLayout {
            anchors.centerIn: parent
            spacing: Look.large

            Icon { Layout.alignment: Qt.AlignHCenter; size: 120; sprite: "icon/hourglass" }
            OutlinedText { Layout.alignment: Qt.AlignHCenter; fontSize: Look.screenTitleText; text: "The battle has gone quiet" }
            Sentence { Layout.alignment: Qt.AlignHCenter; color: Look.light; text: "The server has sent nothing for a long while." }
            ActionButton { id: leave; objectName: "back to hall"; Layout.alignment: Qt.AlignHCenter; tone: "primary"; text: "Back to hall" }
        }
    }
    BattleStallNotice {
        notice: stall
        backButton: leave
        stallRequests: [UIRequest { action: UIAction.Close; uiId: UIId.SelectCardPanel }]
        backRequests: [UIRequest { action: UIAction.Switch; uiId: UIId.MainHallWindow; haveAnimation: true }]
    }
}
