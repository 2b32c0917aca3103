#pragma once

#include <vector>

namespace Corvane::Gameplay::Unit::Skills {

class AIComponent;

// The units that carry a team role, in the order they were added.
class AIContext {
public:
    std::vector<AIComponent*> AllComponents;
};

}  // namespace Corvane::Gameplay::Unit::Skills
