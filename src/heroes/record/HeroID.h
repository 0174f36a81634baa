#pragma once

#include "heroes/record/HeroResponse.h"

/// A hero's id: the faction and the skin of each body part, written one after the other. 0 is no hero.
namespace kavo::HeroID {

inline constexpr qint64 DEFAULT_HERO_ID = 111111111111;
inline constexpr int PartCount = 6;
inline constexpr int DigitCount = 2 * PartCount;

/// 0 when a part is missing, or the digits do not make a 64-bit number.
qint64 ConvertFromBodyPartsResponse(const QList<HeroResponse::BodyPart>& parts);

} // namespace kavo::HeroID
