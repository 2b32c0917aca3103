/*
 * Keeps a list of the caster's dead teammates and brings one of them back for each successful
 * cast. OnDeath fills the list from setup to release, CustomFindTarget and SubStartSkillCast stop
 * a cast that has nobody to revive, and Apply draws an entry and hands it to Revive. Time passes
 * between these steps and units can vanish or be revived by others, so each step checks the list
 * again instead of relying on the one before.
 */
#include "pvp/skills/ReviveSkillComponent.h"

#include <algorithm>

#include "core/pools/scene/ScenePool.h"
#include "core/util/CVRandom.h"
#include "level/presentation/hud/HealthBarController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/MultiplayerUnitController.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/UnitRank.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/world/WorldManager.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using HealthBars = Gameplay::UI::InGame::HealthBar::HealthBarController;

ReviveSkillComponent::~ReviveSkillComponent() { Unsubscribe(); }

void ReviveSkillComponent::Unsubscribe() {
    // The flag makes repeated calls harmless: release and the destructor both come here, and only
    // the first one unregisters the handler.
    if (!_subscribed) return;
    _subscribed = false;
    MultiplayerUnitController::OnUnitDeath().Unregister(_onDeath);
}

void ReviveSkillComponent::SubSetup() {
    _cachedDeadTeam.clear();
    // A second setup without a release empties the list but keeps the one registration, so a death
    // is not reported twice to this skill.
    if (_subscribed) return;
    _onDeath = Gameplay::Callbacks::Action<Components::IUnitComponent*>(this, &ReviveSkillComponent::OnDeath);
    MultiplayerUnitController::OnUnitDeath().Register(_onDeath);
    _subscribed = true;
}

void ReviveSkillComponent::SubRelease() {
    Unsubscribe();
    _cachedDeadTeam.clear();
    // Only a copy that baked gives its visual back, and the flag drops first so a second release
    // does not take another instance out of the pool.
    if (_baked) {
        _baked = false;
        Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(ReviveGfxEffect.Get(), 1);
    }
}

void ReviveSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(ReviveGfxEffect.Get(), 1);
    _baked = true;
}

void ReviveSkillComponent::OnDeath(Components::IUnitComponent* unit) {
    // Units of this rank are left out, so they can never be drawn for a revival.
    if (unit == nullptr || unit->GetUnitRank() == UnitRank::AlliedNpcMinionBasic) return;
    IEntity* owner = Entity();
    auto* own = owner != nullptr ? owner->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent) : nullptr;
    auto* entity = dynamic_cast<Gameplay::Unit::Entity*>(unit->Entity());
    if (own == nullptr || entity == nullptr || unit->GetTeam() != own->GetTeam()) return;
    // Entries are not checked for duplicates. A unit revived by another skill that dies again is
    // listed twice; once it is revived from one entry, drawing the other finds it alive and just
    // drops that entry.
    _cachedDeadTeam.emplace_back(entity);
}

bool ReviveSkillComponent::CustomFindTarget() {
    std::erase_if(_cachedDeadTeam, [](const auto& ref) { return ref.Get() == nullptr; });
    if (_cachedDeadTeam.empty() || _combatant == nullptr) return false;
    // The caster stands in as the target because the dead unit is not drawn until Apply; Revive
    // then points the combatant at the revived unit.
    CombatUtil::SetCurrentTarget(*_combatant, Entity());
    return true;
}

void ReviveSkillComponent::SubStartSkillCast() {
    if (_cachedDeadTeam.empty()) CancelCast();
}

void ReviveSkillComponent::Apply() {
    if (_cachedDeadTeam.empty()) {
        CancelCast();
        return;
    }
    const int last = static_cast<int>(_cachedDeadTeam.size()) - 1;
    const auto index = static_cast<std::size_t>(Gameplay::Wrappers::CVRandom::GlobalRandom().RangeI(last));
    Gameplay::Unit::Entity* entity = _cachedDeadTeam[index].Get();
    if (entity == nullptr || !AliveUtil::IsDead(*entity)) {
        // Gone, or brought back by another reviver meanwhile: only the entry goes.
        _cachedDeadTeam.erase(_cachedDeadTeam.begin() + static_cast<std::ptrdiff_t>(index));
        CancelCast();
        return;
    }
    // The entry goes before the revival, so the same death cannot be used twice. If the unit dies
    // again, OnDeath lists it anew.
    _cachedDeadTeam.erase(_cachedDeadTeam.begin() + static_cast<std::ptrdiff_t>(index));
    Revive(*entity);
}

void ReviveSkillComponent::Revive(Gameplay::Unit::Entity& entity) {
    auto* alive = entity.GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    auto* status = entity.GetEntityComponent<Components::StatusComponent>(EntityComponentIds::StatusComponent);
    auto* unit = entity.GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent);
    auto* world = entity.GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    // Nothing has been changed yet at this point, so a unit lacking one of these parts stays dead
    // as it was. A missing world component is tolerated and only skips the grid step below.
    if (alive == nullptr || status == nullptr || unit == nullptr) return;
    if (_combatant != nullptr) CombatUtil::SetCurrentTarget(*_combatant, &entity);
    // The percentage is taken from the default health, not from what was left: 25 with a default
    // of 800 gives 200. The cast to float keeps the fraction that integer division would cut off.
    alive->Health.CurrentValue = alive->Health.DefaultValue * static_cast<float>(HealthToBeRevived) / 100.0f;
    AttributeUtil::MarkVitalsChanged(*alive);
    // Health is restored before the dead status goes, so the unit is never marked living while
    // still at its old health.
    StatusUtil::RemoveStatus(*status, EntityStatus::Dead);
    // A unit that died before the battle's start, or was paused by its death, fights again at once.
    StatusUtil::RemoveStatus(*status, EntityStatus::Paused);
    Platform::Transform* at = entity.GetTransform();
    const Platform::Vector3 position = at->Position();
    // Puts the unit back at ground height and keeps its place on the field: (3, -1.5, 7) becomes
    // (3, 0, 7).
    at->SetPosition({position.x, 0.0f, position.z});
    if (MultiplayerUnitController* controller = MultiplayerUnitController::Instance()) controller->AddEntity(entity);
    // Its death took it off the battle's grid and register: the searches find it again.
    if (world != nullptr && World::WorldManager::IsSetup()) World::WorldManager::AddEntity(*world);
    UnitRegister::RegisterEntity(*unit);
    // Set before the health bar is registered, so the registration already sees the new value.
    alive->HealthBar.StartInvisible = false;
    HealthBars::RegisterEntityHealthBar(alive, unit->GetTeam());
    Platform::GameObject* gfx = ReviveGfxEffect.Get();
    if (gfx != nullptr && Npc::INpcPresentation::Current != nullptr) {
        Npc::INpcPresentation::Current->PlayPooledGfxAt(*gfx, *at, at->LocalScale(), attackSpeed);
    }
}

void ReviveSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    data.SkillName = Name;
    data.Cooldown = BasicDefinition.Basic.Cooldown;
    data.InitialCooldown = InitialCooldown;
    // The multiplier carries the whole percentage here, so 25 is stored as 25 and not as 0.25. The
    // base version is not called, and the assignment below replaces whatever the list held.
    data.Multiplier = static_cast<float>(HealthToBeRevived);
    data.ActiveSkillAditionalInformation = {
        ActiveSkillEffect(SkillExtraInformation::EFFECTPERCENTAGE, static_cast<float>(HealthToBeRevived), POCO::Multiplayer::MinionStat::ATTACK)};
}

}  // namespace Corvane::Multiplayer
