#include <gtest/gtest.h>

#include <string>

#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/Alias.h"
#include "game/LevelScene.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/math/Mathf.h"
#include "platform/ui/TouchDriver.h"
#include "screens/map/ingame/PotionsGUIHandler.h"
#include "support/ContentBundles.h"
#include "support/GameLevelScene.h"
#include "support/LevelPlayFixture.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/core/combat/AttributeUtil.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using namespace Corvane;
using Gameplay::Unit::AttributeType;
using Gameplay::Unit::AttributeUtil;
using GUI::Panels::PotionsGUIHandler;

class PotionButtonInTheGameTest : public TestSupport::LevelPlayFixture {
protected:
    void SetUp() override {
        LevelPlayFixture::SetUp();
        if (HasFatalFailure()) return;
        // The shipped potion kinds: the small one heals a quarter of the boss's health and cools down
        // for ten seconds.
        ASSERT_TRUE(TestSupport::LoadShippedContent(Utils::ConfigAssetHolder::Instance()));
        TestSupport::UseTheGamesLevelScene();
        if (HasFatalFailure()) return;
        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
    }

    // Enters the first swamp level and steps until the display's potion button is awake with the
    // play substate, as a player meets it.
    PotionsGUIHandler* EnterAndFindTheButton() {
        Level::LevelManager::CurrentLevel = &swamp.Levels[0];
        EXPECT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
        PotionsGUIHandler* button = nullptr;
        for (int i = 0; i < Platform::Mathf::FloatToInt(10.0f / Dt) && button == nullptr; ++i) {
            Step(1, Dt);
            for (PotionsGUIHandler* found : Platform::Object::FindObjectsOfType<PotionsGUIHandler>()) {
                if (found->GetGameObject()->ActiveInHierarchy()) button = found;
            }
        }
        return button;
    }

    static std::string Shown(const PotionsGUIHandler& button) { return button.QuantityLabel.Get()->Text(); }
};

// The display's potion button, as the level's HUD ships it: it shows the potions the boss took in,
// a press at full health drinks nothing, a press when hurt heals the boss by the kind's share and
// starts the cooldown that empties over the kind's ten seconds of game time, and the last drink
// leaves the button shut with its cooldown hidden.
TEST_F(PotionButtonInTheGameTest, ThePressDrinksOneHealsTheBossAndTheCooldownEmptiesUntilTheLastIsGone) {
    handler->Player->PotionsIds = {1};
    handler->Player->PotionsQuantities = {2};
    CurrentBoss().EquipedPotion = Units::Items::BossInformation::EquipedPotionInfo{1, 2};

    PotionsGUIHandler* button = EnterAndFindTheButton();
    ASSERT_NE(button, nullptr) << "the level's display has its potion button";
    ASSERT_NE(button->QuantityLabel.Get(), nullptr);
    ASSERT_NE(button->CooldownSprite.Get(), nullptr);
    ASSERT_NE(button->PotionSprite.Get(), nullptr);
    ASSERT_NE(button->Button.Get(), nullptr);
    EXPECT_EQ(Shown(*button), "2");
    EXPECT_EQ(button->PotionSprite->SpriteName, "Potion-Small");
    EXPECT_EQ(button->CooldownSprite->FillAmount, 0.0f);

    auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    auto& attributes = boss->AttributeComponent;
    const float max = AttributeUtil::GetAttributeMaxValue(attributes, AttributeType::Health);

    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(button->GetGameObject()).Reached);
    Step(1, Dt);
    EXPECT_EQ(Shown(*button), "2") << "at full health nothing is drunk";
    // A finger lifts and comes back: the button takes no second click within its own short guard.
    Step(Platform::Mathf::FloatToInt(1.0f / Dt), Dt);

    AttributeUtil::SetAttributeCurrentValue(attributes, AttributeType::Health, 0.4f * max);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(button->GetGameObject()).Reached);
    Step(1, Dt);
    EXPECT_NEAR(AttributeUtil::GetAttributeCurrentValue(attributes, AttributeType::Health), 0.65f * max, 0.02f * max);
    EXPECT_EQ(Shown(*button), "1");
    EXPECT_NEAR(button->CooldownSprite->FillAmount, 1.0f, 0.01f) << "the cooldown starts full";

    // Half-way through the cooldown a press drinks nothing and the fill is half.
    Step(Platform::Mathf::FloatToInt(5.0f / Dt), Dt);
    EXPECT_NEAR(button->CooldownSprite->FillAmount, 0.5f, 0.02f);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(button->GetGameObject()).Reached);
    Step(1, Dt);
    EXPECT_EQ(Shown(*button), "1") << "no drink within the cooldown";
    // The guard after that refused press ends within a second: the last tap below is a fresh click.

    Step(Platform::Mathf::FloatToInt(5.5f / Dt), Dt);
    EXPECT_EQ(button->CooldownSprite->FillAmount, 0.0f) << "the cooldown is over";
    EXPECT_TRUE(button->Button->IsActive());

    AttributeUtil::SetAttributeCurrentValue(attributes, AttributeType::Health, 0.4f * max);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(button->GetGameObject()).Reached);
    Step(1, Dt);
    EXPECT_EQ(Shown(*button), "0");
    EXPECT_FALSE(button->Button->IsActive()) << "the last potion is gone";
    EXPECT_EQ(button->CooldownSprite->Alpha(), 0.0f) << "no cooldown is shown once none is left";
    ExpectTheNextLoadReleasesTheLevel();
}

// A boss that took no potion in finds the button shut, its count empty and no cooldown shown.
TEST_F(PotionButtonInTheGameTest, ABossWithNoPotionFindsTheButtonShut) {
    CurrentBoss().EquipedPotion.reset();
    PotionsGUIHandler* button = EnterAndFindTheButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Shown(*button), "");
    EXPECT_FALSE(button->Button->IsActive());
    EXPECT_EQ(button->CooldownSprite->Alpha(), 0.0f);
    ExpectTheNextLoadReleasesTheLevel();
}

}  // namespace
