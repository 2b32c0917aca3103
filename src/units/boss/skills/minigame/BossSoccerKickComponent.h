#pragma once

#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/minigame/BossSoccerKickDefinition.h"
#include "units/boss/skills/minigame/MinigameSkillComponentIds.h"
#include "units/core/queries/QueryResult.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The ball encounter's kick: the boss aims along a line and kicks. Every unit of another team in
// the circle of radius Range centred Range / 2 ahead of the boss is met: the ball is sent flying
// along the boss's facing (and never hurt), any other unit takes a hit of 1 that cannot kill and is
// knocked back away from the circle's centre. Units without a movement or unit part are left alone.
class BossSoccerKickComponent final : public BossSkillComponentOf<BossSoccerKickDefinition> {
public:
    BossSoccerKickComponent() : BossSkillComponentOf(MinigameSkillComponentIds::SoccerKickComponent) {}
    BossSoccerKickComponent(const BossSoccerKickComponent& other) : BossSkillComponentOf(other), _kicked(10) {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { FinishCast(); }
    void OnPreCasterComplete() override;

private:
    void ReallyCast();

    // The units of one kick; made once with room for 10.
    Queries::QueryResult<IEntity*> _kicked{10};
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
