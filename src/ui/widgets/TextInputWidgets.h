#pragma once

#include "engine/widgets/InputField.h"
#include "ui/widgets/ClickAction.h"

namespace kavo {

/// A key of an on-screen keyboard.
class TextInputButton : public ClickAction {
    KAVO_BASE
    KAVO_REF(InputField, input)

    void SetInput(InputField* field) { input = field; }
};

/// Appends its text to the field.
class AddStringForTextInputButton : public TextInputButton {
    KAVO_COMPONENT
    KAVO_FIELD(QString, stringAdd)

    void SetStringAdd(const QString& text) { stringAdd = text; }

private:
    void OnClick() override;
};

/// A key of the on-screen number pad: it appends its text to the field.
class AddTextInputButton : public AddStringForTextInputButton {
    KAVO_COMPONENT
    Q_PROPERTY(QString addString MEMBER stringAdd)

    void SetAddString(const QString& text) { SetStringAdd(text); }
};

/// Removes the field's last character.
class DeleteLastCharForTextInputButton : public TextInputButton {
    KAVO_COMPONENT

private:
    void OnClick() override { input->SetText(input->Text().left(input->Text().size() - 1)); }
};

/// Replaces the field's text.
class SetStringForTextInputButton : public TextInputButton {
    KAVO_COMPONENT
    KAVO_FIELD(QString, stringSet)

    void SetStringSet(const QString& text) { stringSet = text; }

private:
    void OnClick() override { input->SetText(stringSet); }
};

/// Cuts a field's text to a length.
class TextInputStringLengthLimiter : public Component {
    KAVO_COMPONENT
    KAVO_REF(InputField, input)
    KAVO_FIELD(int, stringLengthLimit)

private:
    void OnCreated() override;
};

/// Keeps a typed whole number in its "N0" form, with thousands separators, and keeps the cursor among the same digits.
class StringReplacerForInputField : public Component {
    KAVO_COMPONENT
    KAVO_REF(InputField, inputField)
    /// Texts that are replaced by `replacedString` once the number is formatted.
    KAVO_FIELD(QStringList, blockedString)
    KAVO_FIELD(QString, replacedString)

    QString GetReplaceString(const QString& text) const;

private:
    void OnCreated() override;
    void Replace();

    QString _lastWritten;
};

/// Resets a field's text when it is hidden.
class OnDisableTextInputResetter : public Component {
    KAVO_COMPONENT
    KAVO_REF(InputField, input)
    KAVO_FIELD(QString, stringDefault)

private:
    void OnDisabled() override { input->SetText(stringDefault); }
};

} // namespace kavo
