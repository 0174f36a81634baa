/*
 * Reads, edits and publishes hero selections kept as bus data. EmptySlot publishes its own result,
 * while FillFirstEmpty and DropMissing change only the caller's list, which the caller must then
 * publish.
 */
#include "heroes/roster/HeroSelection.h"

#include "engine/bus/Bus.h"
#include "heroes/roster/GetHeroListServerService.h"

namespace kavo::HeroSelection {

HeroIds Current(const QString& name) {
    return Bus::DataOr<HeroIds>(name);
}

void Publish(const QString& name, const HeroIds& ids) {
    Bus::Emit(name, ids);
}

void EmptySlot(const QString& name, qsizetype slot, qint64 none) {
    HeroIds ids = Current(name);
    if (slot >= 0 && slot < ids.size()) {
        ids[slot] = none;
        Publish(name, ids);
    }
}

bool FillFirstEmpty(HeroIds& ids, qint64 none, qint64 id) {
    const qsizetype slot = ids.indexOf(none);
    if (slot >= 0) {
        ids[slot] = id;
    }
    return slot >= 0;
}

bool DropMissing(HeroIds& ids, qint64 none) {
    bool dropped = false;
    for (qint64& id : ids) {
        if (!Roster().ContainHero(id)) {
            // A slot that was already empty does not count, so a list with nothing but gaps
            // returns false.
            dropped = dropped || id != none;
            id = none;
        }
    }
    return dropped;
}

} // namespace kavo::HeroSelection
