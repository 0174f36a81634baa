/*
 * Finds a nation by its code, or lists the codes in the order of the configured list.
 */
#include "nation/NationConfig.h"

namespace kavo {

const NationInfo& NationConfig::GetNation(const QString& nationId) const {
    const auto found = std::ranges::find(supportedNations, nationId, &NationInfo::code);
    // The list holds pointers, hence the double dereference of the iterator.
    return found == supportedNations.end() ? *defaultNation : **found;
}

QStringList NationConfig::AllNationIds() const {
    QStringList codes;
    for (const NationInfo* nation : supportedNations) {
        codes.append(nation->code);
    }
    return codes;
}

KAVO_REGISTER(NationInfo, NationConfig)

} // namespace kavo

#include "moc_NationConfig.cpp"
