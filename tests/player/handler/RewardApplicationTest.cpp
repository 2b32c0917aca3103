// Applying a reward the server granted: the fixed order of fragments, minerals, mineral fragments,
// potions, experience with the boss's ceiling, mail and currencies, and the level's kill counters.

#include <gtest/gtest.h>

#include <optional>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/ScopedSlot.h"
#include "items/AlloyConfigurationAsset.h"
#include "items/HolderAssetRows.h"
#include "items/ItemCollectionAsset.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/minerals/CraftingUtil.h"
#include "platform/engine/GameObject.h"
#include "player/handler/IMailCatalogue.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlayerUtil.h"
#include "support/EngineFixture.h"
#include "units/core/entities/UnitRegister.h"

using Corvane::Players::IMailCatalogue;
using Corvane::Players::PlayerHandler;

namespace {

// Each call makes a new record, so lists that use the same id, such as fragment 41 in a reward and
// in its booster, hold separate objects, and a total over them comes from adding quantities.
template <class T>
std::shared_ptr<T> WithId(int id, int quantity) {
    auto r = std::make_shared<T>();
    r->Id = id;
    r->Quantity = quantity;
    return r;
}

class Mailbox final : public IMailCatalogue {
public:
    // Id 5 has a text and every other id gives null, which is how a test obtains a message whose
    // text cannot be found. Each hit is a new object, so a change made to one result does not show
    // in the next.
    std::shared_ptr<POCO::Message> MessageById(int id) const override {
        if (id != 5) return nullptr;
        auto m = std::make_shared<POCO::Message>();
        m->PrecompiledMessageId = 5;
        m->Subject = "Welcome";
        m->Content = "Hello, boss";
        return m;
    }
};

// The handler finds its configuration and mail catalogue through process-wide slots, so the
// fixture fills those slots before the handler is created and empties them after every test. The
// ids 40, 41 and 501 and their thresholds are the numbers the tests below calculate with.
class RewardApplicationTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* holderObject = Platform::GameObject::Create("Holder");
        auto* holder = holderObject->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        Corvane::Minerals::MineralAsset rune;
        rune.Id = 40;
        holder->Edit<Corvane::Minerals::Slots::Minerals>().push_back(rune);
        // The rune goes into the list and into the dictionary keyed by its id, so that a lookup
        // through either finds the same record.
        holder->Edit<Corvane::Minerals::Slots::MineralsDictionary>().Add(40, rune);
        Corvane::Minerals::MineralFragmentAsset piece;
        piece.Id = 41;
        // This link decides which rune the fragments become: pieces of 41 are credited as mineral
        // 40.
        piece.MineralId = 40;
        holder->Edit<Corvane::Minerals::Slots::MineralFragments>().push_back(piece);
        auto alloys = std::make_shared<Corvane::Units::Items::AlloyConfigurationAsset>();
        // Five fragments make one rune, so a holding of 7 becomes 1 rune and 2 loose fragments.
        alloys->RequiredRuneFragmentsPerRune = 5;
        Corvane::Util::Alias::Set<Corvane::Units::Items::AlloyConfigurationAsset>(alloys);
        auto items = std::make_shared<Corvane::Units::Items::ItemCollectionAsset>();
        items->EquipmentList.resize(1);
        items->EquipmentList[0].Id = 501;
        // The recipe of item 501 is complete at ten fragments, the exact amount the recipe test
        // grants at once.
        items->EquipmentList[0].FragmendsNeeded = 10;
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(items);

        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        auto& player = *handler->Player;
        // The tests read VipData through its pointer without a null check, so the object has to
        // exist before a reward is applied.
        player.VipData = std::make_shared<POCO::VIP::VipData>();
        player.MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        mailboxSlot.emplace(IMailCatalogue::Current, &mailbox);
    }
    void TearDown() override {
        // The slot holds a pointer to the mailbox member, so it is emptied here, while the mailbox
        // still exists.
        mailboxSlot.reset();
        EngineFixture::TearDown();
        // The configuration goes after the engine's own teardown, so objects destroyed there can
        // still look it up.
        Corvane::Util::Alias::Release();
        // The device id is static and would otherwise carry over into the next test.
        PlayerHandler::SetUniqueDeviceId("");
    }

    Mailbox mailbox;
    std::optional<Corvane::Util::ScopedSlot<IMailCatalogue*>> mailboxSlot;
    PlayerHandler* handler = nullptr;
};

TEST_F(RewardApplicationTest, AppliesNothingBeforeItReturnsAndEverythingAfterOnce) {
    auto reward = std::make_shared<POCO::RewardInfo>();
    reward->SoftCurrency = 120;
    reward->HardCurrency = 4;
    reward->VipPoints = 6;
    reward->Vouchers = 2;
    reward->Potions.emplace(std::vector{WithId<POCO::Potion>(3, 2)});
    int done = 0;
    handler->ProcessRewardInfos(reward, "Level - Completed", true, [&] { ++done; });
    // Directly after the call the balance is still 0, because the reward waits for a later frame.
    // A caller that needs the new balance has to use the callback.
    EXPECT_EQ(handler->Player->SoftCurrency(), 0);
    Step(3);
    // The count is read after several steps, so a callback that ran again on a later frame would
    // show as 2 or more.
    EXPECT_EQ(done, 1);
    const auto& player = *handler->Player;
    EXPECT_EQ(player.SoftCurrency(), 120);
    EXPECT_EQ(player.HardCurrency(), 4);
    EXPECT_EQ(player.VipData->VipPoints, 6);
    EXPECT_EQ(player.Vouchers(), 2);
    EXPECT_EQ(Corvane::Players::PlayerUtil::GetPotionQuantityByIdFromPlayer(player, 3), 2);
}

TEST_F(RewardApplicationTest, MineralFragmentsOfOneKindAreJoinedAndTurnIntoWholeRunes) {
    // The player starts with 3 fragments; the reward adds 2 and its booster 2 more. That makes 7,
    // which at five per rune leaves 1 rune of id 40 and 2 fragments of id 41.
    handler->Player->SetMineralFragment(Corvane::Units::Items::CraftingUtil::GetMineralFragmentById(41), 3);
    POCO::RewardInfo reward;
    reward.MineralsFragments.emplace(std::vector{WithId<POCO::MineralFragment>(41, 2)});
    auto booster = std::make_shared<POCO::BoosterReward>();
    booster->MineralsFragments.emplace(std::vector{WithId<POCO::MineralFragment>(41, 2)});
    reward.BoosterReward.emplace(std::vector{booster});
    // The inner method applies the reward during the call, so the results can be read at once
    // without stepping frames. The tests about waiting go through ProcessRewardInfos instead.
    handler->InnerProcessRewardInfo(reward, "", false);
    EXPECT_EQ(handler->Player->MineralQuantity(40), 1);
    EXPECT_EQ(handler->Player->MineralFragmentQuantity(41), 2);
}

// Mend: fragments that complete a recipe in their first addition complete it.
TEST_F(RewardApplicationTest, FragmentsCompleteTheirRecipeAlsoOnTheFirstAddition) {
    POCO::RewardInfo reward;
    // Ten is exactly the amount needed, so the threshold is inclusive: reaching it completes the
    // recipe.
    reward.Fragments.emplace(std::vector{WithId<POCO::Fragment>(501, 10)});
    handler->InnerProcessRewardInfo(reward, "", false);
    EXPECT_EQ(handler->Player->FragmentQuantityById(501), 10);
    EXPECT_EQ(handler->Player->CompleteRecipes, std::vector<int>{501});
    // A second grant raises the count to 20 but must not enter 501 again: the list of complete
    // recipes holds an id once, however far the fragments exceed the need.
    handler->InnerProcessRewardInfo(reward, "", false);
    EXPECT_EQ(handler->Player->FragmentQuantityById(501), 20);
    EXPECT_EQ(handler->Player->CompleteRecipes, std::vector<int>{501});
}

// Mend: the ceiling of the boss's rank limits the boss's experience, not the player's.
TEST_F(RewardApplicationTest, TheBossLandsOnItsCeilingWhileThePlayerGetsTheWholeExperience) {
    auto config = std::make_shared<Corvane::Configuration::PlayerAndBossConfigurationAsset>();
    // The list is indexed by rank, and its single entry gives the first rank a ceiling of level 0.
    config->LevelCapByRank = {0};
    Corvane::Util::Alias::Set<Corvane::Configuration::PlayerAndBossConfigurationAsset>(config);
    auto boss = std::make_shared<Corvane::Players::Player::Boss>();
    handler->Player->Bosses = {boss};
    // The multiplier is static and outlives the fixture, so the test sets it back to 0 at its end.
    // The checks in between use EXPECT, which lets the function run on to that line even when one
    // fails.
    Corvane::Players::Player::BaseExperienceNeededMultiplier = 1000;
    POCO::RewardInfo reward;
    reward.Experience = 700;
    handler->InnerProcessRewardInfo(reward, "", false);
    EXPECT_EQ(handler->Player->TotalExperience(), 700);
    // The same 700 points are treated differently: the player keeps all of them, while the boss,
    // already at its ceiling, stays at 0.
    EXPECT_EQ(boss->TotalExperience(), 0);
    Corvane::Players::Player::BaseExperienceNeededMultiplier = 0;
}

// Mend: an unread count grows only for a message the mailbox holds.
TEST_F(RewardApplicationTest, MailIsAddedAndCountedOnlyWhenItCanBeShown) {
    POCO::RewardInfo reward;
    auto known = std::make_shared<POCO::Message>();
    known->Id = 11;
    // This message carries no text of its own; subject and content have to come from the mailbox
    // by the precompiled id.
    known->PrecompiledMessageId = 5;
    auto unknown = std::make_shared<POCO::Message>();
    unknown->Id = 12;
    // The mailbox gives null for 99, so this message is neither added nor counted.
    unknown->PrecompiledMessageId = 99;
    auto written = std::make_shared<POCO::Message>();
    written->Id = 13;
    // A message with its own text needs no entry in the mailbox and is kept without the mark of a
    // local precompiled one.
    written->Subject = "Hi";
    written->Content = "From a friend";
    reward.Messages.emplace(std::vector{known, unknown, written});
    handler->InnerProcessRewardInfo(reward, "", false);
    const auto& messages = handler->Player->Messages;
    // The size is asserted because the lines below index the list; a shorter one has to stop the
    // test here.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]->Id, 11);
    EXPECT_EQ(messages[0]->Content, "Hello, boss");
    EXPECT_TRUE(messages[0]->PrecompiledMessageExistsLocally);
    EXPECT_EQ(messages[1]->Id, 13);
    EXPECT_FALSE(messages[1]->PrecompiledMessageExistsLocally);
    EXPECT_EQ(handler->Player->NewMessages(), 2);
}

// Mend: a player-against-player chest without a minion list still gives its soul stones and rubies.
TEST_F(RewardApplicationTest, AChestWithoutMinionsStillGivesItsCurrencies) {
    POCO::RewardInfo reward;
    auto chest = std::make_shared<POCO::Multiplayer::ChestContent>();
    // The chest's minion list stays unset. Its coins are credited as soul stones, 30 for 30, and
    // its hard currency goes to the player's ordinary balance.
    chest->Coins = 30;
    chest->HardCurrency = 2;
    reward.MultiplayerChests.emplace(std::vector{chest});
    handler->InnerProcessRewardInfo(reward, "", false);
    EXPECT_EQ(handler->Player->SoulStones(), 30);
    EXPECT_EQ(handler->Player->HardCurrency(), 2);
}

TEST_F(RewardApplicationTest, LevelKillsGoToTheBossesRaceAndClassOnce) {
    auto boss = std::make_shared<Corvane::Players::Player::Boss>();
    boss->UnitType.Race = Corvane::Units::UnitRace::Dragon;
    boss->UnitType.Class = Corvane::Units::UnitClassNew::Mage;
    handler->Player->Bosses = {boss};
    // The register returns a reference to its static counter, so the kills of a level can be
    // planted by assignment.
    Corvane::Gameplay::Unit::UnitRegister::EnemiesKilledByPlayerCount() = 12;
    handler->HandleLevelKilledHeroes();
    // The first call books the 12 kills and sets the counter to 0, so the second has nothing to
    // add. Without that reset the totals would read 24.
    handler->HandleLevelKilledHeroes();
    EXPECT_EQ(handler->Player->DefeatedHeroesDragon, 12);
    EXPECT_EQ(handler->Player->DefeatedHeroesMage, 12);
    EXPECT_EQ(handler->Player->DefeatedHeroesWarrior, 0);
    EXPECT_EQ(boss->DefeatedHeroes(), 12);
    EXPECT_EQ(Corvane::Gameplay::Unit::UnitRegister::EnemiesKilledByPlayerCount(), 0);
}

// The reward waiting for its frame never reaches a handler destroyed meanwhile.
TEST_F(RewardApplicationTest, AHandlerDestroyedBeforeTheRewardIsAppliedIsNotReached) {
    auto reward = std::make_shared<POCO::RewardInfo>();
    reward->SoftCurrency = 5;
    int done = 0;
    handler->ProcessRewardInfos(reward, "", false, [&] { ++done; });
    // The handler is destroyed before a frame has passed, and its pointer must not be used
    // afterwards. The test therefore reads only its own counter, which the waiting callback would
    // have raised.
    Platform::Object::DestroyImmediate(handler->GetGameObject());
    Step(3);
    EXPECT_EQ(done, 0);
}

}  // namespace

namespace {

// Mend: an item of a reward keeps the upgrade level of its record.
TEST_F(RewardApplicationTest, ItemsGoIntoTheInventoryWithTheirUpgradeOnlyWhenThereIsRoom) {
    POCO::RewardInfo reward;
    auto item = std::make_shared<POCO::Item>();
    item->Id = 501;
    item->InstanceId = 77;
    item->Upgrade = 3;
    auto boosterItem = std::make_shared<POCO::Item>();
    boosterItem->Id = 501;
    // Both items share the catalogue id 501, so the instance id is what tells them apart in the
    // checks.
    boosterItem->InstanceId = 78;
    auto booster = std::make_shared<POCO::BoosterReward>();
    booster->Items.emplace(std::vector{boosterItem});
    reward.Items.emplace(std::vector{item});
    reward.BoosterReward.emplace(std::vector{booster});
    reward.SoftCurrency = 9;

    // Whether there is room is stated by the reward itself. With false both items are reported as
    // overloaded, the booster's before the reward's own, and neither enters the inventory, while
    // the 9 soft currency is still paid.
    reward.HasEnoughSpaceForItems = false;
    const auto overloaded = PlayerHandler::GetOverloadedItems(reward);
    ASSERT_EQ(overloaded.size(), 2u);
    EXPECT_EQ(overloaded[0].InstanceId, 78);
    EXPECT_EQ(overloaded[1].InstanceId, 77);
    handler->InnerProcessRewardInfo(reward, "", false);
    EXPECT_TRUE(handler->Player->Inventory.Items.empty());
    EXPECT_EQ(handler->Player->SoftCurrency(), 9);

    reward.HasEnoughSpaceForItems = true;
    EXPECT_TRUE(PlayerHandler::GetOverloadedItems(reward).empty());
    handler->Player->Inventory.Items.push_back({});
    // Position 0 is taken beforehand, so the new items have to move on to 1 and 2. Here the
    // reward's own item 77 comes before the booster's 78, the reverse of the overloaded list.
    handler->Player->Inventory.Items.back().Position = 0;
    handler->InnerProcessRewardInfo(reward, "", false);
    const auto& items = handler->Player->Inventory.Items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].InstanceId, 77);
    EXPECT_EQ(items[1].UpgradeLevel, 3);
    EXPECT_EQ(items[1].Position, 1);
    EXPECT_EQ(items[2].InstanceId, 78);
    EXPECT_EQ(items[2].Position, 2);
}

}  // namespace
