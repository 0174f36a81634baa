/*
 * Registers the tables that look up drawings, names and formats by element, rarity or generation.
 */
#include "heroes/art/HeroArtSets.h"

namespace kavo {

KAVO_REGISTER(ElementArtSet, ElementLocallizeSet, VortexesArtConfig, HeroRarityArtSet, GenerationArtSet,
              GenerationFormatConfig, RarityArtConfig)

} // namespace kavo

#include "moc_HeroArtSets.cpp"
