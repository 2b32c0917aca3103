#pragma once

#include <vector>

#include "core/collections/Callback.h"
#include "core/registry/ContextStates.h"
#include "core/registry/TableSlot.h"
#include "level/LevelStateSlot.h"
#include "level/flow/ILevelManager.h"
#include "level/flow/Level.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/LevelOutcome.h"
#include "level/flow/scene/LevelPowerUpType.h"

namespace Corvane::Level {

// The level chosen to play, the next one, and what the player chose to go with it (power-ups, lucky
// charms, special bonuses, the chat switch): chosen before a level and kept between levels for the map
// and a replay, so it is the program's, one record, not a level's.
struct LevelChoice {
    LocationAsset* NextLocation = nullptr;
    Level* NextLevel = nullptr;
    LocationAsset* CurrentLocation = nullptr;
    Level* CurrentLevel = nullptr;
    float SpecialBonuses = 0.0f;
    int LuckyCharmAmmountSelected = 0;
    bool EnabledChatBubbles = false;
    std::vector<LevelPowerUpType> CurrentLevelPowerUps{};
    // The ids of the same power-ups, in the same order, for the level's display of their icons.
    std::vector<int> CurrentLevelPowerUpIds{};
    // The played boss reached a new level since the flag was last cleared.
    bool BossExperienceLeveledUp = false;

    static LevelChoice& Held();
};

// The location and level being played (and the next ones), and the counters a running level collects
// while it runs. Levels and locations belong to the configuration holder and live for the run; the
// manager only points at them, and the level chosen to play (CurrentLevel, CurrentLocation, the next
// ones) is the player's choice, kept between levels for the map and a replay. Setup starts a level's
// counters; the level's end hands them to the result screens as a value (Outcome) and its release
// clears them, so nothing of one level's counters is read by the next.
class LevelManager {
public:
    static constexpr Util::TableSlot<&LevelChoice::NextLocation> NextLocation{};
    static constexpr Util::TableSlot<&LevelChoice::NextLevel> NextLevel{};
    static constexpr Util::TableSlot<&LevelChoice::CurrentLocation> CurrentLocation{};
    static constexpr Util::TableSlot<&LevelChoice::CurrentLevel> CurrentLevel{};
    // The running level's counters, in its context: zero at its start and gone with it.
    struct Counters final : Util::ContextStates::State {
        static constexpr LevelStateSlot Slot = LevelStateSlot::LevelCounters;
        int CollectedBoosters = 0;
        bool BossFailedInThisLevel = false;
        int CollectedXP = 0;
        int CollectedGold = 0;
        int CollectedRuby = 0;
        int Score = 0;
        int Vouchers = 0;
        bool HasLevelReward = false;
    };
    static Counters& S();
    static int& CollectedBoosters() { return S().CollectedBoosters; }
    // The boss lost the running level once already (set by the failure screen).
    static bool& BossFailedInThisLevel() { return S().BossFailedInThisLevel; }
    static int& CollectedXP() { return S().CollectedXP; }
    static int& CollectedGold() { return S().CollectedGold; }
    static int& CollectedRuby() { return S().CollectedRuby; }
    static constexpr Util::TableSlot<&LevelChoice::SpecialBonuses> SpecialBonuses{};
    static int& Score() { return S().Score; }
    static int& Vouchers() { return S().Vouchers; }
    static constexpr Util::TableSlot<&LevelChoice::LuckyCharmAmmountSelected> LuckyCharmAmmountSelected{};
    static constexpr Util::TableSlot<&LevelChoice::EnabledChatBubbles> EnabledChatBubbles{};
    static constexpr Util::TableSlot<&LevelChoice::CurrentLevelPowerUps> CurrentLevelPowerUps{};
    static constexpr Util::TableSlot<&LevelChoice::CurrentLevelPowerUpIds> CurrentLevelPowerUpIds{};
    static constexpr Util::TableSlot<&LevelChoice::BossExperienceLeveledUp> BossExperienceLeveledUp{};
    static inline Callback<> OnLevelChange{1};

    // Makes the level current, zeroes its counters (special bonuses stay), forgets the last reward and
    // selects the level's default lucky charms; then fires OnLevelChange. Installs the manager as the
    // framework's level manager for the running level (none running, as on a map's choice: not installed).
    static void Setup(Level* level);
    static void LevelChange() { OnLevelChange.Call(); }
    // The running level's outcome as it stands: the level played and its counters, with the units the
    // player killed.
    static LevelOutcome Outcome();
    // The level's release: its counters zeroed and the framework's view uninstalled. The chosen level,
    // the power-ups chosen for the next one and the special bonuses stay: they are chosen before it.
    static void Release();
    // Switches to the next location and level when one is set.
    static void OnLoadingSceneLoaded();
    static void SetPowerUps(const std::vector<LevelPowerUpType>& powerUps);
    static bool LevelHasLootPowerUp();
    // The reward answer of the finished level belongs to the records layer; the manager only knows
    // whether one was set.
    static bool& HasLevelReward() { return S().HasLevelReward; }

    // The rate itself when the current boss holds at least that many charms, else 0 (0 without a boss).
    static int DefaultLuckyCharmAmount(int luckyCharmRate);

    // The view of the manager that the core framework reads (ILevelManager::Current after a running level's Setup).
    static Gameplay::Level::ILevelManager& FrameworkView();
};

}  // namespace Corvane::Level
