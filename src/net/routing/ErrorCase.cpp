/*
 * Sorts the server's free error texts into cases by searching them for known phrases.
 */
#include "net/routing/ErrorCase.h"

namespace kavo {

ErrorCase ErrorCaseSignal::GetErrorCase(const QString& text) {
    // Order decides when a text holds several phrases: one with both "maintaining" and "not enough
    // energy" gives Maintaining, because that row comes first. A text such as "NOT ENOUGH ENERGY
    // left" passes the earlier rows and gives NotEnoughEnergy.
    static const std::pair<QString, ErrorCase> ErrorCases[] = {
        {SomeOneLoginSameAddress, ErrorCase::SomeOneLoginSameAddress},
        {YourAddressIsNotInWhitelist, ErrorCase::YourAddressIsNotInWhitelist},
        {YetNotSelectHero, ErrorCase::YetNotSelectHero},
        {NotExistBot, ErrorCase::NotExistBot},
        {NotEnoughPbrTokenToUpgrade, ErrorCase::NotEnoughPbrTokenToUpgrade},
        {SelectedHeroStateNotAllowPlay, ErrorCase::SelectedHeroStateNotAllowPlay},
        {Maintenance, ErrorCase::Maintaining},
        {Maintained, ErrorCase::Maintaining},
        {Maintaining, ErrorCase::Maintaining},
        {NotEnoughEnergy, ErrorCase::NotEnoughEnergy},
        {HeroListEmpty, ErrorCase::HeroListEmpty},
        {HeroHasChanged, ErrorCase::HeroHasChanged},
        {NoMatchingCompetitor, ErrorCase::NoMatchingCompetitor},
    };
    for (const auto& [phrase, errorCase] : ErrorCases) {
        if (text.contains(phrase, Qt::CaseInsensitive)) {
            return errorCase;
        }
    }
    return ErrorCase::Unknown;
}

KAVO_REGISTER(ErrorCase)

} // namespace kavo

#include "moc_ErrorCase.cpp"
