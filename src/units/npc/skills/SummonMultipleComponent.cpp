/*
 * Summons several units around a caster that stays in place, either scattered at random or evenly
 * on a ring. Setup and Bake prepare the shared settings, then each OnApply works out offsets and
 * hands them to InnerSummonUnit, which spawns, throws and sizes one unit. The scattered form may
 * put a timer before each spawn, tracked in _pending until it fires or is cancelled, and gives its
 * summons a limited life. The ring form spawns at once and sets no expiry.
 */
#include "units/npc/skills/SummonMultipleComponent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/pools/scene/ScenePool.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Transform.h"
#include "units/core/Entity.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/extras/ExpiringEntitiesManager.h"
#include "units/core/rules/EntityUtil.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

bool NpcInPlaceSummonSkill::Setup() {
    const bool ready = NpcInPlaceAttackSkill::Setup();
    if (auto* unit = _basicSkillDataWrapper.Unit) {
        SpawnEntityOption& options = Settings().SpawnPointBaseConfig.Options;
        // Integer division rounds down and the floor is 1: a level 3 caster gives 0, raised to 1,
        // and a level 10 caster gives 2.
        options.Level = std::max(1, unit->GetLevel() / 4);
        options.TeamToSet = unit->GetTeam();
        options.OverrideTeam = true;
    }
    return ready;
}

void NpcInPlaceSummonSkill::Bake() {
    NpcInPlaceAttackSkill::Bake();
    if (Unit::Entity* toSpawn = Settings().SpawnPointBaseConfig.ToSpawn.Get()) {
        // The spawn source itself is baked on the next line, so one fewer is requested here: 5
        // summons ask for 4. An amount of 0 would give -1, which the max turns into 0.
        Pool::Scene::ScenePool::AddEntityToBeBaked(toSpawn, std::max(Settings().SpawnAmount - 1, 0));
        if (auto* bakeable = dynamic_cast<Pool::Scene::IBakeable*>(toSpawn)) bakeable->Bake();
    }
}

Unit::Entity* NpcInPlaceSummonSkill::InnerSummonUnit(Platform::Vector3 offset) {
    IEntity* owner = Entity();
    // The death check matters for delayed summons, whose caster may have died while the timer ran.
    if (owner == nullptr || _casterTransform == nullptr || AliveUtil::IsDead(*owner)) return nullptr;
    SummonInPlaceDefinition& settings = Settings();
    Unit::Entity* summoned = NpcSkillUtil::Summon(settings.SpawnPointBaseConfig, *owner, *_casterTransform, offset,
                                                  settings.SpawnPointBaseConfig.Options.Level, settings.AttributesToScale);
    if (summoned == nullptr) return nullptr;
    // Throwing and sizing both hang on the movement component; a summon without one is still
    // returned, but neither thrown nor resized.
    if (auto* movement = summoned->GetEntityComponent<Components::MovementComponent>(EntityComponentIds::MovementComponent)) {
        const float distance = Wrappers::CVRandom::GlobalRandom().RangeF(2.0f, 6.0f);
        MovementUtil::StartKnockback(*movement, distance, _casterTransform->Position(), 6.0f);
        summoned->GetTransform()->SetLocalScale(settings.ScaleSize ? _casterTransform->LocalScale() : Platform::Vector3{2.0f, 2.0f, 2.0f});
    }
    return summoned;
}

void SummonMultipleComponent::OnApply() {
    for (int i = 0; i < Definition.SpawnAmount; ++i) {
        // The offset is fixed now, but it is combined with the caster's transform only when the
        // summon happens, so a delayed one uses the transform as it is then.
        const Platform::Vector3 offset = Wrappers::CVRandom::GlobalRandom().RandomVector3Flat(10.0f);
        if (Definition.SpawnPointBaseConfig.Delay > 0.0f) {
            // One timer and one point per summon.
            const int key = ++_nextKey;
            _pending.push_back({key, offset, {}});
            // The callback carries a key rather than an index or pointer, because erasing one
            // entry shifts those behind it and growth can move them all.
            _pending.back().Timer =
                Tasks::WaitForSecondsManager::WaitForSeconds(Definition.SpawnPointBaseConfig.Delay, [this, key] { OnDelayedSummon(key); });
        } else {
            Summon(offset);
        }
    }
}

void SummonMultipleComponent::OnDelayedSummon(int key) {
    auto it = std::find_if(_pending.begin(), _pending.end(), [key](const Pending& p) { return p.Key == key; });
    if (it == _pending.end()) return;
    // Copied out first, since erasing invalidates the iterator.
    const Platform::Vector3 offset = it->Offset;
    _pending.erase(it);
    Summon(offset);
}

void SummonMultipleComponent::Summon(Platform::Vector3 offset) {
    Unit::Entity* summoned = InnerSummonUnit(offset);
    auto* attributes = summoned != nullptr ? EntityUtil::GetAttribute(*summoned) : nullptr;
    // Expiry needs the summon's attributes and the caster's unit; a failed spawn arrives here as
    // null attributes and is skipped.
    if (attributes != nullptr && _basicSkillDataWrapper.Unit != nullptr) {
        ExpiringEntitiesManager::SetToExpire(Definition.SummonedLifeTime, *_basicSkillDataWrapper.Unit, *attributes);
    }
}

void SummonMultipleComponent::CancelPending() {
    for (const Pending& pending : _pending) Tasks::WaitForSecondsManager::CancelInstance(pending.Timer);
    _pending.clear();
}

void SummonMultipleComponent::CancelCast() {
    CancelPending();
    NpcInPlaceSummonSkill::CancelCast();
}

void SummonMultipleComponent::Release() {
    CancelPending();
    NpcInPlaceSummonSkill::Release();
}

// Spreads the circle evenly by index. With amount 4 and radius 5, index 0 gives (0, 0, 5), index 1
// is 90 degrees and gives about (5, 0, 0), and index 2 about (0, 0, -5). The guard keeps a zero
// amount from dividing by zero.
Platform::Vector3 SummonMultipleAroundComponent::RingOffset(int index, int amount, int radius) {
    if (amount <= 0) return {};
    const float degrees = 360.0f / static_cast<float>(amount) * static_cast<float>(index);
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    // World axes: angle 0 is +z whatever the caster faces.
    return {std::sin(a) * static_cast<float>(radius), 0.0f, std::cos(a) * static_cast<float>(radius)};
}

void SummonMultipleAroundComponent::OnApply() {
    for (int i = 0; i < Definition.SpawnAmount; ++i) InnerSummonUnit(RingOffset(i, Definition.SpawnAmount, Definition.SpawnRadius));
}

}  // namespace Corvane::Gameplay::Unit::Npc
