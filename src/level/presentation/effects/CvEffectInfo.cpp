/*
 * Collects the staged animations on its own object at bake time and later stops them together.
 * Stop reaches just the handlers in that baked list, then starts a coroutine that waits and
 * switches the object off. The parent recorded by the bake is the one a world-simulated effect is
 * put back under before it goes inactive.
 */
#include "level/presentation/effects/CvEffectInfo.h"

#include "level/presentation/effects/CvEffectHandler.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Gfx {

CvEffectInfo::CvEffectInfo(const CvEffectInfo& other)
    : Platform::Component(other), StartDelay(other.StartDelay), FadeDuration(other.FadeDuration),
      WorldSimulation(other.WorldSimulation), Stages(other.Stages), _transformParent(other._transformParent),
      _effects(other._effects) {}

void CvEffectInfo::RemapReferences(const Platform::CloneMap& map) {
    _transformParent = map.Map(_transformParent);
    for (auto& e : _effects) e = map.Map(e);
}

void CvEffectInfo::RemoveStage(int i) {
    if (i >= 0 && i < static_cast<int>(Stages.size())) Stages.erase(Stages.begin() + i);
}

void CvEffectInfo::BakeEffects() {
    _transformParent = GetTransform()->Parent();
    _effects.clear();
    for (CvEffectHandler* handler : GetGameObject()->GetComponents<CvEffectHandler>()) {
        _effects.emplace_back(handler);
        handler->InitAnimationBake();
    }
}

void CvEffectInfo::Stop(bool immediate) {
    for (const auto& ref : _effects) {
        if (CvEffectHandler* handler = ref.Get()) handler->Stop(immediate);
    }
    // Without stages there is no last duration to wait: deactivate after the fade time.
    const float wait = immediate || Stages.empty() ? FadeDuration : Stages.back().Duration;
    // With FadeDuration 0.5 and a last stage lasting 2, Stop(true) waits 0.5 s and Stop(false) 2
    // s. An inactive or disabled component starts no wait.
    if (IsActiveAndEnabled()) StartCoroutine(RunStop(this, wait));
}

// Hosted by this component: it ends with it.
Platform::Task CvEffectInfo::RunStop(CvEffectInfo* self, float wait) {
    co_yield Platform::WaitForSeconds{wait};
    Platform::Transform* t = self->GetTransform();
    // Re-parents only when the object sits elsewhere than at bake time; the extra yield keeps the
    // move and the deactivation in separate steps.
    if (self->WorldSimulation && t->Parent() != self->_transformParent.Get()) {
        t->SetParent(self->_transformParent.Get());
        co_yield nullptr;
    }
    self->GetGameObject()->SetActive(false);
}

}  // namespace Corvane::Gameplay::Gfx
