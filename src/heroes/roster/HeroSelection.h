#pragma once

#include "heroes/record/HeroResponse.h"

/// The selections of heroes that the bus carries, such as "BattleHeroes", "FusionHeroes" and "BreedingHeroes": lists
/// of ids in which one id marks an empty slot.
namespace kavo::HeroSelection {

/// Empty while nothing is published.
HeroIds Current(const QString& name);
void Publish(const QString& name, const HeroIds& ids);

/// Empties one slot of a published selection, and publishes it again; a slot that it lacks changes nothing.
void EmptySlot(const QString& name, qsizetype slot, qint64 none);
/// Puts the id into the first empty slot; false when there is none.
bool FillFirstEmpty(HeroIds& ids, qint64 none, qint64 id);
/// Empties the slots of heroes that the roster does not show; false when none was emptied.
bool DropMissing(HeroIds& ids, qint64 none);

} // namespace kavo::HeroSelection
