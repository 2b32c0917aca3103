// The level-entry popups as the content ships them, driven by touch: the lucky-charm choosers' + and
// − count while held and step once per tap, and the power-up popup's potion slot, kinds, close and
// shop buttons reach the chooser.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/ConfigAssetHolder.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/HolderAssetRows.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/TouchDriver.h"
#include "platform/ui/UITemplateTypes.h"
#include "screens/map/entry/ConsumableEquip.h"
#include "screens/map/entry/ConsumableItem.h"
#include "screens/map/entry/EntryTemplateTypes.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/entry/RaidConfirmationPopup.h"
#include "support/HeldTemplateContent.h"
#include "support/MapEntryScene.h"
#include "support/MapScreenFixture.h"
#include "ui/PopupHandler.h"
#include "ui/UITemplateTypes.h"

namespace {

using Corvane::GUI::Panels::PowerUpPopup;
using Corvane::GUI::Panels::RaidConfirmationPopup;
using Corvane::Level::LevelManager;
using Platform::GameObject;
using Platform::UI::TouchDriver;

// Holds the level, boss and UI content the popups read, then works on real instances of the
// shipped templates. A test gets its popup from OpenRaid or Instance, finds a button by object
// name with Named, touches it through TouchDriver and lets time pass with Step. The level and the
// content are members that global slots point at, so TearDown has to unhook them before the
// fixture goes away.
class EntryPopupButtonsTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        Platform::UI::UITemplateTypes::Register();
        Corvane::UI::UITemplateTypes::Register();
        Corvane::GUI::Entry::EntryTemplateTypes::Register();
        level.Id = 31;
        level.Name = "Swamp";
        level.LuckyCharmRate = 1;
        // The raid limit and the boss's stock are both 100, while these tests never select more
        // than 5 charms, so neither number gets in the way of the counting.
        misc->MaxSimultaneousRaid = 100;
        LevelManager::CurrentLevel = &level;
        handler->Player->SetCurrentBoss(boss);
        boss->SetLuckyCharm(100);
        Corvane::UI::UIContent::Install(&content);
    }
    // The global slots are cleared first because they point at this fixture's members. The
    // registered component types are released last, after the base fixture has finished its own
    // teardown.
    void TearDown() override {
        Corvane::UI::UIContent::Install(nullptr);
        LevelManager::CurrentLevel = nullptr;
        MapScreenFixture::TearDown();
        Platform::ComponentTypeRegistry::Release();
    }
    // An open instance of the content's template.
    GameObject* Instance(const std::string& bundle, const std::string& name) {
        const auto loaded = Platform::SceneTemplate::Load("bundles/" + bundle, name);
        EXPECT_TRUE(loaded) << bundle << "/" << name << ": " << loaded.Error;
        // EXPECT_TRUE records a failure without stopping, so this return is what keeps the line
        // below from using an asset that did not load. Callers have to check for null.
        if (!loaded) return nullptr;
        GameObject* root = loaded.Asset->Instantiate();
        root->SetActive(true);
        return root;
    }
    // Searches depth first with its own stack, root included, and does not look at whether an
    // object is active. Children are pushed in order and popped from the back, so with children A
    // and B the subtree of B is searched first; if two objects share a name, the later sibling's
    // one is returned. A missing name fails the test and gives null.
    static GameObject* Named(GameObject* root, const std::string& name) {
        std::vector<Platform::Transform*> open{&root->GetTransform()};
        while (!open.empty()) {
            Platform::Transform* t = open.back();
            open.pop_back();
            if (t->GetGameObject()->Name() == name) return t->GetGameObject();
            for (std::size_t i = 0; i < t->ChildCount(); ++i) open.push_back(t->GetChild(i));
        }
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    // Returns null when the template did not load, so a test asserts on the result before using
    // it. The one frame after StartOpeningPanel runs before any touch is sent.
    RaidConfirmationPopup* OpenRaid() {
        GameObject* root = Instance("popups/raidconfirmation", "RaidConfirmationPopup");
        if (root == nullptr) return nullptr;
        auto* popup = root->GetComponent<RaidConfirmationPopup>();
        popup->StartOpeningPanel();
        Step();
        return popup;
    }

    TestSupport::HeldTemplateContent content;
    Corvane::Level::Level level;
};

TEST_F(EntryPopupButtonsTest, TheRaidChoosersButtonsCountWhileHeldAndStepOncePerTap) {
    RaidConfirmationPopup* popup = OpenRaid();
    ASSERT_NE(popup, nullptr);
    GameObject* plus = Named(popup->GetGameObject(), "LuckyCharmUp");
    GameObject* minus = Named(popup->GetGameObject(), "LuckyCharmDown");
    // Reads the popup's selection anew on each call, so the checks below see the value after the
    // latest touch or frame.
    auto selected = [&] { return popup->LuckyCharmWidget.CurrentSelectedLuckyCharm; };
    ASSERT_EQ(selected(), 1);

    // A press steps at once and again while held; the release steps no more.
    ASSERT_TRUE(TouchDriver::Press(plus).Reached);
    // No frame has run since the press, so the step from 1 to 2 comes from the press itself and
    // not from the hold counter.
    EXPECT_EQ(selected(), 2);
    // Eleven frames of 0.01 make 0.11 seconds and bring one repeat, 2 to 3. The next 22 frames
    // bring the hold to 0.33 seconds and add two more, 3 to 5. The odd frame in each wait keeps
    // the check clear of the exact moment of a repeat.
    Step(11, 0.01f);
    EXPECT_EQ(selected(), 3);
    Step(22, 0.01f);
    EXPECT_EQ(selected(), 5);
    TouchDriver::Release();
    // A wait of 0.3 seconds is long enough for several repeats, as the hold above showed, so an
    // unchanged 5 proves that the release ended the count.
    Step(30, 0.01f);
    EXPECT_EQ(selected(), 5);
    EXPECT_FALSE(popup->HoldCounterRunning());

    // A tap is one step, either way.
    TouchDriver::Tap(minus);
    // The wait after each tap would expose a counter left running: the value has to be 4 after 0.3
    // seconds, not lower.
    Step(30, 0.01f);
    EXPECT_EQ(selected(), 4);
    TouchDriver::Tap(plus);
    Step(30, 0.01f);
    EXPECT_EQ(selected(), 5);

    // A finger that slides off the button ends its hold.
    TouchDriver::Press(minus);
    EXPECT_EQ(selected(), 4);
    // The finger stays down while it moves to another button. The press already took the count
    // from 5 to 4, and the 30 frames that follow would lower it further if leaving the button did
    // not end the hold.
    TouchDriver::MoveTo(Named(popup->GetGameObject(), "Raid"));
    Step(30, 0.01f);
    EXPECT_EQ(selected(), 4);
    TouchDriver::Release();
}

// A popup destroyed while its + is held stops counting and is never reached by the button's release.
TEST_F(EntryPopupButtonsTest, AHoldOutlivedByItsPopupReachesNothing) {
    RaidConfirmationPopup* popup = OpenRaid();
    ASSERT_NE(popup, nullptr);
    TouchDriver::Press(Named(popup->GetGameObject(), "LuckyCharmUp"));
    // The hold has to be running before the popup is destroyed, otherwise the rest of the test
    // would pass without trying anything.
    ASSERT_TRUE(popup->HoldCounterRunning());
    Platform::Object::Destroy(popup->GetGameObject());
    Step(30, 0.01f);
    // The finger lifts only after the popup is gone. Nothing is expected by value here: the test
    // passes when the frames, the release and the last Step run through without touching the
    // destroyed popup.
    TouchDriver::Release();
    Step();
}

// This popup is prepared with Setup and the level instead of StartOpeningPanel. The counts are
// taken relative to the starting selection, so the test does not depend on what that is: one step
// on the press, one more after 0.11 seconds, and one back for the tap on the minus button.
TEST_F(EntryPopupButtonsTest, ThePowerUpPopupsChooserCountsWhileHeld) {
    GameObject* root = Instance("popups/powerup", "PowerUpPopup");
    ASSERT_NE(root, nullptr);
    auto* popup = root->GetComponent<PowerUpPopup>();
    popup->Setup(&level);
    Step();
    auto selected = [&] { return popup->LuckyCharmWidget.CurrentSelectedLuckyCharm; };
    const int start = selected();
    TouchDriver::Press(Named(root, "LuckyCharmUp"));
    EXPECT_EQ(selected(), start + 1);
    Step(11, 0.01f);
    EXPECT_EQ(selected(), start + 2);
    TouchDriver::Release();
    Step(30, 0.01f);
    EXPECT_EQ(selected(), start + 2);
    TouchDriver::Tap(Named(root, "LuckyCharmDown"));
    Step(30, 0.01f);
    EXPECT_EQ(selected(), start + 1);
}

TEST_F(EntryPopupButtonsTest, ThePotionButtonsReachTheChooser) {
    auto& potions = Corvane::Utils::ConfigAssetHolder::Instance()->Edit<Corvane::Potions::Slots::Potions>();
    for (int id : {31, 32}) {
        Corvane::Potions::PotionAsset potion;
        potion.Infos.Id = id;
        potion.Infos.Name = "Potion" + std::to_string(id);
        potion.SpriteName = "Potion-" + std::to_string(id);
        potions.push_back(potion);
    }
    playerAndBoss->MaxUsablePotionsPerLevel = 3;
    handler->Player->PotionsIds = {31, 32};
    // Quantities match the ids by position: potion 31 has none in stock and potion 32 has five.
    // With the cap of 3 per level this covers both an empty kind and one held in excess of the
    // cap.
    handler->Player->PotionsQuantities = {0, 5};
    GameObject* shop = GameObject::Create("ConsumableShop");
    shop->SetActive(false);
    shop->AddComponent<Corvane::UI::GenericConfirmationPopup>();
    // The content serves this object under the name ConsumablePopup, the template the shop button
    // leads to at the end of the test.
    content.Templates["ConsumablePopup"] = shop;
    auto* popups = GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();

    GameObject* root = Instance("popups/powerup", "PowerUpPopup");
    ASSERT_NE(root, nullptr);
    auto* popup = root->GetComponent<PowerUpPopup>();
    popup->Setup(&level);
    Step();
    // Both kinds get an item, including potion 31 with a stock of zero, so an empty kind is listed
    // but cannot be equipped.
    ASSERT_EQ(popup->PotionItems().size(), 2u);

    ASSERT_TRUE(TouchDriver::Tap(Named(root, "PotionSlot")).Reached);
    Step();
    EXPECT_TRUE(popup->ConsumablesHolder->ActiveSelf());
    // A kind held none of is not taken; one held is, and the chooser closes.
    TouchDriver::Tap(popup->PotionItems()[0]->GetGameObject());
    EXPECT_FALSE(boss->EquipedPotion);
    Step(30, 0.01f);
    TouchDriver::Tap(popup->PotionItems()[1]->GetGameObject());
    ASSERT_TRUE(boss->EquipedPotion);
    EXPECT_EQ(boss->EquipedPotion->Id, 32);
    // Five are held but the level allows three, so the equipped quantity is the smaller number, 3.
    EXPECT_EQ(boss->EquipedPotion->Quantity, 3);
    Step(30);
    EXPECT_FALSE(popup->ConsumablesHolder->ActiveSelf());

    // The close button closes it; the shop button opens the potion shop.
    TouchDriver::Tap(Named(root, "PotionSlot"));
    Step(30, 0.01f);
    ASSERT_TRUE(popup->ConsumablesHolder->ActiveSelf());
    ASSERT_TRUE(TouchDriver::Tap(Named(root, "ConsumablesClose")).Reached);
    Step(30);
    EXPECT_FALSE(popup->ConsumablesHolder->ActiveSelf());
    TouchDriver::Tap(Named(root, "PotionSlot"));
    Step(30, 0.01f);
    // The shop button is reached by position: from the second potion item up to its parent, then
    // down to the third child. This holds as long as that child follows the two potion items, so
    // adding a potion to this test means changing the index.
    GameObject* more = popup->PotionItems()[1]->GetGameObject()->GetTransform().Parent()->GetChild(2)->GetGameObject();
    ASSERT_TRUE(TouchDriver::Tap(more).Reached);
    // The template is delivered here, after the tap, and the handler is given three frames to put
    // the popup up before it is checked.
    content.Arrive();
    Step(3);
    EXPECT_NE(popups->CurrentPopup(), nullptr);
}

}  // namespace
