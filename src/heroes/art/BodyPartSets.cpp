/*
 * Registers the tables that give body parts their drawings, stat pictures, formats and names.
 */
#include "heroes/art/BodyPartSets.h"

namespace kavo {

KAVO_REGISTER(BodyPartArtSet, BodyPartRepresentArtSet, BodyPartFormatSet, BodyPartLocalizeSet)

} // namespace kavo

#include "moc_BodyPartSets.cpp"
