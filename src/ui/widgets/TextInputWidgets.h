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

/// Resets a field's text when it is hidden.
class OnDisableTextInputResetter : public Component {
    KAVO_COMPONENT
    KAVO_REF(InputField, input)
    KAVO_FIELD(QString, stringDefault)

private:
    void OnDisabled() override { input->SetText(stringDefault); }
};

} // namespace kavo
