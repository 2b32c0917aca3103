// The level's potion button: the potions left, a drink per press, the cooldown that empties over the
// kind's seconds of game time and then enables the button, the last potion, no potion at all, and a
// button destroyed during its cooldown.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/ScopedSlot.h"
#include "meta/HolderAssetRows.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "player/handler/PlayerHandler.h"
#include "screens/map/ingame/PotionsGUIHandler.h"
#include "support/EngineFixture.h"
#include "support/MeleeUnitSettings.h"
#include "support/RecordingPotionHost.h"
#include "support/UnitLevel.h"
#include "units/core/potions/PotionManager.h"

namespace {

using Corvane::GUI::Panels::PotionsGUIHandler;
using Corvane::Gameplay::Unit::AttributeType;
using Corvane::Gameplay::Unit::AttributeUtil;
using Corvane::Gameplay::Unit::Potions::PotionManager;
using Platform::GameObject;

// Sets up what the button reads: a potion host with its stock, one catalogue kind with id 31, and
// a current boss that has this kind equipped. Each button test calls PotionManager::Setup before
// MakeButton, because the button takes its first look from the potion state when it wakes. After
// that the tests press the button, move game time on frame by frame and read the widgets. TearDown
// takes the shared state apart again, so nothing leaks into the next test.
class PotionButtonTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::UnitLevel>();
        host.Boss = TestSupport::MakeMeleeUnit({.Name = "Boss", .Health = 1000.0f, .Damage = 0});
        host.Potion->Cooldown = 2.0f;
        // This stock feeds the quantity label, not the quantity in EquipedPotionInfo below: the
        // last test raises it to 3, leaves the other at 2, and two drinks still leave 1.
        host.Stock = 2;
        hostSlot.emplace(Corvane::Gameplay::Unit::Potions::IPotionHost::Current, &host);

        Corvane::Potions::PotionAsset kind;
        kind.Infos.Id = 31;
        kind.SpriteName = "PotionSmall";
        // Replaces the whole row, so 31 is the one kind in the catalogue. It has to match the id
        // the boss has equipped below.
        Corvane::Utils::ConfigAssetHolder::Instance()->Edit<Corvane::Potions::Slots::Potions>() = {kind};
        handler = GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        auto boss = std::make_shared<Corvane::Players::Player::Boss>();
        boss->EquipedPotion = Corvane::Units::Items::BossInformation::EquipedPotionInfo{31, 2};
        handler->Player->Bosses = {boss};
        handler->Player->SetCurrentBoss(boss);
    }
    // The potion manager is released while the host is still in its slot. The engine's objects go
    // before the level, and the base fixture comes last.
    void TearDown() override {
        PotionManager::Release();
        hostSlot.reset();
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Corvane::Utils::ConfigAssetHolder::Instance()->Edit<Corvane::Potions::Slots::Potions>().clear();
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }

    // The button as the HUD template holds it, woken after the level's potion state is set up.
    PotionsGUIHandler* MakeButton() {
        GameObject* root = GameObject::Create("PotionButton");
        // Kept inactive while the parts are attached; otherwise the handler would wake before its
        // label, button and sprites are assigned.
        root->SetActive(false);
        auto* button = root->AddComponent<PotionsGUIHandler>();
        button->QuantityLabel = root->AddComponent<Platform::UI::Label>();
        button->Button = root->AddComponent<Corvane::UI::UIButtonEnhanced>();
        auto sprite = [&](const char* name) {
            GameObject* child = GameObject::Create(name);
            child->GetTransform().SetParent(&root->GetTransform());
            return child->AddComponent<Platform::UI::Sprite>();
        };
        button->PotionSprite = sprite("Potion");
        button->CooldownSprite = sprite("Cooldown");
        root->SetActive(true);
        return button;
    }
    // Leaves the boss at 100 of its 1000 health, so that the drink that follows has something to
    // restore.
    void Hurt() { AttributeUtil::SetAttributeCurrentValue(host.Boss->Components.Attributes, AttributeType::Health, 100.0f); }
    // Steps in frames of 0.1 s and stops within half a frame of the end. The 0.05 margin absorbs
    // float rounding: after ten frames of a 1 s run the clock may read just under the end, and
    // without the margin an eleventh frame would run.
    static void RunFor(float seconds) {
        const float end = Platform::Time::time() + seconds;
        while (Platform::Time::time() + 0.05f < end) Step(1, 0.1f);
    }

    std::unique_ptr<TestSupport::UnitLevel> level;
    TestSupport::RecordingPotionHost host;
    // Declared after the host, so that even without the reset in TearDown the slot would be
    // destroyed before the host it points to.
    std::optional<Corvane::Util::ScopedSlot<Corvane::Gameplay::Unit::Potions::IPotionHost*>> hostSlot;
    Corvane::Players::PlayerHandler* handler = nullptr;
};

TEST_F(PotionButtonTest, ADrinkShowsAFullCooldownThatEmptiesThenTheLastPotionDisablesTheButton) {
    PotionManager::Setup();
    PotionsGUIHandler* button = MakeButton();
    EXPECT_EQ(button->PotionSprite->SpriteName, "PotionSmall");
    EXPECT_EQ(button->CooldownSprite->SpriteName, "PotionSmall");
    EXPECT_EQ(button->QuantityLabel->Text(), "2");
    EXPECT_TRUE(button->Button->IsActive());
    EXPECT_EQ(button->CooldownSprite->FillAmount, 0.0f);

    Hurt();
    button->OnClick();
    EXPECT_EQ(button->QuantityLabel->Text(), "1");
    // The fill is full straight after the press, before any frame has run.
    EXPECT_EQ(button->CooldownSprite->FillAmount, 1.0f);
    EXPECT_TRUE(button->RegisteredOnUpdate());
    RunFor(1.0f);
    // One of two seconds has passed, so the fill is 1 - 1/2. A frame is worth 0.05 of fill, which
    // the tolerance covers.
    EXPECT_NEAR(button->CooldownSprite->FillAmount, 0.5f, 0.06f);
    // A press during the cooldown drinks nothing.
    button->OnClick();
    EXPECT_EQ(PotionManager::CurrentQuantity(), 1);
    // Together with the first second this makes 2.2 s, past the end of the 2 s cooldown.
    RunFor(1.2f);
    EXPECT_EQ(button->CooldownSprite->FillAmount, 0.0f);
    EXPECT_TRUE(button->Button->IsActive());
    EXPECT_FALSE(button->RegisteredOnUpdate());

    Hurt();
    button->OnClick();
    // With no potion left there is no cooldown to wait for: the overlay is hidden and the button
    // stays out of the frame loop.
    EXPECT_EQ(button->QuantityLabel->Text(), "0");
    EXPECT_FALSE(button->Button->IsActive());
    EXPECT_EQ(button->CooldownSprite->Alpha(), 0.0f);
    EXPECT_FALSE(button->RegisteredOnUpdate());
}

TEST_F(PotionButtonTest, WithoutAPotionForTheLevelTheButtonIsEmptyAndOff) {
    // Must come before Setup. The boss still has kind 31 equipped and the catalogue still lists
    // it, so the empty look comes from the host alone.
    host.Potion.reset();
    PotionManager::Setup();
    PotionsGUIHandler* button = MakeButton();
    EXPECT_EQ(button->QuantityLabel->Text(), "");
    EXPECT_FALSE(button->Button->IsActive());
    EXPECT_EQ(button->CooldownSprite->Alpha(), 0.0f);
    EXPECT_EQ(button->PotionSprite->SpriteName, "");
}

TEST_F(PotionButtonTest, CooldownFills) {
    const struct {
        // The fill is 1 - elapsed / cooldown, held between 0 and 1: 3 of 2 seconds would give -0.5
        // and becomes 0, -1 of 2 would give 1.5 and becomes 1.
        float elapsed, cooldown, fill;
    } rows[] = {{0.0f, 2.0f, 1.0f}, {1.0f, 2.0f, 0.5f}, {3.0f, 2.0f, 0.0f}, {-1.0f, 2.0f, 1.0f},
                // No cooldown: nothing to draw, never a division by zero.
                {0.0f, 0.0f, 0.0f}, {1.0f, -1.0f, 0.0f}};
    for (const auto& row : rows) {
        EXPECT_FLOAT_EQ(PotionsGUIHandler::CooldownFill(row.elapsed, row.cooldown), row.fill)
            << row.elapsed << " of " << row.cooldown;
    }
}

// A button destroyed while its cooldown runs leaves the frame loop and the potion event: later frames
// and drinks never reach it (AddressSanitizer would see them).
TEST_F(PotionButtonTest, AButtonDestroyedDuringItsCooldownIsNeverReachedAgain) {
    // Enough for the press, the later direct drink and one left over, so the final count shows
    // that both drinks took place.
    host.Stock = 3;
    PotionManager::Setup();
    PotionsGUIHandler* button = MakeButton();
    Hurt();
    button->OnClick();
    // If the button were not in the frame loop here, the rest of the test would prove nothing.
    ASSERT_TRUE(button->RegisteredOnUpdate());
    Platform::Object::Destroy(button->GetGameObject());
    Step();
    // Longer than the 2 s cooldown, so the direct drink below is not turned away by it.
    RunFor(2.5f);
    Hurt();
    PotionManager::ConsumePotion();
    EXPECT_EQ(PotionManager::CurrentQuantity(), 1);
    RunFor(0.5f);
}

}  // namespace
