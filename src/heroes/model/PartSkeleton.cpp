/*
 * Returns an object to the drawing order it had at creation when its reorder component is
 * disabled, unless isReorderOnDisable is off.
 */
#include "heroes/model/PartSkeleton.h"

namespace kavo {

void MeshRendererReorder::OnDisabled() {
    if (isReorderOnDisable) {
        Reorder(_initialOrder);
    }
}

KAVO_REGISTER(OptimizedSkeletonAnimationModel, HandPartModel, MeshRendererReorder, Rescaler)

} // namespace kavo

#include "moc_PartSkeleton.cpp"
