// The bundles a reward needs before it is applied: the chest opening popup's always, the icon atlases
// and model bundles of what a booster list brings, each name once, and the player handler applying
// the reward only once the asset manager has loaded them, never reaching a handler gone meanwhile.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetBundleLookupTable.h"
#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "game/RewardBundles.h"
#include "items/ItemCollectionAsset.h"
#include "items/bosses/BossInformation.h"
#include "meta/atlas/AtlasManagerAsset.h"
#include "net/records/inventory/Fragment.h"
#include "net/records/inventory/Item.h"
#include "net/records/inventory/Mineral.h"
#include "net/records/shop/BoosterReward.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"
#include "player/handler/PlayerHandler.h"
#include "support/EngineFixture.h"
#include "support/GameFixture.h"

namespace {

using Corvane::Assets::AssetBundleUtil;
using Corvane::Game::RewardBundles;
using Corvane::Players::PlayerHandler;
using Corvane::Units::UnitClassNew;
using Corvane::Units::UnitRace;
using Corvane::Units::UnitSpec;
using Corvane::Units::Items::EquipmentConfig;
using Corvane::Units::Items::EquipmentSource;
using Corvane::Units::Items::EquipmentTier;

// The id is that of the equipment the fragment belongs to: 70 is the fixture's helmet, while 99
// matches nothing in the catalogue.
std::shared_ptr<POCO::Fragment> FragmentOf(int id) {
    auto fragment = std::make_shared<POCO::Fragment>();
    fragment->Id = id;
    fragment->Quantity = 1;
    return fragment;
}

// The controller is the same for every type built here, so the helmet's model keys and the boss's
// type can differ only in race, class and specialisation.
Corvane::Units::UnitType Kind(UnitRace race, UnitClassNew unitClass, UnitSpec specialisation) {
    Corvane::Units::UnitType type;
    type.Controller = Corvane::Units::UnitController::Player;
    type.Race = race;
    type.Class = unitClass;
    type.Spec = specialisation;
    return type;
}

// Sets up the smallest content that gives every kind of bundle name: atlas paths, one helmet with
// id 70, and a current boss whose type decides which of the helmet's models is wanted. No bundle
// table is loaded, so the names need not exist as bundles.
class RewardBundlesTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // This flag is static and a test below sets it, so each test starts by clearing it. Left
        // true, it would have the names checked against a table that does not hold them.
        AssetBundleUtil::LoadedAssetBundleTableCorrectly = false;
        auto atlases = std::make_shared<Corvane::Meta::AtlasManagerAsset>();
        atlases->TrinketItemIconAtlasAssetBundlePath = "atlas/trinkets";
        atlases->MineralItemIconAtlasAssetBundlePath = "atlas/minerals";
        atlases->WarriorAtlasAssetBundlePath = "atlas/warrior";
        // The entry has the helmet's class, tier and source, which is how a fragment of equipment
        // 70 leads to "atlas/warrior".
        Corvane::Meta::ItemIconAtlas warrior;
        warrior.Class = UnitClassNew::Warrior;
        warrior.Tier = EquipmentTier::Two;
        warrior.Source = EquipmentSource::Campaign;
        atlases->ItemIconAtlases.push_back(warrior);
        Corvane::Util::Alias::Set<Corvane::Meta::AtlasManagerAsset>(atlases);

        // A helmet for any dragon warrior of any specialisation, with a model per specialisation.
        EquipmentConfig helmet;
        helmet.Id = 70;
        helmet.Tier = EquipmentTier::Two;
        helmet.Source = EquipmentSource::Campaign;
        helmet.Type = Kind(UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::AnySpec);
        // The two models have one bundle of their own each and share "equip/shared". The boss is
        // Spec2, so "equip/helmet70/spec1" must not turn up in any expected list, and its presence
        // would mean that the wrong model was chosen.
        Corvane::Units::Items::EquipmentPrefabHolder spec1;
        spec1.AssetBundleNames = {"equip/helmet70/spec1", "equip/shared"};
        helmet.Prefabs.Add(Kind(UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec1), spec1);
        Corvane::Units::Items::EquipmentPrefabHolder spec2;
        spec2.AssetBundleNames = {"equip/helmet70/spec2", "equip/shared"};
        helmet.Prefabs.Add(Kind(UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec2), spec2);
        auto items = std::make_shared<Corvane::Units::Items::ItemCollectionAsset>();
        items->EquipmentList.push_back(helmet);
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(items);

        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        // The bundle list is asked for with the reward alone, so the specialisation can come only
        // from this current boss.
        auto boss = std::make_shared<Corvane::Units::Items::BossInformation>();
        boss->UnitType = Kind(UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec2);
        handler->Player->Bosses.push_back(boss);
        handler->Player->SetCurrentBoss(boss);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The shared assets are released last, so they are still there while the base fixture
        // tears down.
        Corvane::Util::Alias::Release();
    }

    PlayerHandler* handler = nullptr;
};

TEST_F(RewardBundlesTest, TheChestPopupsBundleThenWhatTheBoosterListBringsEachNameOnce) {
    // Items and minerals stay unset unless asked for, while the fragment list is always set, even
    // when empty. The item and the mineral carry no data, so their presence alone must bring in
    // the atlases.
    const auto booster = [](bool withItem, bool withMineral, std::vector<int> fragments) {
        auto b = std::make_shared<POCO::BoosterReward>();
        if (withItem) b->Items.emplace(std::vector{std::make_shared<POCO::Item>()});
        if (withMineral) b->Minerals.emplace(std::vector{std::make_shared<POCO::Mineral>()});
        b->Fragments.emplace();
        for (int id : fragments) b->Fragments->push_back(FragmentOf(id));
        return b;
    };
    // The boosterList flag keeps a missing list apart from an empty one, a difference that
    // matters: with fragments {70, 70}, a missing list gives only the chest popup's bundle, while
    // an empty list gives that bundle, the warrior atlas and the two Spec2 model bundles, once
    // each.
    const struct {
        const char* what;
        bool boosterList;
        std::vector<std::shared_ptr<POCO::BoosterReward>> boosters;
        std::vector<int> ownFragments;
        std::vector<std::string> bundles;
    } rows[] = {
        {"no booster list: only the chest popup's, fragments or not", false, {}, {70, 70}, {"popups/openchest"}},
        {"an empty booster list and two fragments of one equipment",
         true,
         {},
         {70, 70},
         {"popups/openchest", "atlas/warrior", "equip/helmet70/spec2", "equip/shared"}},
        {"a booster's items and minerals: the trinket and mineral atlases",
         true,
         {booster(true, true, {})},
         {},
         {"popups/openchest", "atlas/trinkets", "atlas/minerals"}},
        {"a booster's fragment and an equipment in no catalogue",
         true,
         {booster(false, false, {70, 99})},
         {},
         {"popups/openchest", "atlas/warrior", "equip/helmet70/spec2", "equip/shared"}},
    };
    for (const auto& row : rows) {
        POCO::RewardInfo reward;
        if (row.boosterList) reward.BoosterReward.emplace(row.boosters);
        reward.Fragments.emplace();
        for (int id : row.ownFragments) reward.Fragments->push_back(FragmentOf(id));
        // Whole vectors are compared, so order counts too: the chest popup first, then the item
        // and mineral atlases, and an equipment's atlas ahead of its models.
        EXPECT_EQ(RewardBundles::BundlesOfReward(reward), row.bundles) << row.what;
    }
}

// Once the bundle table is loaded, a name it lacks (a class with no icon atlas of its own) is left
// out with a warning instead of failing the whole load.
TEST_F(RewardBundlesTest, ANameTheBundleTableLacksIsLeftOutWithAWarning) {
    // Only the helmet's own class changes. Its model keys remain Warrior, so the boss still finds
    // the Spec2 bundles while the atlas name becomes one that no bundle has.
    Corvane::Util::Alias::Get<Corvane::Units::Items::ItemCollectionAsset>()->EquipmentList[0].Type.Class = UnitClassNew::AnyClass;
    Corvane::Meta::ItemIconAtlas any;
    any.Class = UnitClassNew::AnyClass;
    any.Tier = EquipmentTier::Two;
    Corvane::Util::Alias::Get<Corvane::Meta::AtlasManagerAsset>()->ItemIconAtlases.insert(
        Corvane::Util::Alias::Get<Corvane::Meta::AtlasManagerAsset>()->ItemIconAtlases.begin(), any);
    POCO::RewardInfo reward;
    // The booster list is set but empty, because without one the fragment would add no names at
    // all.
    reward.BoosterReward.emplace();
    reward.Fragments.emplace(std::vector{FragmentOf(70)});
    // Before the table is loaded every name is asked for as it is.
    EXPECT_EQ(RewardBundles::BundlesOfReward(reward),
              (std::vector<std::string>{"popups/openchest", "NO_ATLAS_FOR_CLASS_AnyClass", "equip/helmet70/spec2", "equip/shared"}));

    AssetBundleUtil::CreateMemoryState();
    auto table = std::make_shared<Corvane::Assets::AssetBundleLookupTable>();
    // The table holds three of the four names expected above, and "atlas/warrior", which is not
    // asked for here. Only "NO_ATLAS_FOR_CLASS_AnyClass" is missing, so the list shrinks from four
    // names to three.
    for (const char* name : {"popups/openchest", "atlas/warrior", "equip/helmet70/spec2", "equip/shared"}) {
        Corvane::Assets::AssetBundlePathById entry;
        entry.Id = name;
        table->AndroidBundles.push_back(entry);
    }
    AssetBundleUtil::State().Table = table;
    // The flag goes up only once the table is in place, since from then on names are looked up in
    // it.
    AssetBundleUtil::LoadedAssetBundleTableCorrectly = true;
    // Clearing the log ties the warning checked below to the second call.
    Platform::LogSink::Clear();
    EXPECT_EQ(RewardBundles::BundlesOfReward(reward),
              (std::vector<std::string>{"popups/openchest", "equip/helmet70/spec2", "equip/shared"}));
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Warning, "\"NO_ATLAS_FOR_CLASS_AnyClass\" is not a bundle of the game"));
    AssetBundleUtil::Release();
}

// The game's reward path: the shipped bundle table, the asset manager's load, the player handler.
class RewardBundlesInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        Platform::AssetLoader::ResetContentRoot();
        // Loading the table is a task that needs frames to finish, hence the steps and the check
        // before any test relies on it.
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, AssetBundleUtil::Init());
        Step(4);
        ASSERT_TRUE(AssetBundleUtil::LoadedAssetBundleTableCorrectly);
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        // Both records are given as empty objects, so neither is null when the reward is applied
        // to the player.
        handler->Player->VipData = std::make_shared<POCO::VIP::VipData>();
        handler->Player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        reward = std::make_shared<POCO::RewardInfo>();
        // The reward has no booster list, so the chest popup's bundle is the only one it waits
        // for. The 25 coins show whether it has been applied.
        reward->SoftCurrency = 25;
    }
    void TearDown() override {
        GameFixture::TearDown();
        Corvane::Assets::CVAssetManager::Release();
        Platform::PlayerPrefs::Release();
    }
    // Each round runs one engine frame and then moves the bundle requests on, so a load can finish
    // and what waits for it can run in a later frame.
    void Pump(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            AssetBundleUtil::UpdateRequests();
        }
    }

    // A plain pointer to a component of an engine object: it must not be used once that object is
    // destroyed.
    PlayerHandler* handler = nullptr;
    std::shared_ptr<POCO::RewardInfo> reward;
};

TEST_F(RewardBundlesInTheGameTest, TheRewardWaitsForItsBundlesAndIsAppliedOnceWhenTheyAreLoaded) {
    // The wait can be seen only if the bundle is not in memory already.
    ASSERT_FALSE(AssetBundleUtil::IsAssetBundleOnMemory("popups/openchest"));
    int done = 0;
    handler->ProcessRewardInfos(reward, "Test", false, [&] { ++done; });
    // Checked before any frame has run: the call has returned, but neither the currency nor the
    // callback may have moved yet.
    EXPECT_EQ(handler->Player->SoftCurrency(), 0);
    EXPECT_EQ(done, 0);
    Pump(30);
    EXPECT_TRUE(AssetBundleUtil::IsAssetBundleOnMemory("popups/openchest"));
    EXPECT_EQ(handler->Player->SoftCurrency(), 25);
    // The frames go on after the load ends, so a count of 1 also shows that the callback is not
    // repeated.
    EXPECT_EQ(done, 1);
}

TEST_F(RewardBundlesInTheGameTest, AHandlerDestroyedWhileItsRewardsBundlesLoadIsNotReached) {
    int done = 0;
    handler->ProcessRewardInfos(reward, "Test", false, [&] { ++done; });
    // The object is destroyed at once, before any frame is pumped, so the load is still pending
    // when its handler goes. The handler is not read after this, and the callback count stands in
    // for the player's currency.
    Platform::Object::DestroyImmediate(handler->GetGameObject());
    Pump(30);
    EXPECT_TRUE(AssetBundleUtil::IsAssetBundleOnMemory("popups/openchest")) << "the load itself ends";
    EXPECT_EQ(done, 0);
}

}  // namespace
