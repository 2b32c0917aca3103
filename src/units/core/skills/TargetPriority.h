#pragma once

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::Skills {

// A target calculator's answer: the unit and its score.
struct TargetPriority {
    IEntity* Target = nullptr;
    float Priority = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Skills
