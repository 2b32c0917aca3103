#pragma once

#include <memory>
#include <string_view>

namespace Corvane::Gameplay::Level {

class LevelCondition;

// The closed list of condition classes a condition tree may name: nothing outside it is ever made
// from authored data.
class LevelConditionTypes {
public:
    // A fresh object of the named class (the bare class name), or none for a name not on the list.
    static std::shared_ptr<LevelCondition> Create(std::string_view className);
};

}  // namespace Corvane::Gameplay::Level
