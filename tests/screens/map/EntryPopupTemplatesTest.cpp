// The level-entry popups' templates the content ships: each loads with the component types the
// game registers, and an instance's references point into that instance, not into the template.

#include <gtest/gtest.h>

#include <string>

#include "app/localization/LocalizationTemplateTypes.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Widget.h"
#include "platform/ui/UITemplateTypes.h"
#include "screens/map/entry/BossForHirePopup.h"
#include "screens/map/entry/EntryTemplateTypes.h"
#include "screens/map/entry/PowerUpItem.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/entry/RaidConfirmationPopup.h"
#include "social/inspect/InspectBossItem.h"
#include "social/settings/AccountLinkTemplateTypes.h"
#include "support/EngineFixture.h"
#include "ui/UITemplateTypes.h"

namespace {

using Platform::GameObject;

// Registers the component types the templates are built from, then loads each popup and follows
// its references. Instance gives a fresh copy and Within tells whether a referenced object belongs
// to that copy. The types have to be registered before a template is loaded, and TearDown releases
// them after the engine fixture's own teardown.
class EntryPopupTemplatesTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::UI::UITemplateTypes::Register();
        Corvane::UI::UITemplateTypes::Register();
        Corvane::GUI::Entry::EntryTemplateTypes::Register();
        // The hire popup's rows are the social screens' boss list rows, with localised labels.
        Corvane::Localization::LocalizationTemplateTypes::Register();
        Corvane::Social::AccountLinkTemplateTypes::Register();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Platform::ComponentTypeRegistry::Release();
    }
    // An instance of the content's template, which must load.
    static GameObject* Instance(const std::string& bundle, const std::string& name) {
        // The instance is not activated here, so the tests read the references as instantiating
        // left them. A failed load is recorded with the loader's error text and yields null, which
        // each test turns into a stop with ASSERT_NE.
        const auto loaded = Platform::SceneTemplate::Load("bundles/" + bundle, name);
        EXPECT_TRUE(loaded) << bundle << "/" << name << ": " << loaded.Error;
        return loaded ? loaded.Asset->Instantiate() : nullptr;
    }
    // Whether `object` lies under `root` (or is it).
    static bool Within(const GameObject* object, const GameObject* root) {
        // Climbs from the object through its parents and compares transforms by address. A
        // reference still aimed at the template ends its climb at the template's root, never meets
        // this root and gives false. A null object skips the loop and also gives false, so
        // expecting true from Within covers an unset reference as well.
        for (const Platform::Transform* t = object != nullptr ? &object->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
            if (t == &root->GetTransform()) return true;
        }
        return false;
    }
};

TEST_F(EntryPopupTemplatesTest, ThePowerUpPopupHoldsAnItemPerTypeThePotionsAndTheBossView) {
    GameObject* root = Instance("popups/powerup", "PowerUpPopup");
    ASSERT_NE(root, nullptr);
    auto* popup = root->GetComponent<Corvane::GUI::Panels::PowerUpPopup>();
    ASSERT_NE(popup, nullptr);
    // The size is asserted, not just expected, because the loop below indexes four entries.
    ASSERT_EQ(popup->PowerUpItems.size(), 4u);
    for (int type = 0; type < 4; ++type) {
        Corvane::GUI::Panels::PowerUpItem* item = popup->PowerUpItems[static_cast<std::size_t>(type)].Get();
        ASSERT_NE(item, nullptr) << type;
        // The position in the list is the power-up type: the item at index 2 must carry type 2. A
        // reordered list in the template fails here even when its four items are present.
        EXPECT_EQ(static_cast<int>(item->Type), type);
        EXPECT_TRUE(Within(item->GetGameObject(), root));
        EXPECT_NE(item->ButtonBuy.Get(), nullptr) << type;
    }
    EXPECT_TRUE(Within(popup->ButtonNext->GetGameObject(), root));
    EXPECT_NE(popup->PopupPanel.Get(), nullptr);
    EXPECT_NE(popup->PotionEquip.Get(), nullptr);
    EXPECT_NE(popup->PotionsGrid.Get(), nullptr);
    EXPECT_NE(popup->ConsumablePrefab.Get(), nullptr);
    // The chooser is a widget inside the popup with references of its own, so it is checked
    // separately from the popup's direct references.
    EXPECT_EQ(popup->LuckyCharmWidget.References.CurrentAmmountLabels.size(), 1u);
    const auto& view = *popup;
    EXPECT_TRUE(Within(view.BossPlaceholder.Get(), root));
    EXPECT_TRUE(Within(popup->BossContainer.Get(), root));
    EXPECT_NE(popup->BossContainerBlack.Get(), nullptr);
    EXPECT_NE(popup->BossContainerBlack->GetComponent<Platform::UI::Widget>(), nullptr) << "the cover fades by its widget";
    // Ten equipment slots and five skill slots are also what the hire popup is held to in the next
    // test, so a change to the boss view's slots has to be made in both templates.
    EXPECT_EQ(view.EquipmentSlots.size(), 10u);
    EXPECT_EQ(view.SkillsSlots.size(), 5u);
    // Each skill slot is an object with its own sprite reference, so a slot could be copied
    // properly while its sprite still pointed into the template. That is why the check goes one
    // level deeper than the list.
    for (const auto& slot : view.SkillsSlots) EXPECT_TRUE(Within(slot->SkillSprite->GetGameObject(), root));
    EXPECT_NE(view.SkinButtons[1].Get(), nullptr);
    EXPECT_NE(view.SkinToggleButton.Get(), nullptr);
    EXPECT_NE(view.BossStatsHandler.Get(), nullptr);
}

TEST_F(EntryPopupTemplatesTest, TheHireAndRaidPopupsLoadWithTheirParts) {
    // Both popups are checked in one test, the hire popup first. A failed ASSERT in its part ends
    // the test, so the raid popup is then not examined in that run.
    GameObject* hireRoot = Instance("popups/bossforhire", "BossForHirePopup");
    ASSERT_NE(hireRoot, nullptr);
    auto* hire = hireRoot->GetComponent<Corvane::GUI::Panels::BossForHirePopup>();
    ASSERT_NE(hire, nullptr);
    EXPECT_TRUE(Within(hire->BossListGrid->GetGameObject(), hireRoot));
    // The row prefab is an object inside the popup itself, not a separate asset, so it must be the
    // instance's own copy. Rows made from the template's object would carry references that lead
    // out of this popup.
    EXPECT_TRUE(Within(hire->BossItemPrefab.Get(), hireRoot));
    auto* row = hire->BossItemPrefab->GetComponent<Corvane::Social::InspectBossItem>();
    ASSERT_NE(row, nullptr) << "a row shows its boss as the boss list's rows do";
    // The row's own references are followed too, since being inside the popup says nothing about
    // where its name label and empty label point.
    EXPECT_TRUE(Within(row->BossName->GetGameObject(), hireRoot));
    EXPECT_TRUE(Within(row->EmptyItemLabel.Get(), hireRoot));
    EXPECT_NE(hire->NextButton.Get(), nullptr);
    EXPECT_EQ(hire->EquipmentSlots.size(), 10u);
    EXPECT_EQ(hire->SkillsSlots.size(), 5u);
    EXPECT_TRUE(Within(hire->BossPlaceholder.Get(), hireRoot));

    GameObject* raidRoot = Instance("popups/raidconfirmation", "RaidConfirmationPopup");
    ASSERT_NE(raidRoot, nullptr);
    auto* raid = raidRoot->GetComponent<Corvane::GUI::Panels::RaidConfirmationPopup>();
    ASSERT_NE(raid, nullptr);
    EXPECT_TRUE(Within(raid->RaidButton->GetGameObject(), raidRoot));
    // The button that raises the charm count is reached through the chooser's references, two
    // levels below the popup, and here it only has to be set.
    EXPECT_NE(raid->LuckyCharmWidget.References.IncreaseQuantityButton.Get(), nullptr);
}

}  // namespace
