/*
 * Fills the popup from the data its screen was opened with, either a direct text or a preset, and
 * picks the plain or the scrolling view by the text's height.
 */
#include "ui/feedback/InfoPopup.h"

namespace kavo {

void InfoPopup::OnEnabled() {
    if (const auto* info = std::any_cast<InfoPopupData2>(&popup->Data())) {
        Show(*info);
    } else if (const auto* asset = std::any_cast<SceneData*>(&popup->Data())) {
        if (const auto* preset = qobject_cast<InfoPopupPreset*>(*asset)) {
            Show(preset->Data());
        }
    }
}

void InfoPopup::Show(const InfoPopupData2& info) {
    title->SetText(info.title);
    if (info.titleFontSize > 0) {
        title->SetFontSize(info.titleFontSize);
    }
    scrollContent->ShowAsWritten(info.content);
    // Measured on the scrolling label, which therefore gets even a short text. With scrollPoint
    // 400, a height of 399 is short and 400 scrolls.
    const bool isShort = scrollContent->implicitHeight() < scrollPoint;
    normalContent->ShowAsWritten(isShort ? info.content : QString());
    SetActive(normalParent, isShort);
    SetActive(scrollParent, !isShort);
}

void OpenInfoPopupButton::OnClick() {
    UIRequest{UIAction::Open, UIId::InfoPopup, true, InfoPopupData2{title, 0, content}}.SendFromControl();
}

KAVO_REGISTER(InfoPopupPreset, MaintainPopupPreset, InfoPopup, OpenInfoPopupButton)

} // namespace kavo

#include "moc_InfoPopup.cpp"
