#pragma once

#include "engine/graphics/Label.h"
#include "engine/widgets/Controls.h"
#include "nation/NationConfig.h"
#include "ui/flow/UIObject.h"

namespace kavo {

/// One nation in the picker.
class NationCellView : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(QString, nationCode)
    KAVO_REF(Label, flag)
    KAVO_REF(Label, nameText)
    KAVO_REF(NationConfig, nationConfig)
    KAVO_REF(Button, button)
    KAVO_REF(QQuickItem, currentObject)
    KAVO_REF(QQuickItem, selectingObject)

    void UpdateView(const QString& code);
    void SelectNation() const;
    void OnSelectNation();
    void UpdateCurrentStatus();

private:
    void OnCreated() override;
    void OnEnabled() override { UpdateView(nationCode); }
};

/// Makes one cell for each nation.
class SelectNationPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQmlComponent, nationCellViewTemplate)
    KAVO_REF(NationConfig, nationConfig)
    KAVO_REF(QQuickItem, content)

    void Reload();

private:
    void OnEnabled() override { Reload(); }

    QList<NationCellView*> _cellViews;
};

/// Clears the picker's choice each time it is enabled.
class ResetNationSelection : public Component {
    KAVO_COMPONENT

private:
    void OnEnabled() override;
};

/// Lets its button be used once a nation is marked.
class OpenNationConfirmButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

private:
    void OnEnabled() override;
    void Check();
};

/// Names the marked nation in the confirming question.
class ConfirmNationText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_OPTIONAL_REF(Label, flag)
    KAVO_FIELD(QString, format, "{0}")
    KAVO_REF(NationConfig, nationConfig)

private:
    void OnEnabled() override;
};

/// Asks the server for the marked nation.
class ConfirmNationButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

    static void ChangeNation();

private:
    void OnCreated() override { On(button, &Button::clicked, ChangeNation); }
};

/// Closes its screen and sends a request when the nation has been changed.
class SetNationSuccessHandler : public Component {
    KAVO_COMPONENT
    KAVO_REF(UIObject, ui)
    KAVO_FIELD(bool, haveAnimation, true)
    KAVO_REF(UIRequestAsset, screenSuccessRequest)

private:
    void OnEnabled() override;
};

} // namespace kavo
