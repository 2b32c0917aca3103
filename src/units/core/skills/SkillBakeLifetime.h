#pragma once

#include <memory>

namespace Corvane::Gameplay::Unit::Skills {

// The token a skill's bake carries across frames: the bake keeps only a weak view and writes nothing
// once the skill it fills is gone. A copy (another boss's settings) gets a token of its own.
class SkillBakeLifetime {
public:
    SkillBakeLifetime() = default;
    SkillBakeLifetime(const SkillBakeLifetime&) {}
    SkillBakeLifetime& operator=(const SkillBakeLifetime&) { return *this; }

    std::weak_ptr<const int> Token() const { return _token; }

private:
    std::shared_ptr<const int> _token = std::make_shared<const int>(0);
};

}  // namespace Corvane::Gameplay::Unit::Skills
