#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "level/flow/conditions/ILevelCondition.h"

namespace Corvane::Level {
class Level;
}

namespace Corvane::Gameplay::Level {

// Reads the authored condition trees of a level. The texts come with the level data, so they are
// treated as outside input: "$type" names one class of a closed list (the authoring tool's full name
// or the bare class name), "$ref" may only name an object already read ("$id"), and only as a Father;
// Childs form a tree (no object is reached twice), nested at most MaxDepth conditions deep; a text
// is at most MaxTextBytes long; every member present must have its type. A root that breaks any rule
// is dropped, with the reason logged.
class LevelConditionReader {
public:
    static constexpr std::size_t MaxTextBytes = 256 * 1024;
    static constexpr int MaxDepth = 32;

    // The root template of one text, or none (error says why).
    static LevelConditionPtr Read(std::string_view text, std::string& error);
    // The level's root templates, read from its texts on first use and kept for the run.
    static const std::vector<LevelConditionPtr>& Templates(::Corvane::Level::Level& level);
    // Whether the closed list knows the class of a "$type" value.
    static bool IsKnownType(std::string_view typeName);
};

}  // namespace Corvane::Gameplay::Level
