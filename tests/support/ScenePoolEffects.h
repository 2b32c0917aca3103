#pragma once

#include <cstdint>
#include <string>

#include "core/pools/scene/ScenePool.h"
#include "level/presentation/PoolKinds.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/GameObject.h"

namespace TestSupport {

// A playing scene pool for what skills and units bake of their effects and give back, as a level's or
// an arena's: the effect kind registered where no earlier test of the program did, adds made straight
// into the live pools, and removing allowed. Its templates are pooled effects, each of its own id;
// Copies reads how many copies of one the scene pool counts. Built after the scene it serves, gone
// before that scene is torn down.
class ScenePoolEffects {
public:
    using ScenePool = Corvane::Gameplay::Pool::Scene::ScenePool;
    using Handler = Corvane::Gameplay::Gfx::PoolableGFXHandler;

    ScenePoolEffects() {
        if (!ScenePool::IsKind<Handler>()) ScenePool::RegisterKind<Handler>();
        Platform::GameObject::Create("ScenePool")->AddComponent<ScenePool>();
        ScenePool::Setup();
        ScenePool::CanRemoveObjectFromPool = true;
    }
    ~ScenePoolEffects() {
        ScenePool::CanRemoveObjectFromPool = false;
        ScenePool::Release();
    }
    ScenePoolEffects(const ScenePoolEffects&) = delete;
    ScenePoolEffects& operator=(const ScenePoolEffects&) = delete;

    // An inactive effect template, as a bundle holds one.
    Platform::GameObject* Effect(const std::string& name) {
        Platform::GameObject* effect = Platform::GameObject::Create(name);
        effect->SetActive(false);
        effect->AddComponent<Handler>()->SetUniqueId(FirstId + _made++);
        return effect;
    }
    // 0 once the pool of the effect has gone, or when it never came.
    static int32_t Copies(const Platform::GameObject* effect) {
        const Handler* handler = effect != nullptr ? effect->GetComponent<Handler>() : nullptr;
        const auto& counts = ScenePool::_amountObjectsInstantiated;
        if (handler == nullptr || !counts || !counts->Contains(handler->UniqueId())) return 0;
        return counts->Item(handler->UniqueId());
    }

private:
    static constexpr int32_t FirstId = 88001;
    int32_t _made = 0;
};

}  // namespace TestSupport
