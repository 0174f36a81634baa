#include "login/passwords/PasswordInput.h"

namespace kavo::UI::PasswordInput {

void InputFieldContentTypeSetter::SetContentType(ContentType contentType) {
    InputFieldExtension::SetContentType(*inputField, contentType);
    InvokeOnContentTypeChanged();
}

void InputFieldContentTypeToggle::OnStarted() {
    On(toggle, &Toggle::isOnChanged,
       [this] { inputFieldContentTypeSetter->SetContentType(contentTypeConfig[toggle->IsOn()]); });
}

void InputFieldContentTypeImageReflector::OnCreated() {
    On(inputFieldContentTypeSetter, &InputFieldContentTypeSetter::contentTypeChanged,
       [this](ContentType contentType) { reflectImage->SetSprite(reflectSprites[contentType]); });
}

KAVO_REGISTER(InputFieldContentTypeSetter, InputFieldContentTypeToggle, InputFieldContentTypeImageReflector)

} // namespace kavo::UI::PasswordInput

#include "moc_PasswordInput.cpp"
