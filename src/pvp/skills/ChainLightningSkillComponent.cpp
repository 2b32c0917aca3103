/*
 * Runs chain lightning in timed steps on the frame loop, after a first strike made within the
 * cast. Apply takes a chain from the spare list, strikes through Jump and, if the chain can go on,
 * moves it to the running list and registers for updates. OnUpdate steps the running chains and
 * hands finished ones back to the spares, leaving the loop when none remain. With 2 first strikes
 * and a total of 5, and enough enemies in reach, the cast strikes 2 units, the next step 2 more
 * and the one after it the last.
 */
#include "pvp/skills/ChainLightningSkillComponent.h"

#include <algorithm>
#include <utility>

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/Entity.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Gameplay::GameLoop::GameLoopManager;

namespace {
constexpr std::size_t UsualChains = 5;
constexpr std::size_t WarmChains = 2;
}  // namespace

ChainLightningSkillComponent::ChainLightningSkillComponent(const ChainLightningSkillComponent& other)
    : DefaultSkillBase(other),
      IUpdatable(),
      Lightning(other.Lightning),
      StartWidth(other.StartWidth),
      EndWidth(other.EndWidth),
      JumpInterval(other.JumpInterval),
      MaxInitialLightningCount(other.MaxInitialLightningCount),
      JumpRange(other.JumpRange),
      AlltimeMaxJumps(other.AlltimeMaxJumps) {}

ChainLightningSkillComponent::~ChainLightningSkillComponent() { Unregister(); }

void ChainLightningSkillComponent::Unregister() {
    if (_registered) GameLoopManager::UnregisterUpdate(this);
}

void ChainLightningSkillComponent::SubSetup() {
    _projectileHolder = Entity() != nullptr ? Npc::NpcSkillUtil::ProjectileHolder(*Entity()) : nullptr;
    _instances.clear();
    _instances.reserve(UsualChains);
    _spare.clear();
    _spare.reserve(UsualChains);
    for (std::size_t i = 0; i < WarmChains; ++i) {
        _spare.emplace_back();
        // At least 1, because a negative count cast to an unsigned size would ask for an enormous
        // reserve.
        _spare.back().CurrentEntities.reserve(static_cast<std::size_t>(std::max(AlltimeMaxJumps, 1)));
    }
}

void ChainLightningSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(Lightning.Get(), MaxInitialLightningCount);
    _baked = true;
}

void ChainLightningSkillComponent::SubRelease() {
    _projectileHolder = nullptr;
    _instances.clear();
    _spare.clear();
    Unregister();
    // Takes out the same count that SubBake put in, so MaxInitialLightningCount must not change
    // between the two.
    if (std::exchange(_baked, false)) Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(Lightning.Get(), MaxInitialLightningCount);
}

void ChainLightningSkillComponent::Apply() {
    IEntity* owner = Entity();
    if (owner == nullptr) return;
    _firstJump = true;
    // A chain made ready before, so that a cast makes none (one more only when more run at once).
    if (_spare.empty()) _spare.emplace_back();
    ChainLightningInstance& chain = _spare.back();
    chain.VisitedEntities.Clear();
    chain.CurrentEntities.clear();
    chain.NextJumpTime = Platform::Time::time() + JumpInterval;
    // The first strike may hit several units at once, while each later head passes a limit of 1.
    // If the chain ends here it was never moved, so it simply stays among the spares.
    Jump(chain, *owner, MaxInitialLightningCount);
    // A chain that struck its count, or nobody at all, has nothing left to jump from.
    if (Done(chain) || chain.CurrentEntities.empty()) return;
    _instances.push_back(std::move(chain));
    // Drops the emptied shell left by the move; from here on the chain reference must not be used.
    _spare.pop_back();
    if (!_registered) GameLoopManager::RegisterUpdate(this);
}

void ChainLightningSkillComponent::Jump(ChainLightningInstance& chain, IEntity& from, int limit) {
    IEntity* owner = Entity();
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (owner == nullptr || found == nullptr || _combatant == nullptr || _attribute == nullptr) return;
    Platform::Transform* sourceTransform = Npc::NpcSkillUtil::TransformToShootAt(from);
    if (sourceTransform == nullptr) return;
    // The result list is shared with the skill's other searches, so it is emptied before use and
    // again at the end, leaving no raw unit pointers behind.
    found->Data.Clear();
    CombatUtil::GetEnemiesInArea(*owner, sourceTransform->Position(), JumpRange, *found);
    int count = 0;
    for (int i = 0; i < found->Data.Count && count < limit; ++i) {
        IEntity* unit = found->Data[i];
        // Units already struck by this chain are passed over without using up the limit, so a head
        // can reach past them to a new one.
        if (chain.VisitedEntities.Contains(unit->Id())) continue;
        auto* alive = unit->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
        auto* world = unit->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
        auto* engineUnit = dynamic_cast<Gameplay::Unit::Entity*>(unit);
        if (alive == nullptr || world == nullptr || engineUnit == nullptr) continue;
        Platform::Transform* end = Npc::NpcSkillUtil::TorsoOf(*unit);
        if (end == nullptr) end = Npc::NpcSkillUtil::TransformToShootAt(*unit);
        if (_firstJump) {
            // Done after the search, so it changes where the bolts and the hits come from, not who
            // is found. The remaining units of this call keep the same source.
            if (_projectileHolder != nullptr) sourceTransform = _projectileHolder;
            _firstJump = false;
        }
        Platform::GameObject* bolt = Lightning.Get();
        // The bolt is only for show: with no prefab, end point or presentation service the unit is
        // still damaged and counted.
        if (bolt != nullptr && end != nullptr && Npc::INpcPresentation::Current != nullptr) {
            Npc::INpcPresentation::Current->PlayLineGfx(*bolt, *sourceTransform, *end, StartWidth, EndWidth, Platform::Vector3::one);
        }
        CombatUtil::DoDamage(*_combatant, *alive, MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, sourceTransform->Position()));
        chain.VisitedEntities.Add(unit->Id());
        chain.CurrentEntities.emplace_back(engineUnit);
        ++count;
    }
    found->Data.Clear();
}

void ChainLightningSkillComponent::Free(std::size_t index) {
    // Moving the chain keeps its list's storage for a later cast. The erase shifts the chains
    // behind it down by one, which is why OnUpdate walks from the back.
    _spare.push_back(std::move(_instances[index]));
    _instances.erase(_instances.begin() + static_cast<std::ptrdiff_t>(index));
}

void ChainLightningSkillComponent::OnUpdate() {
    const float now = Platform::Time::time();
    for (std::size_t k = _instances.size(); k-- > 0;) {
        ChainLightningInstance& chain = _instances[k];
        if (now < chain.NextJumpTime) continue;
        bool done = false;
        // The heads of this step only: a unit struck in it jumps at the next.
        for (std::size_t h = chain.CurrentEntities.size(); h-- > 0 && !done;) {
            Gameplay::Unit::Entity* head = chain.CurrentEntities[h].Get();
            // Removed before the jump, which appends the newly struck unit to this same list.
            // Going backwards, the loop never reaches what was appended, and a head that is gone
            // is dropped without a jump.
            chain.CurrentEntities.erase(chain.CurrentEntities.begin() + static_cast<std::ptrdiff_t>(h));
            if (head != nullptr) Jump(chain, *head, 1);
            done = Done(chain);
        }
        // A chain whose heads found nobody more is over too, or it would keep the skill on the frame
        // loop for the rest of the battle.
        if (done || chain.CurrentEntities.empty()) {
            // The chain reference is no longer valid after this, so the loop must move on without
            // setting a next jump time.
            Free(k);
            PlaySound(Sound::MultiplayerSoundType::ON_APPLY);
            continue;
        }
        // Set from the current time, so a long frame costs one step and no catching up: due at
        // 10.0 but run at 10.1 with an interval of 0.25, the next step is at 10.35.
        chain.NextJumpTime = now + JumpInterval;
    }
    if (_instances.empty()) Unregister();
}

}  // namespace Corvane::Multiplayer
