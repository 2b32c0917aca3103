#pragma once

#include <vector>

#include "core/collections/Action.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/Entity.h"

namespace Platform {
class GameObject;
}
namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
}

namespace Corvane::Multiplayer {

// Brings a dead unit of the caster's team back into the battle with a share of its health: one drawn
// from those that died since the skill was set up (summons and mirror images are never listed).
//
// Lifetime contract: the death handler is registered with the battle's unit controller from setup to
// release; the dead are held weakly, so one that went is dropped, never reached.
class ReviveSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 12100;

    int HealthToBeRevived = 100;
    Platform::ObjectRef<Platform::GameObject> ReviveGfxEffect;

    ReviveSkillComponent() = default;
    ReviveSkillComponent(const ReviveSkillComponent& other)
        : DefaultSkillBase(other), HealthToBeRevived(other.HealthToBeRevived), ReviveGfxEffect(other.ReviveGfxEffect) {}
    ~ReviveSkillComponent() override;

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

    // The dead of the caster's team it may still revive.
    std::size_t DeadCount() const { return _cachedDeadTeam.size(); }

protected:
    int TypeId() const override { return KindId; }
    void SubSetup() override;
    void SubRelease() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void SubStartSkillCast() override;
    bool CustomFindTarget() override;
    void Apply() override;

private:
    void OnDeath(Gameplay::Unit::Components::IUnitComponent* unit);
    void Unsubscribe();
    void Revive(Gameplay::Unit::Entity& entity);

    std::vector<Platform::ObjectRef<Gameplay::Unit::Entity>> _cachedDeadTeam;
    Gameplay::Callbacks::Action<Gameplay::Unit::Components::IUnitComponent*> _onDeath;
    bool _subscribed = false;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
