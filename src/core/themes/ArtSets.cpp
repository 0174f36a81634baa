/*
 * Registers the art set types, whose lookups are inline in the header.
 */
#include "core/themes/ArtSets.h"

namespace kavo {

KAVO_REGISTER(StarRarityArtSet, LuckyOrimoRankArtSet, ResultFlagArtSet)

} // namespace kavo

#include "moc_ArtSets.cpp"
