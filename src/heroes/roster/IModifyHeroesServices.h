#pragma once

#include "heroes/record/HeroResponse.h"

namespace kavo {

/// A service whose last reply holds records that replace those of the roster.
class IModifyHeroesServices {
public:
    virtual ~IModifyHeroesServices() = default;

    virtual HeroList GetModifiedHero() const = 0;
};

} // namespace kavo
