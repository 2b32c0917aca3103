#pragma once

#include <memory>

namespace Corvane::Gameplay::Unit::Skills {
class IBossSkillComponent;
}

namespace Corvane::Gameplay::Unit {

// A loaded boss skill asset: one configured skill, copied for every boss that carries it so that
// each boss owns its settings.
class IBossSkillAsset {
public:
    virtual ~IBossSkillAsset() = default;
    virtual std::unique_ptr<Skills::IBossSkillComponent> CreateSkill() const = 0;
};

}  // namespace Corvane::Gameplay::Unit
