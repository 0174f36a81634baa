/*
 * Builds a hero's id by appending each part's faction and skin as decimal digits, giving 0 on any
 * failure.
 */
#include "heroes/record/HeroID.h"

namespace kavo::HeroID {
namespace {

// The shift is the first power of ten above the number: 11 and 3 give 113. Negative numbers and
// 64-bit overflow return false.
bool AppendDigits(qint64& id, int number) {
    qint64 shift = 10;
    while (shift <= number) {
        shift *= 10;
    }
    return number >= 0 && !__builtin_mul_overflow(id, shift, &id) && !__builtin_add_overflow(id, number, &id);
}

} // namespace

qint64 ConvertFromBodyPartsResponse(const QList<HeroResponse::BodyPart>& parts) {
    if (parts.size() < PartCount) {
        return 0;
    }
    qint64 id = 0;
    for (const HeroResponse::BodyPart& part : parts) {
        if (!AppendDigits(id, part.faction) || !AppendDigits(id, part.skinId)) {
            return 0;
        }
    }
    return id;
}

} // namespace kavo::HeroID
