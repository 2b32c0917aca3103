// The shop's services as the game installs them: a dynamic shop event's popups over the shop's
// catalogue helper (no event: none, at once, and no placeholder), and the bought boosters' chests
// in the game's chest popup.

#include <gtest/gtest.h>

#include "core/registry/ScopedSlot.h"
#include "game/CompositionRoot.h"
#include "meta/shop/IShopChestPopups.h"
#include "meta/shop/ShopBoostersPanel.h"
#include "meta/shop/ShopPanel.h"
#include "platform/log/LogSink.h"
#include "screens/lair/items/SchematicSelectedPanel.h"
#include "screens/map/results/IChestOpeningPopups.h"
#include "support/GameFixture.h"
#include "support/UiStateTree.h"
#include "ui/CVUIState.h"
#include "ui/IDynamicShopReferences.h"

namespace {

// Stands in for the chest popup: it counts openings and reports the close before returning, so a
// caller waiting for the player to close the chest goes on within the same call.
class Chests : public Corvane::GUI::Panels::IChestOpeningPopups {
public:
    int Opened = 0;
    void OpenChestOpeningPopup(const std::shared_ptr<POCO::RewardInfo>&, std::function<void()> closed) override {
        ++Opened;
        // Calling an empty std::function throws, so a caller may pass no callback.
        if (closed) closed();
    }
    void OpenOfferChestOpeningPopup(const POCO::Offer::OfferConfig&, const std::shared_ptr<POCO::RewardInfo>&,
                                    std::function<void()> closed) override {
        ++Opened;
        if (closed) closed();
    }
};

class ShopInTheGameTest : public TestSupport::GameFixture {};

TEST_F(ShopInTheGameTest, WithoutAnEventThePopupsHearNoneAtOnce) {
    auto* references = Corvane::UI::IDynamicShopReferences::Current;
    ASSERT_NE(references, nullptr);
    // Clearing the log first means a placeholder message found below can only come from this
    // test's own calls.
    Platform::LogSink::Clear();
    EXPECT_FALSE(references->HasDynamicShopEvent());
    // The check inside the callback proves nothing if the callback never runs, so the calls are
    // counted. No frame is stepped before the count is read, so exactly one call must have come
    // during GetShopReferences itself.
    int calls = 0;
    references->GetShopReferences([&calls](const auto* found) {
        ++calls;
        EXPECT_EQ(found, nullptr);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Platform::LogSink::Contains("placeholder")) << "the shop's own, not a placeholder";
}

TEST_F(ShopInTheGameTest, BoughtBoostersOpenInTheGamesChestPopup) {
    Chests chests;
    // Declared after the fake, the slot is destroyed before it.
    Corvane::Util::ScopedSlot chestsSlot(Corvane::GUI::Panels::IChestOpeningPopups::Current, &chests);
    bool closed = false;
    ASSERT_NE(Corvane::Shop::IShopChestPopups::Current, nullptr);
    Corvane::Shop::IShopChestPopups::Current->OpenChestPopup(std::make_shared<POCO::RewardInfo>(), [&closed] { closed = true; });
    EXPECT_EQ(chests.Opened, 1);
    EXPECT_TRUE(closed);
    Corvane::Util::ScopedSlot noChestPopup(Corvane::GUI::Panels::IChestOpeningPopups::Current, nullptr);
    // Reset, because the true left by the first opening would let the second check pass even if
    // the callback were never called.
    closed = false;
    Corvane::Shop::IShopChestPopups::Current->OpenChestPopup(std::make_shared<POCO::RewardInfo>(), [&closed] { closed = true; });
    EXPECT_TRUE(closed) << "without a chest popup the shop goes on at once";
}

// A schematic's booster chosen on the crafting screen opens the shop from the lair, on the boosters
// tab (the shop's schematics tab) with that booster to be selected.
TEST_F(ShopInTheGameTest, ASchematicsBoosterOpensTheShopOnItsBoostersTab) {
    using Corvane::UI::CVUIPanelType;
    using Corvane::UI::CVUIState;
    ASSERT_TRUE(Corvane::Lair::Items::SchematicSelectedPanel::SelectBoosterInShop);
    // The lair is the root state, with the crafting screen and the shop both under it. Only the
    // lair is entered, yet after five steps the crafting screen must be current, which is where
    // the booster is chosen from.
    CVUIState* lair = TestSupport::UiStateTree::State(CVUIPanelType::Lair, nullptr);
    TestSupport::UiStateTree::State(CVUIPanelType::LairCraftRecipes, lair);
    TestSupport::UiStateTree::State(CVUIPanelType::Shop, lair);
    lair->EnterState(nullptr);
    Step(5);
    // Checked first because the next line dereferences the current state.
    ASSERT_NE(CVUIState::CurrentState(), nullptr);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairCraftRecipes);

    // The id 1002 must come back unchanged from PreSelectedBooster once the shop is the current
    // state.
    Corvane::Lair::Items::SchematicSelectedPanel::SelectBoosterInShop(1002);
    Step(10);
    EXPECT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::Shop);
    EXPECT_EQ(Corvane::Shop::ShopPanel::InitialWindowType, CVUIPanelType::ShopSchematics);
    EXPECT_EQ(Corvane::GUI::Panels::ShopBoostersPanel::PreSelectedBooster(), 1002);
    // The opening tab and the chosen booster are static and would carry over into later tests. The
    // checks just above are EXPECTs, which don't leave the test on failure, so these resets still
    // run.
    Corvane::Shop::ShopPanel::InitialWindowType = CVUIPanelType::ShopRubies;
    Corvane::GUI::Panels::ShopBoostersPanel::SetPreSelectBooster(0);
}

}  // namespace
