// The daily quests as the game installs them: crafts advance the first crafting quest, a completed
// quest shows its badge and reads collectable to the player's upkeep, and collecting rests it.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/PlayerUpkeep.h"
#include "meta/HolderAssetRows.h"
#include "meta/quests/DailyQuestManager.h"
#include "platform/engine/GameObject.h"
#include "player/handler/IPlayerUpkeep.h"
#include "player/handler/PlayerHandler.h"
#include "support/GameFixture.h"
#include "support/PlayedTutorialsOfTheGame.h"
#include "support/ServicePipelineFixture.h"
#include "social/notifications/NotificationManager.h"

namespace {

using Corvane::DailyQuests::DailyQuestAsset;
using Corvane::DailyQuests::IDailyQuestManager;

// Builds the little that the quests need around the installed game: a holder with two quests, a
// server clock that stands still until a test moves it, and a player handler.
class DailyQuestsInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto* holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        // Both quests have the same type and target, so only their order in the table can decide
        // which one a craft advances.
        auto quests = std::make_shared<std::vector<DailyQuestAsset>>(2);
        (*quests)[0].Id = 4;
        (*quests)[0].Type = POCO::DailyQuestType::CraftItem;
        (*quests)[0].TargetQuantity = 2;
        (*quests)[1].Id = 5;
        (*quests)[1].Type = POCO::DailyQuestType::CraftItem;
        (*quests)[1].TargetQuantity = 2;
        holder->Set<Corvane::DailyQuests::Slots::DailyQuests>(quests);
        clock = Platform::GameObject::Create("GameManager")->AddComponent<TestSupport::FixedServerClock>();
        // Quest rest is measured on the server clock, so the fixed clock is registered as the
        // manager that the game code looks up.
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
    }
    // Clears the static references to the objects made in SetUp before the base fixture is torn
    // down, so none of them is left pointing at this test's objects.
    void TearDown() override {
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Reset();
        Corvane::Util::Alias::Holder = {};
        GameFixture::TearDown();
    }
    // Not owned here: the component belongs to its GameObject, and the pointer is kept so that a
    // test can move the time.
    TestSupport::FixedServerClock* clock = nullptr;
    Corvane::Players::PlayerHandler* handler = nullptr;
};

TEST_F(DailyQuestsInTheGameTest, TwoCraftsCompleteTheFirstCraftingQuestWithItsBadge) {
    // A player who has played the lair's tutorials: the daily quests are open.
    TestSupport::PlayTheLairsTutorials();
    // The cast serves two ends: it proves that the installed upkeep is the game's own class, and
    // it gives access to IsDailyQuestCollectable.
    auto* upkeep = dynamic_cast<Corvane::Game::PlayerUpkeep*>(Corvane::Players::IPlayerUpkeep::Current);
    ASSERT_NE(upkeep, nullptr);
    IDailyQuestManager* quests = IDailyQuestManager::Current;
    ASSERT_NE(quests, nullptr);
    // What the crafting screen reports for each craft.
    quests->UpdateDailyQuest(POCO::DailyQuestType::CraftItem, 1);
    // One craft of the two needed: progress has been made, but the quest is not collectable yet.
    EXPECT_FALSE(upkeep->IsDailyQuestCollectable(4));
    quests->UpdateDailyQuest(POCO::DailyQuestType::CraftItem, 1);
    // The second craft reaches the target of 2, which makes the quest collectable and raises its
    // badge.
    EXPECT_TRUE(upkeep->IsDailyQuestCollectable(4));
    auto* badges = Corvane::Notifications::NotificationManager::Instance();
    EXPECT_TRUE(badges->HasDailyQuestNotification(4));
    EXPECT_FALSE(badges->HasDailyQuestNotification(5));
    EXPECT_FALSE(upkeep->IsDailyQuestCollectable(5)) << "only the first quest of the type advances";

    Corvane::DailyQuests::DailyQuestManager* manager = Corvane::DailyQuests::DailyQuestManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Collecting starts the rest: quest 4 stops being collectable at once and stays unavailable
    // until the clock has moved on.
    manager->CollectDailyQuest(4);
    EXPECT_FALSE(upkeep->IsDailyQuestCollectable(4));
    EXPECT_FALSE(manager->IsDailyQuestAvailable(4)) << "resting for a day";
    // Exactly 24 hours with nothing added, so the end of the rest is inclusive: the quest is back
    // at the full day, not just after it.
    clock->Now = clock->Now.AddHours(24);
    EXPECT_TRUE(manager->IsDailyQuestAvailable(4));
    // The new round starts from zero; the two crafts already collected must not count again.
    EXPECT_FLOAT_EQ(manager->GetDailyQuestProgression(4), 0.0f);
}

}  // namespace

TEST_F(DailyQuestsInTheGameTest, TheUpkeepsLoginAndVideoBadgesStandOnTheNotificationManager) {
    Corvane::Players::IPlayerUpkeep* upkeep = Corvane::Players::IPlayerUpkeep::Current;
    ASSERT_NE(upkeep, nullptr);
    auto* badges = Corvane::Notifications::NotificationManager::Instance();
    // Two days get a badge, so that removing one can be told apart from removing all of them.
    upkeep->AddDailyLoginRewardNotification(4);
    upkeep->AddDailyLoginRewardNotification(5);
    upkeep->RemoveDailyRewardNotification(4);
    EXPECT_FALSE(badges->HasDailyRewardNotification(4));
    EXPECT_TRUE(badges->HasDailyRewardNotification(5)) << "a collected day takes its own badge only";
    // The plural call takes no day and clears whatever login badges are left, here the one for day
    // 5.
    upkeep->RemoveDailyRewardNotifications();
    EXPECT_FALSE(badges->HasDailyRewardNotification(5));
    // The video badge is a single switch rather than one per day, so it is set and cleared through
    // the same call.
    upkeep->SetVideoRewardNotification(true);
    EXPECT_TRUE(badges->HasVideoRewardNotification());
    upkeep->SetVideoRewardNotification(false);
    EXPECT_FALSE(badges->HasVideoRewardNotification());
}
