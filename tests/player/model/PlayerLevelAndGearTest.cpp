// The player's level access and quests, putting worn items back, the kill achievements and friend bonuses.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/ScopedSlot.h"
#include "net/service/ILocalizedTexts.h"
#include "net/service/RequestServices.h"
#include "platform/engine/GameObject.h"
#include "player/HolderAssetRows.h"
#include "player/handler/PlayerHandler.h"
#include "player/handler/PlayerItemsContext.h"
#include "player/model/FriendBonuses.h"
#include "items/bosses/HiredBossInformation.h"
#include "player/model/IPlayerAchievements.h"
#include "player/platform/CrashReportHandler.h"
#include "platform/device/CrashReports.h"
#include "support/EngineFixture.h"
#include "units/core/entities/UnitRegister.h"

namespace {

using Corvane::Players::Player;
using Corvane::Players::PlayerHandler;
using Corvane::Units::UnitClassNew;
using Corvane::Units::UnitRace;

// The tests drive a real Player held by a PlayerHandler that the fixture makes the static
// instance. Several of the functions under test are static and reach their player through that
// instance, while others work on the object they are called on, and some tests use two players to
// tell these apart. Achievements and texts are replaced by small fakes put into static pointers.
// Tests that need the handler gone clear the instance, destroy its object and then step the
// engine.
class PlayerLevelAndGearTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        PlayerHandler::SetInstance(handler);
    }
    // ClearLevelPowerUps is emptied first, because one test leaves a lambda in it that refers to a
    // local variable of that test, which no longer exists. The instance is cleared last so that no
    // later test finds this handler.
    void TearDown() override {
        PlayerHandler::ClearLevelPowerUps = nullptr;
        EngineFixture::TearDown();
        PlayerHandler::SetInstance(nullptr);
    }
    PlayerHandler* handler = nullptr;
};

// Without dependencies a level is always open; else every dependency must be in the progression
// of the player the handler holds.
TEST_F(PlayerLevelAndGearTest, ALevelIsOpenWhenEveryDependencyIsDone) {
    struct Case {
        std::vector<int> progression;
        std::vector<int> dependencies;
        bool open;
    };
    // Order does not matter, so {2, 1} is open after {1, 2}, while a single missing dependency,
    // the 3 in {1, 3}, is enough to close a level.
    const Case cases[] = {
        {{}, {}, true},
        {{1, 2}, {1}, true},
        {{1, 2}, {2, 1}, true},
        {{1, 2}, {1, 3}, false},
        {{}, {1}, false},
    };
    for (const Case& c : cases) {
        handler->Player->Progression = c.progression;
        EXPECT_EQ(Player::CanGoToLevel(c.dependencies), c.open) << c.dependencies.size() << " dependencies";
    }
    // Clearing the instance as well as destroying the object leaves the static check no handler to
    // reach.
    PlayerHandler::SetInstance(nullptr);
    Platform::GameObject::Destroy(handler->GetGameObject());
    Step();
    EXPECT_TRUE(Player::CanGoToLevel({})) << "no dependencies needs no player";
    EXPECT_FALSE(Player::CanGoToLevel({1})) << "no player, no progression";
}

// The quests read the handler's player, not the one asked; a daily quest's record is its first one.
TEST_F(PlayerLevelAndGearTest, AnOptionalLevelIsAlwaysAQuestAStoryLevelUntilDoneAndADailyQuestFindsItsFirstRecord) {
    handler->Player->Progression = {4, 9};
    Player asked;
    asked.Progression = {5};
    // Level 4 is done by the handler's player, so it is a quest only when optional. Level 5 is
    // done only by the other player and still counts as an open story quest, which shows whose
    // progression is read.
    const struct { bool optional; int id; bool quest; } cases[] = {{true, 4, true}, {false, 4, false}, {false, 5, true}, {true, 5, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(Player::IsCurrentlyActiveQuest(c.optional, c.id), c.quest) << c.id << (c.optional ? " optional" : " story");
    }

    EXPECT_EQ(asked.CollectedDailyQuestById(3), nullptr) << "no records";
    // Two records carry quest id 3 and a null entry stands before each. The search has to step
    // over the nulls and stop at the first match, whose quantity is 1.
    for (const int quantity : {1, 2}) {
        auto record = std::make_shared<POCO::CollectedDailyQuest>();
        record->QuestId = 3;
        record->Quantity = quantity;
        asked.DailyQuests.push_back(nullptr);
        asked.DailyQuests.push_back(record);
    }
    ASSERT_NE(asked.CollectedDailyQuestById(3), nullptr);
    EXPECT_EQ(asked.CollectedDailyQuestById(3)->Quantity, 1);
    EXPECT_EQ(asked.CollectedDailyQuestById(7), nullptr);
}

// A worn item goes back into the inventory at the given place and off the boss's equipment (or,
// in the skin form, off its skins only).
TEST_F(PlayerLevelAndGearTest, AStoredItemLeavesTheBossAndReturnsToTheInventory) {
    auto boss = std::make_shared<Player::Boss>();
    boss->Id = 1;
    handler->Player->Bosses = {boss};
    handler->Player->SetCurrentBoss(boss);
    Corvane::Units::Items::InventoryItem worn;
    worn.InstanceId = 7;
    worn.UpgradeLevel = 2;
    Corvane::Units::Items::InventoryItem other;
    other.InstanceId = 8;
    // The worn item is in both lists, so each of the two calls shows which list it touches. The
    // second item, instance 8, shows that only the matching one is taken off.
    boss->Equipments.Equips = {worn, other};
    boss->SkinEquipments.Equips = {worn};

    handler->Player->StoreEquippedItem(worn, 3);
    ASSERT_EQ(boss->Equipments.Equips.size(), 1u);
    EXPECT_EQ(boss->Equipments.Equips[0].InstanceId, 8);
    EXPECT_EQ(boss->SkinEquipments.Equips.size(), 1u);
    // The stored item keeps its instance 7 and upgrade level 2, so the same item comes back and
    // not a fresh one from the catalogue.
    const auto* stored = handler->Player->Inventory.ItemBySlotPosition(3);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->InstanceId, 7);
    EXPECT_EQ(stored->UpgradeLevel, 2);

    // The skin entry survived the first call and goes now, while instance 8 stays equipped. Place
    // 4 is used because place 3 holds the item stored before.
    handler->Player->StoreEquippedItemSkin(worn, 4);
    EXPECT_TRUE(boss->SkinEquipments.Equips.empty());
    EXPECT_EQ(boss->Equipments.Equips.size(), 1u);
    ASSERT_NE(handler->Player->Inventory.ItemBySlotPosition(4), nullptr);
}

// Reports progress 1.0 for the ids in Complete and 0.5 for others, so an unfinished achievement is
// halfway and not at zero. Unlock keeps the ids in call order, duplicates included. It does not
// change Kills, so an achievement can unlock again on the next check.
class RecordingAchievements : public Corvane::Players::IPlayerAchievements {
public:
    std::vector<KillAchievement> Kills;
    std::vector<int> Complete;
    std::vector<int> Unlocked;
    void CheckAchievementsOfType(int) override {}
    std::vector<KillAchievement> KillHeroesAchievements() override { return Kills; }
    float Progression(int id) override {
        return std::find(Complete.begin(), Complete.end(), id) != Complete.end() ? 1.0f : 0.5f;
    }
    void Unlock(int id) override { Unlocked.push_back(id); }
};

// The kill check unlocks the complete achievements that fit and name a wildcard; those naming both a
// race and a class never unlock here, and incomplete ones wait.
TEST_F(PlayerLevelAndGearTest, TheKillCheckUnlocksOnlyCompleteWildcardAchievementsThatFit) {
    RecordingAchievements achievements;
    achievements.Kills = {
        {1, UnitRace::Dragon, UnitClassNew::AnyClass},
        {2, UnitRace::AnyPlayableRace, UnitClassNew::Mage},
        {3, UnitRace::Dragon, UnitClassNew::Mage},
        {4, UnitRace::Skeleton, UnitClassNew::AnyClass},
        {5, UnitRace::Dragon, UnitClassNew::AnyClass},
    };
    // Achievement 5 asks for the same as 1 but is left out here, so only its progress can keep it
    // from unlocking.
    achievements.Complete = {1, 2, 3, 4};
    Corvane::Util::ScopedSlot achievementsSlot(Corvane::Players::IPlayerAchievements::Current, &achievements);
    struct Case {
        UnitRace race;
        UnitClassNew unitClass;
        std::vector<int> unlocked;
    };
    // A Dragon call gives 1 alone: 4 wants another race, 5 is incomplete, and 2 names a class
    // while the call names none. Two wildcards together unlock 1, 2 and 4. Number 3 is complete
    // but names both a race and a class, so it appears in no row.
    const Case cases[] = {
        {UnitRace::Dragon, UnitClassNew::AnyClass, {1}},
        {UnitRace::AnyPlayableRace, UnitClassNew::Mage, {2}},
        {UnitRace::Squid, UnitClassNew::AnyClass, {}},
        {UnitRace::AnyPlayableRace, UnitClassNew::AnyClass, {1, 2, 4}},
    };
    for (const Case& c : cases) {
        // The recorder is shared by the cases, and ids from the previous one would otherwise count
        // towards this one.
        achievements.Unlocked.clear();
        Player::ValidateAchievementsKills(c.race, c.unitClass);
        EXPECT_EQ(achievements.Unlocked, c.unlocked);
    }
}

// The level's kills count for the boss's race and class, each followed by the kill check.
TEST_F(PlayerLevelAndGearTest, TheLevelsKillsGrowTheRaceAndClassCountersAndCheckBoth) {
    RecordingAchievements achievements;
    achievements.Kills = {{1, UnitRace::Skeleton, UnitClassNew::AnyClass}, {2, UnitRace::AnyPlayableRace, UnitClassNew::Archer}};
    achievements.Complete = {1, 2};
    Corvane::Util::ScopedSlot achievementsSlot(Corvane::Players::IPlayerAchievements::Current, &achievements);
    auto boss = std::make_shared<Player::Boss>();
    boss->UnitType.Race = UnitRace::Skeleton;
    boss->UnitType.Class = UnitClassNew::Archer;
    handler->Player->Bosses = {boss};
    handler->Player->SetCurrentBoss(boss);
    Corvane::Gameplay::Unit::UnitRegister::EnemiesKilledByPlayerCount() = 6;
    handler->HandleLevelKilledHeroes();
    // Both counters grow by the full 6, not by a share of it, and an Archer boss counts towards
    // the ranged one.
    EXPECT_EQ(handler->Player->DefeatedHeroesSkeleton, 6);
    EXPECT_EQ(handler->Player->DefeatedHeroesRanged, 6);
    // Achievement 1 needs the race check and 2 the class check, so this order shows the race
    // handled first and each unlocked once.
    EXPECT_EQ(achievements.Unlocked, (std::vector<int>{1, 2}));
}

// After a level the hired boss and the chosen power-ups go.
TEST_F(PlayerLevelAndGearTest, ClearingTheGameplayChangesForgetsTheHiredBossAndPowerUps) {
    int cleared = 0;
    PlayerHandler::ClearLevelPowerUps = [&cleared] { ++cleared; };
    // A hired boss is remembered in two places, on the handler and on the current boss, and the
    // call has to empty both.
    handler->HiredBoss = std::make_shared<POCO::BossForHire>();
    auto boss = std::make_shared<Player::Boss>();
    handler->Player->Bosses = {boss};
    handler->Player->SetCurrentBoss(boss);
    boss->HiredBoss = std::make_shared<Corvane::Units::Items::HiredBossInformation>();
    handler->ClearGamePlayChanges();
    EXPECT_EQ(handler->HiredBoss, nullptr);
    EXPECT_EQ(boss->HiredBoss, nullptr);
    EXPECT_EQ(cleared, 1);
    // Resetting the power-ups does not depend on a boss: with the list empty the hook still runs
    // and the count goes from 1 to 2.
    handler->Player->Bosses.clear();
    handler->ResetPowerUpAttributes();
    EXPECT_EQ(cleared, 2);
}

// Knows two keys and gives no value for others. The first text carries the {0} that the bonus has
// to fill in.
class Texts : public Corvane::Network::Service::ILocalizedTexts {
public:
    bool LoadedCorrectly() const override { return true; }
    std::optional<std::string> MainText(std::string_view key) const override {
        if (key == "FriendBonusName") return std::string("{0} friends");
        if (key == "FriendBonusGold") return std::string("More gold");
        return std::nullopt;
    }
    std::string CurrentLanguageName() const override { return "English"; }
};

// A bonus names its friends required in place of {0}; the friend configuration in the holder is
// what the value formulas add up.
TEST_F(PlayerLevelAndGearTest, FriendBonusesNameTheirFriendsAndReachTheValueFormulas) {
    Texts texts;
    // The static pointer refers to a local object, so it is set back to null once the names have
    // been read.
    Corvane::Network::Service::RequestServices::Texts = &texts;
    Corvane::Players::FriendBonus bonus;
    bonus.NameKey = "FriendBonusName";
    bonus.DescriptionKey = "FriendBonusGold";
    bonus.FriendsRequired = 5;
    EXPECT_EQ(bonus.Name(), "5 friends");
    EXPECT_EQ(bonus.Description(), "More gold");
    Corvane::Network::Service::RequestServices::Texts = nullptr;

    // The row goes in as JSON so that the key names are checked too: a key that did not match
    // would not carry its 0.25 or 0.5 through to the tier.
    const auto asset = nlohmann::json::parse(
        R"({"Bonuses": [{"Id": 1, "NameKey": "A", "FriendsRequired": 2, "DescriptionKey": "B",
            "SoftCurrencyMultiplier": 0.25, "ExperienceMultiplier": 0.5}]})");
    auto bonuses = std::make_shared<Corvane::Players::FriendBonuses>(asset.get<Corvane::Players::FriendBonuses>());
    Corvane::Utils::ConfigAssetHolder::Instance()->Set<Corvane::Players::FriendBonuses>(bonuses);
    // The context is handed nothing; it finds the bonuses through the holder, which therefore has
    // to be filled first.
    Corvane::Players::PlayerItemsContext context;
    const auto tiers = context.FriendBonuses();
    ASSERT_EQ(tiers.size(), 1u);
    EXPECT_EQ(tiers[0].FriendsRequired, 2);
    EXPECT_FLOAT_EQ(tiers[0].SoftCurrencyMultiplier, 0.25f);
    EXPECT_FLOAT_EQ(tiers[0].ExperienceMultiplier, 0.5f);
    // An array at the top level is refused with an exception and not read as an empty set of
    // bonuses.
    EXPECT_THROW(nlohmann::json::parse(R"([1])").get<Corvane::Players::FriendBonuses>(), std::exception);
}

// The crash-report watcher listens to the delayed load while enabled; a handler gone first is not
// touched when the watcher goes.
TEST_F(PlayerLevelAndGearTest, TheCrashReportWatcherListensWhileEnabledAndSurvivesItsHandler) {
    // No step lies between adding the watcher and the call, so it must be listening as soon as it
    // is added to a scene that already has a handler.
    auto* watcher = Platform::GameObject::Create("CrashReports")->AddComponent<Corvane::Device::CrashReportHandler>();
    handler->OnPlayerLoadedDelayed.Call();
    EXPECT_EQ(watcher->ReportsSeen(), 1);
    // While disabled the watcher misses the call, so its count stays at 1.
    watcher->SetEnabled(false);
    handler->OnPlayerLoadedDelayed.Call();
    EXPECT_EQ(watcher->ReportsSeen(), 1);
    // The watcher is enabled again so that it is attached when its handler goes first. Nothing is
    // asserted after that: the test passes if destroying the watcher does not reach into the
    // handler already gone.
    watcher->SetEnabled(true);
    PlayerHandler::SetInstance(nullptr);
    Platform::GameObject::Destroy(handler->GetGameObject());
    Step();
    Platform::GameObject::Destroy(watcher->GetGameObject());
    Step();
}

// The boot brings its watcher up before it makes the player handler: the handler made later, and a
// second one after the first went, are listened to, and each delayed load reads the stored reports.
TEST_F(PlayerLevelAndGearTest, TheCrashReportWatcherListensToAHandlerMadeAfterIt) {
    // The fixture's own handler is removed first, so the watcher starts with nothing to listen to.
    PlayerHandler::SetInstance(nullptr);
    Platform::GameObject::Destroy(handler->GetGameObject());
    Step();
    // The crash store is static, so it is released before one report is recorded, which makes the
    // read and stored counts below start from nothing; it is released again at the end.
    Platform::CrashReports::Release();
    Platform::CrashReports::Record("a crash of an earlier run");
    auto* watcher = Platform::GameObject::Create("CrashReports")->AddComponent<Corvane::Device::CrashReportHandler>();
    // This step gives the watcher a frame without a handler, so it has to cope with finding none
    // and still pick one up later.
    Step();
    auto* later = Platform::GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
    Step();
    later->OnPlayerLoadedDelayed.Call();
    EXPECT_EQ(watcher->ReportsSeen(), 1);
    EXPECT_EQ(Platform::CrashReports::Reads(), 1);
    EXPECT_EQ(Platform::CrashReports::Stored().size(), 1u) << "the reports are read and kept as they are";
    Platform::GameObject::Destroy(later->GetGameObject());
    Step();
    // The watcher is the same object as before; only the handler is new, so listening has to move
    // from the destroyed one to this one.
    auto* second = Platform::GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
    Step(2);
    second->OnPlayerLoadedDelayed.Call();
    // One report was recorded but two loads have happened, so a count of 2 shows the kept report
    // being seen again on the second load.
    EXPECT_EQ(watcher->ReportsSeen(), 2);
    Platform::CrashReports::Release();
}

}  // namespace
