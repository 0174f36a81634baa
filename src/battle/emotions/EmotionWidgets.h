#pragma once

#include "battle/BattleMode.h"
#include "battle/records/ChatInGame.h"
#include "core/collections/DefaultableDictionary.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"

#include <QVector3D>

namespace kavo {

/// One emotion: a sticker or the words of a text bubble.
class EmotionData : public SceneData {
    KAVO_DATA
    KAVO_FIELD(QString, emotionId)
    KAVO_FIELD(EmotionType, emotionType, EmotionType::Sticker)
    KAVO_FIELD(QString, art)

    bool CanFlipped() const { return emotionType == EmotionType::Sticker; }
};

/// Every emotion in the order of the panel, and the bubble behind each kind.
class EmotionArtSet : public SceneData {
    KAVO_DATA
    KAVO_LIST(EmotionData, emotions)
    KAVO_REF(EmotionData, defaultEmotion)
    KAVO_TABLE(EmotionType, QString, emotionBackgrounds)

    /// The default for an id that is not in the set.
    const EmotionData& Get(const QString& id) const;
    QStringList Ids() const;
};

/// Where the emotions of one side appear, and whether they face the other way.
class PresentEmotionConfig : public SceneData {
    KAVO_DATA
    KAVO_REF(QQuickItem, position)
    KAVO_FIELD(bool, isFlipBackground)
    KAVO_FIELD(bool, isFlipIcon)
};

class AxisRotation;

/// One emotion in its bubble: a cell of the panel, which sends it when tapped, or one shown on the stage.
class EmotionCellView : public Component {
    KAVO_COMPONENT
    KAVO_OPTIONAL_REF(Button, button)
    KAVO_OPTIONAL_REF(Picture, image)
    KAVO_OPTIONAL_REF(Picture, background)
    KAVO_REF(EmotionArtSet, artSet)

    /// A half turn about the vertical axis, which shows a picture's mirror image; and no turn.
    static constexpr QVector3D FlipEuler{0, 180, 0};
    static constexpr QVector3D NoneFlipEuler{0, 0, 0};

    void UpdateView(const QString& newContent);
    void FlipBackground(bool isFlipped);
    /// Words never read backwards: only a sticker turns.
    void FlipIcon(bool isFlipped);

private:
    void OnCreated() override;
    void SelectEmotion() const;

    const EmotionData* _emotionData = nullptr;
    QString _content;
    AxisRotation* _iconTurn = nullptr;
    AxisRotation* _backgroundTurn = nullptr;
};

/// The emotions to pick from; it builds its cells when first opened, and closes once the player's emotion is sent.
class EmotionInputPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, content)
    KAVO_REF(QQmlComponent, cellViewTemplate)
    KAVO_REF(EmotionArtSet, artSet)

private:
    void OnCreated() override;
    void OnEnabled() override { LoadInput(); }
    void LoadInput();
    void OnChatResponse();

    QStringList _allEmotionIds;
    QList<EmotionCellView*> _emotionCellViews;
};

/// Shows each side's emotion beside it for a while, one at a time per side.
class EmotionPresenter : public Component {
    KAVO_COMPONENT
    /// Where each side's emotions appear; every side needs one.
    KAVO_TABLE(Owner, PresentEmotionConfig*, presentConfigs)
    KAVO_REF(QQmlComponent, emotionTemplate)
    KAVO_REF(QQuickItem, content)
    KAVO_FIELD(double, delayHide, 2.0)
    KAVO_FIELD(QString, sound)

private:
    void Validate() override;
    void OnEnabled() override;
    void UpdateView();
    Routine ShowEmotion(ChatInGameResponse message);
    EmotionCellView* GetPooledEmotion();
    void ResetPresent();

    QList<EmotionCellView*> _pooledEmotion;
    QList<Owner> _showingPlayer;
};

/// Opens the emotions; after the player's own is sent it rests for a while.
class ChatButton : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(double, delaySeconds, 2.0)

private:
    void OnCreated() override;
    void OnEnabled() override { _button->SetAllowedBy(this, true); }
    void OnChatResponse();
    Routine DeInteractableOnSeconds();

    Button* _button = nullptr;
};

} // namespace kavo
