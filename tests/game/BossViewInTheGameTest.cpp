// The lair's boss screen as the shipped lair lays it out: its boss view turns and zooms the lair's
// boss stand by the player's gesture while the screen is open, and hears nothing once it is left.

#include <gtest/gtest.h>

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
#include "platform/ui/Panel.h"
#include "items/bosses/BossInformation.h"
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
        if (HasFatalFailure()) return;
        LoadTheGamesTexts();
    }
    void Open(const char* entry, CVUIPanelType screen) { OpenScreen(entry, screen); }
    // A tap on the box's arrow, and the frames its switch takes.
    void OpenTheFullStats(const Corvane::Lair::BossStatsHandler& stats) {
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("StatsToggle")).Reached);
        for (int frame = 0; frame < 60 && (stats.Animating() || !stats.StatsVisible()); ++frame) Step(1);
        ASSERT_TRUE(stats.StatsVisible());
    }
    static std::string TextOf(const char* name) {
        Platform::GameObject* object = Platform::GameObject::Find(name);
        auto* label = object != nullptr ? object->GetComponent<Platform::UI::Label>() : nullptr;
        return label != nullptr ? label->Text() : std::string("<no label ") + name + ">";
    }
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
    OpenBossScreen();
    Platform::GameObject* box = Platform::GameObject::Find("BossStats");
    ASSERT_NE(box, nullptr);
    auto* stats = box->GetComponent<Corvane::Lair::BossStatsHandler>();
    ASSERT_NE(stats, nullptr);
    // The shipped English long names; defence shows ten times its value, regeneration one decimal a
    // second.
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

// The short view's six pairs read the current boss's short names and values in the box's font; its
// item level follows the boss's equipment as it changes; the arrow opens the full view, flipped while
// it shows, and closes it again.
TEST_F(BossViewInTheGameTest, TheShortViewShowsTheSixPairsAndTheItemLevelAndItsArrowOpensTheFullView) {
    using Index = Corvane::Units::Attributes::AttributeIndex;
    boss->Attributes = {{Index::AttackPower, 42.0f, 42.0f}, {Index::DefensePower, 1.5f, 1.5f}, {Index::Health, 800.0f, 800.0f},
                        {Index::Speed, 7.0f, 7.0f},        {Index::CriticalChance, 12.0f, 12.0f}, {Index::LifeRegen, 2.5f, 2.5f},
                        {Index::LifeSteal, 3.0f, 3.0f}};
    OpenBossScreen();
    auto* stats = Platform::GameObject::Find("BossStats")->GetComponent<Corvane::Lair::BossStatsHandler>();
    ASSERT_NE(stats, nullptr);
    // The shipped English short names; the value pairs in the English table's font for the role.
    const struct {
        const char* Label;
        const char* Text;
    } rows[] = {
        {"StatsShortAttackPower", "Attack:"},          {"StatsShortAttackPowerValue", "42"},
        {"StatsShortDefensePower", "Defense:"},        {"StatsShortDefensePowerValue", "15"},
        {"StatsShortHealth", "Health:"},               {"StatsShortHealthValue", "800"},
        {"StatsShortSpeed", "Speed:"},                 {"StatsShortSpeedValue", "7"},
        {"StatsShortCriticalChance", "Critical:"},     {"StatsShortCriticalChanceValue", "12"},
        {"StatsShortLifeRegeneration", "Regeneration:"}, {"StatsShortLifeRegenerationValue", "2.5/sec"},
        {"StatsTotalLevel", "Item level: 0"},
    };
    for (const auto& row : rows) EXPECT_EQ(TextOf(row.Label), row.Text) << row.Label;
    EXPECT_EQ(Platform::GameObject::Find("StatsShortHealthValue")->GetComponent<Platform::UI::Label>()->Font, "RondaSeven");
    // A bonus tints the pair it reaches.
    const std::unordered_map<int, float> powerUps{{static_cast<int>(Index::Health), 0.25f}};
    stats->UpdateLabels(nullptr, &powerUps);
    EXPECT_EQ(TextOf("StatsShortHealth"), "[c6ff1c]Health:[-]");
    EXPECT_EQ(TextOf("StatsShortHealthValue"), "[c6ff1c]1000[-]");
    EXPECT_EQ(TextOf("StatsShortAttackPowerValue"), "42");

    // The item level is the boss's equipment's: a change there reaches the label with the screen open.
    Platform::GameObject::Find("StatsTotalLevel")->GetComponent<Platform::UI::Label>()->SetText("stale");
    boss->Equipments.RemoveItem(Corvane::Units::Items::InventoryItem{});  // a miss recomputes the total too
    EXPECT_EQ(TextOf("StatsTotalLevel"), "Item level: 0") << "a boss without equipment";

    Platform::GameObject* full = stats->StatsFull.Get();
    ASSERT_NE(full, nullptr) << "the shipped box links its full view";
    EXPECT_FALSE(full->ActiveSelf()) << "the box opens on its short view";
    Platform::Transform& arrow = Platform::GameObject::Find("StatsToggle")->GetTransform();
    OpenTheFullStats(*stats);
    EXPECT_TRUE(full->ActiveSelf());
    EXPECT_FLOAT_EQ(full->GetComponent<Platform::UI::Panel>()->Alpha, 1.0f);
    EXPECT_FLOAT_EQ(arrow.LocalScale().x, -1.0f);
    stats->ToggleStats();
    for (int frame = 0; frame < 60 && stats->Animating(); ++frame) Step(1);
    EXPECT_FALSE(stats->StatsVisible());
    EXPECT_FALSE(full->ActiveSelf());
    EXPECT_FLOAT_EQ(arrow.LocalScale().x, 1.0f);
}

// The shipped box follows the boss's item level while it shows it: a boss let go of while shown
// leaves the box nothing to undo, and once the box is destroyed with its subscription held, the boss's
// next change reaches nothing.
TEST_F(BossViewInTheGameTest, TheBoxsItemLevelSubscriptionReachesNoBoxThatIsGoneNorABossThatIsGone) {
    OpenBossScreen();
    Platform::GameObject* object = Platform::GameObject::Find("BossStats");
    ASSERT_NE(object, nullptr);
    auto* box = object->GetComponent<Corvane::Lair::BossStatsHandler>();
    ASSERT_NE(box, nullptr);
    // A label outside the box, so that what reaches it after the box is gone shows.
    auto* label = Platform::GameObject::Create("Level")->AddComponent<Platform::UI::Label>();
    box->TotalLevelInfoLabel = label;

    auto other = std::make_shared<Corvane::Units::Items::BossInformation>();
    other->Id = 99;
    handler->Player->Bosses.push_back(other);
    box->UpdateLabels(other.get(), nullptr);
    handler->Player->Bosses.pop_back();
    other.reset();
    object->SetActive(false);
    box->UpdateLabels(boss.get(), nullptr);
    EXPECT_EQ(label->Text(), "Item level: 0") << "the box moved on to the boss still held, which wears nothing";
    object->SetActive(true);
    box->UpdateLabels(boss.get(), nullptr);

    Platform::Object::DestroyImmediate(object);
    label->SetText("untouched");
    boss->Equipments.RemoveItem(Corvane::Units::Items::InventoryItem{});
    EXPECT_EQ(label->Text(), "untouched") << "a destroyed box hears no change";
}

// A finger held on a stat line shows, next to it, the lair's tooltip with the attribute's long name
// and, on a new line, its description; letting go takes it away at once.
TEST_F(BossViewInTheGameTest, HoldingAStatLineShowsItsNameAndDescriptionInATooltipUntilLetGo) {
    using Corvane::Followers::Tooltip::TooltipFollower;
    using Corvane::Followers::Tooltip::TooltipHandler;
    using Index = Corvane::Units::Attributes::AttributeIndex;
    boss->Attributes = {{Index::Health, 800.0f, 800.0f}};
    OpenBossScreen();
    auto* stats = Platform::GameObject::Find("BossStats")->GetComponent<Corvane::Lair::BossStatsHandler>();
    ASSERT_NE(stats, nullptr);
    ::BossStatsInfo* health = stats->StatsLine(Index::Health);
    ASSERT_NE(health, nullptr);
    const TooltipHandler* handler = TooltipHandler::Instance();
    ASSERT_NE(handler, nullptr) << "the lair carries the tooltips";
    ASSERT_TRUE(handler->LiveFollowers().empty());
    // The lines are the full view's, which the box's arrow opens.
    OpenTheFullStats(*stats);

    ASSERT_TRUE(Platform::UI::TouchDriver::Press(health->GetGameObject()).Reached);
    Step(2);
    ASSERT_EQ(handler->LiveFollowers().size(), 1u);
    const auto* tooltip = dynamic_cast<const TooltipFollower*>(handler->LiveFollowers().front().Get());
    ASSERT_NE(tooltip, nullptr);
    ASSERT_NE(tooltip->TitleText.Get(), nullptr);
    EXPECT_EQ(tooltip->TitleText->Text(), "Health");
    EXPECT_EQ(tooltip->StatsText->Text(), "\nThe damage the boss can take before it falls.");
    EXPECT_EQ(tooltip->TypeText->Text(), "");
    EXPECT_TRUE(tooltip->GetGameObject()->ActiveInHierarchy());

    Platform::UI::TouchDriver::Release();
    Step(1);
    EXPECT_TRUE(handler->LiveFollowers().empty()) << "the tooltip went as the finger let go";
}

}  // namespace
