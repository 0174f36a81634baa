/*
 * Registers the screen animation types, whose behaviour is inline in the header.
 */
#include "ui/flow/UIAnimator.h"

namespace kavo {

KAVO_REGISTER(UIAnimationNames, UIAnimatorConfig, UIAnimator)

} // namespace kavo

#include "moc_UIAnimator.cpp"
