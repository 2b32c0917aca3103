#pragma once

namespace Corvane::UI {

// Which tutorials the player has played, for the interface elements that stay locked until then.
// The tutorial manager installs itself in Current while its scene runs; with none, those elements
// keep their authored state.
class ITutorialProgress {
public:
    virtual ~ITutorialProgress() = default;
    // A single-player tutorial type (0 is none, never played).
    virtual bool HasBeenPlayed(int tutorialType) = 0;
    // A player-against-player tutorial.
    virtual bool HasBeenPlayedMultiplayer(int tutorial) = 0;
    // The lair features the tutorials unlock; unlocked unless the tutorial manager says otherwise.
    virtual bool InventoryUnlocked() { return true; }
    virtual bool GuildUnlocked() { return true; }
    // The features that gate the daily quests.
    virtual bool CraftingUnlocked() { return true; }
    virtual bool ShopUnlocked() { return true; }
    virtual bool RaidUnlocked() { return true; }
    virtual bool BossForHireUnlocked() { return true; }
    virtual bool GlobalWarUnlocked() { return true; }
    virtual bool DailyMissionsUnlocked() { return true; }
    virtual bool GuildRaidUnlocked() { return true; }
    // The daily login rewards.
    virtual bool DailyRewardsUnlocked() { return true; }
    // A tutorial script is playing: timed work the player did not ask for (the mode's batched
    // inventory edits) waits.
    virtual bool TutorialRunning() const { return false; }
    // The player-against-player tutorial that runs (0: none), whose teams a tutorial match fights.
    virtual int CurrentMultiplayerTutorial() const { return 0; }

    static inline ITutorialProgress* Current = nullptr;
};

}  // namespace Corvane::UI
