/*
 * Takes one pooled unit per Apply, places it near the caster, gives it a share of the caster's
 * attack and health and sets it active. _currentSummoned counts the units of the running cast:
 * Apply raises it and cancels the cast at the limit, and the end of the cast sets it back to 0.
 * SubBake registers the template with the scene pools, where Apply later looks up the pool by the
 * template's id.
 */
#include "pvp/skills/SummoningSkillComponent.h"

#include <typeinfo>

#include "core/pools/scene/ScenePool.h"
#include "level/presentation/hud/HealthBarUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/math/Random.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/SummonUnit.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentCast.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRank.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Gameplay::Pool::Scene::ScenePool;

void SummoningSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Multiplayer::SummonUnit* summon = SummonUnit.Get();
    // With no template _baked stays false, so SubRelease takes nothing away.
    if (summon == nullptr) return;
    ScenePool::AddEntityToBeBaked(summon, 1);
    Gameplay::UI::InGame::HealthBar::HealthBarUtil::AddPooledWidgets(
        static_cast<Gameplay::UI::InGame::HealthBar::HealthBarType>(summon->BasicComponents.Alive.HealthBar.HealthBarType), SummonQuantity);
    _baked = true;
}

void SummoningSkillComponent::SubRelease() {
    if (!_baked) return;
    _baked = false;
    if (Multiplayer::SummonUnit* summon = SummonUnit.Get()) ScenePool::RemoveEntity(summon, 1);
}

Platform::Vector3 SummoningSkillComponent::SpawnOffset() {
    BattleContext* battle = BattleContext::Current();
    Platform::Random& random = battle != nullptr ? battle->BattleRandom() : Platform::Random::Engine();
    // Uniform inside the sphere: a point of the enclosing cube is kept once it falls inside.
    for (;;) {
        const auto draw = [&random] { return static_cast<float>(random.NextDouble() * 2.0 - 1.0); };
        const Platform::Vector3 point{draw(), draw(), draw()};
        // The draw (0.9, 0.9, 0) has a squared length of 1.62 and is drawn again; (0.5, 0.8, -0.3)
        // has 0.98 and becomes (1, 0, -0.6) at a radius of 2. The height counts in the test but is
        // dropped from the result.
        if (point.sqrMagnitude() <= 1.0f) return {point.x * SpawnSphereRadius, 0.0f, point.z * SpawnSphereRadius};
    }
}

void SummoningSkillComponent::Apply() {
    // With SummonQuantity 3, three successful calls summon and a fourth cancels the cast.
    if (_currentSummoned >= SummonQuantity) {
        CancelCast();
        return;
    }
    Multiplayer::SummonUnit* summonTemplate = SummonUnit.Get();
    IEntity* owner = Entity();
    auto* pools = ScenePool::Pools<Gameplay::Unit::Entity>();
    // These checks come before UseInstance, so an early return here takes no unit out of its pool.
    if (summonTemplate == nullptr || owner == nullptr || pools == nullptr || _casterTransform == nullptr || _attribute == nullptr) return;
    Gameplay::Pool::CVPool<Gameplay::Unit::Entity>* pool = pools->Item(summonTemplate->UniqueId(), nullptr);
    Gameplay::Unit::Entity* instance = pool != nullptr ? pool->UseInstance() : nullptr;
    // The summon is a final type: told by its exact type, without the cast's walk through the unit kinds.
    auto* summon = instance != nullptr && typeid(*instance) == typeid(Multiplayer::SummonUnit) ? static_cast<Multiplayer::SummonUnit*>(instance) : nullptr;
    if (summon == nullptr) {
        // Something else under the template's id: back to its pool rather than lost from it.
        if (instance != nullptr) {
            pool->FreeInstance(instance);
            Platform::Debug::LogError("SummoningSkillComponent: the pool of '" + Name + "' holds no summon");
        }
        return;
    }
    summon->BasicComponents.Unit.Rank = UnitRank::AlliedNpcMinionBasic;
    Platform::Transform* at = summon->GetTransform();
    at->SetPosition(_casterTransform->Position() + SpawnOffset());
    at->SetRotation(_casterTransform->Rotation());
    // The share is a percentage of DefaultValue: 200 attack at 50 gives 100. A missing attribute
    // gives 0.
    const float attack = _attribute->AttackPower != nullptr ? _attribute->AttackPower->DefaultValue * AttackFromSummoner / 100.0f : 0.0f;
    const float health = _attribute->Health != nullptr ? _attribute->Health->DefaultValue * HealthFromSummoner / 100.0f : 0.0f;
    auto* unit = EntityComponentCast::Get<Components::IUnitComponent>(*owner, EntityComponentIds::UnitComponent);
    const Teams team = unit != nullptr ? unit->GetTeam() : Teams::PlayerTeam;
    summon->Setup(nullptr, team, attack, health, PercentHealthToSelfDamage);
    summon->Bake();
    // Goes last, so the unit is placed and has its team and stats before it becomes active.
    summon->GetGameObject()->SetActive(true);
    // The failed paths above return before this and do not use up the count.
    ++_currentSummoned;
}

void SummoningSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    data.SkillName = Name;
    data.Cooldown = BasicDefinition.Basic.Cooldown;
    data.InitialCooldown = InitialCooldown;
    data.Multiplier = BasicDefinition.Attack.Damage;
    // A summon at full health lives this long from its own health loss alone.
    const float lifetime = PercentHealthToSelfDamage > 0.0f ? 100.0f / PercentHealthToSelfDamage : 0.0f;
    // This list replaces what the data held, and the base version is not called. The default loss
    // of 2 reports a duration of 100 / 2 = 50; a loss of 0 reports 0.
    data.ActiveSkillAditionalInformation = {
        ActiveSkillEffect(SkillExtraInformation::DMGPERCENTAGE, AttackFromSummoner / 100.0f, POCO::Multiplayer::MinionStat::ATTACK),
        ActiveSkillEffect(SkillExtraInformation::DURATION, lifetime, POCO::Multiplayer::MinionStat::ATTACK)};
}

}  // namespace Corvane::Multiplayer
