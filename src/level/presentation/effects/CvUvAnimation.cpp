/*
 * Takes the renderer's materials once, on creation or at the first request, and gives them the
 * tiling and base offset. Each material's base offset is kept at the same index in
 * _originalScrolling, and UpdateEffectSpeed writes base plus shift from there. Both lists must
 * therefore be filled and cleared together.
 */
#include "level/presentation/effects/CvUvAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Corvane::Gameplay::Gfx {

Platform::Renderer* CvUvAnimation::FindRenderer() const { return GetGameObject()->GetComponent<Platform::Renderer>(); }

void CvUvAnimation::Awake() { EnsureAwoken(); }

void CvUvAnimation::EnsureAwoken() {
    if (_awoken) return;
    // Set before the lookup, so a set-up that fails is not tried again by later requests.
    _awoken = true;
    TakeMaterials(FindRenderer());
}

bool CvUvAnimation::TakeMaterials(Platform::Renderer* renderer) {
    _materials.clear();
    _originalScrolling.clear();
    if (renderer == nullptr || renderer->SharedMaterial() == nullptr || !renderer->SharedMaterial()->HasMainTexture()) {
        SetEnabled(false);
        return false;
    }
    for (const auto& m : renderer->Materials()) {
        // A null material is left out of both lists, which keeps their indices in step.
        if (!m) continue;
        m->SetTextureScale("_MainTex", Platform::Vector2(TilingX, TilingY));
        m->SetTextureOffset("_MainTex", Platform::Vector2(OffsetX, OffsetY));
        _materials.push_back(m);
        _originalScrolling.push_back(m->GetTextureOffset("_MainTex"));
    }
    return true;
}

void CvUvAnimation::UpdateEffectSpeed(float xSpeed, float ySpeed) {
    EnsureAwoken();
    _scrollingSpeed = Platform::Vector2(xSpeed, ySpeed);
    for (std::size_t i = 0; i < _materials.size(); ++i) {
        // With OffsetX 0.5, two calls with an xSpeed of 0.1 both give 0.6.
        _materials[i]->SetTextureOffset("_MainTex", _originalScrolling[i] + _scrollingSpeed);
    }
}

void CvUvAnimation::ResetUvs() {
    EnsureAwoken();
    for (const auto& m : _materials) {
        m->SetTextureScale("_MainTex", Platform::Vector2(TilingX, TilingY));
        m->SetTextureOffset("_MainTex", Platform::Vector2(OffsetX, OffsetY));
    }
}

}  // namespace Corvane::Gameplay::Gfx
