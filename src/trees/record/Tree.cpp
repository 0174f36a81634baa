/*
 * Derives a tree's values and applies local edits to it. An edit changes the copy it is called on,
 * and UpdateTree then publishes that copy as the selection and requests the list. Selected returns
 * a separate copy, so changing it has no effect on the selection until Select runs.
 */
#include "trees/record/Tree.h"

#include "engine/core/Saturate.h"
#include "engine/scene/Reflection.h"
#include "trees/record/TreeWithering.h"
#include "trees/services/GetListTreeServerService.h"
#include "trees/services/TreeCareServices.h"

namespace kavo {

std::optional<Tree> Tree::Selected() {
    return Bus::Data<Tree>(EventName::Select::Tree);
}

void Tree::Select() const {
    Bus::Emit(EventName::Select::Tree, *this);
}

TreeStatus Tree::Status() const {
    // Case is ignored, and any other text counts as inactive.
    return status.toUpper() == "ACTIVE" ? TreeStatus::Active : TreeStatus::Inactive;
}

int Tree::TotalFruits() const {
    return SaturatingAdd(fruits.GOLD, fruits.SILVER);
}

Fruits Tree::LastCareFruitsOnIt() const {
    // Without a recorded care the optional is empty and equals no id, not even 0, so nothing is
    // subtracted.
    return Bus::Data<int>(EventName::Select::CurrentCareTreeId) == id ? LastCareFruits() : Fruits();
}

int Tree::ExtraSilverFruits() const {
    return std::max(0, Saturate<int>(qint64{fruits.SILVER} - LastCareFruitsOnIt().SILVER));
}

int Tree::ExtraGoldFruits() const {
    return std::max(0, Saturate<int>(qint64{fruits.GOLD} - LastCareFruitsOnIt().GOLD));
}

int Tree::NumberWatering() const {
    // Can be negative; CareTreeSliderSetter raises it to 0.
    return Saturate<int>(qint64{maxHealthPoint} - healthPoint);
}

int Tree::NumberFertilizing() const {
    return Saturate<int>(qint64{limitFertilizingPerDay} - numberLimitFertilizing);
}

void Tree::UpdateTree() const {
    Select();
    GetListTreeServerService::SendRequest();
}

void Tree::Activate(const HeroIds& heroIds) {
    plantHeroIds += heroIds;
    // Done before UpdateTree, so listeners to the selection find the tree already added.
    PerGame<TreeWithering>().Add(id);
    UpdateTree();
}

void Tree::DeactivateTree() {
    plantHeroIds.clear();
    PerGame<TreeWithering>().Remove(id);
    UpdateTree();
}

void Tree::RebornTree() {
    healthPoint = 1;
    UpdateTree();
}

void Tree::FertilizingCount(int count) {
    const int sum = SaturatingAdd(fertilizingCount, count);
    // Reaching 35 restarts the cycle and drops any surplus: 33 plus 1 gives 34, 33 plus 5 gives 0.
    fertilizingCount = sum < FertilizingCycle ? sum : 0;
    UpdateTree();
}

void Tree::LoseHealthPoint() {
    // Raising to 1 first keeps the result from going below 0: 3 becomes 2, and 0 stays 0.
    healthPoint = std::max(healthPoint, 1) - 1;
    UpdateTree();
}

KAVO_REGISTER(FruitType, TreeStatus)

} // namespace kavo

#include "moc_Tree.cpp"
