/*
 * Filters and searches the last tree list, and brings the state that hangs on it up to date when a
 * reply comes: the withering set, the ids seen and the selected tree.
 */
#include "trees/services/GetListTreeServerService.h"

#include "trees/record/TreeWithering.h"

namespace kavo {

TreeList GetListTreeServerService::TreesStageOneResponse() {
    TreeList trees = Response().data;
    trees.removeIf([](const Tree& tree) { return tree.state != Tree::FarmState; });
    return trees;
}

TreeList GetListTreeServerService::NewTrees() {
    TreeList trees = Response().data;
    trees.removeIf([](const Tree& tree) { return Instance().ThisPlayer().previousIds.contains(tree.id); });
    return trees;
}

HeroIds GetListTreeServerService::PlantHeroIds() {
    HeroIds heroIds;
    for (const Tree& tree : TreesStageOneResponse()) {
        heroIds += tree.plantHeroIds;
    }
    return heroIds;
}

Tree* GetListTreeServerService::GetTree(int treeId) {
    TreeList& trees = Response().data;
    const auto found = std::ranges::find(trees, treeId, &Tree::id);
    return found == trees.end() ? nullptr : &*found;
}

void GetListTreeServerService::OnReply(Reply& reply) {
    PerGame<TreeWithering>().Clear();
    // An error empties the list but keeps the seen ids, so the next good list is compared with the
    // last good one.
    if (reply.IsError()) {
        reply.data.clear();
        return;
    }
    reply.data.removeIf([](const Tree& tree) { return tree.faction == 0; });

    QSet<int> ids;
    for (const Tree& tree : std::as_const(reply.data)) {
        ids.insert(tree.id);
    }
    TreeListsSeen& seen = ThisPlayer();
    // The first list is its own predecessor, so none of its trees count as new. After {1, 2}, a
    // list {1, 2, 3} makes NewTrees return tree 3.
    seen.previousIds = seen.lastIds.value_or(ids);
    seen.lastIds = ids;

    const std::optional<Tree> selected = Tree::Selected();
    if (const Tree* fresh = selected ? GetTree(selected->id) : nullptr) {
        fresh->Select();
    }
}

void GetListTreeServerService::ForgetPlayer() {
    PerGame<TreeWithering>().Clear();
}

} // namespace kavo
