/*
 * Takes one health point from each held tree when the clock passes from the day's last second to
 * second 0, and listens to the clock only while the set holds an id.
 */
#include "trees/record/TreeWithering.h"

#include "core/clock/TimeManager.h"
#include "trees/services/GetListTreeServerService.h"

namespace kavo {

void TreeWithering::Add(int treeId) {
    if (_treeIds.isEmpty()) {
        _lastSecond.reset();
        TimeManager::Instance()->AddEvent(this, &TreeWithering::OnSecond);
    }
    _treeIds.insert(treeId);
}

void TreeWithering::Remove(int treeId) {
    if (_treeIds.remove(treeId) && _treeIds.isEmpty()) {
        TimeManager::Instance()->RemoveEvent(this, &TreeWithering::OnSecond);
    }
}

void TreeWithering::Clear() {
    // Remove changes the set, so the loop walks the copy that values() returns.
    for (const int treeId : _treeIds.values()) {
        Remove(treeId);
    }
}

void TreeWithering::OnSecond(int secondOfDay) {
    // The exchange stores this second before any return, so each tick has its predecessor. With no
    // predecessor, a first tick at 0 takes nothing.
    if (std::exchange(_lastSecond, secondOfDay) != TimeManager::SECOND_PER_DAY - 1 || secondOfDay != 0) {
        return;
    }
    for (const int treeId : _treeIds.values()) {
        if (Tree* tree = GetListTreeServerService::GetTree(treeId)) {
            tree->LoseHealthPoint();
        }
    }
}

} // namespace kavo
