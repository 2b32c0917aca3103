// The daily quest rules: availability behind the unlock flags and the 24-hour rest, progress and its
// cap, the badge and the events of a completion, collection, and the first quest of a type.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/ScopedSlot.h"
#include "meta/HolderAssetRows.h"
#include "meta/quests/DailyQuestManager.h"
#include "net/records/quests_stats/CollectedDailyQuest.h"
#include "player/handler/IPlayerUpkeep.h"
#include "player/handler/PlayerHandler.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/ServicePipelineFixture.h"
#include "ui/ITutorialProgress.h"

namespace {

using Corvane::DailyQuests::DailyQuestAsset;
using Corvane::DailyQuests::DailyQuestManager;
using POCO::DailyQuestRequirement;
using POCO::DailyQuestType;

// Stands in for the tutorial progress. Only the two public flags matter to these tests, which flip
// them midway, so the manager has to read them at each call and not keep an earlier answer.
class Unlocks : public Corvane::UI::ITutorialProgress {
public:
    bool DailyMissions = true;
    bool Crafting = true;
    bool HasBeenPlayed(int) override { return true; }
    bool HasBeenPlayedMultiplayer(int) override { return true; }
    bool CraftingUnlocked() override { return Crafting; }
    bool DailyMissionsUnlocked() override { return DailyMissions; }
};

// Records the badges the manager asks for; the other members return neutral values just to satisfy
// the interface.
class Badges : public Corvane::Players::IPlayerUpkeep {
public:
    std::vector<int> Added;
    bool DailyRewardsUnlocked() override { return false; }
    int VideoRewardCooldownInMinutes() override { return 0; }
    void RemoveDailyRewardNotifications() override {}
    void AddDailyLoginRewardNotification(int) override {}
    void SetVideoRewardNotification(bool) override {}
    void SetDailyQuestNotification(int id, bool collectable) override {
        // Calls that take a badge away are ignored, so Added lists additions only and says nothing
        // about the badges currently showing.
        if (collectable) Added.push_back(id);
    }
    std::vector<int> AchievementIds() override { return {}; }
    void UnlockAchievement(int) override {}
    std::vector<int> DailyQuestIds() override { return {}; }
    bool IsDailyQuestCollectable(int) override { return false; }
};

// Quests 1 (craft, 5), 2 (craft, 8), 3 (chest, 0) and 4 (a requirement past the known ones), a player
// and the server clock.
class DailyQuestRulesTest : public TestSupport::EngineFixture {
protected:
    // Quests, clock, player, unlock flags and badges are all reached through static slots, so each
    // must be filled before a test calls the manager. The listeners are registered last, once the
    // manager can work.
    void SetUp() override {
        EngineFixture::SetUp();
        holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        auto quests = std::make_shared<std::vector<DailyQuestAsset>>();
        // The order of this list matters: quests 1 and 2 share a type, and an advance by type goes
        // to the one that comes first.
        quests->push_back(Quest(1, DailyQuestType::CraftItem, DailyQuestRequirement::Craft, 5));
        quests->push_back(Quest(2, DailyQuestType::CraftItem, DailyQuestRequirement::Craft, 8));
        quests->push_back(Quest(3, DailyQuestType::OpenChest, DailyQuestRequirement::Shop, 0));
        quests->push_back(Quest(4, DailyQuestType::OpenChest, static_cast<DailyQuestRequirement>(9), 5));
        holder->Set<Corvane::DailyQuests::Slots::DailyQuests>(quests);
        clock = Platform::GameObject::Create("GameManager")->AddComponent<TestSupport::FixedServerClock>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        unlocksSlot.emplace(Corvane::UI::ITutorialProgress::Current, &unlocks);
        badgesSlot.emplace(Corvane::Players::IPlayerUpkeep::Current, &badges);
        managerSlot.emplace(Corvane::DailyQuests::IDailyQuestManager::Current, &manager);
        manager.OnDailyQuestCompleted.Register(&completed);
        manager.OnDailyQuestUpdated.Register(&updated);
    }
    // The scoped slots are released here, in reverse order of SetUp, since as members they would
    // otherwise last until after the base fixture has been torn down.
    void TearDown() override {
        managerSlot.reset();
        badgesSlot.reset();
        unlocksSlot.reset();
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Reset();
        Corvane::Util::Alias::Holder = {};
        EngineFixture::TearDown();
    }
    static DailyQuestAsset Quest(int id, DailyQuestType type, DailyQuestRequirement requirement, int target) {
        DailyQuestAsset quest;
        quest.Id = id;
        quest.Type = type;
        quest.Requirement = requirement;
        quest.TargetQuantity = target;
        return quest;
    }
    // Appends a record without looking for an existing one, so call it once per quest; with a
    // duplicate, Find would return the older. The default time stands for never collected, which
    // leaves the quest not resting. The returned reference stays valid when the list grows,
    // because the list holds shared pointers and the record itself doesn't move.
    POCO::CollectedDailyQuest& Record(int questId, int quantity, Platform::DateTime lastCollected = Platform::DateTime::MinValue) {
        auto record = std::make_shared<POCO::CollectedDailyQuest>();
        record->QuestId = questId;
        record->Quantity = quantity;
        record->LastTimeCollected = lastCollected;
        handler->Player->DailyQuests.push_back(record);
        return *record;
    }
    // Gives null when the player has no record for the quest, so a test that isn't sure of one
    // must check before reading through it.
    const POCO::CollectedDailyQuest* Find(int questId) const {
        for (const auto& record : handler->Player->DailyQuests) {
            if (record->QuestId == questId) return record.get();
        }
        return nullptr;
    }

    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    TestSupport::FixedServerClock* clock = nullptr;
    Corvane::Players::PlayerHandler* handler = nullptr;
    Unlocks unlocks;
    // Each slot is wrapped in an optional so that SetUp can install it and TearDown can release it
    // at a chosen moment. It is declared after the object it points to and is therefore destroyed
    // before it.
    std::optional<Corvane::Util::ScopedSlot<Corvane::UI::ITutorialProgress*>> unlocksSlot;
    Badges badges;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IPlayerUpkeep*>> badgesSlot;
    DailyQuestManager manager;
    std::optional<Corvane::Util::ScopedSlot<Corvane::DailyQuests::IDailyQuestManager*>> managerSlot;
    std::vector<std::string> events;
    // A listener that writes its word and the quest id, such as "completed 1". Both listeners
    // append to the same list, which is how a test can check the order between the two events.
    struct Heard {
        std::vector<std::string>* into;
        const char* what;
        void operator()(const DailyQuestAsset& quest) const { into->push_back(what + std::to_string(quest.Id)); }
    };
    Heard completed{&events, "completed "};
    Heard updated{&events, "updated "};
};

// A quest rests while less than 24 hours have passed since its collection, and the exact 24th hour
// ends the rest. A collection in the future gives a negative span, here -1 hour, which is also
// below 24 and so still counts as resting.
TEST_F(DailyQuestRulesTest, ACollectionRestsTheQuestForTwentyFourHours) {
    const Platform::DateTime collected = clock->Now;
    Record(1, 0, collected);
    const struct {
        const char* name;
        Platform::DateTime now;
        bool collected;
        bool available;
    } rows[] = {
        {"23 h 59 min later", collected.AddMinutes(23 * 60 + 59), true, false},
        {"24 h later", collected.AddHours(24), false, true},
        {"the collection lies an hour ahead", collected.AddHours(-1), true, false},
    };
    for (const auto& row : rows) {
        clock->Now = row.now;
        EXPECT_EQ(manager.IsDailyQuestCollected(1), row.collected) << row.name;
        EXPECT_EQ(manager.IsDailyQuestAvailable(1), row.available) << row.name;
        EXPECT_FLOAT_EQ(manager.GetDailyQuestProgression(1), 0.0f) << row.name;
    }
    // Quest 2 is configured but the player has no record of it, while 99 isn't configured at all;
    // both answer false.
    EXPECT_FALSE(manager.IsDailyQuestCollected(2)) << "no record";
    EXPECT_FALSE(manager.IsDailyQuestCollected(99)) << "no quest";
}

// The record is full at 5 of 5, so progress can't be the reason for a refusal. Each flag is put
// back before the next check, so that one cause is tested at a time.
TEST_F(DailyQuestRulesTest, AvailabilityFollowsTheUnlockFlags) {
    Record(1, 5);
    EXPECT_TRUE(manager.IsDailyQuestCollectable(1));
    unlocks.Crafting = false;
    EXPECT_FALSE(manager.IsDailyQuestAvailable(1)) << "its feature is locked";
    EXPECT_FALSE(manager.IsDailyQuestCollectable(1)) << "whatever its progress";
    unlocks.Crafting = true;
    unlocks.DailyMissions = false;
    EXPECT_FALSE(manager.IsDailyQuestAvailable(1)) << "the daily missions are locked";
    unlocks.DailyMissions = true;
    EXPECT_FALSE(manager.IsDailyQuestAvailable(4)) << "a requirement outside 0 to 7";
    EXPECT_FALSE(manager.IsDailyQuestAvailable(99));
    // Removing the instance stands for having no player; it isn't put back, as TearDown clears it
    // anyway.
    Corvane::Players::PlayerHandler::SetInstance(nullptr);
    EXPECT_FALSE(manager.IsDailyQuestAvailable(1)) << "no player";
    EXPECT_FLOAT_EQ(manager.GetDailyQuestProgression(1), 0.0f);
}

// 4 + 3 = 7 is held at the target 5, which makes the quest collectable. Listeners hear the
// completion before the update.
TEST_F(DailyQuestRulesTest, AnAdvanceThatCompletesAddsTheBadgeAndRaisesBothEvents) {
    Record(1, 4);
    manager.UpdateDailyQuestById(1, 3);
    EXPECT_EQ(Find(1)->Quantity, 5);
    EXPECT_TRUE(manager.IsDailyQuestCollectable(1));
    EXPECT_EQ(badges.Added, (std::vector<int>{1}));
    EXPECT_EQ(events, (std::vector<std::string>{"completed 1", "updated 1"}));

    // Only the events are cleared. The badge list keeps its first entry, so a size of 1 proves
    // that no second badge was added.
    events.clear();
    manager.UpdateDailyQuestById(1, 2);
    EXPECT_EQ(Find(1)->Quantity, 5) << "progress on a collectable quest is dropped";
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(badges.Added.size(), 1u);
}

// With no record the count starts from 0, and 0 + 10 is held at 5. The new record takes its type
// and requirement from the quest, and its minimum time keeps it from resting, so it can be
// collected at once.
TEST_F(DailyQuestRulesTest, AFirstAdvanceCreatesTheRecordCappedAtTheTarget) {
    manager.UpdateDailyQuestById(1, 10);
    const POCO::CollectedDailyQuest* record = Find(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Quantity, 5);
    EXPECT_EQ(record->Type, DailyQuestType::CraftItem);
    EXPECT_EQ(record->Requirement, DailyQuestRequirement::Craft);
    EXPECT_EQ(record->LastTimeCollected, Platform::DateTime::MinValue);
    EXPECT_TRUE(manager.IsDailyQuestCollectable(1));
    EXPECT_EQ(events, (std::vector<std::string>{"completed 1", "updated 1"}));
}

// The new quantity is the smaller of the sum and the target, with no floor at 0. The sum has to be
// formed in a wider range than int, or the two extreme amounts would overflow before the cap
// applies.
TEST_F(DailyQuestRulesTest, AnAdvanceAddsItsAmountWhateverItsSignAndNeverWraps) {
    POCO::CollectedDailyQuest& record = Record(2, 3);
    manager.UpdateDailyQuestById(2, -2);
    EXPECT_EQ(Find(2)->Quantity, 1) << "the smaller of 3 - 2 and the target 8";
    record.Quantity = -5;
    // The lowest int is written as a subtraction because 2147483648 doesn't fit an int as a
    // literal. Adding it to -5 falls below the range.
    manager.UpdateDailyQuestById(2, -2147483647 - 1);
    EXPECT_EQ(Find(2)->Quantity, -2147483647 - 1) << "a sum below the int range is held at its floor";
    // The quantity is set by hand again, since the step before left it at the lowest int. 7 +
    // 2147483647 lies past the range, so the target 8 wins.
    record.Quantity = 7;
    manager.UpdateDailyQuestById(2, 2147483647);
    EXPECT_EQ(Find(2)->Quantity, 8) << "a sum past the int range is the target, not wrapped below it";
    EXPECT_FLOAT_EQ(manager.GetDailyQuestProgression(2), 1.0f);
}

// Progression is quantity over target, 2 / 8 = 0.25. A missing record gives 0, whereas a record
// with target 0 gives 1 and is collectable without any advance.
TEST_F(DailyQuestRulesTest, Progression) {
    Record(2, 2);
    EXPECT_FLOAT_EQ(manager.GetDailyQuestProgression(2), 0.25f);
    // A target of 0 is reached at once (its "Changed behaviours" row: 0 of 0 would be no number).
    Record(3, 0);
    EXPECT_FLOAT_EQ(manager.GetDailyQuestProgression(3), 1.0f);
    EXPECT_TRUE(manager.IsDailyQuestCollectable(3));
    EXPECT_FLOAT_EQ(manager.GetDailyQuestProgression(1), 0.0f) << "no record";
}

// At 3 of 8 the call changes nothing. At 5 of 5 it sets the quantity to 0 and stamps the server
// time, and that stamp starts the rest which then blocks both availability and new progress.
TEST_F(DailyQuestRulesTest, CollectingResetsOnlyACollectableQuest) {
    POCO::CollectedDailyQuest& open = Record(2, 3);
    manager.CollectDailyQuest(2);
    EXPECT_EQ(open.Quantity, 3);
    EXPECT_EQ(open.LastTimeCollected, Platform::DateTime::MinValue);

    POCO::CollectedDailyQuest& done = Record(1, 5);
    manager.CollectDailyQuest(1);
    EXPECT_EQ(done.Quantity, 0);
    EXPECT_EQ(done.LastTimeCollected, clock->Now);
    EXPECT_FALSE(manager.IsDailyQuestAvailable(1));
    manager.UpdateDailyQuestById(1, 1);
    EXPECT_EQ(done.Quantity, 0) << "progress while resting is dropped";
}

// Quests 1 and 2 are both craft quests; the advance creates a record for 1 and leaves 2 without
// one. A type that no quest has is ignored, so the player's list stays at one record.
TEST_F(DailyQuestRulesTest, ByTypeOnlyTheFirstQuestOfTheTypeAdvances) {
    manager.UpdateDailyQuest(DailyQuestType::CraftItem, 1);
    ASSERT_NE(Find(1), nullptr);
    EXPECT_EQ(Find(1)->Quantity, 1);
    EXPECT_EQ(Find(2), nullptr);
    manager.UpdateDailyQuest(DailyQuestType::ParticipateGlobalWar, 1);
    EXPECT_EQ(handler->Player->DailyQuests.size(), 1u) << "no quest of that type";
}

}  // namespace
