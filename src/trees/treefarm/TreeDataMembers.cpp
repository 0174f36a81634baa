/*
 * Holds the shared parts of the members that show a tree's values: reading a value by its
 * configured name, and switching objects on or off by it.
 */
#include "trees/treefarm/TreeDataMembers.h"

#include "core/utils/KLogger.h"
#include "ui/views/DataViewExtension.h"

namespace kavo {

QVariant TreeValueMember::Value(const QVariant& data) const {
    return DV::ViewData::DataViewExtension::Get(data, memberName);
}

void TreeFlagSwitch::Bind(QQuickItem** whenSet, QQuickItem** whenClear, bool fallback) {
    // Addresses of the references are kept, not the items, because the derived constructors call
    // this before QML has set them. Switch looks the items up at each use.
    _whenSet = whenSet;
    _whenClear = whenClear;
    _default = fallback;
}

void TreeFlagSwitch::Switch(bool flag) {
    SetActive(*_whenSet, flag);
    SetActive(*_whenClear, !flag);
}

void DataObjectDeactivate::UpdateView(const QVariant& data) {
    try {
        // The search stops at the first "Active", and an empty list of names hides the object.
        const bool isActive = std::ranges::any_of(memberNames, [&](const QString& name) {
            return DV::ViewData::DataViewExtension::Get(data, name).toString() == "Active";
        });
        SetActive(Object(), isActive);
    } catch (const DV::ViewData::UnableAccessDataViewException& error) {
        Log::KLogger::LogError(error.what());
        // A name that cannot be read shows the object, as for a view without a record.
        UpdateDefault();
    }
}

KAVO_REGISTER(TreeValueMember, TreeFlagSwitch, TreeNormalIconSetter, FruitsTreeSetter, HarvestTreeButtonSetter,
              TreeFruitQuantity, TreeFeatureFertilizingTimesText, DataActivateObjectView, DataObjectDeactivate,
              TreeDeactivateButtonArtSet)

} // namespace kavo

#include "moc_TreeDataMembers.cpp"
