#pragma once

#include "engine/widgets/Controls.h"
#include "engine/widgets/RecyclingList.h"
#include "trees/treefarm/TreeDataMembers.h"

namespace kavo {

/// Asks for the player's trees whenever the farm opens.
class PlantToEarnServiceHandler : public Component {
    KAVO_COMPONENT
    KAVO_ACTION(setup, Setup)

    void Setup();

private:
    void OnEnabled() override { Setup(); }
};

/// Shows the farm once the player has a tree, and the first-time panel until then.
class TreeActiveSetter : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, firstTimePanel)
    KAVO_REF(QQuickItem, treeFarmPanel)

private:
    void OnEnabled() override;
    void Refresh();
};

/// Lists the farm's trees, one cell each.
class SelectTreePanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(RecyclingList, scroller)
    KAVO_REF(QQmlComponent, treeCellViewTemplate)
    KAVO_REF(QQuickItem, emptyTreeListNote)

private:
    void OnEnabled() override;
    void Reload();
};

/// Makes its cell's tree the selected one.
class SelectTreeButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_REF(DataCoreView, owner)

private:
    void OnCreated() override;
};

/// Selects the first tree of the farm when nothing on it is selected, and again after the trees change.
class SelectTreeAuto : public Component {
    KAVO_COMPONENT

private:
    void OnEnabled() override;
    void Select();
    void SelectUnlessListed();
};

/// Shows the selected tree in its panel, and publishes whether it is active.
class SelectedTree : public Component {
    KAVO_COMPONENT
    KAVO_REF(DataCoreView, owner)

private:
    void OnEnabled() override;
    void ShowSelected();
    void ShowFreshCopy();
    void Show(const Tree& tree);
};

/// Marks the cell of the selected tree.
class TreeSelectedHighlight : public MemberOf<DataCoreView> {
    KAVO_COMPONENT
    KAVO_REF(DataCoreView, owner)
    KAVO_REF(QQuickItem, highlight)

    void UpdateDefault() override {}
    void UpdateView(const QVariant& /*data*/) override { Refresh(); }

private:
    void OnEnabled() override;
    void Refresh();
};

/// How many trees the farm has.
class TreeTotalQuantity : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0}")

private:
    void OnEnabled() override;
    void Refresh();
};

/// One of the two tabs of the selected tree's panel: its own panel opens at its click, and the other one closes.
class TreePanelTab : public Component {
    KAVO_BASE
    KAVO_REF(Button, button)
    KAVO_REF(Picture, buttonImage)
    KAVO_FIELD(QString, show)
    KAVO_FIELD(QString, hide)

protected:
    /// `opened` is published when this tab opens and `otherOpened` heard when the other one does.
    TreePanelTab(QString opened, QString otherOpened)
        : _opened(std::move(opened)), _otherOpened(std::move(otherOpened)) {}

    void OnCreated() override;
    void OnEnabled() override;
    void Open(QQuickItem* mine, QQuickItem* other);
    virtual void OnOpen() = 0;

private:
    QString _opened;
    QString _otherOpened;
};

class TreeStatsPanel : public TreePanelTab {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, statsPanel)
    KAVO_REF(QQuickItem, featurePanel)

    TreeStatsPanel() : TreePanelTab(EventName::Select::TreeFeature, EventName::Select::TreeStats) {}

private:
    void OnEnabled() override;
    void OnOpen() override { Open(statsPanel, featurePanel); }
};

class TreeFeaturePanel : public TreePanelTab {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, featurePanel)
    KAVO_REF(QQuickItem, statsPanel)

    TreeFeaturePanel() : TreePanelTab(EventName::Select::TreeStats, EventName::Select::TreeFeature) {}

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnOpen() override { Open(featurePanel, statsPanel); }
};

/// Unfolds and folds the menu of what can be done with a tree.
class TreeNftFeature : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_REF(QQuickItem, treeNavigator)

private:
    void OnCreated() override;
};

} // namespace kavo
