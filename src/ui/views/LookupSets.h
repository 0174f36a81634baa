#pragma once

#include "engine/graphics/Art.h"

#include <QVariant>

namespace kavo {

/// A data asset that gives a sprite for a key of any type, and its default sprite for a key that it does not know.
class IArtSet {
public:
    virtual ~IArtSet() = default;
    virtual Sprite GetSprite(const QVariant& key) const = 0;
};

/// A data asset that gives a display text for a key of any type.
class ILocallizeSet {
public:
    virtual ~ILocallizeSet() = default;
    virtual QString GetDetail(const QVariant& key) const = 0;
};

} // namespace kavo
