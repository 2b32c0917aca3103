#pragma once

#include <vector>

#include "pvp/skills/MinionSkillBase.h"
#include "units/core/skills/BasicSkillDataWrapper.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Multiplayer {

// The event-driven minion skill: it searches its target, walks to a cast position, plays one of its
// cast animations, applies at the animation's apply events and ends with the animation. A concrete
// skill supplies its kind id and Apply, and changes the rest only through the hooks.
//
// Lifetime contract: Release ends a cast under way (its timeline, its follower, its target watch), so
// neither the animation timeline nor the follower manager reaches a released skill; the visuals the
// bake pooled go back at the release, once, from the copy that pooled them.
class DefaultSkillBase : public MinionSkillBase {
public:
    // How far beyond its range a close-range basic attack may stand and still swing, until the walk's
    // time-out.
    static constexpr float MeleeArrivalSlack = 3.0f;
    static constexpr float MeleeRangeLimit = 3.0f;

    DefaultSkillBase() = default;
    // A copy of the settings, none of the run-time state.
    DefaultSkillBase(const DefaultSkillBase& other) : MinionSkillBase(other) {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    virtual void SubStartAnimation() {}
    virtual void Apply() = 0;
    virtual bool CheckIfTargetIsEnemyOnTaunt();

    void StartSkillCast();
    void EndSkillCast() override;
    void OnReachTarget() override;
    Platform::Vector3 GetBestPosition() override;

    // Pools a visual when one is set, to be given back at the release.
    void PoolGfx(Platform::GameObject* gfx, int copies);

    Gameplay::Unit::Skills::BasicSkillDataWrapper _basicSkillDataWrapper;

private:
    // The template is authored with the skill's asset, which may go before the copy is released.
    struct PooledGfx {
        Platform::ObjectRef<Platform::GameObject> Gfx;
        int Copies;
    };
    std::vector<PooledGfx> _pooled;
    void OnAnimationEvent(int eventId);
    void OnAnimationFinished() { EndSkillCast(); }
    void OnTargetChange(Gameplay::Unit::Components::CombatantComponent*) { EndSkillCast(); }

    bool _animating = false;
};

}  // namespace Corvane::Multiplayer
