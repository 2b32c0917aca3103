#include "screens/lair/InformationBarHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/localization/LocalizationUtil.h"
#include "core/util/LocalizedText.h"
#include "meta/vip/VIPClientUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/tween/Tweens.h"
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
        FillExperienceLevels(*config, 120);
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

// The lucky charms show against the cap of the boss's level: below level 2 the configuration's base
// (no VIP tier adds to it); a change counts to the new amount and ends on it.
TEST_F(InformationBarHandlerTest, LuckyCharmsShowAgainstTheCapOfTheBossesLevel) {
    config->LuckyCharmBase = 12;
    boss->SetLuckyCharm(5);
    auto* bar = MakeBar();
    EXPECT_EQ(bar->LuckyCharmText, "5/12");
    boss->SetLuckyCharm(4);
    Step();
    EXPECT_TRUE(bar->CountingLuckyCharms());
    Step(20, 0.02f);
    EXPECT_EQ(bar->LuckyCharmText, "4/12");
    EXPECT_FALSE(bar->CountingLuckyCharms());
}

// Below its rank's level cap the boss area shows the bar and the rank icon; at the cap the max-level
// look and its effect, and the rank icon stays as it was.
TEST_F(InformationBarHandlerTest, ABossAtItsLevelCapShowsTheMaxLevelLook) {
    config->LevelCapByRank = {500, 700};
    auto* effect = Platform::GameObject::Create("GfxMaxLevel");
    auto* go = Platform::GameObject::Create("Bar");
    go->SetActive(false);
    auto* bar = go->AddComponent<InformationBarHandler>();
    bar->GfxMaxLevel = effect;
    go->SetActive(true);
    Step();
    EXPECT_FALSE(bar->MaxLevelShown);
    EXPECT_EQ(bar->RankIconSprite, "Prestige-Rank-0");
    EXPECT_FALSE(effect->ActiveSelf());

    auto capped = player.Bosses[1];
    capped->Rank = 1;
    capped->SetExperienceLevel(8);  // 700 accumulated: the cap of rank 1
    capped->SetExperience(0);
    bar->UpdateBoss(capped);
    EXPECT_TRUE(bar->MaxLevelShown);
    EXPECT_EQ(bar->RankIconSprite, "Prestige-Rank-0") << "no rank icon change at the cap";
    EXPECT_TRUE(effect->ActiveSelf());

    bar->UpdateBoss(boss);
    EXPECT_FALSE(bar->MaxLevelShown);
    EXPECT_FALSE(effect->ActiveSelf());
}

// A new language rebuilds both level texts; a VIP tier change counts the lucky charms again; a bar
// disabled hears neither.
TEST_F(InformationBarHandlerTest, ALanguageOrVipTierChangeRefreshesTheBar) {
    struct Levels : KeyTexts {
        std::optional<std::string> Text(std::string_view key) const override {
            if (key == "GenericLvl") return std::string("Nv ");
            return std::string(key);
        }
    } levels;
    auto* bar = MakeBar();
    ASSERT_EQ(bar->LevelText, "GenericLvl1");
    UI::UIContent::Install(&levels);
    Localization::LocalizationUtil::OnLanguageChanged.Call();
    EXPECT_EQ(bar->LevelText, "Nv 1");
    EXPECT_EQ(bar->PlayerLevelText, "Nv " + std::to_string(player.ExperienceLevel()));
    config->LuckyCharmBase = 15;
    boss->SetLuckyCharm(0);
    Step(40, 0.02f);
    ASSERT_EQ(bar->LuckyCharmText, "0/15");
    config->LuckyCharmBase = 20;  // as another tier's cap would
    player.VipTierChange.Call(2);
    Step(40, 0.02f);
    EXPECT_EQ(bar->LuckyCharmText, "0/20") << "the cap of another tier";

    UI::UIContent::Install(&texts);
    bar->SetEnabled(false);
    Localization::LocalizationUtil::OnLanguageChanged.Call();
    EXPECT_EQ(bar->LevelText, "Nv 1") << "a disabled bar hears no language change";
    Platform::Object::Destroy(bar->GetGameObject());
    Step();
    Localization::LocalizationUtil::OnLanguageChanged.Call();
}

TEST_F(InformationBarHandlerTest, RenamingTrimsTheNameRefusesEveryBossesNameItsOwnTooAndSendsOnce) {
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
    popups.AnswerInput(true, "Grim");
    EXPECT_EQ(popups.Top().Text, "BossNamePopupFeedbackRepeated") << "the renamed boss's own name";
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

// A name the server refuses (one already in use, whose configured popup does not quit) leaves the
// input open, charges nothing and lets the next name be sent; a refusal that comes after the bar has
// gone reaches nothing.
TEST_F(InformationBarHandlerTest, ARefusedRenameChargesNothingAndTheNextNameIsSent) {
    auto* bar = MakeBar();
    bar->EditBossName();
    popups.Answer(true);
    popups.AnswerInput(true, "Morrow");
    ASSERT_EQ(server.Count("rename_boss"), 1);
    ASSERT_TRUE(server.RefuseLastRename());
    EXPECT_EQ(popups.Top().Kind, "input");
    EXPECT_EQ(player.HardCurrency(), 100);
    EXPECT_EQ(boss->Name, "Grim");
    popups.AnswerInput(true, "Grimmer");
    ASSERT_EQ(server.Count("rename_boss"), 2) << "a refused rename does not block the next";
    EXPECT_EQ(server.Calls.back().Name, "Grimmer");
    Platform::Object::Destroy(bar->GetGameObject());
    Step();
    EXPECT_FALSE(server.RefuseLastRename());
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

// The player's change lists are raised with unchanged amounts too (a grant of nothing but tickets):
// a count under way goes on to its end, and a settled amount starts no count and plays no effect.
TEST_F(InformationBarHandlerTest, AnUnchangedAmountRaisedAgainLetsTheCountEndOnItsAmount) {
    player.SetSoftCurrency(1000);
    player.SetHardCurrency(54);
    auto* bar = MakeBar();
    player.SetSoftCurrency(1020);
    player.SetHardCurrency(24);
    EXPECT_EQ(bar->RubyLostPlays, 1);
    for (int frame = 0; frame < 40; ++frame) {
        player.GiveCurrencies(0, 0, 0, 0, 0, "", false, false);
        Step(1, 1.0f / 60.0f);
    }
    EXPECT_EQ(bar->SoftCurrencyText, "1020");
    EXPECT_EQ(bar->HardCurrencyText, "24");
    EXPECT_EQ(bar->RubyLostPlays, 1) << "the same amount again is no loss";
    player.GiveCurrencies(0, 0, 0, 0, 0, "", false, false);
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(&bar->SoftCurrencyText)) << "a settled amount starts no count";
}

// The layout's labels and bars take what the bar shows at the end of each frame: a count in progress
// reaches the gold label step by step, a level-up reaches the boss's level label once it shows, and
// a name is a player's text (its "[" opens no markup).
TEST_F(InformationBarHandlerTest, TheLayoutsLabelsAndBarsFollowTheBarAtTheEndOfEachFrame) {
    config->LuckyCharmBase = 12;
    boss->SetLuckyCharm(5);
    player.Name = "[b]Keeper";
    player.SetSoftCurrency(1000);
    auto* go = Platform::GameObject::Create("Bar");
    auto label = [go](const char* name) {
        auto* child = Platform::GameObject::Create(name);
        child->GetTransform().SetParent(&go->GetTransform());
        return child->AddComponent<Platform::UI::Label>();
    };
    auto* bar = go->AddComponent<InformationBarHandler>();
    bar->PlayerName = label("PlayerName");
    bar->BossName = label("BossName");
    bar->SoftCurrencyLabel = label("Gold");
    bar->HardCurrencyLabel = label("Rubies");
    bar->LuckyCharmCurrencyLabel = label("Charms");
    bar->ExperienceLevelLabel = label("BossLevel");
    bar->ExperienceLevelLabelPlayer = label("PlayerLevel");
    auto* width = Platform::GameObject::Create("BossBar")->AddComponent<Platform::UI::Sprite>();
    bar->ExperienceBar = width;
    Step();
    EXPECT_EQ(bar->PlayerName->PlainText(), "[b]Keeper");
    EXPECT_NE(bar->PlayerName->Text(), "[b]Keeper") << "escaped, not markup";
    EXPECT_EQ(bar->BossName->PlainText(), "Grim");
    EXPECT_EQ(bar->SoftCurrencyLabel->Text(), "1000");
    EXPECT_EQ(bar->HardCurrencyLabel->Text(), "100");
    EXPECT_EQ(bar->LuckyCharmCurrencyLabel->Text(), "5/12");
    EXPECT_EQ(bar->ExperienceLevelLabel->Text(), "GenericLvl1");
    EXPECT_EQ(bar->ExperienceLevelLabelPlayer->Text(), "GenericLvl" + std::to_string(player.ExperienceLevel()));
    EXPECT_EQ(width->Width(), 45) << "an empty bar at its smallest width";

    // Spending 100 gold of 1,000 counts 1,000 -> 900 in 0.5 s, on the label too.
    player.SetSoftCurrency(900);
    Step(1, 0.25f);
    const int halfway = std::stoi(bar->SoftCurrencyLabel->Text());
    EXPECT_LT(halfway, 1000);
    EXPECT_GT(halfway, 900);
    Step(2, 0.2f);
    EXPECT_EQ(bar->SoftCurrencyLabel->Text(), "900");

    // A level-up: the bar fills to 1192 first, the level label changes only once it is shown.
    boss->SetExperience(150);
    Step(6, 0.1f);
    EXPECT_EQ(width->Width(), 1192);
    EXPECT_EQ(bar->ExperienceLevelLabel->Text(), "GenericLvl1");
    Step(32, 0.1f);
    EXPECT_EQ(bar->ExperienceLevelLabel->Text(), "GenericLvl2");
    EXPECT_EQ(width->Width(), bar->ExperienceBarWidth);

    // A label gone before the bar is simply not written again.
    Platform::Object::Destroy(bar->SoftCurrencyLabel->GetGameObject());
    Step();
    player.SetSoftCurrency(950);
    Step(3, 0.2f);
    EXPECT_EQ(bar->SoftCurrencyText, "950");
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

namespace LairTests {
namespace {

// The texts a tooltip is built from, with the time units the countdown appends.
class TooltipTexts : public KeyTexts {
public:
    std::optional<std::string> Text(std::string_view key) const override {
        if (key == "EnergyToolbarFullIn") return std::string("Full in {0}");
        if (key == "GenericExperience") return std::string("Experience");
        if (key == "GenericMaxLevel") return std::string("Max level");
        return std::string(key);
    }
    static std::string Units(std::string_view key) {
        if (key == "TimeMinuteSuffixKey") return "m";
        if (key == "TimeSecondSuffixKey") return "s";
        return "";
    }
};

class InformationBarTooltipTest : public InformationBarHandlerTest {
protected:
    void SetUp() override {
        InformationBarHandlerTest::SetUp();
        UI::UIContent::Install(&tooltipTexts);
        Util::LocalizedText::Install(&TooltipTexts::Units);
        luckyCharmTooltip = Platform::GameObject::Create("LuckyCharmTooltip")->AddComponent<Platform::UI::Widget>();
        experienceTooltip = Platform::GameObject::Create("ExperienceTooltip")->AddComponent<Platform::UI::Widget>();
        // Authored visible: the bar hides them when it is enabled.
        luckyCharmTooltip->SetAlpha(1.0f);
        experienceTooltip->SetAlpha(1.0f);
        // Wired before it is enabled, as a template's bar is.
        auto* go = Platform::GameObject::Create("Bar");
        go->SetActive(false);
        bar = go->AddComponent<InformationBarHandler>();
        bar->LuckyCharmTooltipWidget = luckyCharmTooltip;
        bar->ExperienceTooltipWidget = experienceTooltip;
        go->SetActive(true);
        Step();
    }
    void TearDown() override {
        VIP::VIPClientUtil::SetTimeToNextRefill(0);
        Util::LocalizedText::Install(nullptr);
        InformationBarHandlerTest::TearDown();
    }
    TooltipTexts tooltipTexts;
    Platform::UI::Widget* luckyCharmTooltip = nullptr;
    Platform::UI::Widget* experienceTooltip = nullptr;
    InformationBarHandler* bar = nullptr;
};

// Held, the lucky-charm tooltip fades in over 0.2 s and counts down each frame to the next refill
// (never below 0); released, it fades out and stops counting.
TEST_F(InformationBarTooltipTest, TheLuckyCharmTooltipCountsDownToTheNextRefillWhileHeld) {
    EXPECT_FLOAT_EQ(luckyCharmTooltip->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(experienceTooltip->Alpha(), 0.0f);
    VIP::VIPClientUtil::SetTimeToNextRefill(125);
    bar->ShowLuckyCharmTooltip();
    EXPECT_TRUE(bar->ShowingLuckyCharmTooltip());
    EXPECT_EQ(bar->LuckyCharmTooltipText, "Full in 2m 5s");
    Step(5, 0.02f);
    EXPECT_GT(luckyCharmTooltip->Alpha(), 0.0f);
    EXPECT_LT(luckyCharmTooltip->Alpha(), 1.0f) << "fading in over 0.2 s";
    Step(6, 0.02f);
    EXPECT_FLOAT_EQ(luckyCharmTooltip->Alpha(), 1.0f);
    struct Row {
        int seconds;
        const char* shown;
    };
    const Row rows[] = {{59, "Full in 59s"}, {60, "Full in 1m 0s"}, {0, "Full in 0s"}, {-4, "Full in 0s"}};
    for (const auto& row : rows) {
        VIP::VIPClientUtil::SetTimeToNextRefill(row.seconds);
        Step();
        EXPECT_EQ(bar->LuckyCharmTooltipText, row.shown) << row.seconds << " s";
    }
    bar->HideLuckyCharmTooltip();
    Step(11, 0.02f);
    EXPECT_FLOAT_EQ(luckyCharmTooltip->Alpha(), 0.0f);
    VIP::VIPClientUtil::SetTimeToNextRefill(30);
    Step();
    EXPECT_EQ(bar->LuckyCharmTooltipText, "Full in 0s") << "no refresh once released";
}

// The experience tooltip shows the boss's experience against what its level needs, and the max
// level at its rank's cap.
TEST_F(InformationBarTooltipTest, TheExperienceTooltipShowsTheBossExperienceOrTheMaxLevel) {
    config->LevelCapByRank = {500};  // the cap is level 6, whose range starts at 500
    boss->SetExperience(150);
    bar->ShowExperienceTooltip();
    EXPECT_EQ(bar->ExperienceTooltipText, "Experience: 50/100");
    Step(11, 0.02f);
    EXPECT_FLOAT_EQ(experienceTooltip->Alpha(), 1.0f);
    bar->HideExperienceTooltip();
    Step(11, 0.02f);
    EXPECT_FLOAT_EQ(experienceTooltip->Alpha(), 0.0f);

    boss->SetExperienceLevel(6);
    boss->SetExperience(0);
    bar->ShowExperienceTooltip();
    EXPECT_EQ(bar->ExperienceTooltipText, "Max level");
    // A rank without a configured cap counts as below it.
    config->LevelCapByRank.clear();
    bar->ShowExperienceTooltip();
    EXPECT_EQ(bar->ExperienceTooltipText, "Experience: 0/100");
    Step(80, 0.05f);  // the level-ups queued meanwhile drain
}

// A tooltip widget gone while it fades takes its fade with it; the bar goes on without it.
TEST_F(InformationBarTooltipTest, ATooltipGoneWhileItFadesTakesItsFadeWithIt) {
    bar->ShowLuckyCharmTooltip();
    Step(2, 0.02f);
    Platform::Object::Destroy(luckyCharmTooltip->GetGameObject());
    Step(20, 0.02f);
    bar->HideLuckyCharmTooltip();
    bar->ShowLuckyCharmTooltip();
    Step(20, 0.02f);
    EXPECT_EQ(bar->LuckyCharmTooltipText, "Full in 0s");
}

}  // namespace
}  // namespace LairTests
