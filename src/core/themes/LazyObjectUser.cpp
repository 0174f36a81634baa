/*
 * Use reactivates the tracked instance or creates it from the type name, and Recall does nothing
 * until one exists.
 */
#include "core/themes/LazyObjectUser.h"

namespace kavo {

void LazyObjectUser::Use() {
    if (_loadedTarget) {
        SetActive(_loadedTarget, true);
    } else if (!target.isEmpty()) {
        // Taking the name out means that no second instance is made, even if the first is
        // destroyed.
        _loadedTarget = Scene::Instantiate(std::exchange(target, {}), parentObject ? parentObject : Scene::Root());
    }
}

void LazyObjectUser::Recall() {
    if (_loadedTarget) {
        SetActive(_loadedTarget, false);
    }
}

KAVO_REGISTER(LazyObjectUser)

} // namespace kavo

#include "moc_LazyObjectUser.cpp"
