/*
 * Prepares the visuals and the models a target may be turned into, then puts a hex on the target
 * or plays a failure visual. The bake turns the names in HexModels into the ids that Apply draws
 * from, and keeps in _pooledModels what it added to the pool, so that the release gives back just
 * those. A cast without a bake finds no ids and applies the hex with model 0.
 */
#include "pvp/skills/HexSkillComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "core/util/CVRandom.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/match/MultiplayerUtils.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/effects/IEffectVisuals.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Gameplay::Pool::Scene::ScenePool;

void HexSkillComponent::SubBake(const MultiplayerModelInfo*) {
    ScenePool::AddGFXToBeBaked(Effect.Gfx.Gfx.Get(), 1);
    ScenePool::AddGFXToBeBaked(GFXHexEffectFail.Gfx.Get(), 1);
    _baked = true;
    // Sized with zeros up front so that entry i stays with HexModels[i] when the loop skips a
    // model: three names with the second one missing give an id, 0, an id.
    HexModelsIds.assign(HexModels.size(), 0);
    _pooledModels.clear();
    BattleContext* battle = BattleContext::Current();
    IMinionAssets* assets = battle != nullptr ? battle->GetServices().Minions : nullptr;
    for (std::size_t i = 0; i < HexModels.size(); ++i) {
        const Platform::SceneTemplate* model = assets != nullptr ? assets->GetModelNamed(HexModels[i]) : nullptr;
        Platform::GameObject* prototype = model != nullptr ? model->Prototype() : nullptr;
        auto* info = prototype != nullptr ? prototype->GetComponent<MultiplayerModelInfo>() : nullptr;
        // An id of 0 counts as not loaded because 0 is the mark for "no model". Without a battle
        // or its asset service every name ends up here, each with its own log entry.
        if (info == nullptr || info->UniqueId() == 0) {
            // Left at 0: a hex never draws a model that did not arrive.
            Platform::Debug::LogError("HexSkillComponent: '" + Name + "' has no pooled model '" + HexModels[i] + "'");
            continue;
        }
        HexModelsIds[i] = info->UniqueId();
        // The id is kept even when the pool does not handle this kind; _pooledModels lists only
        // what was really added.
        if (ScenePool::IsKind<MultiplayerModelInfo>()) {
            ScenePool::AddModelToBeBaked(info, 1);
            _pooledModels.emplace_back(info);
        }
    }
}

void HexSkillComponent::SubRelease() {
    // Without this, a second release would take from the pool what this copy no longer holds.
    if (!_baked) return;
    _baked = false;
    ScenePool::RemoveGfxToPool(Effect.Gfx.Gfx.Get(), 1);
    ScenePool::RemoveGfxToPool(GFXHexEffectFail.Gfx.Get(), 1);
    for (const auto& pooled : _pooledModels) {
        if (MultiplayerModelInfo* info = pooled.Get(); info != nullptr && ScenePool::IsKind<MultiplayerModelInfo>()) {
            ScenePool::RemoveModel(info->UniqueId(), 1);
        }
    }
    _pooledModels.clear();
}

void HexSkillComponent::Apply() {
    IEntity* target = CurrentTarget();
    if (target == nullptr) {
        EndSkillCast();
        return;
    }
    // Tested before the fear flag: a target that refuses debuffs gets neither the hex nor the
    // failure visual.
    if (!MultiplayerUtils::CanApplyDebuff(target)) return;
    if (dynamic_cast<MultiplayerUnit*>(target) == nullptr) return;
    auto* effects = target->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
    if (effects == nullptr) return;
    if (target->HasFlag(EntityContraint::CanBeFeared)) {
        // The draw runs over the loaded models only: one that never arrived (0) or an empty list
        // leaves a hex that only frightens.
        int model = 0;
        if (!HexModelsIds.empty()) {
            const int last = static_cast<int>(HexModelsIds.size()) - 1;
            // With three ids the draw is given 2, the last valid index; landing on an entry of 0
            // leaves model at 0.
            model = HexModelsIds[static_cast<std::size_t>(Gameplay::Wrappers::CVRandom::GlobalRandom().RangeI(last))];
        }
        ApplicableEffectManager::ApplyHex(Entity(), *effects, Effect, model);
        return;
    }
    Platform::GameObject* fail = GFXHexEffectFail.Gfx.Get();
    auto* world = target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    // Reached by a unit that takes debuffs but lacks CanBeFeared; the visual is attached to that
    // unit.
    if (fail != nullptr && world != nullptr && world->Transform != nullptr && IEffectVisuals::Current != nullptr) {
        IEffectVisuals::Current->PlayAttached(*fail, *world->Transform, attackSpeed);
    }
}

void HexSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    // Added after the base has filled the data, so the hex duration follows whatever the base
    // listed.
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, Effect.Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
