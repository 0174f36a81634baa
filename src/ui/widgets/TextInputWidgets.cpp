#include "ui/widgets/TextInputWidgets.h"

namespace kavo {

void AddStringForTextInputButton::OnClick() {
    input->SetText(input->Text() + stringAdd);
    // Listeners also hear the key alone, so they must read the amount from the field.
    emit input->valueChanged(stringAdd);
}

void TextInputStringLengthLimiter::OnCreated() {
    On(input, &InputField::valueChanged, [this](const QString& text) {
        if (text.size() > stringLengthLimit) {
            input->SetText(input->Text().left(stringLengthLimit));
        }
    });
}

KAVO_REGISTER(TextInputButton, AddStringForTextInputButton, DeleteLastCharForTextInputButton,
              SetStringForTextInputButton, TextInputStringLengthLimiter, OnDisableTextInputResetter)

} // namespace kavo

#include "moc_TextInputWidgets.cpp"
