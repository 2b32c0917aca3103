/*
 * Maintains the shared list of layers as they awake and are destroyed. Entries are references that
 * read as null once their layer is gone, so stale ones are pruned on changes and skipped when
 * listing.
 */
#include "platform/input/TouchLayer.h"

#include <algorithm>

namespace Platform {

void TouchLayer::Awake() {
    std::erase_if(layers_, [](const ObjectRef<TouchLayer>& ref) { return ref.Get() == nullptr; });
    layers_.emplace_back(this);
}

void TouchLayer::OnDestroy() {
    std::erase_if(layers_, [this](const ObjectRef<TouchLayer>& ref) { return ref.Get() == nullptr || ref.Get() == this; });
}

std::vector<TouchLayer*> TouchLayer::Layers() {
    std::vector<TouchLayer*> living;
    for (const auto& ref : layers_) {
        if (TouchLayer* layer = ref.Get()) living.push_back(layer);
    }
    return living;
}

}  // namespace Platform
