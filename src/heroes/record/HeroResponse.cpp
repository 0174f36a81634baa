/*
 * Rebuilds body parts from an id and counts the trees a hero is planted on.
 */
#include "heroes/record/HeroResponse.h"

#include "heroes/record/HeroID.h"
#include "heroes/record/HeroResponseUtils.h"
#include "trees/services/GetListTreeServerService.h"

namespace kavo {

// Needs at least two characters.
HeroResponse::BodyPart& HeroResponse::BodyPart::SetPartId(QStringView digits) {
    faction = digits[0].digitValue();
    skinId = digits[1].digitValue();
    return *this;
}

HeroResponse::HeroResponse(qint64 id) {
    const QString digits = QString::number(id);
    if (id < 0 || digits.size() < HeroID::DigitCount) {
        return;
    }
    // Each pair of digits is one part: 123456789012 starts with faction 1, skin 2, then faction 3,
    // skin 4.
    for (int at = 0; at < HeroID::DigitCount; at += 2) {
        bodyParts.append(BodyPart().SetPartId(QStringView(digits).mid(at, 2)));
    }
}

int HeroResponse::CaringTreeCount() const {
    // The id is counted once for each appearance in the planted list.
    return static_cast<int>(GetListTreeServerService::PlantHeroIds().count(HeroResponseUtils::GetID(*this)));
}

} // namespace kavo
