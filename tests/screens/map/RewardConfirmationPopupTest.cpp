// The reward choice popup: a confirm button that works only while a slot is chosen, the choice
// moved or cleared by touching slots, the class badge of an equipment choice, and nothing heard from
// the slots once closing has started.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "meta/rewards/DailyRewardSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "screens/map/rewards/RewardConfirmationPopup.h"
#include "support/EngineFixture.h"
#include "support/MapEntryScene.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::GUI::Panels::RewardConfirmationPopup;
using Corvane::LoginRewards::DailyLoginReward;
using Corvane::LoginRewards::DailyRewardSlot;
using Platform::GameObject;
using TestSupport::MapEntryScene;

// Checks how the reward choice popup keeps one chosen slot and ties its confirm button to it. The
// setup builds a popup with three slots, a class badge for each and a catalogue holding a single
// warrior item. Tests pass it a list of rewards and then click slots directly, comparing the
// popup's selected slot with the marks on the slots themselves. The popup has to be set up with
// rewards before a click means anything, and StartClosingPanel ends its interest in the slots.
class RewardConfirmationPopupTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto items = std::make_shared<Corvane::Units::Items::ItemCollectionAsset>();
        Corvane::Units::Items::EquipmentConfig axe;
        axe.Id = 500;
        axe.Type.Class = Corvane::Units::UnitClassNew::Warrior;
        items->EquipmentList.push_back(axe);
        // The popup finds equipment through this shared alias, so it is filled before the popup
        // exists and emptied again in the teardown. Item 500 is the one entry, and any other id
        // counts as unknown.
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(items);

        GameObject* root = GameObject::Create("RewardConfirmationPopup");
        // Kept inactive until the button, slots and badges are in place, so the popup does not
        // wake up with empty lists.
        root->SetActive(false);
        popup = MapEntryScene::PopupRoot<RewardConfirmationPopup>(root);
        popup->ConfirmButtonBehaviour = MapEntryScene::Touchable(root, "Confirm")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        for (int i = 0; i < 3; ++i) {
            GameObject* slotObject = MapEntryScene::Touchable(root, "Slot" + std::to_string(i));
            auto* slot = slotObject->AddComponent<DailyRewardSlot>();
            slot->ItemOutterFrameSprite = slotObject->AddComponent<Platform::UI::Sprite>();
            // Slots and badges are two parallel lists: the same index in both must mean the same
            // slot, so they are filled together.
            popup->RewardSlots.emplace_back(slot);
            popup->RewardClassSprites.emplace_back(
                MapEntryScene::Child(slotObject, "Class")->AddComponent<Platform::UI::Sprite>());
        }
        root->SetActive(true);
        Step();
    }
    void TearDown() override {
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(nullptr);
        EngineFixture::TearDown();
    }
    DailyRewardSlot* Slot(int i) const { return popup->RewardSlots[static_cast<std::size_t>(i)].Get(); }
    Platform::UI::Sprite* Badge(int i) const { return popup->RewardClassSprites[static_cast<std::size_t>(i)].Get(); }
    bool ConfirmActive() const { return popup->ConfirmButtonBehaviour->IsActive(); }
    // Leaves the boosters at their default, as Boosters below leaves the items, so a reward built
    // here is of one kind.
    static DailyLoginReward Items(std::vector<int> ids) {
        DailyLoginReward reward;
        reward.ItemIds = std::move(ids);
        return reward;
    }
    static DailyLoginReward Boosters(std::vector<int> ids) {
        DailyLoginReward reward;
        reward.Boosters = std::move(ids);
        return reward;
    }

    RewardConfirmationPopup* popup = nullptr;
};

TEST_F(RewardConfirmationPopupTest, TheConfirmButtonFollowsTheChoiceAndTheMarkMovesWithIt) {
    // The third reward holds nothing at all, and Setup must accept it. No slot is chosen
    // beforehand, so the confirm button starts out inactive.
    popup->Setup({Items({500}), Boosters({1200, 1201}), Items({})});
    EXPECT_FALSE(ConfirmActive());
    EXPECT_EQ(popup->SelectedSlot(), nullptr);
    EXPECT_TRUE(Slot(0)->Unlocked());
    EXPECT_EQ(Slot(0)->DayIndex(), -1);

    Slot(1)->OnClick();
    EXPECT_EQ(popup->SelectedSlot(), Slot(1));
    EXPECT_TRUE(Slot(1)->Selected());
    EXPECT_TRUE(ConfirmActive());

    // Touching another slot moves the choice in one click. The old mark must go as the new one
    // appears, and the confirm button stays active throughout.
    Slot(0)->OnClick();
    EXPECT_EQ(popup->SelectedSlot(), Slot(0));
    EXPECT_FALSE(Slot(1)->Selected());
    EXPECT_TRUE(Slot(0)->Selected());
    EXPECT_TRUE(ConfirmActive());

    // A second touch on the chosen slot clears the choice, which must also switch the confirm
    // button off again.
    Slot(0)->OnClick();
    EXPECT_EQ(popup->SelectedSlot(), nullptr);
    EXPECT_FALSE(Slot(0)->Selected());
    EXPECT_FALSE(ConfirmActive());
}

TEST_F(RewardConfirmationPopupTest, OnlyAnEquipmentChoiceShowsItsClassBadge) {
    // The fourth choice has no slot of the template and is ignored.
    popup->Setup({Items({500}), Boosters({1200}), Items({999}), Items({500})});
    EXPECT_TRUE(Badge(0)->GetGameObject()->ActiveSelf());
    // The sprite name is put together from the item's class, here Warrior from item 500.
    EXPECT_EQ(Badge(0)->SpriteName, "Class-Warrior");
    EXPECT_FALSE(Badge(1)->GetGameObject()->ActiveSelf()) << "boosters only";
    EXPECT_FALSE(Badge(2)->GetGameObject()->ActiveSelf()) << "an item the catalogue lacks";
    // The list keeps all four rewards even though the template has three slots. The surplus is
    // left out of the display, not removed from the data.
    EXPECT_EQ(popup->Rewards.size(), 4u);
}

TEST_F(RewardConfirmationPopupTest, OnceClosingStartsTheChoiceIsGoneAndSlotsAreNotHeard) {
    popup->Setup({Items({500}), Boosters({1200})});
    Slot(0)->OnClick();
    ASSERT_EQ(popup->SelectedSlot(), Slot(0));
    // Starting to close drops the current choice and its mark at once. Slot 1 is clicked
    // afterwards because it was never chosen: a popup still listening would select it.
    popup->StartClosingPanel();
    EXPECT_EQ(popup->SelectedSlot(), nullptr);
    EXPECT_FALSE(Slot(0)->Selected());
    Slot(1)->OnClick();
    EXPECT_EQ(popup->SelectedSlot(), nullptr);
    EXPECT_FALSE(Slot(1)->Selected());
}

}  // namespace
