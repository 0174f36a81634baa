/*
 * Connects the farm's widgets to the tree list and to the selected tree. Opening the farm requests
 * the list, and the widgets that depend on it redraw from the list service whenever GetListTree is
 * heard. They listen only while enabled, so each also refreshes once on being enabled to catch up
 * with what it missed. A click or the automatic choice selects a tree, and the panel and the cell
 * highlights follow that selection over the bus.
 */
#include "trees/treefarm/TreeFarmWidgets.h"

#include "trees/services/GetListTreeServerService.h"

namespace kavo {
namespace {

using Trees = GetListTreeServerService;

std::optional<Tree> FirstFarmTree() {
    const TreeList trees = Trees::TreesStageOneResponse();
    return trees.isEmpty() ? std::nullopt : std::optional(trees.first());
}

} // namespace

void PlantToEarnServiceHandler::Setup() {
    Trees::SendRequest();
}

void TreeActiveSetter::OnEnabled() {
    ListenWhileEnabled(EventName::Server::GetListTree, &TreeActiveSetter::Refresh);
    Refresh();
}

void TreeActiveSetter::Refresh() {
    // After a failed reply neither panel changes, so a player with trees is not sent to the
    // first-time panel by an error.
    if (Trees::Response().IsError()) {
        return;
    }
    const bool hasTrees = !Trees::TreesStageOneResponse().isEmpty();
    SetActive(treeFarmPanel, hasTrees);
    SetActive(firstTimePanel, !hasTrees);
}

void SelectTreePanel::OnEnabled() {
    ListenWhileEnabled(EventName::Server::GetListTree, &SelectTreePanel::Reload);
    Reload();
}

void SelectTreePanel::Reload() {
    if (Trees::Response().IsError()) {
        return;
    }
    const TreeList trees = Trees::TreesStageOneResponse();
    scroller->Show<TreeCellView>(treeCellViewTemplate, trees, &TreeCellView::UpdateView);
    SetActive(emptyTreeListNote, trees.isEmpty());
}

void SelectTreeButton::OnCreated() {
    On(button, &Button::clicked, [this] {
        // The tree is read at the click, so the button follows whatever record its cell holds by
        // then; a cell without a tree does nothing.
        if (const std::optional<Tree> tree = TreeOf(owner->Data())) {
            tree->Select();
        }
    });
}

void SelectTreeAuto::OnEnabled() {
    // A change notice selects the first tree outright, while a new list moves the selection only
    // if the selected tree is no longer in it.
    ListenWhileEnabled(EventName::Server::TreeHasChanged, &SelectTreeAuto::Select);
    ListenWhileEnabled(EventName::Server::GetListTree, &SelectTreeAuto::SelectUnlessListed);
    Select();
}

void SelectTreeAuto::Select() {
    // Nothing is selected after a failed reply or from an empty farm, so the earlier selection
    // stays.
    if (const std::optional<Tree> first = Trees::Response().IsError() ? std::nullopt : FirstFarmTree()) {
        first->Select();
    }
}

void SelectTreeAuto::SelectUnlessListed() {
    const std::optional<Tree> selected = Tree::Selected();
    // The id is looked up in the new list because the selected tree is a copy that can outlast its
    // entry there.
    if (!selected || !Trees::GetTree(selected->id)) {
        Select();
    }
}

void SelectedTree::OnEnabled() {
    ListenWhileEnabled(EventName::Select::Tree, &SelectedTree::ShowSelected);
    ListenWhileEnabled(EventName::Server::GetListTree, &SelectedTree::ShowFreshCopy);
    ShowSelected();
}

void SelectedTree::ShowSelected() {
    if (const std::optional<Tree> tree = Tree::Selected()) {
        Show(*tree);
    }
}

void SelectedTree::ShowFreshCopy() {
    // The id is that of the tree last cared for, which TreeCommandService publishes with each
    // command, so the reload that follows shows the command's effect. With no id, or a tree that
    // is not listed, the panel stays as it is.
    const std::optional<int> id = Bus::Data<int>(EventName::Select::CurrentCareTreeId);
    if (const Tree* tree = id ? Trees::GetTree(*id) : nullptr) {
        Show(*tree);
    }
}

void SelectedTree::Show(const Tree& tree) {
    owner->UpdateView(QVariant::fromValue(tree));
    Bus::Emit(EventName::Select::ActiveTree, tree.CurrentTreeStatus());
    Bus::Emit(EventName::Select::ActiveTreeStatus, tree.CurrentTreeStatus());
}

void TreeSelectedHighlight::OnEnabled() {
    ListenWhileEnabled(EventName::Select::Tree, &TreeSelectedHighlight::Refresh);
    Refresh();
}

void TreeSelectedHighlight::Refresh() {
    const std::optional<Tree> selected = Tree::Selected();
    // Runs both when the selection changes and when the cell gets new data. If either tree is
    // lacking, the highlight keeps its state.
    if (const std::optional<Tree> tree = TreeOf(owner->Data()); tree && selected) {
        SetActive(highlight, tree->id == selected->id);
    }
}

void TreeTotalQuantity::OnEnabled() {
    ListenWhileEnabled(EventName::Server::GetListTree, &TreeTotalQuantity::Refresh);
    Refresh();
}

void TreeTotalQuantity::Refresh() {
    text->SetText(Format(textFormat, Trees::TreesStageOneResponse().size()));
}

void TreePanelTab::OnCreated() {
    On(button, &Button::clicked, &TreePanelTab::OnOpen);
}

void TreePanelTab::OnEnabled() {
    ListenWhileEnabled(_otherOpened, [this] { buttonImage->SetSprite(hide); });
}

void TreePanelTab::Open(QQuickItem* mine, QQuickItem* other) {
    // The other tab hears this event and shows its closed picture. The names run crosswise: the
    // stats tab emits TreeFeature on opening, and the feature tab emits TreeStats.
    Bus::Emit(_opened);
    buttonImage->SetSprite(show);
    // With a failed or empty list this tab's page is not shown, but the other page is still closed
    // below.
    if (!Trees::Response().IsError() && !Trees::Response().data.isEmpty()) {
        SetActive(mine, true);
    }
    SetActive(other, false);
}

// The farm opens on the stats, whichever tab was open when it closed, so that the tabs and the pages agree. After a
// purchase it shows the stats too: had both tabs heard that, the page would depend on which of them heard it last.
void TreeStatsPanel::OnEnabled() {
    TreePanelTab::OnEnabled();
    ListenWhileEnabled(EventName::Select::AllTreesOpened, &TreeStatsPanel::OnOpen);
    OnOpen();
}

void TreeFeaturePanel::OnCreated() {
    TreePanelTab::OnCreated();
    SetActive(featurePanel, false);
    buttonImage->SetSprite(hide);
}

void TreeFeaturePanel::OnEnabled() {
    TreePanelTab::OnEnabled();
    // The stats tab opens whenever it is enabled, but its event is missed if this tab is not
    // listening yet. Setting the picture here makes the result independent of which tab is enabled
    // first.
    buttonImage->SetSprite(hide);
}

void TreeNftFeature::OnCreated() {
    SetActive(treeNavigator, false);
    On(button, &Button::clicked, [this] {
        // The menu's own visibility is the state, so there is no separate flag to keep in step.
        const bool isShown = !IsActiveSelf(treeNavigator);
        SetActive(treeNavigator, isShown);
        Bus::Emit(EventName::Select::NftTreeFeatureStatus, isShown);
    });
}

KAVO_REGISTER(PlantToEarnServiceHandler, TreeActiveSetter, SelectTreePanel, SelectTreeButton, SelectTreeAuto,
              SelectedTree, TreeSelectedHighlight, TreeTotalQuantity, TreePanelTab, TreeStatsPanel, TreeFeaturePanel,
              TreeNftFeature)

} // namespace kavo

#include "moc_TreeFarmWidgets.cpp"
