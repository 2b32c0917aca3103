// The record's minerals and mineral fragments as the player holds them, and back into a record.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "items/ItemsWorld.h"
#include "player/model/PlayerModelExtensionMethods.h"

namespace ItemsTests {
namespace {

using Corvane::Players::PlayerModelExtensionMethods;

// Adds nothing of its own: the catalogue holder and the AddMineral helper used below come from
// ItemsFixture.
class PlayerMineralsConversionTest : public ItemsFixture {};

TEST_F(PlayerMineralsConversionTest, HeldMineralsFindTheirDefinitionsAndGoBackWithTheDefinitionsFields) {
    // The definitions go in before any conversion, since the held entries are matched to them by
    // id.
    AddMineral(40, Corvane::Minerals::MineralType::Rune, EquipmentTier::Two);
    Corvane::Minerals::MineralFragmentAsset shard;
    shard.Id = 41;
    shard.MineralId = 40;
    shard.Tier = EquipmentTier::Three;
    holder->Edit<Corvane::Minerals::Slots::MineralFragments>().push_back(shard);

    std::vector<std::shared_ptr<POCO::Mineral>> minerals;
    // Id 40 has a definition and 99 has none, which separates an unknown mineral from a missing
    // entry.
    for (const auto& [id, quantity] : std::vector<std::pair<int, int>>{{40, 3}, {99, 1}}) {
        auto mineral = std::make_shared<POCO::Mineral>();
        mineral->Id = id;
        mineral->Quantity = quantity;
        minerals.push_back(mineral);
    }
    minerals.push_back(nullptr);
    const auto held = PlayerModelExtensionMethods::GetRuntimeMinerals(minerals);
    // Three inputs give two results: the null entry is dropped, while the unknown id keeps its
    // place with a null reference, so users of the list must check the reference.
    ASSERT_EQ(held.size(), 2u);
    ASSERT_NE(held[0].MineralReference, nullptr);
    EXPECT_EQ(held[0].MineralReference->Id, 40);
    EXPECT_EQ(held[0].MineralQuantity, 3);
    EXPECT_EQ(held[1].MineralReference, nullptr) << "an id the catalogue lacks";
    EXPECT_TRUE(PlayerModelExtensionMethods::GetRuntimeMinerals(std::nullopt).empty());

    auto piece = std::make_shared<POCO::MineralFragment>();
    piece->Id = 41;
    piece->Quantity = 4;
    const auto pieces = PlayerModelExtensionMethods::GetRuntimeMineralsFragments(std::vector{piece});
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].Quantity, 4);
    EXPECT_TRUE(PlayerModelExtensionMethods::GetRuntimeMineralsFragments(std::nullopt).empty());

    // Writing back keeps both entries, including the one without a definition.
    const auto back = PlayerModelExtensionMethods::GetMinerals(held);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->Id, 40);
    EXPECT_EQ(back[0]->Quantity, 3);
    const auto piecesBack = PlayerModelExtensionMethods::GetMineralFragments(pieces);
    ASSERT_EQ(piecesBack.size(), 1u);
    EXPECT_EQ(piecesBack[0]->Id, 41);
    // The incoming record carried just id 41 and quantity 4; the recipe id 40 and the tier are
    // filled in from the fragment's definition.
    EXPECT_EQ(piecesBack[0]->MineralRecipeId, 40);
    // Compared as numbers, so the record's tiers and the client's must keep the same numbering.
    EXPECT_EQ(static_cast<int>(piecesBack[0]->Tier), static_cast<int>(EquipmentTier::Three));
    EXPECT_EQ(piecesBack[0]->Quantity, 4);
    EXPECT_FALSE(piecesBack[0]->OnlyDropsIfWeeklyElement);
}

}  // namespace
}  // namespace ItemsTests
