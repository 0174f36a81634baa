/*
 * Runs the choice of a nation, from the picker's cells to the request that changes it. A clicked
 * cell publishes its code on the selection channel; the cells redraw their marks from it, and the
 * confirm widgets read the same value back. The player's present nation comes from the login data
 * instead, and the success handler closes the screen once the server's reply is good.
 */
#include "nation/NationPicker.h"

#include "engine/text/Format.h"
#include "login/account/LoginServerService.h"
#include "nation/NationSelection.h"
#include "nation/SetNationServerService.h"

namespace kavo {

using KAVOGame::UI::Nation::NationSelection;

void NationCellView::OnCreated() {
    On(button, &Button::clicked, &NationCellView::SelectNation);
    Listen(NationSelection::Channel(), &NationCellView::OnSelectNation);
    Listen(EventName::Server::SetNation, &NationCellView::UpdateCurrentStatus);
}

void NationCellView::UpdateView(const QString& code) {
    nationCode = code;
    const NationInfo& nation = nationConfig->GetNation(code);
    flag->SetText(nation.art);
    nameText->SetText(nation.fullName);
    UpdateCurrentStatus();
    OnSelectNation();
}

void NationCellView::SelectNation() const {
    Bus::Emit(NationSelection::Channel(), NationSelection{nationCode});
}

void NationCellView::OnSelectNation() {
    const auto selection = NationSelection::Current();
    // Each cell compares itself with the shared choice, so choosing one unmarks the others without
    // any cell knowing them.
    SetActive(selectingObject, selection && selection->nationCode == nationCode);
}

void NationCellView::UpdateCurrentStatus() {
    // Without a good login the mark and button stay as they were; with one, the present nation's
    // button is disallowed.
    if (const auto& login = LoginServerService::Response(); !login.IsError()) {
        const bool isCurrent = login.data.nation == nationCode;
        SetActive(currentObject, isCurrent);
        button->SetAllowedBy(this, !isCurrent);
    }
}

void SelectNationPanel::Reload() {
    // Codes that already have a cell are skipped by count: with five nations and three cells, only
    // the last two are made.
    for (const QString& code : nationConfig->AllNationIds().mid(_cellViews.size())) {
        _cellViews.append(FindComponentBelow<NationCellView>(Scene::Instantiate(nationCellViewTemplate, content)));
        _cellViews.last()->UpdateView(code);
    }
}

void ResetNationSelection::OnEnabled() {
    Bus::Emit(NationSelection::Channel(), {});
}

void OpenNationConfirmButton::OnEnabled() {
    ListenWhileEnabled(NationSelection::Channel(), &OpenNationConfirmButton::Check);
    Check();
}

void OpenNationConfirmButton::Check() {
    button->SetAllowedBy(this, NationSelection::Current().has_value());
}

void ConfirmNationText::OnEnabled() {
    // With nothing chosen, a blank choice stands in, so the optional is never read while empty.
    const NationInfo& nation =
        nationConfig->GetNation(NationSelection::Current().value_or(NationSelection()).nationCode);
    text->SetText(Format(format, nation.fullName));
    if (flag) {
        flag->SetText(nation.art);
    }
}

void ConfirmNationButton::ChangeNation() {
    if (const auto selection = NationSelection::Current()) {
        SetNationServerService::SendRequest({selection->nationCode});
    }
}

void SetNationSuccessHandler::OnEnabled() {
    ListenWhileEnabled(EventName::Server::SetNation, [this] {
        // A refused change leaves the screen open for another try.
        if (LoginServerService::IsLoggedIn() && !SetNationServerService::Response().IsError()) {
            ui->Close(haveAnimation);
            screenSuccessRequest->SendRequest();
        }
    });
}

KAVO_REGISTER(NationCellView, SelectNationPanel, ResetNationSelection, OpenNationConfirmButton, ConfirmNationText,
              ConfirmNationButton, SetNationSuccessHandler)

} // namespace kavo

#include "moc_NationPicker.cpp"
