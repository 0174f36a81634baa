#pragma once

#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"

namespace kavo {

/// Writes the land fragments that the player holds against those that activating a tree takes.
class LandFragment : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, normalTextFormat, "{0}/{1}")
    /// For when they are too few.
    KAVO_FIELD(QString, redTextFormat, "{0}/{1}")

    void Setup();

private:
    void OnCreated() override;
};

} // namespace kavo
