// The holder's keyed shop catalogues as the game loads them: every gold pack and consumable of the
// shipped lists is found under its own id, and the keyed copies say what the lists say.

#include <gtest/gtest.h>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "meta/HolderAssetRows.h"
#include "platform/engine/GameObject.h"
#include "support/GameFixture.h"

namespace {

// Each test gets its own holder, put in the static alias and filled by LoadAuthored, so the tests
// compare two views of one load: the plain list and the copy keyed by id.
class ShopCataloguesByIdInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        // A fatal failure here keeps the test body from running, so the tests can use the holder
        // without checking the load again. TearDown still runs and empties the alias.
        ASSERT_TRUE(holder->LoadAuthored());
    }
    void TearDown() override {
        // The alias is static and outlives the test, so it is emptied before the base fixture
        // tears down, leaving no reference to this test's holder for the next one.
        Corvane::Util::Alias::Holder = {};
        GameFixture::TearDown();
    }
    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
};

TEST_F(ShopCataloguesByIdInTheGameTest, EveryShippedGoldPackIsKeptUnderItsIdAsTheListHasIt) {
    const auto packs = holder->Get<Corvane::Shop::Slots::ShopGoldPack>();
    const auto byId = holder->Get<Corvane::Shop::Slots::ShopGoldPackById>();
    // An empty list would let the loop below pass without comparing anything, so it fails here.
    ASSERT_TRUE(packs && !packs->empty());
    ASSERT_TRUE(byId) << "the game loads the gold packs by id";
    // Together with the lookup of each pack below, equal counts rule out extra keys. They also
    // catch a repeated id: three packs sharing two ids would give two keys against a size of
    // three.
    EXPECT_EQ(byId->Count(), static_cast<int>(packs->size())) << "one key per pack, none left over";
    for (const auto& pack : *packs) {
        // This stops the test at a missing id, before Item is asked for it.
        ASSERT_TRUE(byId->ContainsKey(pack.Infos.Id)) << "pack " << pack.Infos.Id;
        const auto& kept = byId->Item(pack.Infos.Id);
        EXPECT_EQ(kept.Infos.Id, pack.Infos.Id);
        EXPECT_EQ(kept.Infos.Name, pack.Infos.Name);
        EXPECT_EQ(kept.Infos.PriceHard, pack.Infos.PriceHard) << "pack " << pack.Infos.Id;
        EXPECT_EQ(kept.GoldAmmount, pack.GoldAmmount) << "pack " << pack.Infos.Id;
        EXPECT_EQ(kept.StorePosition, pack.StorePosition) << "pack " << pack.Infos.Id;
    }
}

TEST_F(ShopCataloguesByIdInTheGameTest, EveryShippedConsumableIsKeptUnderItsIdAsTheListHasIt) {
    const auto consumables = holder->Get<Corvane::Potions::Slots::Potions>();
    const auto byId = holder->Get<Corvane::Potions::Slots::ConsumablesDictionary>();
    ASSERT_TRUE(consumables && !consumables->empty());
    ASSERT_TRUE(byId) << "the game loads the consumables by id";
    EXPECT_EQ(byId->Count(), static_cast<int>(consumables->size())) << "one key per consumable, none left over";
    for (const auto& consumable : *consumables) {
        ASSERT_TRUE(byId->ContainsKey(consumable.Infos.Id)) << "consumable " << consumable.Infos.Id;
        const auto& kept = byId->Item(consumable.Infos.Id);
        EXPECT_EQ(kept.Infos.Id, consumable.Infos.Id);
        EXPECT_EQ(kept.Infos.Name, consumable.Infos.Name);
        EXPECT_EQ(kept.Infos.PriceSoft, consumable.Infos.PriceSoft) << "consumable " << consumable.Infos.Id;
        EXPECT_EQ(kept.Infos.PriceHard, consumable.Infos.PriceHard) << "consumable " << consumable.Infos.Id;
        // The float is compared with gtest's tolerance of four units in the last place, while the
        // integer and text fields must match exactly.
        EXPECT_FLOAT_EQ(kept.HealPerncentage, consumable.HealPerncentage) << "consumable " << consumable.Infos.Id;
        EXPECT_EQ(kept.SpriteName, consumable.SpriteName) << "consumable " << consumable.Infos.Id;
    }
}

}  // namespace
