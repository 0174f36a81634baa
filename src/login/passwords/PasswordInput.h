#pragma once

#include "core/collections/DefaultableDictionary.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"
#include "engine/widgets/InputField.h"

namespace kavo::UI::PasswordInput {

namespace InputFieldExtension {

/// The field shows its text anew at once, as dots or as it is.
inline void SetContentType(InputField& inputField, ContentType contentType) {
    inputField.SetContent(contentType);
}

} // namespace InputFieldExtension

/// Changes what kind of text a field holds, and tells those who show it.
class InputFieldContentTypeSetter : public Component {
    KAVO_COMPONENT
    KAVO_REF(InputField, inputField)

    void SetContentType(ContentType contentType);
    void InvokeOnContentTypeChanged() { emit contentTypeChanged(inputField->Content()); }

    /// After the reflectors have attached themselves.
    int ExecutionOrder() const override { return 1; }

signals:
    void contentTypeChanged(ContentType contentType);

private:
    void OnCreated() override { InvokeOnContentTypeChanged(); }
};

/// Shows or hides a password as its toggle is flipped.
class InputFieldContentTypeToggle : public Component {
    KAVO_COMPONENT
    KAVO_REF(Toggle, toggle)
    KAVO_REF(InputFieldContentTypeSetter, inputFieldContentTypeSetter)
    KAVO_TABLE(bool, ContentType, contentTypeConfig)

private:
    void OnStarted() override;
};

/// Shows a field's kind of text as a picture.
class InputFieldContentTypeImageReflector : public Component {
    KAVO_COMPONENT
    KAVO_REF(InputFieldContentTypeSetter, inputFieldContentTypeSetter)
    KAVO_REF(Picture, reflectImage)
    KAVO_TABLE(ContentType, QString, reflectSprites)

private:
    void OnCreated() override;
};

} // namespace kavo::UI::PasswordInput
