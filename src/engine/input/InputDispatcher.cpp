/*
 * Shuts the pointer out by showing a vast pointer area on top of the scene, and lets it in by
 * hiding that area.
 */
#include "engine/input/InputDispatcher.h"

#include "engine/core/Game.h"
#include "engine/input/PointerArea.h"
#include "engine/scene/Scene.h"

namespace kavo {

InputDispatcher& InputDispatcher::Current() {
    return PerGame<InputDispatcher>();
}

void InputDispatcher::SetEnabled(bool enabled) {
    // Made on first use, and again if the last one has been deleted.
    if (!_cover) {
        // Above everything, and larger than any canvas.
        constexpr qreal Vast = 1e6;
        _cover = new PointerArea(Scene::Root());
        _cover->setZ(Vast);
        _cover->setSize({Vast, Vast});
    }
    _cover->setVisible(!enabled);
}

} // namespace kavo
