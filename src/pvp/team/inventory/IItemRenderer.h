#pragma once

#include <deque>

namespace Platform {
class Transform;
}

namespace Corvane::Multiplayer {

// What a card borrows to draw one kind of entry: a node the card moves between its pool and itself.
class IItemRenderer {
public:
    virtual ~IItemRenderer() = default;
    virtual Platform::Transform* ItemTransform() = 0;
};

// The idle renderers of one kind, lent from the front and given back at the end.
using ItemRendererPool = std::deque<IItemRenderer*>;

}  // namespace Corvane::Multiplayer
