#pragma once

#include "platform/engine/ObjectRef.h"

namespace Platform {
class Transform;
}

namespace Corvane::Multiplayer {
class ItemRenderer;
class ItemRendererDragSpot;
}  // namespace Corvane::Multiplayer

namespace Corvane::Tutorials {

// A card of the mode's team editor the rematch tutorial works on, with the parts it lifts and
// listens to. Weak handles: the editor redraws and frees its cards as it likes.
struct RematchItemWrapper {
    Platform::ObjectRef<Platform::Transform> CachedTransform;
    Platform::ObjectRef<Multiplayer::ItemRenderer> ItemRenderer;
    Platform::ObjectRef<Multiplayer::ItemRendererDragSpot> ItemDragSpot;
};

}  // namespace Corvane::Tutorials
