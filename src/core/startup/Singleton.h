#pragma once

#include "engine/scene/Component.h"

#ifndef Q_MOC_RUN
#include "engine/core/Game.h"
#include "engine/core/TypeName.h"
#endif

namespace kavo {

/// The base of a long-lived manager, which is found in the scene or else created at first use.
template <class T>
class Singleton : public Component {
public:
    ~Singleton() override { PerGame<State>().s_shuttingDown = true; }

    /// Null, with a warning, once the run is ending or a `T` has been destroyed.
    static T* Instance() {
        auto& state = PerGame<State>();
        if (state.s_shuttingDown || Game::Current().IsQuitting()) {
            qWarning().noquote() << "[Singleton] Instance '" + FullName<T>() + "' already destroyed. Returning null.";
            return nullptr;
        }
        if (!state.s_instance) {
            state.s_instance = FindActive();
        }
        if (!state.s_instance) {
            // Remembered before it is created, since its creation may ask for the instance again.
            Scene::AddComponent<T>(Scene::CreateObject(FullName<T>() + " (Singleton)", Scene::Root()),
                                   [&](T& created) { state.s_instance = &created; });
        }
        return state.s_instance;
    }

private:
    struct State {
        bool s_shuttingDown = false;
        T* s_instance = nullptr;
    };

    static T* FindActive() {
        for (T* candidate : FindComponentsBelow<T>(Scene::Root())) {
            if (IsActiveInHierarchy(candidate->Object())) {
                return candidate;
            }
        }
        return nullptr;
    }
};

} // namespace kavo
