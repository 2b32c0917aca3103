#pragma once

#include <functional>
#include <string>

namespace Corvane::Assets {

// The minion pictures that speak beside popups and in character presentations: one per race of the
// current boss and pose, named "<race>-<pose>" in the bundle "tutorials/interfaces".
class MinionTextures {
public:
    static constexpr const char* Bundle = "tutorials/interfaces";

    // The race name of the loaded player's current boss; empty without one.
    static std::string CurrentBossRace();
    // Hands the texture of the pose for the current boss on once its bundle is in; never when the
    // picture is missing (a warning names it).
    static void Load(const std::string& pose, std::function<void(const std::string& texture)> loaded);
};

}  // namespace Corvane::Assets
