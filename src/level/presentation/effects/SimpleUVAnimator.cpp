/*
 * Awake takes the renderer's first material and sets its tiling once; Update then moves that
 * material's texture offset every frame.
 */
#include "level/presentation/effects/SimpleUVAnimator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Corvane::Gameplay::Gfx {

void SimpleUVAnimator::Awake() {
    auto* renderer = GetGameObject()->GetComponent<Platform::Renderer>();
    if (renderer == nullptr || renderer->Materials().empty()) return;
    _material = renderer->Materials().front();
    _material->SetTextureScale("_MainTex", UVTiling);
}

void SimpleUVAnimator::Update() {
    // Scaled by frame time: speed 0.5 over a 0.02 s frame adds 0.01.
    _uvOffsetValue = _uvOffsetValue + UVOffsetSpeed * Platform::Time::deltaTime();
    if (_material) _material->SetTextureOffset("_MainTex", _uvOffsetValue);
}

}  // namespace Corvane::Gameplay::Gfx
