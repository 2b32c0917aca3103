#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace Corvane::Game {

// What a scene gets for a developer tool in a build without the tools: a component that does
// nothing, registered under the tool's type name with the tool's fields (their values ignored), so
// a scene that places a tool loads the same in every build.
class InertDeveloperTool : public Platform::Component {
public:
    // Registers the placeholder under every developer tool's name; a developer build registers the
    // working tools over them.
    static void Register();
};

}  // namespace Corvane::Game
