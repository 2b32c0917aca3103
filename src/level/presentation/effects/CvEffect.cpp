#include "level/presentation/effects/CvEffect.h"

#include "level/presentation/effects/CvEffectInfo.h"
#include "level/presentation/effects/GFXUtil.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Gfx {

float CvEffect::EffectiveSpeed() const { return IgnoreSimulationSpeed ? 1.0f : GFXUtil::SafeSpeed(SimulationSpeed); }

void CvEffect::BakeChildren(Platform::GameObject* root, std::vector<Platform::ObjectRef<CvEffect>>& children) {
    children.clear();
    const auto found = root->GetComponentsInChildren<CvEffect>(true);
    for (std::size_t i = 0; i < found.size(); ++i) {
        found[i]->SetGfxIndex(static_cast<int>(i));
        found[i]->Bake();
        children.emplace_back(found[i]);
    }
    // The staged animations below the effect take their timeline as the effect is baked: unbaked, a
    // template's stages would never play.
    for (CvEffectInfo* timeline : root->GetComponentsInChildren<CvEffectInfo>(true)) timeline->BakeEffects();
}

void CvEffect::OnDisable() { onBeingDisabled.Call(); }

void CvEffect::OnDestroy() { onBeingDisabled.Clear(); }

}  // namespace Corvane::Gameplay::Gfx
