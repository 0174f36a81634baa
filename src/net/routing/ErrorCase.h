#pragma once

#include "engine/scene/Reflection.h"

namespace kavo {

/// The kinds of refusal that the client reacts to. `YetNotAgreeTerm` comes from the login window, not the server.
// clang-format off
KAVO_ENUM(ErrorCase,
    Unknown = 0,
    YetNotAgreeTerm = -10,
    NoMatchingCompetitor = -9,
    HeroHasChanged = -8,
    SomeOneLoginSameAddress = 10,
    YourAddressIsNotInWhitelist = 15,
    YetNotSelectHero = 20,
    NotExistBot = 30,
    NotEnoughPbrTokenToUpgrade = 40,
    Maintaining = 50,
    NotEnoughEnergy = 60,
    SelectedHeroStateNotAllowPlay = 70,
    HeroListEmpty = 80)
// clang-format on

/// The phrases by which the server's error texts are told apart.
namespace ErrorCaseSignal {

inline const QString SomeOneLoginSameAddress = "Someone is login with same address";
inline const QString YourAddressIsNotInWhitelist = "Your address is not in whitelist";
inline const QString YetNotSelectHero = "Choose heroes before";
inline const QString NotExistBot = "Not exist bot";
inline const QString NotEnoughPbrTokenToUpgrade = "Not enough pbrToken to upgrade";
inline const QString SelectedHeroStateNotAllowPlay = "Selected Hero State is not allow to play";
inline const QString Maintenance = "maintenance";
inline const QString Maintained = "maintained";
inline const QString Maintaining = "maintaining";
inline const QString NotEnoughEnergy = "not enough energy";
inline const QString HeroListEmpty = "Your heroes are empty";
inline const QString HeroHasChanged = "Hero has changed";
inline const QString NoMatchingCompetitor = "Timeout matching player";

/// The case of the first phrase that the text contains, in any mix of upper and lower case.
ErrorCase GetErrorCase(const QString& text);

} // namespace ErrorCaseSignal

/// Tells apart the refusals of "JOIN_ARENA".
struct ErrorCaseJoinArena {
    enum class ErrorCase { Unknown = 0, YetNotSelectHero = 10 };

    static inline const QString YET_NOT_SELECT_HERO_SIGNAL = "Choose heroes before";

    static ErrorCase GetErrorCase(const QString& text) {
        return text.contains(YET_NOT_SELECT_HERO_SIGNAL) ? ErrorCase::YetNotSelectHero : ErrorCase::Unknown;
    }
};

} // namespace kavo
