/*
 * Applies a stored condition to a button or to an object's visibility, and only when told to: a
 * changed answer shows at the next reflect call.
 */
#include "ui/widgets/Reflectors.h"

namespace kavo {

void ButtonInteractReflector::ReflectInteract() {
    if (!_condition) {
        throw NullInteractConditionException("Must use SetInteractCondition before use ReflectInteract");
    }
    const bool allowed = _condition();
    // `this` identifies the reflector as one guard among several, so a true answer alone may not
    // enable the button.
    button->SetAllowedBy(this, allowed);
    if (buttonImage && buttonArtSet) {
        buttonImage->SetSprite(allowed ? buttonArtSet->normal : buttonArtSet->cantInteract);
    }
}

void ActiveReflector::Reflect() {
    if (!_condition) {
        throw NullReflectConditionException("Must use GetInteractCondition before use ReflectInteract");
    }
    SetActive(Object(), _condition());
}

KAVO_REGISTER(ButtonArtSet, ButtonInteractReflector, ActiveReflector)

} // namespace kavo

#include "moc_Reflectors.cpp"
