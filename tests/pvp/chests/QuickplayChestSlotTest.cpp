// The home's chest slots: the flag each state shows, the countdown that turns an unlocking slot open
// by itself, a collected slot emptied, the slots matched to chests by their own index, taps, the
// arrival animation played once, and a slot destroyed while its countdown runs.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/localization/LabelGroup.h"
#include "core/registry/Alias.h"
#include "core/util/TimeUtil.h"
#include "net/records/pvp/EndGameResult.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "player/handler/PlayerHandler.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/config/TimedChestConfigAsset.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/team/chests/ChestGUIUtil.h"
#include "pvp/team/chests/MultiplayerHomeChestSlots.h"
#include "pvp/team/chests/QuickplayChestSlot.h"
#include "pvp/ui/UIMarkerComponent.h"
#include "support/TimedChestFixture.h"

namespace {

using Corvane::Localization::LabelGroup;
using Corvane::Multiplayer::ChestGUIUtil;
using Corvane::Multiplayer::MultiplayerGameplayManager;
using Corvane::Multiplayer::QuickplayChestSlot;
using Corvane::Multiplayer::UIMarkerComponent;
using Platform::GameObject;
using POCO::Multiplayer::ChestState;
using POCO::Multiplayer::Rarity;
using POCO::Multiplayer::TimedChest;

// Creates a child object with one label and a group that holds it. The tests read the shown text
// back through the group.
LabelGroup* AddLabels(GameObject& parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent.GetTransform());
    auto* label = go->AddComponent<Platform::UI::Label>();
    auto* group = go->AddComponent<LabelGroup>();
    group->Labels.emplace_back(label);
    return group;
}

// Holders start inactive, so a flag seen after Setup was switched on by Setup and not left on by
// the layout.
GameObject* AddHolder(GameObject& parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent.GetTransform());
    go->SetActive(false);
    return go;
}

// A slot as the home lays it out, with `markers` crown markers.
QuickplayChestSlot* MakeSlot(std::int32_t index, int markers = 3) {
    GameObject* root = GameObject::Create("Slot" + std::to_string(index));
    auto* slot = root->AddComponent<QuickplayChestSlot>();
    slot->SlotIndex = index;
    GameObject* content = AddHolder(*root, "Content");
    // The icon, the flags and the crowns all hang below this one object, so switching it off
    // empties the slot.
    slot->ContentHolder = content;
    GameObject* icon = GameObject::Create("Icon");
    icon->GetTransform().SetParent(&content->GetTransform());
    slot->ChestIcon = icon->AddComponent<Platform::UI::Sprite>();
    slot->LockedFlagHolder = AddHolder(*content, "Locked");
    slot->UnlockingFlagHolder = AddHolder(*content, "Unlocking");
    slot->OpenFlagHolder = AddHolder(*content, "Open");
    slot->OpenTimeLabel = AddLabels(*slot->LockedFlagHolder.Get(), "OpenTime");
    slot->CountdownLabel = AddLabels(*slot->UnlockingFlagHolder.Get(), "Countdown");
    slot->OpenCostLabel = AddLabels(*slot->UnlockingFlagHolder.Get(), "OpenCost");
    for (int i = 0; i < markers; ++i) {
        GameObject* crown = GameObject::Create("Crown");
        crown->GetTransform().SetParent(&content->GetTransform());
        auto* marker = crown->AddComponent<UIMarkerComponent>();
        marker->Marker = crown->AddComponent<Platform::UI::Sprite>();
        slot->ChestCrownsMarkers.emplace_back(marker);
    }
    return slot;
}

// None stands for hidden content as well as for visible content without a flag.
enum class Flag { None, Locked, Unlocking, Open };

// The content is asked first, because a flag can keep its own active state below a parent that is
// switched off. Of several active flags the first in this order is reported.
Flag ShownFlag(const QuickplayChestSlot& slot) {
    if (!slot.ContentHolder->ActiveSelf()) return Flag::None;
    if (slot.LockedFlagHolder->ActiveSelf()) return Flag::Locked;
    if (slot.UnlockingFlagHolder->ActiveSelf()) return Flag::Unlocking;
    if (slot.OpenFlagHolder->ActiveSelf()) return Flag::Open;
    return Flag::None;
}

// Counts the enabled marker components; whether the content around them is visible plays no part.
int LitCrowns(const QuickplayChestSlot& slot) {
    int lit = 0;
    for (const auto& marker : slot.ChestCrownsMarkers) lit += marker->IsEnabled() ? 1 : 0;
    return lit;
}

class QuickplayChestSlotTest : public TestSupport::TimedChestFixture {
protected:
    void SetUp() override {
        TimedChestFixture::SetUp();
        // The last match result is static and starts the arrival animation in Setup. It is cleared
        // before and after each test, so a slot does not animate for a match another test set up.
        MultiplayerGameplayManager::LastQuickplayResult.reset();
    }
    void TearDown() override {
        MultiplayerGameplayManager::LastQuickplayResult.reset();
        TimedChestFixture::TearDown();
    }
    // Real seconds for the countdowns, a frame a second.
    static void Seconds(int seconds) { Step(seconds, 1.0f); }
};

// One second left still counts as unlocking, with its countdown running. An end in the past opens
// the slot directly, and no countdown is started for it.
TEST_F(QuickplayChestSlotTest, EachStateShowsItsFlag) {
    struct Case {
        const char* name;
        bool opening;
        int secondsLeft;
        Flag flag;
        bool counting;
    };
    const Case cases[] = {
        {"locked", false, 0, Flag::Locked, false},
        {"unlocking", true, 600, Flag::Unlocking, true},
        {"a second left", true, 1, Flag::Unlocking, true},
        {"past its end", true, -5, Flag::Open, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unlocking cases leave CurrentChestUnlocking set, so each case begins from cleared
        // statics and an empty list.
        ChestGUIUtil::Reset();
        players->Player->MultiplayerData->Chests->clear();
        QuickplayChestSlot* slot = MakeSlot(0);
        const auto chest = AddChest(0, c.opening, c.secondsLeft);
        slot->Setup(*chest, nullptr);
        EXPECT_EQ(ShownFlag(*slot), c.flag);
        EXPECT_EQ(slot->CountdownRunning(), c.counting);
        EXPECT_EQ(slot->ChestIcon->SpriteName, "Chest-Rare-Small");
        EXPECT_EQ(slot->ChestIcon->AtlasName, "MultiplayerAtlas");
        Platform::Object::Destroy(slot->GetGameObject());
        // Runs a frame so that the destruction is carried out before the next case builds its own
        // slot 0.
        Step();
    }
}

TEST_F(QuickplayChestSlotTest, ALockedChestShowsItsWholeOpeningTimeAndAnUnlockingOneItsFallingPrice) {
    QuickplayChestSlot* locked = MakeSlot(0);
    locked->Setup(*AddChest(0), nullptr);
    EXPECT_EQ(locked->OpenTimeLabel->Text, Corvane::Utils::TimeUtil::GetTimeFormatted(90 * 60, {}, false));

    // 10 rubies an hour: 5,400 s left cost 15, 61 s left cost 1.
    QuickplayChestSlot* unlocking = MakeSlot(1);
    unlocking->Setup(*AddChest(1, true, 5400), nullptr);
    // Setup alone recorded the opening; no unlock was requested in this test. That is how a chest
    // already opening when the home is built comes under the one-at-a-time rule.
    EXPECT_EQ(ChestGUIUtil::CurrentChestUnlocking, 1);
    EXPECT_EQ(unlocking->OpenCostLabel->Text, "15");
    EXPECT_EQ(unlocking->CountdownLabel->Text, Corvane::Utils::TimeUtil::GetTimeFormatted(5400));
    // Jumps 5,339 seconds ahead, to 61 before the end. The label changes when the countdown next
    // ticks, hence the two seconds run afterwards.
    clock->Now = clock->Now.AddSeconds(5400 - 61);
    Seconds(2);
    EXPECT_EQ(unlocking->OpenCostLabel->Text, "1");
}

// The slot does this by itself, with no answer and no new Setup: its countdown of 3 seconds ends
// within the 6 that are run, switches the flag and clears the mark that blocked other unlocks.
TEST_F(QuickplayChestSlotTest, AnUnlockingSlotTurnsOpenWhenItsCountdownEndsAndFreesTheNextUnlock) {
    QuickplayChestSlot* slot = MakeSlot(2);
    slot->Setup(*AddChest(2, true, 3), nullptr);
    ASSERT_FALSE(ChestGUIUtil::CanBeUnlockChest());
    Seconds(6);
    EXPECT_EQ(ShownFlag(*slot), Flag::Open);
    EXPECT_FALSE(slot->CountdownRunning());
    EXPECT_FALSE(ChestGUIUtil::CurrentChestUnlocking.has_value());
}

// COLLECTED releases the slot completely: the content is hidden, the countdown ends, the crowns go
// out and the tap callback is dropped. A countdown left running could turn the emptied slot open
// later on.
TEST_F(QuickplayChestSlotTest, ACollectedSlotIsEmptiedItsCountdownStoppedAndItsTapsIgnored) {
    QuickplayChestSlot* slot = MakeSlot(0);
    std::vector<std::int32_t> taps;
    // The last argument is the number of crowns, which the two lit markers below reflect.
    const auto chest = AddChest(0, true, 600, 2);
    slot->Setup(*chest, [&](std::int32_t index) { taps.push_back(index); });
    slot->OnClickButton();
    EXPECT_EQ(taps, std::vector<std::int32_t>{0});
    EXPECT_EQ(LitCrowns(*slot), 2);

    slot->UpdateChestInfo(*chest, ChestState::COLLECTED);
    EXPECT_EQ(ShownFlag(*slot), Flag::None);
    EXPECT_FALSE(slot->CountdownRunning());
    EXPECT_EQ(LitCrowns(*slot), 0);
    slot->OnClickButton();
    EXPECT_EQ(taps.size(), 1u) << "a released slot takes no tap";
}

TEST_F(QuickplayChestSlotTest, TheHomesSlotsAreMatchedByTheirOwnIndexAndEmptySlotsStayReleased) {
    // The home lays its slots out in another order than their indexes, and holds fewer than the
    // configured four: the fourth slot is never read.
    std::vector<Platform::ObjectRef<QuickplayChestSlot>> slots{MakeSlot(2), MakeSlot(0), MakeSlot(1)};
    AddChest(0);
    AddChest(2, true, 600);
    AddChest(3);
    std::vector<std::int32_t> taps;
    // Position 0 holds slot 2, position 1 slot 0 and position 2 slot 1. Matching by position would
    // show the locked chest of slot 0 in the first place, where the unlocking one of slot 2
    // belongs.
    ChestGUIUtil::SetupHomeChestSlots(slots, [&](std::int32_t index) { taps.push_back(index); });
    EXPECT_EQ(ShownFlag(*slots[0].Get()), Flag::Unlocking);
    EXPECT_EQ(ShownFlag(*slots[1].Get()), Flag::Locked);
    EXPECT_EQ(ShownFlag(*slots[2].Get()), Flag::None);
    slots[2]->OnClickButton();
    slots[0]->OnClickButton();
    // The tap on the slot without a chest is ignored, and the other reports its own index 2, not
    // its position 0.
    EXPECT_EQ(taps, std::vector<std::int32_t>{2});
    EXPECT_EQ(ChestGUIUtil::HomeSlot(2), slots[0].Get());
    // Slot 3 has a chest but no slot object in the home, so the lookup answers null.
    EXPECT_EQ(ChestGUIUtil::HomeSlot(3), nullptr);

    // Releasing also stops the countdowns and forgets the slots, so HomeSlot no longer hands out a
    // pointer to any of them.
    ChestGUIUtil::ReleaseHomeChestSlots();
    EXPECT_EQ(ShownFlag(*slots[0].Get()), Flag::None);
    EXPECT_FALSE(slots[0]->CountdownRunning());
    EXPECT_EQ(ChestGUIUtil::HomeSlot(2), nullptr);
}

// The crowns are limited to the markers at hand: 7 crowns on 3 markers light 3, where an unchecked
// index would run past the list. A negative count lights none.
TEST_F(QuickplayChestSlotTest, MoreCrownsThanMarkersLightEveryMarkerAndNoMore) {
    struct Case {
        int crowns;
        int lit;
    };
    for (const Case c : {Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{7, 3}, Case{-1, 0}}) {
        SCOPED_TRACE(c.crowns);
        QuickplayChestSlot* slot = MakeSlot(0, 3);
        TimedChest chest;
        chest.Rarity = Rarity::Rare;
        chest.Crowns = c.crowns;
        slot->Setup(chest, nullptr);
        EXPECT_EQ(LitCrowns(*slot), c.lit);
    }
}

TEST_F(QuickplayChestSlotTest, TheArrivalAfterAMatchPlaysOnceOnTheSlotsItConcerns) {
    // A new chest in slot 2 and a crown onto the chest of slot 0 from the same match.
    auto result = std::make_shared<POCO::Multiplayer::EndGameResult>();
    result->TimedChestAdded = true;
    result->TimedChest = std::make_shared<TimedChest>();
    result->TimedChest->SlotIndex = 2;
    result->CrownAdded = true;
    result->CrownedChestSlot = 0;
    MultiplayerGameplayManager::LastQuickplayResult = result;
    QuickplayChestSlot* crowned = MakeSlot(0);
    QuickplayChestSlot* other = MakeSlot(1);
    QuickplayChestSlot* arrived = MakeSlot(2);
    const auto first = AddChest(0, false, 0, 2);
    const auto second = AddChest(1);
    const auto third = AddChest(2);
    // Read before Setup, which moves the icon up to the start of its drop.
    const float iconHeight = arrived->ChestIcon->GetTransform()->LocalPosition().y;
    crowned->Setup(*first, nullptr);
    other->Setup(*second, nullptr);
    arrived->Setup(*third, nullptr);

    EXPECT_FLOAT_EQ(arrived->ChestIcon->GetTransform()->LocalPosition().y, iconHeight + 1000.0f) << "the icon drops in from 1,000 units above";
    EXPECT_TRUE(Platform::Tweening::Tweens::IsTweening(arrived->ChestIcon->GetTransform()));
    // The chest has two crowns, so the one that has just arrived is the second marker, index 1.
    Platform::Transform* lastCrown = crowned->ChestCrownsMarkers[1]->Marker->GetTransform();
    EXPECT_EQ(lastCrown->LocalScale().x, 0.0f) << "the crown that arrived spins in from nothing";
    EXPECT_TRUE(Platform::Tweening::Tweens::IsTweening(lastCrown));
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(other->ChestIcon->GetTransform()));
    // Setup uses up the animation on all three slots, including the one the match did not concern.
    // Otherwise a later Setup could play it belatedly.
    for (QuickplayChestSlot* slot : {crowned, other, arrived}) EXPECT_FALSE(slot->CanPlayAnimation());

    Step(120);
    // Lets the running tweens finish and then drops them, so that a tween found after the second
    // Setup could have been started by that Setup alone.
    Platform::Tweening::Tweens::Release();
    arrived->Setup(*third, nullptr);
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(arrived->ChestIcon->GetTransform())) << "set up again, nothing plays";
}

// The countdown has 2 seconds left and 5 are run after the slot is gone, so a callback that
// survived would fire in that time. The mark for slot 0 stays, in contrast to a countdown that
// reaches its end.
TEST_F(QuickplayChestSlotTest, ASlotDestroyedWhileItsCountdownAndArrivalRunIsNeverReached) {
    auto result = std::make_shared<POCO::Multiplayer::EndGameResult>();
    result->TimedChestAdded = true;
    result->TimedChest = std::make_shared<TimedChest>();
    MultiplayerGameplayManager::LastQuickplayResult = result;
    QuickplayChestSlot* slot = MakeSlot(0);
    slot->Setup(*AddChest(0, true, 2), nullptr);
    // Makes sure a countdown is really under way, as the test would prove nothing without one.
    ASSERT_TRUE(slot->CountdownRunning());
    Platform::Object::Destroy(slot->GetGameObject());
    Seconds(5);
    EXPECT_EQ(ChestGUIUtil::CurrentChestUnlocking, 0) << "a countdown stopped with its slot clears nothing";
}

}  // namespace
