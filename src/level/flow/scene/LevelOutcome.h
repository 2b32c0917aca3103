#pragma once

namespace Corvane::Level {

class Level;
class LocationAsset;

// What a finished level leaves for the screens that close it: the level and location played, and the
// counters it collected. Made when the level ends and handed to the result screens, which keep it as
// their own copy; the level's counters go with its release.
struct LevelOutcome {
    // Levels and locations belong to the configuration holder and live for the run.
    Level* PlayedLevel = nullptr;
    LocationAsset* PlayedLocation = nullptr;
    int CollectedBoosters = 0;
    int CollectedXP = 0;
    int CollectedGold = 0;
    int CollectedRuby = 0;
    float SpecialBonuses = 0.0f;
    int Score = 0;
    int Vouchers = 0;
    int EnemiesKilledByPlayer = 0;
    int LuckyCharmAmmountSelected = 0;

    bool operator==(const LevelOutcome&) const = default;
};

}  // namespace Corvane::Level
