/*
 * Edits input fields from on-screen keys and from the fields' own change signals.
 * `StringReplacerForInputField` writes into the very field that notified it, so it remembers its
 * last text to recognise the echo and stop.
 */
#include "ui/widgets/TextInputWidgets.h"

#include "engine/text/Numbers.h"

namespace kavo {

void AddStringForTextInputButton::OnClick() {
    input->SetText(input->Text() + stringAdd);
    // Listeners also hear the key alone, so they must read the amount from the field.
    emit input->valueChanged(stringAdd);
}

namespace {

/// Where the cursor stands after as many digits as stand before `cursor` in `before`.
int SameDigitsPosition(const QString& before, int cursor, const QString& after) {
    const auto isDigit = [](QChar character) { return character.isDigit(); };
    // Counting digits ignores separators, which formatting may add or remove. For `1234` with the
    // cursor at 2 and `1,234` afterwards, the loop passes `1`, the comma and `2`, and returns 3.
    // If `after` has too few digits, the result is its end.
    qsizetype digits =
        std::count_if(before.begin(), before.begin() + std::clamp<qsizetype>(cursor, 0, before.size()), isDigit);
    qsizetype position = 0;
    while (position < after.size() && digits > 0) {
        digits -= isDigit(after[position]) ? 1 : 0;
        ++position;
    }
    return static_cast<int>(position);
}

} // namespace

void StringReplacerForInputField::OnCreated() {
    On(inputField, &InputField::valueChanged, &StringReplacerForInputField::Replace);
}

void StringReplacerForInputField::Replace() {
    const QString text = inputField->Text();
    // An empty field is left alone, so the player can clear it.
    if (text.isEmpty() || text == _lastWritten) {
        return;
    }
    const QString replacement = GetReplaceString(text);
    // This is set before the edit, so that a signal raised during it finds a known text and
    // returns.
    _lastWritten = replacement;
    inputField->edit(replacement, SameDigitsPosition(text, inputField->CursorPosition(), replacement));
    // The field is read back in case it holds something other than the text handed to it.
    _lastWritten = inputField->Text();
}

QString StringReplacerForInputField::GetReplaceString(const QString& text) const {
    // Typing 5 after `1,234` gives `1,2345`; without its comma it parses as 12345 and comes out as
    // `12,345`. Text that is no 64-bit whole number skips the formatting but still loses its
    // commas.
    QString replacement = QString(text).remove(',');
    bool isNumber = false;
    const qint64 number = replacement.toLongLong(&isNumber);
    if (isNumber) {
        replacement = FormatNumber(number, u"N0");
    }
    for (const QString& blocked : blockedString) {
        replacement.replace(blocked, replacedString);
    }
    return replacement;
}

void TextInputStringLengthLimiter::OnCreated() {
    On(input, &InputField::valueChanged, [this](const QString& text) {
        if (text.size() > stringLengthLimit) {
            input->SetText(input->Text().left(stringLengthLimit));
        }
    });
}

KAVO_REGISTER(TextInputButton, AddStringForTextInputButton, AddTextInputButton, DeleteLastCharForTextInputButton,
              SetStringForTextInputButton, StringReplacerForInputField, TextInputStringLengthLimiter,
              OnDisableTextInputResetter)

} // namespace kavo

#include "moc_TextInputWidgets.cpp"
