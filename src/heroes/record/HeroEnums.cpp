/*
 * Registers the hero enums with the engine's reflection.
 */
#include "heroes/record/HeroEnums.h"

namespace kavo {

KAVO_REGISTER(HeroElement, HeroState, BodyPartIndex, GameMode, HeroRole, HeroAnimationState, SelectHeroMode)

} // namespace kavo

#include "moc_HeroEnums.cpp"
