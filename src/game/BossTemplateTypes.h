#pragma once

namespace Corvane::Game {

// The component type of the boss template every built boss is a copy of (`boss/templates/Boss`): its
// constraint flags, how it turns toward and reaches its waypoints, and its carrier's settings (the
// carry and throw skills' catalogue ids and its carrying pose).
class BossTemplateTypes {
public:
    static constexpr const char* Folder = "boss/templates";
    static constexpr const char* Name = "Boss";

    static void Register();
};

}  // namespace Corvane::Game
