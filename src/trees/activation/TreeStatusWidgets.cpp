/*
 * Turns a tree's active state into button visibility and marks, and asks the server to deactivate
 * the selected tree on a click. A mark reads its bus slot on being enabled and again on each event
 * there, so it also picks up a value published earlier.
 */
#include "trees/activation/TreeStatusWidgets.h"

#include "trees/services/TreeActivationServices.h"

namespace kavo {

void ActivateButtonSetter::UpdateDefault() {
    SetActive(activateButton, false);
    SetActive(inactivateButton, true);
}

void ActivateButtonSetter::UpdateView(const QVariant& data) {
    const int status = Value(data).toInt();
    // A status outside the two known values leaves the buttons as they were.
    if (status != static_cast<int>(TreeStatus::Active) && status != static_cast<int>(TreeStatus::Inactive)) {
        return;
    }
    const bool isActive = status == static_cast<int>(TreeStatus::Active);
    SetActive(activateButton, !isActive);
    SetActive(inactivateButton, isActive);
    SetActive(rebornTreeButton, isActive);
}

void ActiveTreeMark::OnEnabled() {
    ListenWhileEnabled(_slot, &ActiveTreeMark::Refresh);
    Refresh();
}

void ActiveTreeMark::Refresh() {
    // An empty slot leaves the mark unchanged rather than showing it as inactive.
    if (const std::optional<bool> isActive = Bus::Data<bool>(_slot)) {
        Show(*isActive);
    }
}

void DeactivateTreeConfirmButton::OnCreated() {
    On(button, &Button::clicked, [] {
        if (const std::optional<Tree> tree = Tree::Selected()) {
            InactiveTreeServerService::SendRequest({tree->id});
        }
    });
}

KAVO_REGISTER(ActivateButtonSetter, ActiveTreeMark, ActiveTreeEye, ActiveTreeImage, ActiveTreeStatusText,
              DeactivateTreeConfirmButton)

} // namespace kavo

#include "moc_TreeStatusWidgets.cpp"
