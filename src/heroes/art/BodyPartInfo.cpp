/*
 * Cuts one part's element and version out of a hero id, which holds two digits per slot, and turns
 * them into a drawing key.
 */
#include "heroes/art/BodyPartInfo.h"

#include "engine/text/Format.h"

namespace kavo {
namespace {

// Both hands share slot 4, and so the same digits of the id.
int SlotOf(PartID part) {
    return std::abs(static_cast<int>(part));
}

} // namespace

// Slot n reads the characters at 2n-2 and 2n-1: the face takes 0 and 1, either hand 6 and 7.
BodyPartInfo::BodyPartInfo(PartID part, const QString& heroId)
    : partID(part), element(static_cast<Element>(heroId.mid(2 * SlotOf(part) - 2, 1).toInt())),
      version(static_cast<Version>(heroId.mid(2 * SlotOf(part) - 1, 1).toInt())) {}

int BodyPartInfo::GetSide() const {
    const auto side = std::ranges::find(PartsHaveSide, partID);
    // The index in `PartsHaveSide` is the side itself, so its order fixes the keys.
    return side == PartsHaveSide.end() ? -1 : static_cast<int>(side - PartsHaveSide.begin());
}

QString BodyPartInfo::ToString() const {
    const QString key = Format("{0}{1}{2}", SlotOf(partID), static_cast<int>(element), static_cast<int>(version));
    return GetSide() < 0 ? key : Format("{0}_{1}", key, GetSide());
}

KAVO_REGISTER(PartID, Element, Version)

} // namespace kavo

#include "moc_BodyPartInfo.cpp"
