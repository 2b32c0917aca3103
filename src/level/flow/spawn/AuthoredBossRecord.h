#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Gameplay::Level {

// Another player's boss as a level authors it, in the shape the server sends a boss for hire: its
// id and name, its unit-type text ("0103020200"), its experience and its unlocked active skills.
// The layer that owns the boss records turns it into a build record (IBossBuildSource::AuthoredBoss).
struct AuthoredBossRecord {
    std::int32_t BossId = 0;
    std::string BossName;
    std::string UnitType;
    std::int32_t Experience = 0;
    std::vector<std::int32_t> UnlockedActiveSkills;
};

}  // namespace Corvane::Gameplay::Level
