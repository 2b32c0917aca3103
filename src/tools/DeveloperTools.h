#pragma once

namespace Corvane::Tools {

// What a developer build adds to the game: its scene component types, under the names the game's
// inert placeholders hold until then, so a scene that places one gets the working tool.
class DeveloperTools {
public:
    static void Install();
};

}  // namespace Corvane::Tools
