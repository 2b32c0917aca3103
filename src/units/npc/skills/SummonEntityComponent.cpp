/*
 * Turns each apply event into a number of summons, made at once or through one timer each; both
 * ways end in SummonEntity, which draws the place, plays the effect, spawns the unit and adjusts
 * it. _pending holds the timers not yet due: OnApply adds to it, OnDelayedSummon removes the entry
 * that came due and CancelPending empties it.
 */
#include "units/npc/skills/SummonEntityComponent.h"

#include <algorithm>

#include "core/pools/scene/ScenePool.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Transform.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/extras/ExpiringEntitiesManager.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

bool SummonEntityComponent::Setup() {
    const bool ready = NpcAttackSkill::Setup();
    if (_basicSkillDataWrapper.Unit != nullptr) {
        Definition.SpawnPoint.Options.Level = _basicSkillDataWrapper.Unit->GetLevel();
        Definition.SpawnPoint.Options.TeamToSet = _basicSkillDataWrapper.Unit->GetTeam();
    }
    _pending.clear();
    // The floor of 1 keeps a negative quantity from becoming a huge size_t, on which reserve would
    // throw.
    _pending.reserve(static_cast<std::size_t>(std::max(Definition.SummonQuantity, 1)));
    return ready;
}

// The timers' callbacks capture this, so they are cancelled before the base lets go of its data.
void SummonEntityComponent::Release() {
    CancelPending();
    NpcAttackSkill::Release();
}

void SummonEntityComponent::CancelPending() {
    for (const Pending& pending : _pending) Tasks::WaitForSecondsManager::CancelInstance(pending.Timer);
    _pending.clear();
}

// With a quantity of 3 and a delay of 2, the first event stores keys 1, 2 and 3 with a timer of 2
// seconds each, and the next event goes on from key 4. With a delay of 0 all three spawn inside
// this call.
void SummonEntityComponent::OnApply() {
    const int quantity = QuantityToSummon();
    for (int i = 0; i < quantity; ++i) {
        if (Definition.SpawnPoint.Delay > 0.0f) {
            // One timer per summon, each drawing its own point when it comes due.
            const int key = ++_nextKey;
            _pending.push_back({key, {}});
            _pending.back().Timer =
                Tasks::WaitForSecondsManager::WaitForSeconds(Definition.SpawnPoint.Delay, [this, key] { OnDelayedSummon(key); });
        } else {
            SummonEntity();
        }
    }
}

// Looked up by key because erasing shifts the positions of the other entries. The entry goes
// before the summon, so PendingSummons counts only those still to come.
void SummonEntityComponent::OnDelayedSummon(int key) {
    auto it = std::find_if(_pending.begin(), _pending.end(), [key](const Pending& p) { return p.Key == key; });
    if (it == _pending.end()) return;
    _pending.erase(it);
    SummonEntity();
}

void SummonEntityComponent::SummonEntity() {
    IEntity* owner = Entity();
    auto* unit = _basicSkillDataWrapper.Unit;
    if (owner == nullptr || unit == nullptr || _casterTransform == nullptr || AliveUtil::IsDead(*owner)) return;
    NpcSummonConfig& config = Definition.SpawnPoint;
    // Drawn once and given to both the effect and the spawn, so they share one offset. The effect
    // plays first, even if Summon then returns null.
    const Platform::Vector3 offset = Wrappers::CVRandom::GlobalRandom().RandomVector3Flat(config.SpawnRadius);
    const Platform::Vector3 scale = _casterTransform->LocalScale();
    if (Platform::GameObject* gfx = Definition.SpawnGfx.Get(); gfx != nullptr && IUnitPresentation::Current != nullptr) {
        IUnitPresentation::Current->PlayGfxAtPosition(*gfx, _casterTransform->Position() + offset, scale);
    }
    Unit::Entity* summoned = NpcSkillUtil::Summon(config, *owner, *_casterTransform, offset, unit->GetLevel(), Definition.AttributesToScale);
    if (summoned == nullptr) return;
    if (auto* summonedUnit = EntityUtil::GetUnit(*summoned); summonedUnit != nullptr && SetsSummonedTeam()) summonedUnit->SetTeam(unit->GetTeam());
    // The effect takes the caster's scale in any case, the unit only with ScaleSize.
    if (Definition.ScaleSize && summoned->GetTransform() != nullptr) summoned->GetTransform()->SetLocalScale(scale);
    auto* summonedAttributes = EntityUtil::GetAttribute(*summoned);
    if (summonedAttributes != nullptr) ExpiringEntitiesManager::SetToExpire(Definition.Lifetime, *unit, *summonedAttributes);
}

// The base's bake is not called, so the cast effect is queued here. The template bakes its own
// needs if it is bakeable.
void SummonEntityComponent::Bake() {
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.Cast.Gfx.Get(), 1);
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.SpawnGfx.Get(), 1);
    if (Unit::Entity* toSpawn = Definition.SpawnPoint.ToSpawn.Get()) {
        if (auto* bakeable = dynamic_cast<Pool::Scene::IBakeable*>(toSpawn)) bakeable->Bake();
    }
}

}  // namespace Corvane::Gameplay::Unit::Npc
