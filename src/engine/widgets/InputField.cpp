/*
 * Passes typed and assigned text through `edit`, which raises `valueChanged` only for a real
 * change.
 */
#include "engine/widgets/InputField.h"

namespace kavo {

void InputField::SetText(const QString& text) {
    edit(text, static_cast<int>(text.size()));
}

void InputField::SetTextWithoutNotify(const QString& text) {
    if (std::exchange(_text, text) != text) {
        emit textChanged();
    }
}

void InputField::edit(const QString& text, int cursorPosition) {
    if (_text != text) {
        // Text and cursor are both set before `valueChanged`, so its listeners find them in step.
        SetTextWithoutNotify(text);
        SetCursorPosition(cursorPosition);
        emit valueChanged(text);
    }
}

KAVO_REGISTER(ContentType, InputField)

} // namespace kavo

#include "moc_InputField.cpp"
