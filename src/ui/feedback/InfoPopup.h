#pragma once

#include "engine/graphics/Label.h"
#include "ui/flow/InfoPopupData2.h"
#include "ui/flow/UIObject.h"
#include "ui/widgets/ClickAction.h"

namespace kavo {

/// A ready-made text for the info popup.
class InfoPopupPreset : public SceneData {
    KAVO_DATA
    KAVO_FIELD(QString, title)
    KAVO_FIELD(int, titleFontSize)
    KAVO_FIELD(QString, content)

    InfoPopupData2 Data() const { return {title, titleFontSize, content}; }
};

/// A ready-made notice of maintenance.
class MaintainPopupPreset : public InfoPopupPreset {
    KAVO_DATA
};

/// Shows the text that its screen was opened with: a short one as it is, a long one in a view that scrolls.
class InfoPopup : public Component {
    KAVO_COMPONENT
    KAVO_REF(UIObject, popup)
    KAVO_REF(Label, title)
    KAVO_REF(QQuickItem, normalParent)
    KAVO_REF(Label, normalContent)
    KAVO_REF(QQuickItem, scrollParent)
    /// It has a fixed width, so that its height is known as soon as it has its text.
    KAVO_REF(Label, scrollContent)
    /// The height from which a text scrolls.
    KAVO_FIELD(qreal, scrollPoint)

private:
    void OnEnabled() override;
    void Show(const InfoPopupData2& info);
};

/// Opens the info popup with its text when its button is clicked, such as to say where an action goes on.
class OpenInfoPopupButton : public ClickAction {
    KAVO_COMPONENT
    KAVO_FIELD(QString, title)
    KAVO_FIELD(QString, content)

private:
    void OnClick() override;
};

} // namespace kavo
