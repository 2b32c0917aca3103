// The lair's boss screen as the shipped lair lays it out: its boss view turns and zooms the lair's
// boss stand by the player's gesture while the screen is open, and hears nothing once it is left.

#include <gtest/gtest.h>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/ScreenTransformGesture.h"
#include "platform/ui/TouchDriver.h"
#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "screens/lair/BossStatsHandler.h"
#include "screens/lair/BossViewControl.h"
#include "platform/ui/Label.h"
#include <unordered_map>
#include "support/ContentBundles.h"
#include "support/GameFixture.h"
#include "support/MapScreenFixture.h"
#include "support/ShippedLairFixture.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::Game::GameScenes;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;

class BossViewInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    void SetUp() override {
        ShippedLairFixture::SetUp();
        if (HasFatalFailure()) return;
        BuildShippedLair();
    }
    void TearDown() override {
        // The text table a test installs goes with it, from the core's text lookup too.
        Corvane::Localization::LocalizationUtil::Main.reset();
        Corvane::Localization::LocalizationUtil::CacheMainTable();
        ShippedLairFixture::TearDown();
    }
    void Open(const char* entry, CVUIPanelType screen) { OpenScreen(entry, screen); }
    // The boss's screen, on whichever of its two screens it opens.
    void OpenBossScreen() {
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("BossButton")).Reached);
        Step(30);
        const CVUIState* parent = CVUIState::CurrentState() != nullptr ? CVUIState::CurrentState()->ParentState() : nullptr;
        ASSERT_NE(parent, nullptr);
        ASSERT_EQ(parent->Type, CVUIPanelType::LairBoss);
    }
};

// A finger's drag of 30 over the view turns the stand 30 degrees the other way about the up axis; a
// pinch scales it, stopping at the view's bound on every axis. Back on the hub, the view's gesture
// moves nothing.
TEST_F(BossViewInTheGameTest, TheBossScreensViewTurnsAndZoomsTheLairsBossStandWhileItIsOpen) {
    OpenBossScreen();
    Platform::GameObject* surface = Platform::GameObject::Find("BossView");
    ASSERT_NE(surface, nullptr) << "the boss screen places its view";
    auto* gesture = surface->GetComponent<Platform::ScreenTransformGesture>();
    auto* view = surface->GetComponent<Corvane::Lair::BossViewControl>();
    ASSERT_NE(gesture, nullptr);
    ASSERT_NE(view, nullptr);
    Platform::GameObject* dummy = Platform::GameObject::Find("BossDummy");
    ASSERT_NE(dummy, nullptr);
    // The view turns and zooms what holds the stand, so the stand keeps the boss's own scale.
    Platform::Transform* pivot = view->Target.Get();
    ASSERT_NE(pivot, nullptr);
    ASSERT_TRUE(dummy->GetTransform().IsChildOf(pivot)) << "the view turns the lair's boss stand";
    Platform::GameObject* stand = pivot->GetGameObject();
    const Platform::Vector3 standScale = dummy->GetTransform().LocalScale();
    const float yaw = stand->GetTransform().EulerAngles().y;
    const Platform::Vector3 scale = stand->GetTransform().LocalScale();

    ASSERT_TRUE(Platform::UI::TouchDriver::Swipe(surface, {30.0f / view->Sensibility, 0.0f, 0.0f}).Reached);
    float turned = stand->GetTransform().EulerAngles().y - yaw;
    if (turned < 0.0f) turned += 360.0f;
    EXPECT_NEAR(turned, 330.0f, 1e-2f);
    ASSERT_TRUE(Platform::UI::TouchDriver::Swipe(surface, {}, 100.0f).Reached);
    EXPECT_FLOAT_EQ(stand->GetTransform().LocalScale().x, view->MaxScale);
    EXPECT_FLOAT_EQ(stand->GetTransform().LocalScale().z, view->MaxScale);
    ASSERT_TRUE(Platform::UI::TouchDriver::Swipe(surface, {}, 0.01f).Reached);
    EXPECT_FLOAT_EQ(stand->GetTransform().LocalScale().y, view->MinScale);
    EXPECT_EQ(dummy->GetTransform().LocalScale(), standScale);
    stand->GetTransform().SetLocalScale(scale);

    Open("HubButton", CVUIPanelType::LairHub);
    const Platform::Vector3 angles = stand->GetTransform().EulerAngles();
    // A gesture heard with the screen closed, as a finger would, reaches nothing.
    gesture->Change({30.0f, 0.0f, 0.0f}, 1.5f);
    EXPECT_NEAR(stand->GetTransform().EulerAngles().y, angles.y, 1e-3f);
    EXPECT_EQ(stand->GetTransform().LocalScale(), scale);
}

// The boss screen's stats box lays out one line per attribute for its full view: each reads its
// attribute's long name and the current boss's value, and a power-up's bonus tints both.
TEST_F(BossViewInTheGameTest, TheBossScreensStatsBoxShowsALinePerAttributeOfTheCurrentBoss) {
    using Index = Corvane::Units::Attributes::AttributeIndex;
    // The current boss's attack, defence, health and regeneration.
    boss->Attributes = {{Index::AttackPower, 42.0f, 42.0f}, {Index::DefensePower, 1.5f, 1.5f}, {Index::Health, 800.0f, 800.0f},
                        {Index::LifeRegen, 2.5f, 2.5f}};
    // The player's language's long names of the four.
    auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
    table->Data = {{"CharacterStatsAttackPowerFull", "Attack power"}, {"CharacterStatsDefensePowerFull", "Defense power"},
                   {"CharacterStatsHealthFull", "Health"}, {"CharacterStatsLifeRegenerationFull", "Life regeneration"}};
    Corvane::Localization::LocalizationUtil::Main = table;
    Corvane::Localization::LocalizationUtil::CacheMainTable();
    OpenBossScreen();
    Platform::GameObject* box = Platform::GameObject::Find("BossStats");
    ASSERT_NE(box, nullptr);
    auto* stats = box->GetComponent<Corvane::Lair::BossStatsHandler>();
    ASSERT_NE(stats, nullptr);
    // Defence shows ten times its value, regeneration one decimal a second.
    const struct {
        Index Attribute;
        const char* Name;
        const char* Value;
    } rows[] = {
        {Index::AttackPower, "Attack power:", "42"},
        {Index::DefensePower, "Defense power:", "15"},
        {Index::Health, "Health:", "800"},
        {Index::LifeRegen, "Life regeneration:", "2.5/sec"},
    };
    for (const auto& row : rows) {
        ::BossStatsInfo* line = stats->StatsLine(row.Attribute);
        ASSERT_NE(line, nullptr) << row.Name;
        ASSERT_TRUE(line->NameLabel.Get() != nullptr && line->ValueLabel.Get() != nullptr) << row.Name;
        EXPECT_EQ(line->NameLabel->Text(), row.Name);
        EXPECT_EQ(line->ValueLabel->Text(), row.Value) << row.Name;
    }
    for (int i = Corvane::Units::Attributes::AttributeIndexFirst; i <= Corvane::Units::Attributes::AttributeIndexLast; ++i) {
        EXPECT_NE(stats->StatsLine(static_cast<Index>(i)), nullptr) << "attribute " << i;
    }
    // Half again from a power-up.
    const std::unordered_map<int, float> powerUps{{static_cast<int>(Index::AttackPower), 0.5f}};
    stats->UpdateLabels(nullptr, &powerUps);
    ::BossStatsInfo* attack = stats->StatsLine(Index::AttackPower);
    EXPECT_EQ(attack->NameLabel->Text(), "[c6ff1c]Attack power[-]:");
    EXPECT_EQ(attack->ValueLabel->Text(), "[c6ff1c]63[-]");
    EXPECT_EQ(stats->StatsLine(Index::Health)->NameLabel->Text(), "Health:") << "an attribute without a bonus is not tinted";
    stats->ResetLabels();
    EXPECT_EQ(attack->ValueLabel->Text(), "0");
}

// A finger held on a stat line shows, next to it, the lair's tooltip with the attribute's long name
// and, on a new line, its description; letting go takes it away at once.
TEST_F(BossViewInTheGameTest, HoldingAStatLineShowsItsNameAndDescriptionInATooltipUntilLetGo) {
    using Corvane::Followers::Tooltip::TooltipFollower;
    using Corvane::Followers::Tooltip::TooltipHandler;
    using Index = Corvane::Units::Attributes::AttributeIndex;
    boss->Attributes = {{Index::Health, 800.0f, 800.0f}};
    auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
    table->Data = {{"CharacterStatsHealthFull", "Health"}, {"CharacterStatsHealthDescription", "How much harm the boss takes before it falls"}};
    Corvane::Localization::LocalizationUtil::Main = table;
    Corvane::Localization::LocalizationUtil::CacheMainTable();
    OpenBossScreen();
    auto* stats = Platform::GameObject::Find("BossStats")->GetComponent<Corvane::Lair::BossStatsHandler>();
    ASSERT_NE(stats, nullptr);
    ::BossStatsInfo* health = stats->StatsLine(Index::Health);
    ASSERT_NE(health, nullptr);
    const TooltipHandler* handler = TooltipHandler::Instance();
    ASSERT_NE(handler, nullptr) << "the lair carries the tooltips";
    ASSERT_TRUE(handler->LiveFollowers().empty());

    ASSERT_TRUE(Platform::UI::TouchDriver::Press(health->GetGameObject()).Reached);
    Step(2);
    ASSERT_EQ(handler->LiveFollowers().size(), 1u);
    const auto* tooltip = dynamic_cast<const TooltipFollower*>(handler->LiveFollowers().front().Get());
    ASSERT_NE(tooltip, nullptr);
    ASSERT_NE(tooltip->TitleText.Get(), nullptr);
    EXPECT_EQ(tooltip->TitleText->Text(), "Health");
    EXPECT_EQ(tooltip->StatsText->Text(), "\nHow much harm the boss takes before it falls");
    EXPECT_EQ(tooltip->TypeText->Text(), "");
    EXPECT_TRUE(tooltip->GetGameObject()->ActiveInHierarchy());

    Platform::UI::TouchDriver::Release();
    Step(1);
    EXPECT_TRUE(handler->LiveFollowers().empty()) << "the tooltip went as the finger let go";
}

}  // namespace
