#pragma once

#include <string_view>

namespace Platform {
class GameObject;
}

namespace Corvane::Game {

// The first object named `name` below `root`, depth first in child order (inactive ones count);
// nullptr if none. The screens built in code find their laid-out parts by it.
Platform::GameObject* FindInTree(Platform::GameObject* root, std::string_view name);

}  // namespace Corvane::Game
