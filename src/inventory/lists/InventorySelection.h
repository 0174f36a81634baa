/*
 * Keeps one picked record per published type in a bus slot and connects three kinds of component
 * through it. Tapped buttons and default choosers write the slot; cell markers and detail handlers
 * listen to it and read it back. Nothing here passes a selection directly from one component to
 * another, so the slot is the shared state, and late readers catch up by reading it when they are
 * enabled or updated. Exp cards, fusion stones and training houses share the ItemInventory slot,
 * so picking one of them replaces a pick of another kind.
 */
#pragma once

#include "engine/widgets/Controls.h"
#include "inventory/items/BoxItemViews.h"
#include "inventory/items/FragmentItemViews.h"
#include "inventory/items/ItemInventory.h"
#include "inventory/items/MaterialViews.h"
#include "ui/controllers/AScreenController.h"

namespace kavo {

/// The picked record of each tab lives in the bus slot named after its type.
namespace InventorySelection {

// The Key overloads decide when two records count as the same pick. For fragments that is the
// type, so two cells of the same type are marked together even if their amounts differ.
inline int Key(const FragmentItemInfo& fragment) {
    return fragment.type;
}
inline qint64 Key(const BoxItemInfo& box) {
    return box.id;
}
inline QString Key(const ItemInventory& item) {
    return item.id;
}
inline MaterialType Key(const MaterialInfo& leaf) {
    return leaf.materialType;
}

/// What a tap or a default choice publishes: the record, or an item with its kind.
template <class Record>
std::any Payload(const Record& record) {
    // A std::any is read back by its exact stored type. The item is therefore copied as its full
    // derived type, then held through the common ItemInventoryRecord pointer that SelectedKey and
    // SelectedHandlerOf ask for. A pointer to the derived type would not be found by them.
    if constexpr (std::is_base_of_v<ItemInventory, Record>) {
        return ItemInventoryRecord(std::make_shared<Record>(record));
    } else {
        return record;
    }
}

template <class Published>
void Publish(std::any payload) {
    // An empty payload is a valid argument and clears the pick: SelectedKey then gives nullopt and
    // the detail handlers show their default view.
    Bus::Emit(EventName::UI::Select<Published>(), std::move(payload));
}

/// The key of the picked record, if one is picked.
template <class Published>
auto SelectedKey() {
    using KeyType = decltype(Key(std::declval<const Published&>()));
    // Items travel as ItemInventoryRecord pointers and the other records as values, so the two
    // branches read the slot differently. This must stay in step with what Payload and the default
    // choosers store. Both branches return the same optional key type, with nullopt for no pick.
    if constexpr (std::is_same_v<Published, ItemInventory>) {
        const auto item = Bus::DataOr<ItemInventoryRecord>(EventName::UI::Select<ItemInventory>());
        return item ? std::optional<KeyType>(Key(*item)) : std::nullopt;
    } else {
        const auto record = Bus::Data<Published>(EventName::UI::Select<Published>());
        return record ? std::optional<KeyType>(Key(*record)) : std::nullopt;
    }
}

} // namespace InventorySelection

/// The base of a cell's button that picks the cell's record.
class SelectButtonMember : public ViewMember {
    KAVO_BASE
    KAVO_REF(Button, button)
};

/// Publishes the record that its core view shows, when tapped; an empty cell publishes nothing.
template <class Core, class Published = typename Core::Record>
class EmitSelectEventButtonOf : public MemberOf<Core, SelectButtonMember> {
public:
    using Record = typename Core::Record;

    // Drops the old record when the cell is emptied; otherwise a tap would still publish what the
    // cell showed before.
    void UpdateDefault() override { _record.reset(); }
    void UpdateView(const Record& record) override { _record = record; }

    void EmitSelectEvent() {
        if (_record) {
            InventorySelection::Publish<Published>(InventorySelection::Payload(*_record));
        }
    }

protected:
    void OnCreated() override {
        MemberOf<Core, SelectButtonMember>::OnCreated();
        this->On(this->button, &Button::clicked, &EmitSelectEventButtonOf::EmitSelectEvent);
    }

private:
    // A copy of the shown record, so a tap publishes what the cell was last given.
    std::optional<Record> _record;
};

class FragmentItemEmitSelectEventButton : public EmitSelectEventButtonOf<FragmentItemCoreView> {
    KAVO_COMPONENT
};
class BoxItemEmitSelectEventButton : public EmitSelectEventButtonOf<BoxItemCoreView> {
    KAVO_COMPONENT
};
// Naming ItemInventory as the published type sends the pick to the slot shared by the item kinds.
// With the default argument it would go to a slot of the card's own type, which
// SelectedItemInventoryHandler does not read.
class ExpCardEmitSelectEventButton : public EmitSelectEventButtonOf<ExpCardCoreView, ItemInventory> {
    KAVO_COMPONENT
};
class FusionStoneEmitSelectEventButton : public EmitSelectEventButtonOf<FusionStoneCoreView, ItemInventory> {
    KAVO_COMPONENT
};
class TrainingHouseEmitSelectEventButton : public EmitSelectEventButtonOf<TrainingHouseCoreView, ItemInventory> {
    KAVO_COMPONENT
};
class MaterialItemEmitSelectEventButton : public EmitSelectEventButtonOf<MaterialCoreView> {
    KAVO_COMPONENT
};

/// Shows its object while the picked record is its cell's, or shares its key.
template <class Core, class Published = typename Core::Record>
class ActiveBySelectOf : public MemberOf<Core, ActiveMember> {
public:
    using Record = typename Core::Record;

    // Both updates set the key first and then compare again, because a cell can be given another
    // record while the pick stays unchanged, and no selection event comes then.
    void UpdateDefault() override {
        _key.reset();
        OnItemSelected();
    }
    void UpdateView(const Record& record) override {
        _key = InventorySelection::Key(record);
        OnItemSelected();
    }

    void OnItemSelected() {
        const auto selected = InventorySelection::SelectedKey<Published>();
        // Both keys must be present before they are compared. With a picked fragment type of 3, a
        // cell of type 3 shows and one of type 4 hides; an empty cell hides even when nothing is
        // picked, although both keys are then absent.
        this->Show(selected && _key && *selected == *_key);
    }

protected:
    void OnCreated() override {
        MemberOf<Core, ActiveMember>::OnCreated();
        // Listens from creation and not just while enabled: Show can hide this object, and a
        // listener that ends with being disabled would miss the event that should show it again.
        this->Listen(EventName::UI::Select<Published>(), &ActiveBySelectOf::OnItemSelected);
    }

private:
    // Takes its type from SelectedKey, so both sides of the comparison have the same key type. It
    // is empty while the cell has no record.
    decltype(InventorySelection::SelectedKey<Published>()) _key;
};

class FragmentItemActiveBySelect : public ActiveBySelectOf<FragmentItemCoreView> {
    KAVO_COMPONENT
};
class BoxItemActiveBySelect : public ActiveBySelectOf<BoxItemCoreView> {
    KAVO_COMPONENT
};
class ExpCardActiveBySelect : public ActiveBySelectOf<ExpCardCoreView, ItemInventory> {
    KAVO_COMPONENT
};
class FusionStoneActiveBySelect : public ActiveBySelectOf<FusionStoneCoreView, ItemInventory> {
    KAVO_COMPONENT
};
class TrainingHouseActiveBySelect : public ActiveBySelectOf<TrainingHouseCoreView, ItemInventory> {
    KAVO_COMPONENT
};
class MaterialItemActiveBySelect : public ActiveBySelectOf<MaterialCoreView> {
    KAVO_COMPONENT
};

/// Picks the first fragment whenever the tab opens or the inventory is reloaded, and none when there is none.
class FragmentItemDefaultSelect : public Component {
    KAVO_COMPONENT

    void OnLoadInventory();
    // Publishes the stored choice without reading the reply again; an empty choice clears the
    // slot.
    void EmitSelectDefaultEvent();

private:
    void OnEnabled() override;

    // Emptied on each enable and replaced by each good reply. A refused reload leaves it as it is.
    std::optional<FragmentItemInfo> _fragmentItemInfo;
};

/// The base of the defaults of the other tabs, which publish nothing from a refusal.
class InventoryDefaultSelect : public Component {
    KAVO_BASE

public:
    void OnLoadInventory();

protected:
    /// Chooses from a good reply.
    virtual void Choose(const InventoryResponse& inventory) = 0;
    // Also called on enable when Choose has not run, so an override must cope with having no
    // choice yet and publish an empty payload.
    virtual void Publish() const = 0;

private:
    void OnEnabled() override;
};

/// Picks the first box; packs are never picked for the player.
class BoxItemDefaultSelect : public InventoryDefaultSelect {
    KAVO_COMPONENT

private:
    void Choose(const InventoryResponse& inventory) override;
    void Publish() const override;

    std::optional<BoxItemInfo> _boxItemInfo;
};

/// Picks the first exp card, else the first fusion stone, else the first training house.
class ItemInventoryDefaultSelect : public InventoryDefaultSelect {
    KAVO_COMPONENT

private:
    void Choose(const InventoryResponse& inventory) override;
    void Publish() const override;

    // Null when the last good reply held no item, or before the first good reply. It points to the
    // base type, so one member serves each item kind.
    ItemInventoryRecord _itemInventory;
};

class MaterialItemDefaultSelect : public InventoryDefaultSelect {
    KAVO_COMPONENT

private:
    void Choose(const InventoryResponse& inventory) override;
    void Publish() const override;

    std::optional<MaterialInfo> _materialItemInfo;
};

/// Shows the picked record in the tab's detail area.
template <class Core, class Published = typename Core::Record>
class SelectedHandlerOf : public Component {
protected:
    // Refresh uses the result without a null check, so an override must return a view that exists
    // whenever the component is enabled.
    virtual Core* SelectedCoreView() const = 0;

    void Refresh() {
        if constexpr (std::is_same_v<Published, ItemInventory>) {
            // An absent pick leaves the pointer null, which selects the default view. The core
            // view then passes the record on, so this class needs no knowledge of the widgets
            // below it.
            const auto item = Bus::DataOr<ItemInventoryRecord>(EventName::UI::Select<ItemInventory>());
            item ? SelectedCoreView()->UpdateView(*item) : SelectedCoreView()->UpdateDefault();
        } else {
            const auto record = Bus::Data<Published>(EventName::UI::Select<Published>());
            record ? SelectedCoreView()->UpdateView(*record) : SelectedCoreView()->UpdateDefault();
        }
    }

private:
    void OnEnabled() override {
        // Reads the slot once before listening, since the pick may have been published while this
        // component was disabled, and no event would repeat it.
        Refresh();
        ListenWhileEnabled(EventName::UI::Select<Published>(), &SelectedHandlerOf::Refresh);
    }
};

class SelectedFragmentItemHandler : public SelectedHandlerOf<FragmentItemCoreView> {
    KAVO_COMPONENT
    KAVO_REF(FragmentItemCoreView, selectedCoreView)

    void OnFragmentCoreViewSelected() { Refresh(); }

private:
    FragmentItemCoreView* SelectedCoreView() const override { return selectedCoreView; }
};

class SelectedBoxItemHandler : public SelectedHandlerOf<BoxItemCoreView> {
    KAVO_COMPONENT
    KAVO_REF(BoxItemCoreView, selectedCoreView)

    void OnBoxCoreViewSelected() { Refresh(); }

private:
    BoxItemCoreView* SelectedCoreView() const override { return selectedCoreView; }
};

// Works on the view of the common item type, so a single detail area serves exp cards, fusion
// stones and training houses.
class SelectedItemInventoryHandler : public SelectedHandlerOf<ItemInventoryCoreView> {
    KAVO_COMPONENT
    KAVO_REF(ItemInventoryCoreView, selectedCoreView)

    void OnFragmentCoreViewSelected() { Refresh(); }

private:
    ItemInventoryCoreView* SelectedCoreView() const override { return selectedCoreView; }
};

class SelectedMaterialItemHandler : public SelectedHandlerOf<MaterialCoreView> {
    KAVO_COMPONENT
    KAVO_REF(MaterialCoreView, selectedCoreView)

    void OnCoreViewSelected() { Refresh(); }

private:
    MaterialCoreView* SelectedCoreView() const override { return selectedCoreView; }
};

namespace KAVOSystem::UI::Screens::Popups::Inventory {

class FragmentInventoryPopupController : public AKavoScreenController {
    KAVO_COMPONENT
};

class BoxInventoryPopupController : public AKavoScreenController {
    KAVO_COMPONENT
};

class ItemInventoryPopupController : public AKavoScreenController {
    KAVO_COMPONENT
};

} // namespace KAVOSystem::UI::Screens::Popups::Inventory

} // namespace kavo
