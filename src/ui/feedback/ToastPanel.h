#pragma once

#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kavo {

KAVO_ENUM(ToastFade, FadeIn, FadeOut)

class ToastPanelConfig : public SceneData {
    KAVO_DATA
    KAVO_FIELD(double, moveDuration)
    /// From the start of the slide in to the start of the slide out.
    KAVO_FIELD(double, delayHide)
};

class ToastBackgroundArtSet : public SceneData {
    KAVO_DATA
    KAVO_FIELD(QString, safe)
    KAVO_FIELD(QString, neutral)
    KAVO_FIELD(QString, danger)
};

/// The part of a toast that slides. It takes the toast that is on the bus when it is enabled.
class ToastContentFrame : public Component {
    KAVO_COMPONENT
    KAVO_REF(Picture, background)
    KAVO_REF(Label, contentText)
    KAVO_REF(ToastBackgroundArtSet, toastBackgroundArtSet)
    KAVO_REF(QQuickItem, canvasGroup)
    KAVO_FIELD(Ease, ease, Ease::Linear)
    /// The two ends of the slide: siblings of the frame's object.
    KAVO_REF(QQuickItem, hidePoint)
    KAVO_REF(QQuickItem, showPoint)

    void MoveFade(ToastFade fade, double duration);

    /// Before the panel, which starts the slide.
    int ExecutionOrder() const override { return -1; }

private:
    void OnCreated() override { _startPosition = Object()->position(); }
    void OnEnabled() override;

    QPointF _startPosition;
};

/// Slides one toast in and out, in a row of its own among those that show.
class ToastPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(ToastPanelConfig, toastPanelConfig)
    KAVO_REF(ToastContentFrame, toastContentFrame)
    KAVO_STATE(int, row, Row)

    static constexpr int Rows = 3;

    void SetActive(bool active) { kavo::SetActive(Object(), active); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    Routine ShowForAMoment();
};

} // namespace kavo
