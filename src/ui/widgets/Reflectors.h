#pragma once

#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"

namespace kavo {

class NullInteractConditionException : public std::logic_error {
    using std::logic_error::logic_error;
};

class NullReflectConditionException : public std::logic_error {
    using std::logic_error::logic_error;
};

/// A widget that follows a condition whenever it is told to.
class IReflect {
public:
    virtual ~IReflect() = default;
    virtual void Reflect() = 0;
};

class IReflectConditionable : public IReflect {
public:
    virtual void SetCondition(std::function<bool()> condition) = 0;
};

/// A button's two looks.
class ButtonArtSet : public SceneData {
    KAVO_DATA
    KAVO_FIELD(QString, normal)
    KAVO_FIELD(QString, cantInteract)
};

/// Lets a button be used exactly while a condition holds, as far as its other guards agree.
class ButtonInteractReflector : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_OPTIONAL_REF(Picture, buttonImage)
    KAVO_OPTIONAL_REF(ButtonArtSet, buttonArtSet)

    void SetInteractCondition(std::function<bool()> condition) { _condition = std::move(condition); }
    void ReflectInteract();

private:
    std::function<bool()> _condition;
};

/// Shows its object exactly while a condition holds.
class ActiveReflector : public Component, public IReflectConditionable {
    KAVO_COMPONENT

    void SetCondition(std::function<bool()> condition) override { _condition = std::move(condition); }
    void Reflect() override;

private:
    std::function<bool()> _condition;
};

} // namespace kavo
