#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/pvp/ChestState.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/TimedChest.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/time/DateTime.h"
#include "pvp/config/ChampionshipChestsAsset.h"
#include "pvp/config/ChestRaritySequenceAsset.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/config/TimedChestConfigAsset.h"
#include "pvp/config/TimedChestData.h"

namespace POCO::Multiplayer {
struct ChestContent;
}

namespace Corvane::Localization {
class LabelGroup;
}

namespace Corvane::Multiplayer {

class QuickplayChestSlot;

// What the chest popup and the home's slots show of a chest when an answer changes it. The popup and
// the home register themselves while they are up and take themselves off before they go, so an
// answer that comes later changes the record alone.
class ITimedChestViews {
public:
    virtual ~ITimedChestViews() = default;
    // The chest of the slot is now in that state (COLLECTED: it has left its slot).
    virtual void ShowChestState(std::int32_t slotIndex, POCO::Multiplayer::ChestState state) = 0;
    // The chest popup's chest was collected or opened: the popup closes for the chest opening.
    virtual void CloseChestPopup() = 0;
    // The player, short of rubies to open a chest at once, agreed to buy some: the mode's shop opens
    // (on the section the shop was told to open on).
    virtual void OpenShop() = 0;
    // A video shortened the wait of the shown chest: the popup says by how much a frame later, from a
    // task of its own, so a popup that goes first says nothing.
    virtual void ShowReducedCooldownWarning() {}
};

// The timed chests' rules and actions the chest popup and the home's slots share. `now` is the server
// clock as the last answer corrected it. The chests are named by their slot index, taken at the tap:
// an answer acts on the chest its slot holds when it comes, never on whatever a popup shows then.
class ChestGUIUtil {
public:
    // The rubies to open a chest at once for the seconds it still has to wait: the configured cost
    // of a time window for each window, in single precision in that order, rounded up. A wait
    // that is over (or a window of no minutes) costs 0: a price below 0 would pay the opener.
    static int OpenChestCost(const MultiplayerConfiguration& config, std::int64_t secondsLeft);
    // The price of this chest now: the time left to its end once it opens, else its rarity's whole
    // opening time; 0 for no chest or a rarity the configuration lacks.
    static int GetOpenChestCost(const POCO::Multiplayer::TimedChest* chest, Platform::DateTime now,
                                const MultiplayerConfiguration& config, const TimedChestConfigAsset& chests);
    // The rarity of the next won chest: the sequence's entry at the count of chests won so far, taken
    // round; none for an empty sequence (or a count below 0).
    static std::optional<POCO::Multiplayer::Rarity> NextChestRarity(const ChestRaritySequenceAsset& sequence,
                                                                    std::int32_t timedChestCount);
    // The reward for reaching the league: the first entry is league 2's; none for a league the
    // rewards do not reach (below 2 or past the last entry), never a read past the list.
    static const POCO::Multiplayer::ChampionshipChest* GetLeagueCage(const ChampionshipChestsAsset& rewards, int league);
    // The first configured entry of the rarity; none when the configuration lacks it.
    static const TimedChestData* GetChestDataByRarity(const TimedChestConfigAsset& chests, POCO::Multiplayer::Rarity rarity);

    // The slot of the chest whose opening runs: one chest opens at a time. Matched by slot index, so a
    // reloaded record still matches it.
    static std::optional<std::int32_t> CurrentChestUnlocking;
    // True when no chest opens. A chest past its end, or gone from its slot, no longer blocks the
    // next: the one-at-a-time rule ends with the opening, not only when a countdown notices it.
    static bool CanBeUnlockChest();
    // A chest request is on its way: further taps are ignored until its answer, so a second tap
    // sends no second request.
    static bool RequestRunning() { return _requestRunning; }

    // The chest popup while it is up (none: the record alone changes).
    static ITimedChestViews* Views;
    // The mode's home while it shows its slots: it opens the shop for a player sent there.
    static inline ITimedChestViews* HomeViews = nullptr;

    static constexpr const char* CHEST_ASSETBUNDLE_PATH = "sprites/multiplayer/shop";
    static constexpr const char* CHEST_ICONS_ASSETBUNDLE_PATH = "atlas/multiplayer";
    static constexpr const char* CHEST_ICONS_ASSETBUNDLE_NAME = "MultiplayerAtlas";

    // The state of a chest on the server clock: LOCKED until it opens, UNLOCKED once past its end.
    static POCO::Multiplayer::ChestState StateOf(const POCO::Multiplayer::TimedChest& chest);
    // The price and the rarity's entry on the game's own configuration.
    static int GetOpenChestCost(const POCO::Multiplayer::TimedChest* chest);
    static const TimedChestData* GetChestDataByRarity(POCO::Multiplayer::Rarity rarity);
    static const MultiplayerConfiguration& Configuration();

    // A chest's whole-second countdown on the job manager's host, writing the time left (and, with
    // `cost`, the open-now price of the unlocking chest) at each second; `callback` once it is up.
    // What `task` held is stopped first. The labels are held weakly: one gone is skipped.
    static void StartCountdownChestWithCost(Platform::TaskHandle& task, int seconds, Localization::LabelGroup* countdown,
                                            Localization::LabelGroup* cost, std::function<void()> callback);
    static void StartCountdownChest(Platform::TaskHandle& task, int seconds, Localization::LabelGroup* countdown,
                                    std::function<void()> callback);
    static void StopCountdownTask(Platform::TaskHandle& task);

    // The home's slots, matched to chests by their own SlotIndex: every slot is released, then each
    // whose slot holds a chest shows it; a tap reports the slot index to `onClickAction`.
    static std::vector<Platform::ObjectRef<QuickplayChestSlot>> HomeChestSlotsReference;
    static void SetupHomeChestSlots(std::vector<Platform::ObjectRef<QuickplayChestSlot>> chestSlotsReferences,
                                    std::function<void(std::int32_t)> onClickAction);
    static void ReleaseHomeChestSlots();
    // The home slot that shows the slot index, if it is up.
    static QuickplayChestSlot* HomeSlot(std::int32_t slotIndex);

    // The player's chest of that slot; none when the slot or the mode's data is empty.
    static POCO::Multiplayer::TimedChest* GetTimeChestBySlotId(std::int32_t slotIndex);
    // Starts opening the chest of the slot; on the answer its end is the server clock plus its
    // rarity's opening time and it shows as UNLOCKING.
    static void StartUnlockChest(std::int32_t slotIndex);
    // Collects the chest of the slot for free (once UNLOCKED).
    static void CollectChest(std::int32_t slotIndex);
    // Opens the chest of the slot at once for its price at the tap, or, short of rubies, asks to
    // go to the shop's rubies.
    static void CollectChestWithHardCurrency(std::int32_t slotIndex);

    // The chest popup's contents line: the formations and minions a chest holds (singular or plural,
    // joined by the "and" text when both are there) in the "contains" text.
    static std::string ContentsText(int formationsToDrop, int minionsToDrop);
    // A new server day clears the day's videos before they are counted.
    static void ResetDailyVideos(POCO::Multiplayer::MultiplayerData& data, Platform::DateTime now);
    // What the skip button says: open, when one video would end the wait; else the time it saves.
    static std::string SkipTimeText(std::int64_t secondsLeft, const MultiplayerConfiguration& config);
    // The notice after a video: the minutes it saved, in whole minutes (an hour and a half is 90).
    static std::string ReducedCooldownWarning(const MultiplayerConfiguration& config);
    // After a rewarded video: the server brings the chest's end forward; on its answer the chest's
    // end moves as much earlier and the day's videos grow by one, and a chest whose wait is then
    // under a second is collected at once.
    static void ReduceWithVideo(std::int32_t slotIndex);

    // Forgets the run's chest state (a new player, a test).
    static void Reset();

private:
    static void Collected(std::int32_t slotIndex, const std::shared_ptr<POCO::Multiplayer::ChestContent>& content,
                          int price, bool withRubies);
    static bool _requestRunning;
};

}  // namespace Corvane::Multiplayer
