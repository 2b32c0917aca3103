// The mode's chests and shop on what the game installs and ships: the shop services the composition
// root installs give the shipped soul-stone packs in their store order, every rarity a won chest can
// take has an opening time and a chest model, every cage and the free cage have a model to open in,
// and the open-now price of a shipped chest follows its rarity's time.

#include <gtest/gtest.h>

#include <set>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "platform/engine/GameObject.h"
#include "pvp/config/ChestRaritySequenceAsset.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerConfigAsset.h"
#include "pvp/config/ShopCageAsset.h"
#include "pvp/config/TimedChestConfigAsset.h"
#include "pvp/shop/MultiplayerShopGUIUtil.h"
#include "pvp/team/chests/ChestGUIUtil.h"
#include "pvp/team/shop/IMultiplayerShopServices.h"
#include "support/ContentBundles.h"
#include "support/GameFixture.h"

namespace {

using Corvane::Util::Alias;

class MultiplayerChestsInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        // Alias finds its assets through this static reference, so it has to point at this test's
        // holder before a test body caches or reads anything.
        Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // rely on loaded content; TearDown still runs.
        ASSERT_TRUE(holder->LoadAuthored());
        ASSERT_TRUE(TestSupport::OpenContentBundles(*holder));
    }
    void TearDown() override {
        // Cleared before the base fixture goes down, so that no later test looks up assets through
        // this test's holder.
        Alias::Holder = {};
        GameFixture::TearDown();
    }
    // Owned by the game object it was added to, so it is never deleted here.
    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
};

TEST_F(MultiplayerChestsInTheGameTest, TheGamesShopServicesGiveTheShippedSoulStonePacksInStoreOrder) {
    // The fixture does not set Current itself, so null here means that the game's own set-up left
    // no services installed.
    ASSERT_NE(Corvane::Multiplayer::IMultiplayerShopServices::Current, nullptr) << "installed with the mode";
    const auto packs = Corvane::Multiplayer::MultiplayerShopGUIUtil::GetOrderedSoulStonePacks();
    ASSERT_FALSE(packs.empty());
    for (std::size_t i = 0; i < packs.size(); ++i) {
        SCOPED_TRACE(packs[i].Id);
        EXPECT_GT(packs[i].PriceSoft, 0);
        EXPECT_GT(packs[i].SoulStoneAmmount, 0);
        if (i > 0) {
            // Equal positions are allowed: 1, 2, 2 passes and 2, 1 fails.
            EXPECT_LE(packs[i - 1].StorePosition, packs[i].StorePosition);
        }
        EXPECT_TRUE(Corvane::Multiplayer::MultiplayerShopGUIUtil::GetSoulStonePackById(packs[i].Id).has_value());
    }
}

TEST_F(MultiplayerChestsInTheGameTest, EveryRarityAWonChestTakesOpensForItsTimeInAModel) {
    // Each asset is cached before it is read. The last is cached as MultiplayerConfigAsset but
    // read as MultiplayerConfiguration, so the two type names must not be made to match without
    // checking the alias rows.
    Alias::Cache<Corvane::Multiplayer::ChestRaritySequenceAsset>();
    Alias::Cache<Corvane::Multiplayer::TimedChestConfigAsset>();
    Alias::Cache<Corvane::Multiplayer::MultiplayerConfigAsset>();
    const auto sequence = Alias::Get<Corvane::Multiplayer::ChestRaritySequenceAsset>();
    const auto chests = Alias::Get<Corvane::Multiplayer::TimedChestConfigAsset>();
    const auto config = Alias::Get<Corvane::Multiplayer::MultiplayerConfiguration>();
    ASSERT_TRUE(sequence && chests && config);
    ASSERT_FALSE(sequence->Rarity.empty());
    // The sequence may repeat a rarity; the set checks each value once, so 0, 0, 1, 0 gives two
    // passes.
    for (int rarity : std::set<int>(sequence->Rarity.begin(), sequence->Rarity.end())) {
        SCOPED_TRACE(rarity);
        const auto* data = Corvane::Multiplayer::ChestGUIUtil::GetChestDataByRarity(*chests, static_cast<POCO::Multiplayer::Rarity>(rarity));
        ASSERT_NE(data, nullptr);
        EXPECT_GT(data->MinutesToOpen, 0);
        EXPECT_FALSE(data->ChestModelPath.empty());
        EXPECT_FALSE(data->NameKey.empty());
        // Only the rarity is filled in, with no opening begun, so the price must equal that of the
        // rarity's full opening time.
        POCO::Multiplayer::TimedChest locked;
        locked.Rarity = data->Rarity;
        EXPECT_EQ(Corvane::Multiplayer::ChestGUIUtil::GetOpenChestCost(&locked, {}, *config, *chests),
                  Corvane::Multiplayer::ChestGUIUtil::OpenChestCost(*config, data->SecondsToOpen()));
        // The equality above would also hold if both prices were zero, so a positive price is
        // asked for separately.
        EXPECT_GT(Corvane::Multiplayer::ChestGUIUtil::GetOpenChestCost(&locked, {}, *config, *chests), 0);
    }
}

TEST_F(MultiplayerChestsInTheGameTest, EveryShippedCageAndTheFreeCageOpenInAModel) {
    Alias::Cache<Corvane::Multiplayer::ShopCageAsset>();
    const auto cages = Alias::Get<Corvane::Multiplayer::ShopCageAsset>();
    ASSERT_TRUE(cages);
    // With an empty list the loop below would pass without checking a single cage.
    ASSERT_FALSE(cages->ShopCages.empty());
    for (const auto& cage : cages->ShopCages) {
        SCOPED_TRACE(cage.Id);
        EXPECT_FALSE(cage.ModelName.empty());
        EXPECT_FALSE(cage.NameKey.empty());
        EXPECT_GT(cage.HardCurrencyBasePrice, 0);
    }
    // The free cage is a field of its own outside ShopCages, so the loop does not reach it; no
    // price is asked of it.
    EXPECT_FALSE(cages->FreeCage.ModelName.empty());
}

}  // namespace
