/*
 * Collects one finished daily quest and then today's login reward by touches on the lair's
 * screens, and checks what came of each. A stage's Done is asked again and again: it taps, reads
 * the panels and the loaded player for the outcome, and words what is still missing into its
 * waiting text. What a stage must remember between calls sits in shared pointers, which its Begin
 * resets and its Done reads. The quest's pay is compared with the server's record before the login
 * reward can change the purse again.
 */
#include "DailyRoad.h"

#include <memory>
#include <string>

#include "RoadScripts.h"
#include "meta/quests/DailyQuestItem.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/quests/DailyQuestPanel.h"
#include "meta/rewards/DailyRewardSlot.h"
#include "meta/rewards/DailyRewardsPanel.h"
#include "net/records/player/PlayerModel.h"
#include "screens/map/rewards/RewardConfirmationPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "social/notifications/NotificationIcon.h"
#include "social/notifications/NotificationManager.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

using Corvane::DailyQuests::DailyQuestItem;
using Corvane::DailyQuests::DailyQuestPanel;
using Corvane::LoginRewards::DailyRewardSlot;
using Corvane::LoginRewards::DailyRewardsPanel;
using Corvane::LoginRewards::DailyRewardStats;
using Corvane::UI::CVUIPanelType;

namespace {

using Corvane::Notifications::NotificationManager;

// A badge as a player sees it: its sprite drawn at a scale above nothing.
const char* BadgeLook(const Platform::GameObject* badge) {
    // Any missing link, from the badge through its NotificationIcon to the sprite, ends as
    // "absent", so a caller can pass on the result of a failed Find. "dark" is kept for a sprite
    // that exists but is disabled or whose icon is scaled to zero.
    const auto* icon = badge != nullptr ? badge->GetComponent<Corvane::Notifications::NotificationIcon>() : nullptr;
    const auto* sprite = icon != nullptr ? icon->NotificationSprite.Get() : nullptr;
    if (sprite == nullptr) return "absent";
    return sprite->Enabled() && icon->GetTransform()->LocalScale() != Platform::Vector3::zero ? "lit" : "dark";
}

// The pointer is borrowed from the handler, so the callers fetch it anew on each call instead of
// keeping it. Null stands both for no handler and for no loaded player.
Corvane::Players::Player* LoadedPlayer() {
    auto* handler = Corvane::Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}

// The first row on the page whose quest is finished and waits for its collection, once the page has
// stopped animating.
DailyQuestItem* CollectableRow() {
    const DailyQuestPanel* panel = DailyQuestPanel::Instance();
    // An animating page answers like a page without a finished quest, so the caller asks again on
    // a later frame instead of tapping a row that may still move.
    if (panel == nullptr || panel->Animating()) return nullptr;
    for (const auto& ref : panel->Items()) {
        DailyQuestItem* row = ref.Get();
        // Empty references and hidden rows are passed over: with row 0 hidden, row 1 without an
        // active button and row 2 ready, row 2 is returned.
        if (row != nullptr && row->GetGameObject()->ActiveInHierarchy() && row->CollectButton.Get() != nullptr &&
            row->CollectButton->ActiveInHierarchy()) {
            return row;
        }
    }
    return nullptr;
}

// Today's day slot: the one after the days collected.
DailyRewardSlot* TodaysSlot() {
    const DailyRewardsPanel* panel = DailyRewardsPanel::Instance();
    const Corvane::Players::Player* player = LoadedPlayer();
    if (panel == nullptr || player == nullptr) return nullptr;
    // The count of collected days doubles as the zero-based index of the next one: with 3 days
    // collected, index 3 is the slot of day 4. When all days are collected the index equals the
    // slot count and the bounds test below gives null.
    const auto index = static_cast<std::size_t>(player->LastCollectedLoginRewardIndex);
    return index < panel->RewardSlots().size() ? panel->RewardSlots()[index].Get() : nullptr;
}

// What the page shows, for a failure line: each row's quest and progress, and whether it can be collected.
std::string QuestsShown() {
    const DailyQuestPanel* panel = DailyQuestPanel::Instance();
    if (panel == nullptr) return "no daily missions page";
    std::string shown = std::to_string(panel->Items().size()) + " rows";
    for (const auto& ref : panel->Items()) {
        const DailyQuestItem* row = ref.Get();
        // A row without a quest is left out of the list but still counted in the total, so "3
        // rows" may be followed by two quests.
        if (row == nullptr || row->DailyQuest() == nullptr) continue;
        // The progress is a fraction told in whole percent: 0.5 becomes "50%".
        shown += ", quest " + std::to_string(row->DailyQuest()->Id) + " at " + std::to_string(Platform::Mathf::RoundToInt(row->QuestProgression() * 100.0f)) +
                 "%" + (row->GetGameObject()->ActiveInHierarchy() ? "" : " hidden") +
                 (row->CollectButton.Get() != nullptr && row->CollectButton->ActiveInHierarchy() ? " collectable" : "");
    }
    return shown;
}

// A missing target and a tap that lands on something else both count as not tapped, so a stage can
// try again on its next call.
bool Tapped(Platform::GameObject* target) { return target != nullptr && Platform::UI::TouchDriver::Tap(target).Reached; }

// The stage has two phases, told apart by state->row: until a tap has reached a collect button it
// looks for a row, and afterwards it waits for that row's quest. The row and the quest's id are
// kept from the tap on, because the collected row hides and CollectableRow would then pass over it
// or find another.
RoadStage CollectQuest(Road& road) {
    RoadStage stage;
    stage.Name = "collect a finished daily quest";
    stage.FrameBudget = 900;
    struct State {
        Platform::ObjectRef<DailyQuestItem> row;
        int questId = 0;
    };
    auto state = std::make_shared<State>();
    stage.Begin = [state] {
        *state = State{};
        return std::string();
    };
    stage.Done = [state, logging = &road](std::string& waiting) {
        // The page's content goes into the waiting text before the search, so a stage that runs
        // out of its budget can say which quests stood there and how far they were.
        if (!state->row) {
            waiting = "a finished quest's collect button on the daily missions (" + QuestsShown() + ")";
            DailyQuestItem* row = CollectableRow();
            if (row == nullptr || !Tapped(row->CollectButton.Get())) return false;
            state->row = Platform::ObjectRef<DailyQuestItem>(row);
            state->questId = row->DailyQuest() != nullptr ? row->DailyQuest()->Id : 0;
            // The pay and the badges are logged on the call that tapped, while the row is still at
            // hand; the closing line tells what became of the quest's badge.
            logging->Log().Line("quests", "collects quest " + std::to_string(state->questId) + " (" +
                                              row->DailyQuest()->Title + "), paying " + std::to_string(row->Rewards().SoftCurrency) +
                                              " gold and " + std::to_string(row->Rewards().HardCurrency) + " rubies; its badge is " +
                                              BadgeLook(row->NotificationIcon.Get()) + ", the free chest's is " +
                                              BadgeLook(Platform::GameObject::Find("FreeChestBadge")));
        }
        waiting = "\"collect_daily_quest\" to be answered and the row to fade out";
        auto* manager = Corvane::DailyQuests::DailyQuestManager::Instance();
        const DailyQuestItem* row = state->row.Get();
        if (manager == nullptr || !manager->IsDailyQuestCollected(state->questId)) return false;
        // ActiveSelf is asked rather than ActiveInHierarchy, so a page that is hidden as a whole
        // does not pass for a row that has hidden itself.
        if (row != nullptr && row->GetGameObject()->ActiveSelf()) return false;
        // A badge that is still stored does not hold the stage back; it is told in the line and
        // nothing more.
        const bool kept = NotificationManager::Instance()->HasDailyQuestNotification(state->questId);
        logging->Log().Line("quests", "quest " + std::to_string(state->questId) + " is collected and its row hidden; its badge " +
                                          (kept ? "is still stored" : "fell") + ", the Quests button's badge is " +
                                          BadgeLook(Platform::GameObject::Find("QuestsBadge")));
        return true;
    };
    return stage;
}

// This stage needs no memory: each call compares the panel's selected slot with today's and taps
// again while they differ, so a tap that missed is repeated. The call that taps returns false, and
// the selection is confirmed on a later one.
RoadStage SelectToday() {
    RoadStage stage;
    stage.Name = "select today's login reward";
    stage.FrameBudget = 300;
    stage.Done = [](std::string& waiting) {
        waiting = "today's day slot to be available and selected";
        DailyRewardSlot* today = TodaysSlot();
        const DailyRewardsPanel* panel = DailyRewardsPanel::Instance();
        // Any status but Available, an already collected day included, keeps the stage waiting
        // until its budget is spent.
        if (today == nullptr || panel == nullptr || today->CollectStatus != DailyRewardStats::Available) return false;
        if (panel->SelectedSlot() == today) return true;
        Tapped(today->GetGameObject());
        return false;
    };
    return stage;
}

// The stage goes through a fixed order: tap the collect button, answer a choice popup if one is
// open, see the player's count reach the day, see the transition lock held and then free, and find
// the slot marked as collected. The shared flags remember the tap and the lock between calls.
RoadStage CollectToday(Road& road) {
    RoadStage stage;
    stage.Name = "collect today's login reward";
    stage.FrameBudget = 900;
    // The choice popup's title: its key has no text in the shipped table, which shows its default.
    stage.ExpectedPopups = {"...", "Choose your reward"};
    // The day is one-based and is also the value LastCollectedLoginRewardIndex has to reach: after
    // 3 collected days it is 4, and its slot sits at index 3.
    auto day = std::make_shared<int>(0);
    auto tapped = std::make_shared<bool>(false);
    auto effects = std::make_shared<bool>(false);
    stage.Begin = [day, tapped, effects] {
        *effects = false;
        // The day is fixed before the tap, because the player's count rises with the collection;
        // read afterwards, it would name the day after.
        const auto* player = LoadedPlayer();
        *day = player != nullptr ? player->LastCollectedLoginRewardIndex + 1 : 0;
        *tapped = false;
        return std::string();
    };
    stage.Done = [day, tapped, effects, logging = &road](std::string& waiting) {
        if (!*tapped) {
            waiting = "the collect button of the selected day";
            *tapped = Tapped(Platform::GameObject::Find("CollectDayButton"));
            if (*tapped) {
                const DailyRewardsPanel* panel = DailyRewardsPanel::Instance();
                // Day 4 gives index 3. Day 0, left by a start without a loaded player, wraps to
                // the largest size, fails the bounds test and makes the badge read "absent".
                const auto index = static_cast<std::size_t>(*day - 1);
                const DailyRewardSlot* slot = panel != nullptr && index < panel->RewardSlots().size() ? panel->RewardSlots()[index].Get() : nullptr;
                logging->Log().Line("rewards", "collects login day " + std::to_string(*day) + "; its badge is " +
                                                   BadgeLook(slot != nullptr ? slot->Notification.Get() : nullptr));
            }
            return false;
        }
        // A day of several chests asks which one: the first choice is taken and confirmed.
        if (auto* handler = Corvane::UI::PopupHandler::Instance(); handler != nullptr && handler->CurrentPopup() != nullptr) {
            auto* popup = handler->CurrentPopup();
            auto* confirm = popup->ConfirmButtonBehaviour.Get();
            waiting = "the choice popup to be answered";
            // A popup that still animates is left alone, and one without a confirm button cannot
            // tell whether a choice was made, so both wait.
            if (popup->IsAnimating() || confirm == nullptr) return false;
            if (confirm->IsActive()) return false;  // the autopilot confirms the choice made
            Platform::GameObject* choice = Platform::GameObject::Find("Choice0");
            const auto touch = choice != nullptr ? Platform::UI::TouchDriver::Tap(choice) : Platform::UI::TouchResult{};
            // The object that took the touch is named in the waiting text, which tells a covered
            // choice from one that is not on the screen.
            const Platform::GameObject* hit = touch.Hit.Get();
            waiting += choice == nullptr ? " (no first choice on screen)"
                       : touch.Reached ? " (the first choice was tapped)"
                                       : " (a tap on the first choice lands on '" + (hit != nullptr ? hit->Name() : std::string("nothing")) + "')";
            // The counts are the rewards, their slots and their class sprites, in that order:
            // "2/3/3 none chosen" means two rewards, three slots, three sprites and no selection.
            // Another kind of popup gets no counts.
            if (const auto* choicePopup = dynamic_cast<const Corvane::GUI::Panels::RewardConfirmationPopup*>(popup)) {
                waiting += " " + std::to_string(choicePopup->Rewards.size()) + "/" + std::to_string(choicePopup->RewardSlots.size()) + "/" +
                           std::to_string(choicePopup->RewardClassSprites.size()) + (choicePopup->SelectedSlot() ? " chosen" : " none chosen");
            }
            return false;
        }
        waiting = "\"collect_login_reward\" to be answered and its effects to end";
        const auto* player = LoadedPlayer();
        const DailyRewardsPanel* panel = DailyRewardsPanel::Instance();
        if (player == nullptr || panel == nullptr || player->LastCollectedLoginRewardIndex < *day) return false;
        // The effects hold the interface's transition lock from the reward's arrival to their end.
        if (Corvane::UI::CVUIStateMachine::IsLocked()) {
            *effects = true;
            return false;
        }
        // The lock must have been seen held at least once. Between the collection's answer and the
        // start of the effects it can still be free, and without this flag that gap would pass for
        // their end.
        if (!*effects) return false;
        const auto index = static_cast<std::size_t>(*day - 1);
        const DailyRewardSlot* slot = index < panel->RewardSlots().size() ? panel->RewardSlots()[index].Get() : nullptr;
        // The player's count alone does not end the stage: the slot on the page must show the day
        // as collected too.
        if (slot == nullptr || slot->CollectStatus != DailyRewardStats::Collected) return false;
        logging->Log().Line("rewards", "login day " + std::to_string(*day) + " is collected (its badge " +
                                           (NotificationManager::Instance()->HasDailyRewardNotification(*day) ? "is still stored" : "fell") +
                                           "); the purse holds " +
                                           std::to_string(player->SoftCurrency()) + " gold and " +
                                           std::to_string(player->HardCurrency()) + " rubies");
        return true;
    };
    return stage;
}

// The server pays a collected quest itself: its stored record must hold the purse and the experience
// the device gave itself, or the next start would show the player something else.
std::string Purse(int gold, int rubies, int experience) {
    // The device's purse and the server's are worded by this one function, so equal texts mean
    // equal numbers.
    return std::to_string(gold) + " gold, " + std::to_string(rubies) + " rubies and " + std::to_string(experience) + " experience";
}

// Without a player the text is one that Purse cannot produce, so a comparison with a stored record
// cannot succeed by chance.
std::string PurseShown() {
    const auto* player = LoadedPlayer();
    return player != nullptr ? Purse(player->SoftCurrency(), player->HardCurrency(), player->TotalExperience()) : std::string("no purse");
}

// The first function words the line for the log, and the second judges the record: an empty text
// means agreement, anything else is the mismatch. With 150 gold on the device and 100 stored, the
// text names both purses in full.
RoadStage QuestPaidByTheServer(Road& road) {
    return RoadScripts::ServerRecordAgrees(
        road, "the server holds the quest's pay", "quests", [] { return "after the quest the purse holds " + PurseShown(); },
        [](const POCO::PlayerModel& record) {
            const std::string stored = Purse(record.SoftCurrency, record.HardCurrency, record.Experience);
            return stored == PurseShown() ? std::string() : "after the quest the purse holds " + PurseShown() + ", the server " + stored;
        });
}

}  // namespace

// Each stage starts from the screen the one before it left: the quest is looked for on the settled
// daily missions page, and today's slot must be selected before the collect button is tapped, as
// that button serves the selected day.
void DailyRoad::Add(Road& road) {
    road.Add(RoadScripts::Tap("open the daily quests", "QuestsButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairQuestsDailyMissions); },
                              "LairQuestsDailyMissions to be entered"));
    road.Add(CollectQuest(road));
    road.Add(QuestPaidByTheServer(road));
    road.Add(RoadScripts::Tap("open the login rewards", "DailyRewardsButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairQuestsDailyRewards); },
                              "LairQuestsDailyRewards to be entered"));
    road.Add(SelectToday());
    road.Add(CollectToday(road));
}
