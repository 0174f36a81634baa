#pragma once

#include "engine/widgets/Controls.h"
#include "trees/treefarm/TreeDataMembers.h"

namespace kavo {

/// Offers care for an active tree.
class CareTreeButtonSetter : public TreeValueMember {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, careTreeButton)

    void UpdateDefault() override { SetActive(careTreeButton, true); }
    void UpdateView(const QVariant& data) override;
};

/// Offers care and planting for a living tree, and a restore for a dead one.
class ReborningTreeButtonSetter : public MemberOf<DataCoreView> {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, careTree)
    KAVO_REF(QQuickItem, activateTree)
    KAVO_REF(QQuickItem, rebornTree)
    /// The name of the tree's member that tells whether it lives.
    KAVO_FIELD(QString, isAlive)

    void UpdateDefault() override { Show(true); }
    void UpdateView(const QVariant& data) override;

private:
    void Show(bool alive);
};

/// What restoring a tree costs.
class RebornTreeText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0}")

private:
    void OnEnabled() override;
};

/// Lets the restore be confirmed while the player has the Pebran for it, and otherwise says they do not.
class RebornTreeConfirmButtonSetter : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_REF(QQuickItem, text)

private:
    void OnEnabled() override;
    void Refresh();
};

/// Restores the selected tree.
class RebornTreeConfirmButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

private:
    void OnCreated() override;
};

} // namespace kavo
