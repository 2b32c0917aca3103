// The display's power-up icons in the game's level scene, as the content lays them out: an icon
// held shows its power-up's tooltip through the scene's tooltip handler, letting go takes it away
// with its fade, a second show replaces the first, and an icon gone while held takes its tooltip with
// it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "level/presentation/followers/tooltip/LocalizedSimpleTooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "meta/powerups/PowerUpAsset.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchDriver.h"
#include "app/hud/InGameBoostIcon.h"
#include "app/GameManager.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "core/util/TimeUtil.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Sprite.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/map/ingame/InGameDefaultPanel.h"
#include "screens/map/ingame/InGamePowerUpIcon.h"
#include "support/ContentBundles.h"
#include "support/GameLevelScene.h"
#include "support/LevelPlayFixture.h"

namespace {

using namespace Corvane;
using Followers::Tooltip::TooltipHandler;
using GUI::Panels::In_Game::InGamePowerUpIcon;

class PowerUpTooltipsInTheGameTest : public TestSupport::LevelPlayFixture {
protected:
    void SetUp() override {
        LevelPlayFixture::SetUp();
        if (HasFatalFailure()) return;
        TestSupport::UseTheGamesLevelScene();
        if (HasFatalFailure()) return;
        // The tooltips speak the player's language.
        ASSERT_TRUE(LoadThePlayersLanguage());
    }
    void TearDown() override {
        Localization::LocalizationUtil::Main.reset();
        Util::Alias::Manager<Util::IServerClock>().Reset();
        Level::LevelManager::CurrentLevelPowerUpIds = std::vector<int>{};
        LevelPlayFixture::TearDown();
    }

    // The icons of one kind in the display's power-up grid, in grid order.
    template <class Icon>
    static std::vector<Icon*> GridIcons() {
        std::vector<Icon*> icons;
        auto* display = GUI::Panels::InGameDefaultPanel::Instance();
        const auto* grid = display != nullptr ? display->GridPowerUps.Get() : nullptr;
        if (grid == nullptr) return icons;
        const Platform::Transform& parent = grid->GetGameObject()->GetTransform();
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            if (auto* icon = parent.GetChild(i)->GetGameObject()->GetComponent<Icon>()) icons.push_back(icon);
        }
        return icons;
    }
    // Enters the first level with the power-ups of those ids and returns the display's icons.
    std::vector<InGamePowerUpIcon*> EnterWith(const std::vector<int>& powerUpIds) {
        Level::LevelManager::CurrentLevelPowerUpIds = powerUpIds;
        EnterUntilTheFirstHero(swamp.Levels[0]);
        return GridIcons<InGamePowerUpIcon>();
    }
    // The server's clock as a signed-in player's game reads it; the test resets it.
    static void StartTheServersClock() {
        auto* clock = Platform::Object::FindObjectOfType<App::GameManager>();
        ASSERT_NE(clock, nullptr);
        Util::Alias::Manager<Util::IServerClock>().Set(clock);
        clock->RawServerTime = Platform::DateTime(2026, 6, 1, 12, 0, 0);
        clock->TimeSinceStartupAtRawServerTime = Platform::Time::realtimeSinceStartup();
        ASSERT_TRUE(Utils::TimeUtil::ServerNow() > Platform::DateTime(2026, 6, 1, 0, 0, 0));
    }
    static int LiveTooltips() {
        const TooltipHandler* handler = TooltipHandler::Instance();
        return handler != nullptr ? static_cast<int>(handler->LiveFollowers().size()) : -1;
    }
};

TEST_F(PowerUpTooltipsInTheGameTest, AHeldIconShowsItsPowerUpsTitleAndPercentageAndLettingGoTakesItAway) {
    // The shipped loot power-up (id 3).
    const std::vector<InGamePowerUpIcon*> icons = EnterWith({3});
    ASSERT_EQ(icons.size(), 1u);
    InGamePowerUpIcon* icon = icons.front();
    ASSERT_NE(icon->PowerUp(), nullptr);
    ASSERT_EQ(icon->PowerUp()->Type, PowerUps::PowerUpType::Loot);
    ASSERT_NE(TooltipHandler::Instance(), nullptr) << "the level scene carries the tooltips";
    EXPECT_EQ(LiveTooltips(), 0);

    ASSERT_TRUE(Platform::UI::TouchDriver::Press(icon->GetGameObject()).Reached);
    Step(2, Dt);
    const Followers::Tooltip::TooltipFollower* tooltip = icon->ShownTooltip();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(LiveTooltips(), 1);
    // The title is the "PowerUpTitle" text in "[81D5FF]" colour; the stats line is a new line, then
    // the loot description with the shipped multiplier of 0.5 as a whole percentage.
    EXPECT_EQ(tooltip->TitleText.Get()->Text(), "[81D5FF]Power-up[-]");
    EXPECT_EQ(tooltip->StatsText.Get()->Text(), "\n+50% loot");

    Platform::UI::TouchDriver::Release();
    EXPECT_EQ(icon->ShownTooltip(), nullptr);
    Step(Platform::Mathf::FloatToInt(0.5f / Dt), Dt);
    EXPECT_EQ(LiveTooltips(), 0) << "the tooltip faded out and went";
}

// A second show while the first still stands takes the first away: one tooltip follows the icon,
// and the release takes that one.
TEST_F(PowerUpTooltipsInTheGameTest, ASecondShowWhileOneStandsReplacesItAndTheReleaseTakesTheOneShown) {
    const std::vector<InGamePowerUpIcon*> icons = EnterWith({3});
    ASSERT_EQ(icons.size(), 1u);
    InGamePowerUpIcon* icon = icons.front();
    icon->ShowTooltip();
    Step(2, Dt);
    const Followers::Tooltip::TooltipFollower* first = icon->ShownTooltip();
    ASSERT_NE(first, nullptr);
    icon->ShowTooltip();
    Step(Platform::Mathf::FloatToInt(0.5f / Dt), Dt);
    ASSERT_NE(icon->ShownTooltip(), nullptr);
    EXPECT_EQ(LiveTooltips(), 1) << "the first tooltip went as the second came";
    icon->HideTooltip();
    EXPECT_EQ(icon->ShownTooltip(), nullptr);
    Step(Platform::Mathf::FloatToInt(0.5f / Dt), Dt);
    EXPECT_EQ(LiveTooltips(), 0);
}

TEST_F(PowerUpTooltipsInTheGameTest, AnIconGoneWhileHeldTakesItsTooltipAndTheReleaseReachesNothing) {
    const std::vector<InGamePowerUpIcon*> icons = EnterWith({1, 3});
    ASSERT_EQ(icons.size(), 2u);
    ASSERT_TRUE(Platform::UI::TouchDriver::Press(icons.back()->GetGameObject()).Reached);
    Step(2, Dt);
    ASSERT_NE(icons.back()->ShownTooltip(), nullptr);
    Platform::Object::Destroy(icons.back()->GetGameObject());
    Step(Platform::Mathf::FloatToInt(0.5f / Dt), Dt);
    EXPECT_EQ(LiveTooltips(), 0);
    Platform::UI::TouchDriver::Release();
    Step(2, Dt);
    EXPECT_EQ(LiveTooltips(), 0);
    EXPECT_EQ(icons.front()->ShownTooltip(), nullptr) << "the other icon was never held";
}

// The level's tooltip handler carries a panel for each of its show operations, each the follower class
// the operation answers: the simple one shows a title alone, the description one a title and its
// description, the localised one writes its title to each label of its group. No screen of the level
// asks for the localised panel yet; it is the content's all the same.
TEST_F(PowerUpTooltipsInTheGameTest, TheLevelsTooltipsCarryThePanelOfEachShowOperation) {
    using Followers::Tooltip::LocalizedSimpleTooltipFollower;
    using Followers::Tooltip::TooltipFollower;
    const std::vector<InGamePowerUpIcon*> icons = EnterWith({3});
    ASSERT_EQ(icons.size(), 1u);
    TooltipHandler* handler = TooltipHandler::Instance();
    ASSERT_NE(handler, nullptr);
    Platform::GameObject* target = icons.front()->GetGameObject();
    const Platform::Vector3 offset(0.0f, 40.0f, 0.0f);

    TooltipFollower* simple = handler->ShowSimpleTooltip(target, "Loot", offset, false);
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(simple->TitleText->Text(), "Loot");
    EXPECT_EQ(simple->StatsText->Text(), "");
    handler->RemoveFollower(simple, -1, true);
    Step(2, Dt);
    TooltipFollower* described = handler->ShowDescriptionTooltip(target, "Loot", "More chests", offset, false);
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(described->StatsText->Text(), "More chests");
    handler->RemoveFollower(described, -1, true);
    Step(2, Dt);

    LocalizedSimpleTooltipFollower* localized = handler->ShowSimpleLocalizedTooltip(target, "Loot", "More chests", offset, false);
    ASSERT_NE(localized, nullptr);
    ASSERT_NE(localized->Title.Get(), nullptr);
    int titled = 0;
    for (const Platform::UI::Label* label : localized->Title->GetGameObject()->GetComponentsInChildren<Platform::UI::Label>(true)) {
        EXPECT_EQ(label->Text(), "Loot");
        ++titled;
    }
    EXPECT_EQ(titled, 2) << "the title and its shadow";
    ASSERT_NE(localized->Description.Get(), nullptr);
    EXPECT_EQ(localized->Description->Text(), "More chests");
    EXPECT_EQ(LiveTooltips(), 1);
    handler->RemoveFollower(localized, -1, true);
    Step(2, Dt);
    EXPECT_EQ(LiveTooltips(), 0);
}

// The level's display shows a potion icon for each boost the player's boss has running, the experience
// boost's before the loot boost's, each named by its kind; a boss without a running boost shows none.
TEST_F(PowerUpTooltipsInTheGameTest, TheBosssRunningBoostsShowTheirPotionIconsInTheLevelsDisplay) {
    using POCO::Boss::BoostType;
    ASSERT_NO_FATAL_FAILURE(StartTheServersClock());
    const Platform::DateTime running = Utils::TimeUtil::ServerNow().AddHours(1.0);
    const Platform::DateTime over{};  // as a boss that never bought one
    const struct {
        bool Xp;
        bool Loot;
        std::vector<std::string> Sprites;
        std::vector<BoostType> Types;
    } rows[] = {
        {true, false, {"XP-Potion"}, {BoostType::XP}},
        {false, true, {"Loot-Potion"}, {BoostType::LOOT}},
        {true, true, {"XP-Potion", "Loot-Potion"}, {BoostType::XP, BoostType::LOOT}},
        {false, false, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.Xp) + " " + std::to_string(row.Loot));
        auto* boss = Players::PlayerHandler::Instance()->Player->CurrentBoss();
        ASSERT_NE(boss, nullptr);
        boss->LastXpBoostDate = row.Xp ? running : over;
        boss->LastLootBoostDate = row.Loot ? running : over;
        Game::LevelPlayReport::Reset();
        EnterUntilTheFirstHero(swamp.Levels[0]);
        std::vector<std::string> sprites;
        std::vector<BoostType> types;
        for (InGameBoostIcon* icon : GridIcons<InGameBoostIcon>()) {
            EXPECT_TRUE(icon->GetGameObject()->ActiveInHierarchy());
            types.push_back(icon->BoostType);
            sprites.push_back(icon->IconTexture.Get() != nullptr ? icon->IconTexture->SpriteName : "");
        }
        EXPECT_EQ(sprites, row.Sprites);
        EXPECT_EQ(types, row.Types);
        ExpectTheNextLoadReleasesTheLevel();
    }
    Util::Alias::Manager<Util::IServerClock>().Reset();
}

// A running boost's icon in the level: a long press shows the boost's tooltip, its title over the description of a
// hundred percent more, and letting go takes it away. The level's display shows no countdown of the boost's end.
TEST_F(PowerUpTooltipsInTheGameTest, AHeldBoostIconShowsItsBoostsTooltipAndTheLevelShowsNoCountdown) {
    ASSERT_NO_FATAL_FAILURE(StartTheServersClock());
    auto* boss = Players::PlayerHandler::Instance()->Player->CurrentBoss();
    ASSERT_NE(boss, nullptr);
    boss->LastXpBoostDate = Utils::TimeUtil::ServerNow().AddHours(1.0);
    boss->LastLootBoostDate = Platform::DateTime{};
    EnterUntilTheFirstHero(swamp.Levels[0]);
    const std::vector<InGameBoostIcon*> icons = GridIcons<InGameBoostIcon>();
    ASSERT_EQ(icons.size(), 1u);
    InGameBoostIcon* icon = icons.front();
    ASSERT_NE(icon->TooltipButton.Get(), nullptr) << "the shipped icon is its own long-press button";
    ASSERT_NE(icon->EndTimeWidget.Get(), nullptr);
    EXPECT_FLOAT_EQ(icon->EndTimeWidget->Alpha(), 0.0f) << "no countdown in the level";
    EXPECT_FALSE(icon->CountdownCoroutine.IsRunning());

    ASSERT_TRUE(Platform::UI::TouchDriver::Press(icon->TooltipButton->GetGameObject()).Reached);
    Step(2, Dt);
    EXPECT_EQ(icon->Tooltip.Get(), nullptr) << "a tap is not a long press";
    Step(Platform::Mathf::FloatToInt(0.4f / Dt), Dt);
    const Followers::Tooltip::TooltipFollower* tooltip = icon->Tooltip.Get();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(LiveTooltips(), 1);
    // The shipped "BoostXPTooltipTitle" in its colour, over "PowerUpXPDescription" of a hundred.
    ASSERT_NE(tooltip->TitleText.Get(), nullptr);
    EXPECT_NE(tooltip->TitleText->Text().find("Experience boost"), std::string::npos) << tooltip->TitleText->Text();
    ASSERT_NE(tooltip->StatsText.Get(), nullptr);
    EXPECT_EQ(tooltip->StatsText->Text(), "+100% experience");

    Platform::UI::TouchDriver::Release();
    EXPECT_EQ(icon->Tooltip.Get(), nullptr);
    Step(Platform::Mathf::FloatToInt(0.5f / Dt), Dt);
    EXPECT_EQ(LiveTooltips(), 0) << "the tooltip faded out and went";
    EXPECT_FLOAT_EQ(icon->EndTimeWidget->Alpha(), 0.0f);
    Util::Alias::Manager<Util::IServerClock>().Reset();
}

}  // namespace
