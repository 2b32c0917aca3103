#pragma once

namespace Corvane::Gameplay::Unit::Skills {

class ISkillComponent;

// A skill chooser's answer.
struct SkillChoosen {
    bool HasValue = false;
    ISkillComponent* Skill = nullptr;
};

}  // namespace Corvane::Gameplay::Unit::Skills
