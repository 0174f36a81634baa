/*
 * Declares the widgets that show or change whether a tree is active. ActivateButtonSetter takes
 * its value from a data view, while the marks take theirs from a bus slot that each passes to the
 * base constructor. The base does the listening and reading, and a derived mark supplies just the
 * slot and Show.
 */
#pragma once

#include "engine/widgets/Controls.h"
#include "trees/treefarm/TreeDataMembers.h"

namespace kavo {

/// Offers planting on an inactive tree, and taking the hero off or restoring an active one.
class ActivateButtonSetter : public TreeValueMember {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, activateButton)
    KAVO_REF(QQuickItem, inactivateButton)
    KAVO_REF(QQuickItem, rebornTreeButton)

    void UpdateDefault() override;
    void UpdateView(const QVariant& data) override;
};

/// The base of a mark that follows whether the selected tree is active.
class ActiveTreeMark : public Component {
    KAVO_BASE

protected:
    // The slot has to carry a bool, since Refresh reads it as one.
    explicit ActiveTreeMark(QString slot) : _slot(std::move(slot)) {}

    // Runs with the same value more than once, on each enabling and each event, so an override
    // must bear repetition.
    virtual void Show(bool isActive) = 0;

private:
    void OnEnabled() override;
    void Refresh();

    QString _slot;
};

class ActiveTreeEye : public ActiveTreeMark {
    KAVO_COMPONENT
    KAVO_REF(Picture, eye)
    KAVO_FIELD(QString, activate)
    KAVO_FIELD(QString, deactivate)

    ActiveTreeEye() : ActiveTreeMark(EventName::Select::ActiveTree) {}

private:
    void Show(bool isActive) override { eye->SetSprite(isActive ? activate : deactivate); }
};

class ActiveTreeImage : public ActiveTreeMark {
    KAVO_COMPONENT
    KAVO_REF(Picture, button)
    KAVO_FIELD(QString, active)
    KAVO_FIELD(QString, inactive)

    ActiveTreeImage() : ActiveTreeMark(EventName::Select::ActiveTree) {}

private:
    void Show(bool isActive) override { button->SetSprite(isActive ? active : inactive); }
};

// Listens to a different slot from the two picture marks, so text and pictures agree only when
// both slots are published.
class ActiveTreeStatusText : public ActiveTreeMark {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0}")

    static inline const QString Active = "<color=green>Active</color>";
    static inline const QString Inactive = "<color=red>Inactive</color>";

    ActiveTreeStatusText() : ActiveTreeMark(EventName::Select::ActiveTreeStatus) {}

private:
    void Show(bool isActive) override { text->SetText(Format(textFormat, isActive ? Active : Inactive)); }
};

/// Takes the heroes off the selected tree.
class DeactivateTreeConfirmButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

private:
    void OnCreated() override;
};

} // namespace kavo
