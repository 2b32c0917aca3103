/*
 * Passes skill animations to SkillUtil together with this model's own recorded list, so each one
 * can take over the timing of the model it will play on.
 */
#include "pvp/match/MultiplayerModelInfo.h"

#include "units/core/skills/SkillUtil.h"

namespace Corvane::Multiplayer {

void MultiplayerModelInfo::TakeSkillAnimations(std::vector<Gameplay::Unit::Skills::SkillAnimation>& animations) const {
    for (auto& animation : animations) TakeSkillAnimation(animation);
}

void MultiplayerModelInfo::TakeSkillAnimation(Gameplay::Unit::Skills::SkillAnimation& animation) const {
    Gameplay::Unit::Skills::SkillUtil::SetAnimationEvents(animation, SkillAnimations);
}

}  // namespace Corvane::Multiplayer
