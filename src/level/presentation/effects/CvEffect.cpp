#include "level/presentation/effects/CvEffect.h"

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
}

void CvEffect::OnDisable() { onBeingDisabled.Call(); }

void CvEffect::OnDestroy() { onBeingDisabled.Clear(); }

}  // namespace Corvane::Gameplay::Gfx
