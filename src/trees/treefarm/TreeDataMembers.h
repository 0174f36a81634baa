#pragma once

#include "core/collections/DefaultableDictionary.h"
#include "core/events/EventName.h"
#include "trees/record/Tree.h"
#include "ui/views/DataViews.h"
#include "ui/views/LookupSets.h"

namespace kavo {

/// The tree that a data view holds, if it holds one.
inline std::optional<Tree> TreeOf(const QVariant& data) {
    return data.metaType() == QMetaType::fromType<Tree>() ? std::optional(data.value<Tree>()) : std::nullopt;
}

using DV::ViewData::DataCoreView;
using DV::ViewData::DataTextView;

/// A member that reads one value of the record by its name.
class TreeValueMember : public MemberOf<DataCoreView> {
    KAVO_BASE
    KAVO_FIELD(QString, memberName)

protected:
    QVariant Value(const QVariant& data) const;
};

/// Shows one of two objects by a flag of the tree.
class TreeFlagSwitch : public TreeValueMember {
    KAVO_BASE

public:
    void UpdateDefault() override { Switch(_default); }
    void UpdateView(const QVariant& data) override { Switch(Value(data).toBool()); }

protected:
    /// `whenSet` is shown while the flag is set and `whenClear` while it is not; a record-less view shows `fallback`.
    void Bind(QQuickItem** whenSet, QQuickItem** whenClear, bool fallback);

private:
    void Switch(bool flag);

    QQuickItem** _whenSet = nullptr;
    QQuickItem** _whenClear = nullptr;
    bool _default = true;
};

/// The living tree's icon, or the dead one's.
class TreeNormalIconSetter : public TreeFlagSwitch {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, normalTreeIcon)
    KAVO_REF(QQuickItem, deadTreeIcon)

    TreeNormalIconSetter() { Bind(&normalTreeIcon, &deadTreeIcon, true); }
};

/// The tree with its fruits, or without.
class FruitsTreeSetter : public TreeFlagSwitch {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, fruitsTreeIcon)
    KAVO_REF(QQuickItem, normalTreeIcon)

    FruitsTreeSetter() { Bind(&fruitsTreeIcon, &normalTreeIcon, false); }
};

/// What is ripe to pick, or the tree's state while nothing is.
class HarvestTreeButtonSetter : public TreeFlagSwitch {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, harvest)
    KAVO_REF(QQuickItem, status)

    HarvestTreeButtonSetter() { Bind(&harvest, &status, true); }
};

/// The tree's fruits, by the format; "0" without a tree.
class TreeFruitQuantity : public DataTextView {
    KAVO_COMPONENT
    Q_PROPERTY(QString minTree MEMBER textDefault)

    TreeFruitQuantity() { textDefault = "0"; }
};

/// How often the tree has been fertilised, by the format.
class TreeFeatureFertilizingTimesText : public DataTextView {
    KAVO_COMPONENT
    Q_PROPERTY(QString textFormat MEMBER format)
};

/// Shows an object while a flag of the tree is set.
class DataActivateObjectView : public TreeValueMember {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, currentObject)

    void UpdateDefault() override { SetActive(currentObject, true); }
    void UpdateView(const QVariant& data) override { SetActive(currentObject, Value(data).toBool()); }
};

/// Shows its own object while one of the values reads "Active".
class DataObjectDeactivate : public MemberOf<DataCoreView> {
    KAVO_COMPONENT
    KAVO_FIELD(QStringList, memberNames)

    void UpdateDefault() override { SetActive(Object(), true); }
    void UpdateView(const QVariant& data) override;
};

/// The picture of the deactivate button for each status.
class TreeDeactivateButtonArtSet : public SceneData, public IArtSet {
    KAVO_DATA
    KAVO_TABLE(TreeStatus, QString, statusArts)

    Sprite GetSprite(const QVariant& key) const override { return statusArts[static_cast<TreeStatus>(key.toInt())]; }
};

} // namespace kavo
