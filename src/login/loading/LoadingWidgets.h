#pragma once

#include "engine/graphics/Label.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Controls.h"
#include "ui/widgets/ProcessBar.h"

namespace kavo {

/// Moves its bar with the loading, slowly enough to fill the time for which the screen stays, and its label with it.
class LoadingBar : public Component {
    KAVO_COMPONENT
    KAVO_REF(ProcessBar, processBar)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void ShowFill();
};

/// Fades a cover over the loading screen just before the hall opens.
class LoadingCover : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, cover)
    KAVO_FIELD(qreal, startFade, 0.45)
    KAVO_FIELD(qreal, endFade, 1)
    KAVO_FIELD(Ease, ease, Ease::OutQuad)

private:
    void OnCreated() override;
    void OnEnabled() override { Uncover(); }
    void OnProgress(double progress);
    void Uncover();
    Routine Cover(double delay, double duration);
};

/// Puts a question in place of the loading bar while the loading is stalled: load again, or go back to the sign-in.
class LoadingStallNotice : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, notice)
    KAVO_REF(QQuickItem, progress)
    KAVO_REF(Button, retryButton)
    KAVO_REF(Button, signInButton)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Show(bool isStalled);
};

/// The tips that the loading screen chooses from.
class GameTipsPreBuilt : public SceneData {
    KAVO_DATA
    KAVO_FIELD(QStringList, tips)
};

/// Shows a random tip each time it is enabled.
class GameTipText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, tipText)
    KAVO_REF(GameTipsPreBuilt, tipsPreBuilt)

private:
    void OnEnabled() override;
};

} // namespace kavo
