#pragma once

#include <cstdint>

namespace Corvane::Tutorials {

// The single-player tutorials and the features they open; the values travel as integers through the
// interface's seam (UI::ITutorialProgress), so they are fixed.
enum class TutorialType : std::int32_t {
    None = 0,
    ClassSkill = 1,
    Inventory = 2,
    Recipes = 3,
    Shop = 4,
    BossCreation = 5,
    Mail = 6,
    RaceSkills = 7,
    Guild = 8,
    DailyRewards = 9,
    Achievements = 10,
    OptionalObjectives = 11,
    GlobalWar = 12,
    Craft = 13,
    BossForHire = 14,
    Boosters = 15,
    Raid = 16,
    Mentors = 17,
    DailyMissions = 18,
    Friends = 19,
    Leaderboards = 20,
    Events = 21,
    Upgrade = 22,
    PotionCraft = 23,
    GuildRaid = 24,
    Playthrough = 25,
    ItemSkins = 26,
    Multiplayer = 27,
    WorldMap = 28,
    PlayAgain = 29,
    // The ball level's skill tutorial, run inside its level.
    DynamicSkill = 30,
};

}  // namespace Corvane::Tutorials
