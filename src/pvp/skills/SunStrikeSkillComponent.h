#pragma once

#include <vector>

#include "core/loop/WaitForSecondsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/combat/DamageInAreaWrapper.h"

namespace Corvane::Multiplayer {

// A strike called down on the target's place: the explosion shows at once, the damage falls on
// whoever stands in the circle when the delay is over, wherever the target has gone.
class SunStrikeSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 14070;

    Platform::ObjectRef<Platform::GameObject> ExplosionGfx;
    float DelayToApllyDamage = 0.5f;

    SunStrikeSkillComponent() = default;
    SunStrikeSkillComponent(const SunStrikeSkillComponent& other)
        : DefaultSkillBase(other), ExplosionGfx(other.ExplosionGfx), DelayToApllyDamage(other.DelayToApllyDamage) {}

    // The strikes called down and not yet landed.
    int PendingStrikes() const { return static_cast<int>(_strikes.size()); }

protected:
    int TypeId() const override { return KindId; }
    void SubRelease() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void Apply() override;

private:
    // Each strike keeps its own circle and hit, so a second strike called within the delay leaves the
    // first where it fell.
    struct Strike {
        int Id = 0;
        Gameplay::Unit::DamageInAreaWrapper Damage;
        Gameplay::Tasks::WaitForSecondsManager::WaitForSecondsInstance Timer;
    };
    void Land(int strikeId);

    std::vector<Strike> _strikes;
    int _nextStrikeId = 1;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
