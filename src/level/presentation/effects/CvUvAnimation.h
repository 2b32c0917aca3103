#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"

namespace Platform {
class Material;
class Renderer;
}

namespace Corvane::Gameplay::Gfx {

// Sets the tiling and offset of the main texture of its renderer's materials, and shifts the offset
// from its base on request (UpdateEffectSpeed sets the shift; it does not accumulate). Without a
// renderer, material or main texture it switches itself off, and later requests change nothing.
class CvUvAnimation : public Platform::Component {
public:
    float TilingX = 1.0f;
    float TilingY = 1.0f;
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;

    CvUvAnimation() = default;
    // A clone sets itself up from its own renderer.
    CvUvAnimation(const CvUvAnimation& other)
        : Platform::Component(other), TilingX(other.TilingX), TilingY(other.TilingY), OffsetX(other.OffsetX),
          OffsetY(other.OffsetY) {}

    void Awake() override;
    virtual void UpdateEffectSpeed(float xSpeed, float ySpeed);
    virtual void ResetUvs();

    Platform::Vector2 ScrollingSpeed() const { return _scrollingSpeed; }
    const std::vector<std::shared_ptr<Platform::Material>>& Materials() const { return _materials; }

protected:
    // Takes the renderer's own materials and gives them the tiling and base offset; false (and the
    // component switched off) when it has no material with a main texture.
    bool TakeMaterials(Platform::Renderer* renderer);
    // Ensures the set-up ran, for a request that comes before the creation callback.
    void EnsureAwoken();

    std::vector<Platform::Vector2> _originalScrolling;
    Platform::Vector2 _scrollingSpeed;
    std::vector<std::shared_ptr<Platform::Material>> _materials;
    bool _awoken = false;

private:
    virtual Platform::Renderer* FindRenderer() const;
};

}  // namespace Corvane::Gameplay::Gfx
