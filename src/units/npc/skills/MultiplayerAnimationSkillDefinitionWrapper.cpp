#include "units/npc/skills/MultiplayerAnimationSkillDefinitionWrapper.h"

#include "core/util/CVRandom.h"

namespace Corvane::Gameplay::Unit::Npc {

const Skills::SkillAnimation& MultiplayerAnimationSkillDefinitionWrapper::NullAnimation() {
    static const Skills::SkillAnimation NULL_ANIM;
    return NULL_ANIM;
}

const Skills::SkillAnimation& MultiplayerAnimationSkillDefinitionWrapper::GetRandomAnimation() {
    if (Animations.empty()) return NullAnimation();
    _randomAnimationId = Wrappers::CVRandom::GlobalRandom().RangeI(0, static_cast<int>(Animations.size()) - 1);
    return Animations[static_cast<std::size_t>(_randomAnimationId)];
}

}  // namespace Corvane::Gameplay::Unit::Npc
