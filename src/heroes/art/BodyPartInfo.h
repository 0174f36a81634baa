#pragma once

#include "engine/scene/Reflection.h"

namespace kavo {

KAVO_ENUM(PartID, Face = 1, Hair = 2, Body = 3, FrontHand = 4, BackHand = -4, Leg = 5, Deco = 6)
KAVO_ENUM(Element, Metal = 1, Wood = 2, Water = 3, Earth = 4, Fire = 5)
KAVO_ENUM(Version, Ver1 = 1, Ver2 = 2)

/// Which drawing one part of a hero is.
struct BodyPartInfo {
    static constexpr std::array PartsHaveSide{PartID::FrontHand, PartID::BackHand};

    /// `heroId` is the id's text; digits that it lacks read as 0, which no drawing has.
    BodyPartInfo(PartID part, const QString& heroId);

    /// 0 for the front hand, 1 for the back hand, and -1 for a part that there is one of.
    int GetSide() const;
    /// The drawing's key: slot, element, version and side, as in "131" or "452_1".
    QString ToString() const;

    PartID partID;
    Element element;
    Version version;
};

} // namespace kavo
