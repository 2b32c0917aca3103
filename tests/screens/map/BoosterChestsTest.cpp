// The booster catalogue as the chest opening reads it: a booster's chest model from the holder's
// collection (and the model name the popup makes of it), and the opened boosters counted on the
// daily quests that count chests.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/ScopedSlot.h"
#include "meta/HolderAssetRows.h"
#include "meta/shop/BoosterCollectionAsset.h"
#include "platform/engine/GameObject.h"
#include "screens/map/chests/CatalogueBoosterChests.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "support/EngineFixture.h"
#include "support/RecordingDailyQuests.h"

namespace {

using Corvane::GUI::Panels::CatalogueBoosterChests;
using Corvane::GUI::Panels::IBoosterChests;
using Corvane::GUI::Panels::OpenChestPopup;

// Puts a small booster catalogue into a ConfigAssetHolder and makes the chests that read it, and a
// quest manager that records, the current ones. The tests pass neither to the popup: its model
// lookup and BaseSetup find both through those globals, which is why SetUp has to bind them before
// a popup is used.
class BoosterChestsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        auto catalogue = std::make_shared<Corvane::Booster::BoosterCollectionAsset>();
        catalogue->LevelBoosters.resize(2);
        // The three entries cover a path with several folders, a bare name, and an entry that
        // stands only in the shop list. Ids such as 3 and 1300 are left out on purpose for the
        // lookups that must miss.
        catalogue->LevelBoosters[0].Infos.Id = 1;
        catalogue->LevelBoosters[0].ChestPrefabPath = "boosters/level/Chest-Swamp";
        catalogue->LevelBoosters[1].Infos.Id = 2;
        catalogue->LevelBoosters[1].ChestPrefabPath = "Chest-Plain";
        catalogue->ShopBoosters.resize(1);
        catalogue->ShopBoosters[0].Infos.Id = 1200;
        catalogue->ShopBoosters[0].ChestPrefabPath = "shop/Chest-Gold";
        holder->Set<Corvane::Booster::BoosterCollectionAsset>(catalogue);
        chestsSlot.emplace(IBoosterChests::Current, &chests);
        questsSlot.emplace(Corvane::DailyQuests::IDailyQuestManager::Current, &quests);
    }
    void TearDown() override {
        // The slots point at members of this fixture and the alias at an object of the engine, so
        // all three are let go before the engine is torn down.
        chestsSlot.reset();
        questsSlot.reset();
        Corvane::Util::Alias::Holder.Reset();
        EngineFixture::TearDown();
    }
    static POCO::BoosterReward Booster(int id) {
        POCO::BoosterReward booster;
        booster.BoosterId = id;
        return booster;
    }

    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    CatalogueBoosterChests chests;
    std::optional<Corvane::Util::ScopedSlot<IBoosterChests*>> chestsSlot;
    TestSupport::RecordingDailyQuests quests;
    std::optional<Corvane::Util::ScopedSlot<Corvane::DailyQuests::IDailyQuestManager*>> questsSlot;
};

TEST_F(BoosterChestsTest, ABoosterOpensInTheChestItsCatalogueEntryNames) {
    // The model name is what follows the last slash of the path: "boosters/level/Chest-Swamp"
    // gives "Chest-Swamp", and "Chest-Plain", without a slash, stays whole. Id 1200 is found
    // through the shop list; 3 and 1300 are in neither list and give the default.
    const struct {
        int id;
        const char* model;
    } cases[] = {{1, "Chest-Swamp"}, {2, "Chest-Plain"}, {1200, "Chest-Gold"}, {3, "Chest-Default"}, {1300, "Chest-Default"}};
    for (const auto& c : cases) EXPECT_EQ(OpenChestPopup::GetBoosterModelToSpawn(Booster(c.id)), c.model) << c.id;
    // The catalogue itself returns the full path, or no value for an unknown id. Shortening the
    // path and falling back to the default chest are the popup's part.
    EXPECT_EQ(chests.ChestPrefabPath(1), "boosters/level/Chest-Swamp");
    EXPECT_FALSE(chests.ChestPrefabPath(3));
}

TEST_F(BoosterChestsTest, WithoutACatalogueEveryBoosterOpensTheDefaultChest) {
    // The catalogue is taken away after SetUp bound the chests, so this also shows that they look
    // it up at the call and keep no earlier copy.
    holder->Set<Corvane::Booster::BoosterCollectionAsset>(nullptr);
    EXPECT_FALSE(chests.ChestPrefabPath(1));
    EXPECT_EQ(OpenChestPopup::GetBoosterModelToSpawn(Booster(1)), "Chest-Default");
}

TEST_F(BoosterChestsTest, OpenedBoostersAdvanceEveryChestQuestByTheirNumber) {
    auto& list = holder->Edit<Corvane::DailyQuests::Slots::DailyQuests>();
    list.resize(4);
    list[0] = {11, POCO::DailyQuestType::OpenChest};
    list[1] = {12, POCO::DailyQuestType::HireBoss};
    list[2] = {13, POCO::DailyQuestType::OpenChest};
    list[3] = {14, POCO::DailyQuestType::CraftItem};
    POCO::RewardInfo reward;
    // Two boosters in one reward: each OpenChest quest moves on by 2 in a single call, while the
    // HireBoss and CraftItem quests between them stay out of the record.
    reward.BoosterReward.emplace({std::make_shared<POCO::BoosterReward>(Booster(1)), std::make_shared<POCO::BoosterReward>(Booster(2))});
    auto* popup = Platform::GameObject::Create("Popup")->AddComponent<OpenChestPopup>();
    popup->BaseSetup(reward);
    EXPECT_EQ(quests.ById, (std::vector<std::pair<int, int>>{{11, 2}, {13, 2}}));

    quests.ById.clear();
    popup->BaseSetup(POCO::RewardInfo{});
    EXPECT_TRUE(quests.ById.empty()) << "no booster, no quest";
    // With no manager current, BaseSetup has to pass over the quests. No expectation follows; the
    // test passes when the call returns.
    Corvane::Util::ScopedSlot noQuests(Corvane::DailyQuests::IDailyQuestManager::Current, nullptr);
    popup->BaseSetup(reward);
}

}  // namespace
