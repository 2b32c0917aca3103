#include "units/npc/skills/MultiplayerAnimationSkillDefinitionWrapper.h"

#include "core/util/CVRandom.h"

namespace Corvane::Gameplay::Unit::Npc {

namespace {
// Made as the program loads, not at its first use: a first use in a fight would register its
// destructor then, and the exit list grows by allocating.
const Skills::SkillAnimation NullSkillAnimation{};
}  // namespace

const Skills::SkillAnimation& MultiplayerAnimationSkillDefinitionWrapper::NullAnimation() { return NullSkillAnimation; }

const Skills::SkillAnimation& MultiplayerAnimationSkillDefinitionWrapper::GetRandomAnimation() {
    if (Animations.empty()) return NullAnimation();
    _randomAnimationId = Wrappers::CVRandom::GlobalRandom().RangeI(0, static_cast<int>(Animations.size()) - 1);
    return Animations[static_cast<std::size_t>(_randomAnimationId)];
}

}  // namespace Corvane::Gameplay::Unit::Npc
