// The login reward's day slot: the day's state and its dimming, the reward's icon and quantity, the
// selection highlight and the tooltip.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "meta/rewards/DailyRewardSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "player/handler/PlayerHandler.h"
#include "screens/lair/items/TooltipStage.h"
#include "support/DailyScreenParts.h"
#include "support/EngineFixture.h"
#include "support/RecordingRewardAtlases.h"
#include "core/registry/Alias.h"
#include "core/registry/ScopedSlot.h"
#include "items/ItemCollectionAsset.h"

namespace {

// The type comes first and is named by the caller, since it appears just in the return type and
// cannot be deduced from the arguments.
template <class T>
T* SlotComponent(Platform::GameObject* parent, const std::string& name) {
    return TestSupport::DailyScreenParts::Part<T>(parent, name);
}

using Corvane::LoginRewards::DailyLoginReward;
using Corvane::LoginRewards::DailyRewardSlot;
using Corvane::LoginRewards::DailyRewardStats;
using Platform::Color;
using Platform::GameObject;

DailyLoginReward SlotGold(int amount) {
    DailyLoginReward reward;
    reward.SetSoftCurrency(amount);
    return reward;
}

// A player with 3 days collected; slots of a frame, a tinted icon, a quantity and a check mark.
class DailyRewardSlotTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        handler = GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        // With 3 days collected, day 4 is the next one. The flag below decides whether it can be
        // collected now or is still locked.
        handler->Player->LastCollectedLoginRewardIndex = 3;
        handler->Player->CanCollectNewDailyReward = true;
    }
    void TearDown() override {
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        EngineFixture::TearDown();
    }
    // Builds a slot with its parts wired by hand. The root stays inactive until the last field is
    // set, so that code run on activation finds the sprites and labels in place. The slot has no
    // reward yet; a test gives it one through Set or SetInfos.
    DailyRewardSlot* Slot() {
        GameObject* root = GameObject::Create("Slot");
        root->SetActive(false);
        root->AddComponent<Platform::UI::Sprite>();
        auto* slot = root->AddComponent<DailyRewardSlot>();
        slot->ItemOutterFrameSprite = SlotComponent<Platform::UI::Sprite>(root, "Frame");
        slot->GenericIcon = SlotComponent<Platform::UI::Sprite>(root, "Icon");
        // The three colour channels differ and the alpha is one half, so dimming shows in each of
        // them: the channels halve and the alpha rises to 1. A white, opaque icon would hide a
        // mistake in the alpha.
        slot->GenericIcon->SetColor(Color(0.8f, 0.6f, 0.4f, 0.5f));
        slot->ItemIconSprite = SlotComponent<Platform::UI::Sprite>(root, "ItemIcon");
        slot->ItemFrameSprite = SlotComponent<Platform::UI::Sprite>(root, "ItemFrame");
        slot->QuantityLabel = SlotComponent<Platform::UI::Label>(root, "Quantity");
        slot->CollectedIcon = SlotComponent<Platform::UI::Sprite>(root, "Check");
        root->SetActive(true);
        return slot;
    }
    Corvane::Players::PlayerHandler* handler = nullptr;
};

TEST_F(DailyRewardSlotTest, DaysBeforeTheNextAreCollectedTheNextIsAvailableAndTheRestLocked) {
    // The rows cover both sides of each border with 3 days collected. Days 1 and 3 are collected,
    // day 4 is available while a reward is pending and locked when none is, and day 5 is locked
    // even with one pending. Whatever is not available is dimmed, and just the collected days
    // carry the check mark.
    struct Case {
        int day;
        bool pending;
        DailyRewardStats status;
        bool dimmed, check;
    } cases[] = {
        {1, true, DailyRewardStats::Collected, true, true},  {3, true, DailyRewardStats::Collected, true, true},
        {4, true, DailyRewardStats::Available, false, false}, {5, true, DailyRewardStats::Locked, true, false},
        {4, false, DailyRewardStats::Locked, true, false},
    };
    for (const Case& c : cases) {
        // The flag has to be in place before Set, which works out the day's state from the player
        // at that moment.
        handler->Player->CanCollectNewDailyReward = c.pending;
        DailyRewardSlot* slot = Slot();
        slot->Set(c.day, SlotGold(100), false, false);
        const std::string row = "day " + std::to_string(c.day) + (c.pending ? " pending" : "");
        EXPECT_EQ(slot->CollectStatus, c.status) << row;
        EXPECT_EQ(!slot->Unlocked(), c.dimmed) << row;
        EXPECT_EQ(slot->CollectedIcon->GetGameObject()->ActiveSelf(), c.check) << row;
        const Color shown = slot->GenericIcon->GetColor();
        // A dimmed icon has its red halved from 0.8 to 0.4 and its alpha raised from 0.5 to 1; an
        // available one keeps the colour it was built with.
        EXPECT_FLOAT_EQ(shown.r, c.dimmed ? 0.4f : 0.8f) << row;
        EXPECT_FLOAT_EQ(shown.a, c.dimmed ? 1.0f : 0.5f) << row;
    }
}

TEST_F(DailyRewardSlotTest, AChoiceSlotIsLockedButNotDimmedAndThePreviewNeverShowsTheCheckMark) {
    DailyRewardSlot* choice = Slot();
    // Day -1 is no day of the month, so the state falls to Locked. The third argument keeps the
    // slot bright all the same, which is why state and dimming are checked apart.
    choice->Set(-1, SlotGold(100), true, false);
    EXPECT_EQ(choice->CollectStatus, DailyRewardStats::Locked);
    EXPECT_TRUE(choice->Unlocked());
    EXPECT_FLOAT_EQ(choice->GenericIcon->GetColor().r, 0.8f);

    DailyRewardSlot* preview = Slot();
    // Day 2 is already collected and would normally show its check mark; with both flags set the
    // state stays Collected, but the mark is hidden and the icon is not dimmed.
    preview->Set(2, SlotGold(100), true, true);
    EXPECT_EQ(preview->CollectStatus, DailyRewardStats::Collected);
    EXPECT_TRUE(preview->Unlocked());
    EXPECT_FALSE(preview->CollectedIcon->GetGameObject()->ActiveSelf());
    const Color dimmed = DailyRewardSlot::Dimmed(Color(0.8f, 0.6f, 0.4f, 0.5f));
    EXPECT_FLOAT_EQ(dimmed.r, 0.4f);
    EXPECT_FLOAT_EQ(dimmed.g, 0.3f);
    EXPECT_FLOAT_EQ(dimmed.b, 0.2f);
    EXPECT_FLOAT_EQ(dimmed.a, 1.0f);
}

TEST_F(DailyRewardSlotTest, TheFirstMatchingRewardDecidesTheIconAndQuantity) {
    DailyLoginReward goldAndItem = SlotGold(100);
    // Gold is looked at before items, so this reward shows the gold sprite and 100, and the item
    // does not change either.
    goldAndItem.ItemIds = {1200};
    DailyLoginReward fragments;
    fragments.Boosters = {999};
    fragments.BoostersQuantities = {3};
    DailyLoginReward minerals;
    // No quantity for the booster: it counts one rather than reading past the list.
    minerals.Boosters = {1000};
    DailyLoginReward heirlooms;
    // Two items cannot share one piece's icon, so they get a common sprite, and the quantity reads
    // 1 although there are two ids.
    heirlooms.ItemIds = {200001, 200002};
    struct Case {
        const char* name;
        DailyLoginReward reward;
        const char* sprite;
        const char* quantity;
    } cases[] = {
        {"gold and an item", goldAndItem, "Gold-Sprite", "100"},
        {"booster 999", fragments, "Fragment-Booster-Sprite", "3"},
        {"booster 1000", minerals, "Mineral-Booster-Sprite", "1"},
        {"two items", heirlooms, "Heirloom-Sprite", "1"},
    };
    for (const Case& c : cases) {
        DailyRewardSlot* slot = Slot();
        slot->Set(-1, c.reward, true, false);
        EXPECT_EQ(slot->GenericIcon->SpriteName, c.sprite) << c.name;
        EXPECT_EQ(slot->QuantityLabel->Text(), c.quantity) << c.name;
        // The generic icon and the item icon take turns. These rewards use the generic one, so the
        // item icon has to be off or the two would overlap.
        EXPECT_TRUE(slot->GenericIcon->GetGameObject()->ActiveSelf()) << c.name;
        EXPECT_FALSE(slot->ItemIconSprite->GetGameObject()->ActiveSelf()) << c.name;
    }
}

TEST_F(DailyRewardSlotTest, MarkingTwiceLeavesOneFrameTweenTowardsTheSelectedColour) {
    DailyRewardSlot* slot = Slot();
    slot->MarkAsSelectedItem();
    slot->MarkAsSelectedItem();
    // The count covers the tweens of the whole engine, and this slot is the only one in the test.
    // A second mark that did not stop the first tween would make it 2.
    EXPECT_EQ(Platform::Tweening::Tweens::ActiveCount(), 1u);
    Step(30);
    const Color frame = slot->ItemOutterFrameSprite->GetColor();
    EXPECT_FLOAT_EQ(frame.g, slot->ItemOutterFrameSelectedColor.g);
    EXPECT_TRUE(slot->Selected());
    // Unmarking has to bring the frame back as well as clear the selection; its green returns to
    // the full 1.0 it started from.
    slot->UnmarkAsSelectedItem();
    Step(30);
    EXPECT_FLOAT_EQ(slot->ItemOutterFrameSprite->GetColor().g, 1.0f);
}

TEST_F(DailyRewardSlotTest, ATooltipGoesWithItsSlot) {
    LairTests::TooltipStage stage;
    stage.Build();
    DailyRewardSlot* slot = Slot();
    slot->Set(4, SlotGold(100), false, false);
    slot->ShowTooltip();
    ASSERT_NE(slot->Tooltip(), nullptr);
    EXPECT_EQ(stage.LiveCount(), 1);
    // The slot lets go of its tooltip at once, while the tooltip object itself gets 30 frames to
    // disappear. That is why the pointer is checked before the steps and the live count after
    // them.
    slot->GetGameObject()->SetActive(false);
    EXPECT_EQ(slot->Tooltip(), nullptr) << "a hidden slot takes its tooltip along";
    Step(30);
    EXPECT_EQ(stage.LiveCount(), 0);
    // Showing the slot again and opening a new tooltip proves that hiding left it usable, and sets
    // up the second way to lose a slot, its destruction.
    slot->GetGameObject()->SetActive(true);
    slot->ShowTooltip();
    Platform::Object::Destroy(slot->GetGameObject());
    Step(30);
    EXPECT_EQ(stage.LiveCount(), 0) << "nor does one outlive a destroyed slot";
}

}  // namespace

// A single piece's icon comes from the atlas of its kind: from id 200000 the heirloom atlas, a ring
// the trinket atlas, any other piece its class's item atlas.
TEST_F(DailyRewardSlotTest, APiecesIconAsksTheAtlasOfItsKind) {
    using Corvane::Units::Items::EquipmentSlot;
    auto items = std::make_shared<Corvane::Units::Items::ItemCollectionAsset>();
    // The ids sit around the border at 200000. A ring below it goes to the trinket atlas, but
    // 200001 is also a ring and goes to the heirloom atlas, so the id has to be tested before the
    // slot. The head piece with id 200000 shows that the border itself already counts as heirloom.
    for (auto [id, slot] : {std::pair{1001, EquipmentSlot::Head}, std::pair{100002, EquipmentSlot::AnyFinger},
                            std::pair{200000, EquipmentSlot::Head}, std::pair{200001, EquipmentSlot::AnyFinger}}) {
        auto& e = items->EquipmentList.emplace_back();
        e.Id = id;
        e.Slot = slot;
        e.IconSpriteName = "Icon" + std::to_string(id);
    }
    Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(items);
    TestSupport::RecordingRewardAtlases atlases;
    // Declared after the atlases it points to, so it is destroyed before them and the global
    // pointer is released while its target still exists.
    Corvane::Util::ScopedSlot<Corvane::Players::IRewardAtlases*> atlasesSlot(Corvane::Players::IRewardAtlases::Current, &atlases);
    const struct {
        int Id;
        const char* Asked;
    } rows[] = {{1001, "item"}, {100002, "trinket"}, {200000, "heirloom"}, {200001, "heirloom"}};
    for (const auto& row : rows) {
        atlases.Asked.clear();
        DailyRewardSlot* slot = Slot();
        DailyLoginReward reward;
        reward.ItemIds = {row.Id};
        slot->SetInfos(-1, reward, false, true);
        // An assertion and not an expectation, because the next check reads the first request and
        // would run past an empty list. The count also proves that no second atlas is asked as a
        // fallback.
        ASSERT_EQ(atlases.Asked.size(), 1u) << row.Id;
        // An item atlas is asked by the piece's tier, class, source and set after its kind.
        EXPECT_EQ(atlases.Asked[0].substr(0, atlases.Asked[0].find(' ')), row.Asked) << row.Id;
        // The atlas name arrives with this answer, while the sprite name comes from the piece's
        // own record. For 1001 that gives "Sheet1001" and "Icon1001".
        atlases.Answer("Sheet" + std::to_string(row.Id));
        EXPECT_EQ(slot->ItemIconSprite->AtlasName, "Sheet" + std::to_string(row.Id)) << row.Id;
        EXPECT_EQ(slot->ItemIconSprite->SpriteName, "Icon" + std::to_string(row.Id)) << row.Id;
    }
    // The registry outlives the test, so the collection is taken out again and later tests do not
    // find these four pieces.
    Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(nullptr);
}
