#pragma once

#include <cstdint>
#include <vector>

#include "core/loop/IUpdatable.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/passives/EnemiesInAreaPassiveSkillHolder.h"
#include "units/core/queries/QueryResult.h"
#include "units/core/skills/IPassiveSkill.h"

namespace Corvane::Gameplay::Unit {
class Entity;
class IEntity;
}

namespace Corvane::Gameplay::Unit::Components {
class StatusComponent;
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit::Passives {

// Changes the attributes of the enemies near its unit while they stay near: every 20 frames it looks
// for the enemies within the radius, gives those that came in the parameters' scaled values and takes
// them back (computed anew for that enemy) from those that left. It keeps acting after its unit's
// death, until the unit is paused or the skill is released. Enemies are held as weak handles: one that
// is gone is forgotten without being touched.
class EnemiesInAreaPassiveSkill final : public Skills::IPassiveSkill, public GameLoop::IUpdatable {
public:
    static constexpr std::uint32_t FrameCheckInterval = 20;

    EnemiesInAreaPassiveSkill(IEntity& entity, EnemiesInAreaPassiveSkillHolder holder);
    ~EnemiesInAreaPassiveSkill() override;
    EnemiesInAreaPassiveSkill(const EnemiesInAreaPassiveSkill&) = delete;
    EnemiesInAreaPassiveSkill& operator=(const EnemiesInAreaPassiveSkill&) = delete;

    // Joins the frame loop; true only for the attribute-raising action (any other still acts).
    bool Setup() override;
    // Leaves the frame loop; the changes already made stay.
    void Release() override;
    void Register() override {}
    void Unregister() override {}

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    const EnemiesInAreaPassiveSkillHolder& Holder() const { return _holder; }
    // The enemies now inside the radius that have had the change.
    int AffectedCount() const { return static_cast<int>(_affectedEnemies.size()); }

private:
    struct AffectedEnemy {
        Platform::ObjectRef<Entity> Enemy;
        int EnemyId = 0;
        int GfxInstance = 0;
        // What was added to each parameter's attribute, taken back as it was when the enemy leaves.
        std::vector<float> Added;
    };

    // Adds each parameter's amount scaled for the enemy now, into `added`.
    void AddAttributes(IEntity& enemy, std::vector<float>& added) const;
    void TakeBackAttributes(IEntity& enemy, const std::vector<float>& added) const;
    bool InResult(int enemyId) const;
    bool IsAffected(int enemyId) const;

    IEntity* _entity = nullptr;
    Platform::ObjectRef<Entity> _weakEntity;
    bool _ownerIsEngineObject = false;
    EnemiesInAreaPassiveSkillHolder _holder;
    Components::StatusComponent* _statusComponent = nullptr;
    Components::WorldEntityComponent* _worldComponent = nullptr;
    Queries::QueryResult<IEntity*> _damageInAreaResult{5};
    std::vector<AffectedEnemy> _affectedEnemies;
    // The lists of amounts of enemies that left, reused by the next ones to come in.
    std::vector<std::vector<float>> _spareAdded;
    std::uint32_t _frameToCheckEnemies = 0;
    bool _registeredOnUpdate = false;
};

}  // namespace Corvane::Gameplay::Unit::Passives
