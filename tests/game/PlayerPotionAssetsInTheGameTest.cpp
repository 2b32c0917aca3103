// The player's potion kinds as the game looks their assets up: in the shipped potion catalogue the
// game installs, for the kinds the player holds only.

#include <gtest/gtest.h>

#include "meta/shop/PotionAsset.h"
#include "player/helpers/PlayerUtil.h"
#include "player/model/Player.h"
#include "support/ShippedLairFixture.h"

namespace {

using Corvane::Players::PlayerUtil;

class PlayerPotionAssetsInTheGameTest : public TestSupport::ShippedLairFixture {};

// The shipped catalogue's small potion is kind 1 and its large one kind 2; the loaded player holds the
// large one (none left of it) and a kind the catalogue lacks. A kind not held, or one the catalogue
// lacks, has no asset; the player-taking form reads the player it is given, not the loaded one.
TEST_F(PlayerPotionAssetsInTheGameTest, AHeldKindIsTheCatalogueAssetOfItsIdAndAnyOtherIsNone) {
    Corvane::Players::Player& loaded = *handler->Player;
    loaded.PotionsIds = {2, 77};
    loaded.PotionsQuantities = {0, 1};
    struct Case {
        const char* name;
        int id;
        const char* sprite;  // nullptr: no asset
    };
    const Case cases[] = {
        {"a kind held with none left", 2, "Potion-Large"},
        {"a kind held that the catalogue lacks", 77, nullptr},
        {"a kind the catalogue has but the player does not hold", 1, nullptr},
    };
    for (const Case& c : cases) {
        const Corvane::Potions::PotionAsset* asset = PlayerUtil::GetPotionById(c.id);
        if (c.sprite == nullptr) {
            EXPECT_EQ(asset, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(asset, nullptr) << c.name;
        EXPECT_EQ(asset->Infos.Id, c.id) << c.name;
        EXPECT_EQ(asset->SpriteName, c.sprite) << c.name;
    }

    Corvane::Players::Player other;
    other.PotionsIds = {1};
    other.PotionsQuantities = {4};
    const Corvane::Potions::PotionAsset* small = PlayerUtil::GetPotionByIdFromPlayer(other, 1);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->SpriteName, "Potion-Small");
    EXPECT_EQ(PlayerUtil::GetPotionByIdFromPlayer(other, 2), nullptr) << "the loaded player's large potion is not the other's";
}

}  // namespace
