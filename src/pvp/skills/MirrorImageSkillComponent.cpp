/*
 * Spawns weakened, tinted copies of the caster from a scene pool and watches them until they are
 * spent. SubBake resolves the caster and fills the pool, and Apply takes instances from it, scales
 * their attributes, gives them a skill and enters them into the battle. OnUpdate then ends clones
 * that are nearly out of health, or all of them once the caster is dead or gone. The list of weak
 * references links these steps: it grows over successive casts, and the updates stop when it is
 * empty.
 */
#include "pvp/skills/MirrorImageSkillComponent.h"

#include <algorithm>
#include <memory>

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "level/presentation/hud/HealthBarController.h"
#include "level/presentation/hud/HealthBarUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/match/MultiplayerUnitController.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/UnitRank.h"
#include "units/core/entities/UnitRegister.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Gameplay::GameLoop::GameLoopManager;
using Gameplay::Pool::Scene::ScenePool;
using HealthBars = Gameplay::UI::InGame::HealthBar::HealthBarController;

MirrorImageSkillComponent::~MirrorImageSkillComponent() { StopUpdating(); }

// The guard allows calls from the release, the destructor and an update that found no clones left,
// whether or not the skill is on the loop.
void MirrorImageSkillComponent::StopUpdating() {
    if (_registered) GameLoopManager::UnregisterUpdate(this);
}

void MirrorImageSkillComponent::SubBake(const MultiplayerModelInfo*) {
    _activeClones.clear();
    _killAllClones = false;
    auto* caster = dynamic_cast<MultiplayerUnit*>(Entity());
    _unitToClone = caster;
    // Without a battle unit the reference stays empty, so Apply returns early, and _baked stays
    // false, so the release takes nothing from the pool.
    if (caster == nullptr) {
        Platform::Debug::LogError("MirrorImageSkillComponent: '" + Name + "' is on no battle unit; it makes no clones");
        return;
    }
    // SubRelease removes the same PooledCopies count, so the two must change together.
    ScenePool::AddEntityToBeBaked(caster, PooledCopies);
    Gameplay::UI::InGame::HealthBar::HealthBarUtil::AddPooledWidgets(
        static_cast<Gameplay::UI::InGame::HealthBar::HealthBarType>(caster->BasicComponents.Alive.HealthBar.HealthBarType), NumberOfClones);
    _baked = true;
}

void MirrorImageSkillComponent::SubRelease() {
    StopUpdating();
    _activeClones.clear();
    _skillInstance = nullptr;
    // Clearing the flag keeps a second release from removing the copies twice. The caster
    // reference is reset only afterwards, because RemoveEntity needs it.
    if (_baked) {
        _baked = false;
        if (MultiplayerUnit* caster = _unitToClone.Get()) ScenePool::RemoveEntity(caster, PooledCopies);
    }
    _unitToClone.Reset();
}

Platform::Vector3 MirrorImageSkillComponent::GetPositionToSpawnClone(const Platform::Transform& caster, bool left) {
    const Platform::Vector3 side = left ? caster.Right() * -1.0f : caster.Right();
    // Normalizing the diagonal makes CloneDistance the full distance, not the distance straight
    // back. A caster at the origin with forward (0, 0, 1) and right (1, 0, 0) gets its left clone
    // near (-2.12, 0, -2.12), which is 3 units away.
    const Platform::Vector3 direction = (caster.Forward() * -1.0f + side).normalized() * CloneDistance;
    return caster.Position() + direction;
}

void MirrorImageSkillComponent::ChangeCloneRender(Platform::GameObject& clone) const {
    for (auto* renderer : clone.GetComponentsInChildren<Platform::MeshRenderer>(true)) {
        // A material of the tint shader in place of each one the renderer drew with, keeping its texture.
        std::vector<std::shared_ptr<Platform::Material>> tinted;
        // New materials are built instead of recolouring the shared ones, which other renderers
        // may use too. Each slot gets one in the same order, and an empty slot gets one without a
        // texture name, so the slot count stays the same.
        for (const auto& own : renderer->SharedMaterials()) {
            auto material = std::make_shared<Platform::Material>(ShaderVertexColorTintLerp, std::vector<std::string>{TintColor, TintLerp},
                                                                 own != nullptr ? own->MainTexture() : std::string());
            material->SetColor(TintColor, Platform::Color(0, 0, 1, 1));
            material->SetFloat(TintLerp, 0.5f);
            tinted.push_back(std::move(material));
        }
        renderer->SetSharedMaterials(std::move(tinted));
    }
}

// On failure the error is logged and the clone joins the battle without this skill.
void MirrorImageSkillComponent::SetupSkillOnClone(MultiplayerUnit& clone) {
    BattleContext* battle = BattleContext::Current();
    IMinionAssets* assets = battle != nullptr ? battle->GetServices().Minions : nullptr;
    auto skill = assets != nullptr && !Skill.empty() ? assets->GetSkill(Skill) : nullptr;
    if (skill == nullptr) {
        Platform::Debug::LogError("MirrorImageSkillComponent: no skill '" + Skill + "' for the clones of '" + Name + "'");
        return;
    }
    // Taken before the move below empties the pointer. It does not own the skill, and each further
    // clone overwrites it, so it refers to the skill made last.
    _skillInstance = skill.get();
    // The clone owns its skill: it bakes it on the model it carries and releases it when it goes.
    clone.AddActiveSkill(std::move(skill));
}

void MirrorImageSkillComponent::Apply() {
    MultiplayerUnit* caster = _unitToClone.Get();
    auto* pools = ScenePool::Pools<Gameplay::Unit::Entity>();
    if (caster == nullptr || pools == nullptr || _casterTransform == nullptr) return;
    // A caster casting is alive: a death before a revival no longer dooms the clones of this cast.
    _killAllClones = false;
    // The pool is looked up by the caster's unique id, so clones come from copies of this very
    // unit; without such a pool the cast makes none.
    Gameplay::Pool::CVPool<Gameplay::Unit::Entity>* pool = pools->Item(caster->UniqueId(), nullptr);
    if (pool == nullptr) return;
    const Teams team = caster->BasicComponents.Unit.Team;
    for (int i = 0; i < NumberOfClones; ++i) {
        Gameplay::Unit::Entity* instance = pool->UseInstance();
        auto* clone = dynamic_cast<MultiplayerUnit*>(instance);
        if (clone == nullptr) {
            if (instance != nullptr) pool->FreeInstance(instance);
            return;
        }
        clone->SetupAsCopy(team);
        clone->BasicComponents.Unit.Rank = UnitRank::AlliedNpcMinionBasic;
        ChangeCloneRender(*clone->GetGameObject());
        SetupSkillOnClone(*clone);
        auto& health = clone->BasicComponents.Alive.Health;
        // The scaling works in place, so applying it twice to the same values would compound. A
        // default of 1000 with HealthFromSummoner 50 becomes 500, and the clone starts full.
        health.DefaultValue *= HealthFromSummoner / 100.0f;
        health.CurrentValue = health.DefaultValue;
        auto& regen = clone->BasicComponents.Alive.LifeRegen;
        // Must follow the health scaling, since the drain is a share of the clone's own health.
        // With 500 health and 2 percent it is 500 * 2 / -100 = -10; the negative sign turns
        // regeneration into loss.
        regen.DefaultValue = regen.CurrentValue = health.DefaultValue * PercentHealthToSelfDamage / -100.0f;
        auto& attack = clone->BasicComponents.Combatant.AttackPower;
        // The same in-place share for attack: 200 with AttackFromSummoner 25 becomes 50.
        attack.DefaultValue *= AttackFromSummoner / 100.0f;
        attack.CurrentValue = attack.DefaultValue;
        // The values above were written straight into the fields, so the attributes are marked
        // once, after the last of them.
        AttributeUtil::MarkCombatChanged(clone->BasicComponents.Attributes);
        Platform::Transform* at = clone->GetTransform();
        at->SetRotation(_casterTransform->Rotation());
        // Index 0 stands to the left and any later index to the right. Placing happens before
        // SetActive, so the clone does not show up where its pooled instance last stood.
        at->SetPosition(GetPositionToSpawnClone(*_casterTransform, i == 0));
        clone->GetGameObject()->SetActive(true);
        if (MultiplayerUnitController* controller = MultiplayerUnitController::Instance()) controller->AddEntity(*clone);
        clone->BasicComponents.Alive.HealthBar.StartInvisible = false;
        HealthBars::RegisterEntityHealthBar(&clone->BasicComponents.Alive, team);
        UnitRegister::RegisterEntity(clone->BasicComponents.Unit);
        // Comes after placement and registration, so a paused clone does not start acting half set
        // up.
        StatusUtil::RemoveStatus(clone->BasicComponents.Status, EntityStatus::Paused);
        _activeClones.emplace_back(clone);
    }
    // Clones of an earlier cast may have kept the skill on the loop, and the flag prevents a
    // second registration.
    if (!_registered && !_activeClones.empty()) GameLoopManager::RegisterUpdate(this);
}

void MirrorImageSkillComponent::OnUpdate() {
    MultiplayerUnit* caster = _unitToClone.Get();
    // The flag stays set once raised, until the next Apply or bake clears it, so a caster revived
    // without casting does not save its clones.
    if (caster == nullptr || AliveUtil::IsDead(caster->BasicComponents.Status)) _killAllClones = true;
    // Every clone due this frame goes this frame; one that went already is only forgotten.
    std::erase_if(_activeClones, [this](const Platform::ObjectRef<MultiplayerUnit>& ref) {
        MultiplayerUnit* clone = ref.Get();
        if (clone == nullptr) return true;
        auto& alive = clone->BasicComponents.Alive;
        // The limit is 1, not 0: a clone at 1.5 stays, while one at 1 or 0.8 is finished off.
        // Returning true drops the reference, so each clone is ended here once.
        if (alive.Health.CurrentValue > 1.0f && !_killAllClones) return false;
        AttributeUtil::SetAttributeCurrentValue(clone->BasicComponents.Attributes, Units::AttributeType::Health, 0.0f);
        return true;
    });
    // Checked after the removal, so the skill leaves the loop in the same frame as its last clone.
    if (_activeClones.empty()) StopUpdating();
}

std::vector<MultiplayerUnit*> MirrorImageSkillComponent::ActiveClones() const {
    std::vector<MultiplayerUnit*> clones;
    for (const auto& ref : _activeClones) {
        // A reference can go empty between updates, so it is tested here as well. The returned
        // pointers are raw and should not be kept across frames.
        if (ref.Get() != nullptr) clones.push_back(ref.Get());
    }
    return clones;
}

void MirrorImageSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    data.SkillName = Name;
    data.Cooldown = BasicDefinition.Basic.Cooldown;
    data.InitialCooldown = InitialCooldown;
    data.Multiplier = BasicDefinition.Attack.Damage;
    // A clone at full health lives this long from its own health loss alone.
    const float lifetime = PercentHealthToSelfDamage > 0.0f ? 100.0f / PercentHealthToSelfDamage : 0.0f;
    // Assigned, not appended, so earlier entries are replaced. The attack share is passed as a
    // fraction: 25 becomes 0.25.
    data.ActiveSkillAditionalInformation = {
        ActiveSkillEffect(SkillExtraInformation::DMGPERCENTAGE, AttackFromSummoner / 100.0f, POCO::Multiplayer::MinionStat::ATTACK),
        ActiveSkillEffect(SkillExtraInformation::DURATION, lifetime, POCO::Multiplayer::MinionStat::ATTACK)};
}

}  // namespace Corvane::Multiplayer
