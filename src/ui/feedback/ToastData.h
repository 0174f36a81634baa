#pragma once

#include "engine/scene/SceneData.h"

namespace kavo {

KAVO_ENUM(ToastLevel, Safe = 10, Neutral = 20, Danger = 30)

/// A short message that slides in and out again.
struct ToastData {
    QString content;
    ToastLevel toastLevel = ToastLevel::Neutral;

    void Show() const;
};

/// A toast written in a scene, as `ToastData { content: "Saved"; toastLevel: ToastLevel.Safe }`.
class ToastAsset : public SceneData {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToastData)

public:
    KAVO_FIELD(QString, content)
    KAVO_FIELD(ToastLevel, toastLevel, ToastLevel::Neutral)
    KAVO_ACTION(show, Show)

    void Show() const { ToastData{content, toastLevel}.Show(); }
};

/// The ready-made toasts that several features share.
class OridaneToastDataSet : public SceneData {
    KAVO_DATA
    KAVO_REF(ToastAsset, heroHasChanged)
    KAVO_REF(ToastAsset, anotherTransactionBeingProcessed)
    KAVO_REF(ToastAsset, successfullyDeposited)
    KAVO_REF(ToastAsset, depositFailed)
    KAVO_REF(ToastAsset, successfullyWithdrawn)
    KAVO_REF(ToastAsset, withdrawalFailed)
    KAVO_REF(ToastAsset, successfullyRestoreLevelsHero)
    KAVO_REF(ToastAsset, restoreLevelsHeroFailed)
    KAVO_REF(ToastAsset, treeHasChanged)

    /// The game's own set, for services, which stand in no scene.
    static const OridaneToastDataSet& Current();
};

} // namespace kavo
