// Where the player's model raises the badges of new items and completed recipes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "items/catalogues/EquipmentConfig.h"
#include "player/model/IItemBadges.h"
#include "player/model/Inventory.h"
#include "player/model/Player.h"
#include "support/RecordingItemBadges.h"

namespace {

using Corvane::Players::IItemBadges;

// A recorder stands in for the static IItemBadges::Current while real Inventory and Player objects
// are driven, and the tests compare the strings it collected. The slot holds the recorder's
// address and is declared after it, so it is destroyed first.
class ItemBadgesRaisedTest : public ::testing::Test {
protected:
    TestSupport::RecordingItemBadges badges;
    Corvane::Util::ScopedSlot<IItemBadges*> slot{IItemBadges::Current, &badges};
};

TEST_F(ItemBadgesRaisedTest, AnItemStoredWithItsNoticeMarksTheSlotItTakesAnnouncedAfterThreePointFourSeconds) {
    struct Case {
        const char* Name;
        bool Store;
        bool Notice;
        int Position;
        std::vector<std::string> Expected;
    };
    // Items sit at 0 and 2: the first free position is 1.
    const std::string delay = std::to_string(3.4f);
    // A badge needs both flags, store and notice; its slot is the place the item really took, not
    // the -1 passed in. std::to_string writes six decimals, so the delay text is computed and not
    // typed as 3.4.
    const Case cases[] = {
        {"a crafted or rewarded item, free position", true, true, -1, {"slot 1 after " + delay}},
        {"a given position", true, true, 5, {"slot 5 after " + delay}},
        {"an item put back without notice", true, false, -1, {}},
        {"an item made but not stored", false, true, -1, {}},
    };
    Corvane::Units::Items::EquipmentConfig piece;
    piece.Id = 40;
    for (const Case& c : cases) {
        badges.Raised.clear();
        Corvane::Players::Inventory inventory;
        // These calls leave the notice argument out and raise nothing, so whatever is recorded
        // later comes from the third item.
        inventory.CreateItem(&piece, 1, std::nullopt, 0, 0, true);
        inventory.CreateItem(&piece, 2, std::nullopt, 0, 2, true);
        ASSERT_TRUE(badges.Raised.empty()) << c.Name;
        inventory.CreateItem(&piece, 3, std::nullopt, 0, c.Position, c.Store, c.Notice);
        EXPECT_EQ(badges.Raised, c.Expected) << c.Name;
    }
}

TEST_F(ItemBadgesRaisedTest, ARecipeRaisesItsBadgeOnlyWhenItsFragmentsBecomeComplete) {
    Corvane::Players::Player player;
    Corvane::Units::Items::EquipmentConfig helm;
    helm.Id = 120;
    helm.FragmendsNeeded = 10;
    // The running total goes 4, 10, 13 against 10 needed, and only the step that reaches 10 raises
    // a badge. The recorder is not cleared in between, so an unchanged list proves the last call
    // silent.
    player.AddFragment(helm, 4);
    EXPECT_TRUE(badges.Raised.empty()) << "4 of 10";
    player.AddFragment(helm, 6);
    EXPECT_EQ(badges.Raised, std::vector<std::string>{"recipe 120"}) << "10 of 10";
    player.AddFragment(helm, 3);
    EXPECT_EQ(badges.Raised, std::vector<std::string>{"recipe 120"}) << "a recipe already complete is not announced again";
}

}  // namespace
