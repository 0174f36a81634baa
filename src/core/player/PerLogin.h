#pragma once

#include "engine/core/Game.h"

#include <map>
#include <memory>
#include <typeindex>

namespace kavo {

/// What lasts for one login and no longer: each `T` is made at its first use and dropped when the next login is
/// accepted, so that no screen, which may be let go, has to keep it, and no new kind of it can outlive its player.
class LoginScope {
public:
    template <class T>
    T& Get() {
        std::shared_ptr<void>& object = _objects[std::type_index(typeid(T))];
        if (!object) {
            object = std::make_shared<T>();
        }
        return *static_cast<T*>(object.get());
    }

    /// Called once a login is accepted, before anything hears of it.
    void Drop() { _objects.clear(); }

private:
    std::map<std::type_index, std::shared_ptr<void>> _objects;
};

template <class T>
T& PerLogin() {
    return PerGame<LoginScope>().Get<T>();
}

} // namespace kavo
