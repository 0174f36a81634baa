#pragma once

#include "core/events/ScreenID.h"
#include "engine/graphics/Picture.h"
#include "inventory/items/ItemArtSets.h"
#include "ui/widgets/ClickAction.h"

#include <any>

namespace kavo {

/// Asks for a screen by its id; nothing in the game acts on it yet.
struct OpenScreenRequest {
    ScreenID screenId = ScreenID::Unknown;
    std::any screenData;
};

namespace KAVOGame::UI::Screen::Inventory {

/// A panel that asks before an action. While it is hidden it waits for its own "Select" event, which shows it.
/// Left shown in the scene, it hides itself once it has started, so that it begins to wait.
class ConfirmActionPanel : public Component {
    KAVO_BASE
    KAVO_FIELD(bool, hideWhenStarted, true)

protected:
    virtual QString OpenEventName() const = 0;

private:
    void OnEnabled() override { _opening.Cancel(); }
    void OnStarted() override;
    void OnDisabled() override;

    Subscription _opening;
};

/// Asks whether to assemble, or to pack, the picked fragments; either button hides it.
class ConfirmFragmentPanel : public ConfirmActionPanel {
    KAVO_BASE
    KAVO_REF(Button, okButton)
    KAVO_REF(Button, cancelButton)

public:
    void AssembleFragmentEvent(bool confirmed);

protected:
    virtual void Publish(int type) const = 0;

private:
    void OnCreated() override;
};

class ConfirmFragmentAssemblePanel : public ConfirmFragmentPanel {
    KAVO_COMPONENT

    static void FakeAssembleAPI(int type);

private:
    QString OpenEventName() const override { return EventName::UI::Select<ConfirmFragmentAssemblePanel>(); }
    void Publish(int type) const override { FakeAssembleAPI(type); }
};

class ConfirmFragmentPackPanel : public ConfirmFragmentPanel {
    KAVO_COMPONENT

    static void FakePackAPI(int type);

private:
    QString OpenEventName() const override { return EventName::UI::Select<ConfirmFragmentPackPanel>(); }
    void Publish(int type) const override { FakePackAPI(type); }
};

/// Asks whether to open the picked box; its `UnboxButton` acts.
class ConfirmUnboxPanel : public ConfirmActionPanel {
    KAVO_COMPONENT

private:
    QString OpenEventName() const override { return EventName::UI::Select<ConfirmUnboxPanel>(); }
};

/// Asks whether to unpack the picked pack; its `UnpackButton` acts.
class ConfirmUnpackPanel : public ConfirmActionPanel {
    KAVO_COMPONENT

private:
    QString OpenEventName() const override { return EventName::UI::Select<ConfirmUnpackPanel>(); }
};

} // namespace KAVOGame::UI::Screen::Inventory

using KAVOGame::UI::Screen::Inventory::ConfirmFragmentAssemblePanel;
using KAVOGame::UI::Screen::Inventory::ConfirmFragmentPackPanel;
using KAVOGame::UI::Screen::Inventory::ConfirmUnboxPanel;
using KAVOGame::UI::Screen::Inventory::ConfirmUnpackPanel;

/// Shows the confirmation of one action.
template <class Panel>
class OpenConfirmButtonOf : public ClickAction {
public:
    void EmitOpenConfirmPanelEvent() { Bus::Emit(EventName::UI::Select<Panel>(), std::any()); }

private:
    void OnClick() override { EmitOpenConfirmPanelEvent(); }
};

class OpenConfirmFragmentAssemblePanelByButton : public OpenConfirmButtonOf<ConfirmFragmentAssemblePanel> {
    KAVO_COMPONENT
};
class OpenConfirmFragmentPackPanelByButton : public OpenConfirmButtonOf<ConfirmFragmentPackPanel> {
    KAVO_COMPONENT
};
class OpenConfirmUnboxButton : public OpenConfirmButtonOf<ConfirmUnboxPanel> {
    KAVO_COMPONENT
};
class OpenConfirmUnpackButton : public OpenConfirmButtonOf<ConfirmUnpackPanel> {
    KAVO_COMPONENT
};

/// Opens the picked box.
class UnboxButton : public ClickAction {
    KAVO_COMPONENT

    void UnboxIntoInventoryEvent();
    static void FakeAPIUnbox(int type);

private:
    void OnClick() override { UnboxIntoInventoryEvent(); }
};

/// Unpacks the picked pack.
class UnpackButton : public ClickAction {
    KAVO_COMPONENT

    void UnpackIntoInventoryEvent();
    static void FakeAPIUnpack(int type);

private:
    void OnClick() override { UnpackIntoInventoryEvent(); }
};

/// After an action, reloads the inventory and asks for the next screen.
class InventoryActionHandler : public Component {
    KAVO_BASE
    KAVO_FIELD(ScreenID, goToScreen, ScreenID::Unknown)

protected:
    void Handle() const;
};

class FragmentAssembleHandler : public InventoryActionHandler {
    KAVO_COMPONENT

    static inline const QString FragmentAssembleEventName = EventName::Client::Inventory::FakeAssembleFragment;

    void OnFragmentAssembled() const { Handle(); }

private:
    void OnCreated() override { Listen(FragmentAssembleEventName, &FragmentAssembleHandler::OnFragmentAssembled); }
};

class FragmentPackHandler : public InventoryActionHandler {
    KAVO_COMPONENT

    static inline const QString FragmentPackEventName = EventName::Client::Inventory::FakePackFragment;

    void OnFragmentAssembled() const { Handle(); }

private:
    void OnCreated() override { Listen(FragmentPackEventName, &FragmentPackHandler::OnFragmentAssembled); }
};

class UnboxEventHandler : public InventoryActionHandler {
    KAVO_COMPONENT

    static inline const QString UnboxEventName = EventName::Client::Inventory::FakeUnbox;

    void OnUnbox() const { Handle(); }

private:
    void OnCreated() override { Listen(UnboxEventName, &UnboxEventHandler::OnUnbox); }
};

class UnpackEventHandler : public InventoryActionHandler {
    KAVO_COMPONENT

    static inline const QString UnpackEventName = EventName::Client::Inventory::FakeUnpack;

    void OnUnpack() const { Handle(); }

private:
    void OnCreated() override { Listen(UnpackEventName, &UnpackEventHandler::OnUnpack); }
};

/// What an action's outcome counts in the bag, of the type that the action was for.
KAVO_ENUM(BagCount, Fragments, Boxes, Packs)

/// Tells what the bag holds after an action, as the inventory loaded again gives it: the counts that the action could
/// change, before it and now. Nothing here sends the action, so it claims no change that the inventory does not show.
class InventoryActionOutcome : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, title)
    KAVO_REF(Label, summary)
    KAVO_FIELD(QString, actionEventName)
    KAVO_FIELD(BagCount, firstCount, BagCount::Fragments)
    KAVO_FIELD(QString, firstName)
    KAVO_FIELD(BagCount, secondCount, BagCount::Boxes)
    /// Left empty, only the first count is told.
    KAVO_FIELD(QString, secondName)
    KAVO_FIELD(QString, waitingTitle, "Looking in your bag...")
    KAVO_FIELD(QString, changedTitle, "Your bag has changed")
    KAVO_FIELD(QString, unchangedTitle, "Nothing has changed yet")
    KAVO_FIELD(QString, failedTitle, "Your bag could not be loaded")
    /// The name, the count before and the count now.
    KAVO_FIELD(QString, changedFormat, "{0}: x{1} \u2192 x{2}")
    KAVO_FIELD(QString, unchangedFormat, "{0}: x{1}, as before")

private:
    void OnCreated() override;
    void Before();
    void After();

    struct Counts {
        int first = 0;
        int second = 0;
    };
    Counts Read(int type) const;

    std::optional<int> _type;
    Counts _before;
};

/// Shows the drawing of the fragments that an action used, once when shown and at each action while shown.
class ActionResultPanel : public Component {
    KAVO_BASE
    KAVO_REF(Picture, icon)
    KAVO_REF(FragmentArtSet, fragmentArtSet)

public:
    virtual void UpdateView();

protected:
    virtual QString ActionEventName() const = 0;

private:
    void OnEnabled() override;
};

class FragmentAssemblePanel : public ActionResultPanel {
    KAVO_COMPONENT

private:
    QString ActionEventName() const override { return EventName::Client::Inventory::FakeAssembleFragment; }
};

/// Also writes how many fragments go into a pack, which is always ten.
class FragmentPackPanel : public ActionResultPanel {
    KAVO_COMPONENT
    KAVO_REF(Label, quantityText)

    void UpdateView() override;

private:
    QString ActionEventName() const override { return EventName::Client::Inventory::FakePackFragment; }
};

/// The same for a box that was opened, or a pack that was undone.
class BoxActionResultPanel : public ActionResultPanel {
    KAVO_COMPONENT
    KAVO_FIELD(BoxItemType, boxItemType, BoxItemType::Box)

private:
    QString ActionEventName() const override;
};

} // namespace kavo
