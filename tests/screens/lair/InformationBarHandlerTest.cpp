#include "screens/lair/InformationBarHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "screens/lair/ExperienceBarQueue.h"
#include "screens/lair/LairFixture.h"
#include "screens/lair/LuckyCharmCounter.h"
#include "ui/PopupHandler.h"

namespace LairTests {
namespace {

using Lair::ExperienceBarQueue;
using Lair::InformationBarHandler;
using Lair::LuckyCharmCounter;

TEST(LuckyCharmCounterTest, CountsInFixedStepsAndEndsOnTheTarget) {
    struct Row {
        const char* shown;
        float amount;
        float max;
        int steps;
        float firstAmount;
        const char* last;
    };
    const Row rows[] = {
        {"5/5", 4.0f, 5.0f, 13, 5.0f - 0.0794f, "4/5"},
        {"0/10", 10.0f, 10.0f, 14, 0.74f, "10/10"},
        {"4/5", 4.0f, 5.0f, 0, 4.0f, "4/5"},
        // Unreadable shown texts count from 0.
        {"lucky", 1.0f, 0.0f, 13, 0.0794f, "1/0"},
        {"x/y", 1.0f, 0.0f, 13, 0.0794f, "1/0"},
    };
    for (const auto& row : rows) {
        LuckyCharmCounter counter(row.shown, row.amount, row.max);
        int steps = 0;
        float first = counter.Amount();
        while (counter.Step()) {
            if (steps == 0) first = counter.Amount();
            ++steps;
            ASSERT_LT(steps, 1000) << row.shown;
        }
        EXPECT_EQ(steps, row.steps) << row.shown;
        EXPECT_NEAR(first, row.firstAmount, 1e-4f) << row.shown;
        EXPECT_EQ(counter.Text(), row.last) << row.shown;
    }
}

TEST(ExperienceBarQueueTest, WidthsAreClampedAndTheQueueEndsAfterItsLastEntry) {
    struct Row {
        int experience;
        int needed;
        int width;
    };
    const Row rows[] = {{0, 100, 45}, {50, 100, 618}, {100, 100, 1192}, {150, 100, 1192}, {-5, 100, 45}, {10, 0, 1192}};
    for (const auto& row : rows) {
        EXPECT_EQ(ExperienceBarQueue::Width(row.experience, row.needed, 45, 1192), row.width)
            << row.experience << "/" << row.needed;
    }
    ExperienceBarQueue queue;
    queue.Widths = {1192, 300};
    ExperienceBarQueue::Step step;
    ASSERT_TRUE(queue.Next(step));
    EXPECT_EQ(step.Target, 1192);
    EXPECT_FLOAT_EQ(step.AnimateFor, 0.5f);
    EXPECT_FLOAT_EQ(step.WaitFor, 1.1f);
    EXPECT_FALSE(step.Last);
    ASSERT_TRUE(queue.Next(step));
    EXPECT_FLOAT_EQ(step.AnimateFor, 1.0f);
    EXPECT_TRUE(step.Last);
    EXPECT_FALSE(queue.Next(step));
}

class InformationBarHandlerTest : public LairFixture {
protected:
    void SetUp() override {
        LairFixture::SetUp();
        for (int i = 0; i < 120; ++i) {
            Configuration::ExperienceLevel level;
            level.LevelExperience = 100;
            level.MinAccumulatedExperience = i * 100;
            level.MaxAccumulatedExperience = (i + 1) * 100;
            config->ExperienceLevels.push_back(level);
        }
        config->ChangeBossNamePrice = 50;
        boss = Boss(5, "Grim");
        player.Bosses = {boss, Boss(6, "Mor")};
        player.SetCurrentBoss(boss);
        player.SetHardCurrency(100);
    }
    InformationBarHandler* MakeBar() {
        auto* bar = Platform::GameObject::Create("Bar")->AddComponent<InformationBarHandler>();
        Step();
        return bar;
    }
    std::shared_ptr<BossInformation> boss;
};

TEST_F(InformationBarHandlerTest, ALevelUpFillsTheBarThenShowsTheLevelAndItsTaskEnds) {
    auto* bar = MakeBar();
    EXPECT_EQ(bar->LevelText, "GenericLvl1");
    boss->SetExperience(150);
    Step(6, 0.1f);
    EXPECT_EQ(bar->ExperienceBarWidth, 1192) << "full first";
    EXPECT_EQ(bar->LevelText, "GenericLvl1");
    Step(12, 0.1f);
    EXPECT_EQ(bar->LevelText, "GenericLvl2") << "after 1.1 s more";
    Step(20, 0.1f);
    EXPECT_EQ(bar->ExperienceBarWidth, 618);
    EXPECT_EQ(bar->RunningBarTasks(), 0) << "the queue's task ends after its last entry";
    EXPECT_EQ(bar->LevelUpsPlayed, 1);
}

TEST_F(InformationBarHandlerTest, DisablingTheBarRemovesOnlyItsOwnHandlersAndReenablingOnce) {
    int others = 0;
    auto other = [&others](int) { ++others; };
    player.HardCurrencyChange.Register(&other);
    boss->ExperienceChange.Register(&other);
    auto* bar = MakeBar();
    for (int i = 0; i < 2; ++i) {
        bar->SetEnabled(false);
        bar->SetEnabled(true);
    }
    bar->SetEnabled(false);
    player.SetHardCurrency(70);
    boss->SetExperience(10);
    EXPECT_EQ(others, 2) << "the other subscribers stay";
    EXPECT_EQ(bar->HardCurrencyText, "100");
    bar->SetEnabled(true);
    boss->SetExperience(150);
    Step(60, 0.1f);
    EXPECT_EQ(bar->LevelUpsPlayed, 1) << "exactly one level-up animation";
    EXPECT_EQ(bar->RunningBarTasks(), 0);
    player.HardCurrencyChange.Unregister(&other);
    boss->ExperienceChange.Unregister(&other);
}

TEST_F(InformationBarHandlerTest, RenamingTrimsTheNameChecksOthersAndSendsOnce) {
    auto* bar = MakeBar();
    bar->EditBossName();
    bar->EditBossName();
    ASSERT_EQ(popups.Opened, std::vector<std::string>{"price"});
    EXPECT_EQ(popups.Top().Price, 50);
    popups.Answer(true);
    ASSERT_EQ(popups.Top().Kind, "input");
    popups.AnswerInput(true, "Mor");
    EXPECT_EQ(popups.Top().Text, "BossNamePopupFeedbackRepeated") << "another boss's exact name";
    popups.CloseTop();
    popups.AnswerInput(true, "ab");
    EXPECT_TRUE(server.Calls.empty()) << "too short";
    popups.AnswerInput(true, "  Grimmer  ");
    popups.AnswerInput(true, "  Grimmer  ");
    ASSERT_EQ(server.Count("rename_boss"), 1);
    EXPECT_EQ(server.Calls[0].Name, "Grimmer");
    EXPECT_EQ(player.HardCurrency(), 100) << "charged only on the answer";
    ASSERT_TRUE(server.AnswerLast());
    EXPECT_EQ(boss->Name, "Grimmer");
    EXPECT_EQ(bar->BossNameText, "Grimmer");
    EXPECT_EQ(player.HardCurrency(), 50);
    EXPECT_FALSE(bar->RenameInFlight());
}

TEST_F(InformationBarHandlerTest, RenamingWithoutRubiesOpensTheShopAndARenameAnsweredLateReachesNothing) {
    player.SetHardCurrency(10);
    auto* bar = MakeBar();
    bar->EditBossName();
    popups.Answer(true);
    EXPECT_EQ(popups.Top().Kind, "rubies");
    EXPECT_EQ(popups.Top().Text, "BossNamePopupValidationRuby");
    popups.CloseTop();
    player.SetHardCurrency(100);
    bar->EditBossName();
    popups.Answer(true);
    popups.AnswerInput(true, "Grimmer");
    Platform::Object::Destroy(bar->GetGameObject());
    Step();
    EXPECT_FALSE(server.AnswerLast());
    EXPECT_EQ(boss->Name, "Grim");
}

TEST_F(InformationBarHandlerTest, AShopPopupThatNeverOpenedIsNotKept) {
    auto* bar = MakeBar();
    popups.ShopOpens = false;
    bar->BuyMoreSoftCurrency();
    EXPECT_FALSE(bar->GoldPopupKept());
    popups.ShopOpens = true;
    bar->BuyMoreSoftCurrency();
    bar->BuyMoreSoftCurrency();
    EXPECT_EQ(popups.Opened, std::vector<std::string>{"gold"});
    popups.Answer(false);
    EXPECT_FALSE(bar->GoldPopupKept());
}

}  // namespace
}  // namespace LairTests

namespace LairTests {
namespace {

// Content whose texts are their keys and whose bundles load on the next frame, recorded by name.
class LoadingTexts : public KeyTexts {
public:
    std::vector<std::string> Bundles;
    std::vector<std::function<void()>> Pending;
    void LoadBundle(const std::string& bundle, std::function<void()> loaded) override {
        Bundles.push_back(bundle);
        Pending.push_back(std::move(loaded));
    }
    void Arrive() {
        auto pending = std::move(Pending);
        Pending.clear();
        for (auto& loaded : pending) loaded();
    }
};

TEST(InformationBarAvatarTest, ABossAvatarIsNamedByRaceAndClassAndTheEvilBossHasItsOwn) {
    struct Row {
        Units::UnitRace race;
        Units::UnitClassNew unitClass;
        Units::UnitSpecial special;
        const char* asset;
    };
    const Row rows[] = {
        {Units::UnitRace::Dragon, Units::UnitClassNew::Warrior, Units::UnitSpecial::None, "Avatar-Dragon-Warrior"},
        {Units::UnitRace::Skeleton, Units::UnitClassNew::Mage, Units::UnitSpecial::None, "Avatar-Skeleton-Mage"},
        {Units::UnitRace::Squid, Units::UnitClassNew::Archer, Units::UnitSpecial::None, "Avatar-Squid-Archer"},
        {Units::UnitRace::Squid, Units::UnitClassNew::Mage, Units::UnitSpecial::EvilBoss, "Avatar-InGame-Skeleton-Warrior"},
    };
    for (const auto& row : rows) {
        BossInformation boss;
        boss.UnitType.Race = row.race;
        boss.UnitType.Class = row.unitClass;
        boss.UnitType.Special = row.special;
        EXPECT_EQ(InformationBarHandler::BossAvatarAsset(boss), row.asset);
    }
}

TEST_F(InformationBarHandlerTest, ThePlayersPartAndTheBossAvatarShowOnceLoaded) {
    LoadingTexts loading;
    UI::UIContent::Install(&loading);
    player.Name = "Keeper";
    player.SetExperience(50);
    player.SetAvatarId(3);
    auto* bar = MakeBar();
    EXPECT_EQ(bar->PlayerNameText, "Keeper");
    EXPECT_EQ(bar->PlayerLevelText, "GenericLvl" + std::to_string(player.ExperienceLevel()));
    EXPECT_EQ(bar->PlayerAvatarShown, 3);
    EXPECT_GT(bar->PlayerExperienceFill, 0.0f);
    EXPECT_LE(bar->PlayerExperienceFill, 1.0f);
    ASSERT_EQ(loading.Bundles, std::vector<std::string>{"sprites/bossavatars"});
    EXPECT_TRUE(bar->BossAvatarName.empty()) << "applied only when loaded";
    loading.Arrive();
    EXPECT_EQ(bar->BossAvatarName, "Avatar-Skeleton-Warrior");
    // A load arriving after the bar is gone reaches nothing.
    bar->UpdateBoss(player.Bosses[1]);
    Platform::Object::Destroy(bar->GetGameObject());
    Step();
    loading.Arrive();
    UI::UIContent::Install(&texts);
}

TEST_F(InformationBarHandlerTest, PickingAnotherAvatarSendsItAndTheSameOneSendsNothing) {
    player.SetAvatarId(2);
    auto* bar = MakeBar();
    bar->ChangePlayerAvatar();
    ASSERT_EQ(popups.Top().Kind, "icon");
    EXPECT_EQ(popups.Top().Title, "IconPopupTitle");
    popups.OnIcon(true, 2);
    popups.OnIcon(true, -1);
    popups.OnIcon(false, 5);
    EXPECT_TRUE(server.Calls.empty()) << "the current icon, none, or a cancel sends nothing";
    popups.OnIcon(true, 5);
    popups.OnIcon(true, 6);
    ASSERT_EQ(server.Count("update_avatar"), 1) << "one request at a time";
    EXPECT_EQ(player.AvatarId(), 2) << "changed only on the answer";
    ASSERT_TRUE(server.AnswerLast());
    EXPECT_EQ(player.AvatarId(), 5);
    EXPECT_EQ(bar->PlayerAvatarShown, 5);
    // An answer after the bar is gone reaches nothing.
    bar->ChangePlayerAvatar();
    popups.OnIcon(true, 7);
    Platform::Object::Destroy(bar->GetGameObject());
    Step();
    EXPECT_FALSE(server.AnswerLast());
    EXPECT_EQ(player.AvatarId(), 5);
}

TEST_F(InformationBarHandlerTest, SpentGoldCountsDownWithItsEffectExceptDuringATutorial) {
    player.SetSoftCurrency(1000);
    auto* bar = MakeBar();
    EXPECT_EQ(bar->SoftCurrencyText, "1000");
    player.SetSoftCurrency(900);
    EXPECT_EQ(bar->GoldLostPlays, 1);
    Step(1, 0.25f);
    const int halfway = std::stoi(bar->SoftCurrencyText);
    EXPECT_LT(halfway, 1000);
    EXPECT_GT(halfway, 900);
    Step(2, 0.2f);
    EXPECT_EQ(bar->SoftCurrencyText, "900") << "counted in 0.5 s";
    player.SetSoftCurrency(1200);
    Step(3, 0.2f);
    EXPECT_EQ(bar->SoftCurrencyText, "1200");
    EXPECT_EQ(bar->GoldLostPlays, 1) << "a gain plays no effect";
    UI::PopupHandler::TutorialRunning = [] { return true; };
    player.SetHardCurrency(40);
    Step(3, 0.2f);
    EXPECT_EQ(bar->HardCurrencyText, "40");
    EXPECT_EQ(bar->RubyLostPlays, 0) << "no effect during a tutorial";
    UI::PopupHandler::TutorialRunning = nullptr;
    // A count running when the bar goes dies with it.
    player.SetSoftCurrency(10);
    Platform::Object::Destroy(bar->GetGameObject());
    Step(3, 0.2f);
}

// Picking another boss slides the boss area out over 0.3 s, shows that boss and slides it back in; a
// bar gone during the slide is never reached.
TEST_F(InformationBarHandlerTest, AnotherBossSlidesTheBossAreaOutAndBackIn) {
    auto* bar = Platform::GameObject::Create("Bar")->AddComponent<InformationBarHandler>();
    auto* area = Platform::GameObject::Create("BossArea");
    bar->BossArea = area;
    bar->closedPosX = -900.0f;
    Step();
    bar->CurrentBossInformation = player.Bosses[1];
    bar->CloseBossArea();
    Step(1, 0.15f);
    EXPECT_LT(area->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_EQ(bar->BossNameText, "Grim") << "the old boss while sliding out";
    Step(1, 0.2f);
    EXPECT_EQ(bar->BossNameText, "Mor");
    Step(3, 0.15f);
    EXPECT_FLOAT_EQ(area->GetTransform().LocalPosition().x, 0.0f) << "back in";

    bar->CurrentBossInformation = player.Bosses[0];
    bar->CloseBossArea();
    Platform::Object::Destroy(bar->GetGameObject());
    Step(3, 0.2f);
    EXPECT_LT(area->GetTransform().LocalPosition().x, -700.0f) << "the slide ends; nothing shows it again";
}

TEST_F(InformationBarHandlerTest, APlayerLevelUpFillsThePlayerBarThenShowsTheNewLevel) {
    auto* bar = MakeBar();
    player.ExperienceLevelChange.Call(2);
    player.ExperienceChange.Call(0);
    Step(1, 0.3f);
    EXPECT_FLOAT_EQ(bar->PlayerExperienceFill, 1.0f) << "full first";
    EXPECT_EQ(bar->PlayerLevelText, "GenericLvl1");
    Step(15, 0.1f);  // 0.5 s to the full bar, then its 1.1 s wait
    EXPECT_EQ(bar->PlayerLevelText, "GenericLvl2") << "after the full bar's wait";
}

}  // namespace
}  // namespace LairTests
