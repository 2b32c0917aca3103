#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"

namespace Platform {
class Material;
}

namespace Corvane::Gameplay::Gfx {

// Scrolls its object's own material's main texture at a steady speed; the offset grows without
// wrapping. An object without a material scrolls nothing.
class SimpleUVAnimator : public Platform::Component {
public:
    Platform::Vector2 UVTiling = Platform::Vector2(1, 1);
    Platform::Vector2 UVOffsetSpeed;

    SimpleUVAnimator() = default;
    SimpleUVAnimator(const SimpleUVAnimator& other)
        : Platform::Component(other), UVTiling(other.UVTiling), UVOffsetSpeed(other.UVOffsetSpeed) {}

    void Awake() override;
    void Update() override;
    Platform::Vector2 Offset() const { return _uvOffsetValue; }

private:
    std::shared_ptr<Platform::Material> _material;
    Platform::Vector2 _uvOffsetValue;
};

}  // namespace Corvane::Gameplay::Gfx
