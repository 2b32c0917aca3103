// The success screen: which boosters earn the double-loot offer, the one double-loot request and
// what its answer books, too few rubies, the block's fixed hiding place, the double-loot block and
// retry per player and playthrough, Next without a next level, a cage's minions in the grid; the
// guild-raid success screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/flow/scene/LevelManager.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/shop/BoosterReward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "player/helpers/RewardItemGui.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/InstallList.h"
#include "level/flow/HolderAssetRows.h"
#include "items/ItemCollectionAsset.h"
#include "items/bosses/HiredBossInformation.h"
#include "net/records/levels/OpenLevelTO.h"
#include "net/records/social/BossForHire.h"
#include "net/records/social/BossForHireList.h"
#include "net/service/PlayerService.h"
#include "ui/CVUIStateMachine.h"
#include "screens/map/results/EndGamePanelSuccess.h"
#include "screens/map/results/EndGamePanelSuccessGuildRaid.h"
#include "support/RecordingPlayerPopups.h"
#include "screens/map/results/EndGamePanelVictory.h"
#include "screens/map/results/IDoubleRewardPopups.h"
#include "screens/map/rewards/IMultiplayerPrizeLooks.h"
#include "screens/map/rewards/MinionDrops.h"
#include "support/MapScreenFixture.h"
#include "support/RecordingLevelEntryPopups.h"
#include "support/RecordingLuckyCharmPopups.h"
#include "support/RecordingResultServices.h"

namespace {

using Corvane::GUI::Panels::EndGamePanelSuccess;
using Corvane::GUI::Panels::EndGamePanelVictory;
using Corvane::GUI::Rewards::RewardIconCreator;
using Corvane::Level::LevelManager;
using Corvane::Units::Items::ItemRarity;

// Runs the success screen against a won level built by hand. Open builds a panel and steps it
// through its opening, then tests press its buttons or feed it answers and read the results from
// the player's purse, the transport's sent requests and the recording popups. The level, its
// reward and the booster lookup sit in static slots, so SetUp fills them before a panel opens and
// TearDown empties them again.
class SuccessPanelTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        // At this rate 20 rubies go with 10 VIP points, the pair that the Next tests book and get
        // back.
        vip->HardCurrencyToVipPointsRate = 0.5f;
        level.Id = 31;
        level.Name = "Swamp";
        level.DoubleLootPrice = 20;
        level.CanRetry = true;
        LevelManager::CurrentLevel = &level;
        handler->Player->SetCurrentBoss(boss);
        handler->Player->FinishedInventoryTutorial = true;
        // With a price of 20, one charge leaves 30 and a second would leave 10, so a double charge
        // shows up in the balance.
        handler->Player->SetHardCurrency(50);
        EndGamePanelVictory::LevelReward = std::make_shared<POCO::RewardInfo>();
        // Gives ids 1 to 4 one rarity apiece. The values 6 and 7 are cast from plain numbers, to
        // place one booster on either side of the upper limit of what qualifies. Other ids have no
        // look at all, which includes the 1000 and 5000 used below.
        RewardIconCreator::BoosterLookup = [](int id) -> std::optional<RewardIconCreator::BoosterLook> {
            switch (id) {
                case 1: return RewardIconCreator::BoosterLook{"b1", ItemRarity::Rare};
                case 2: return RewardIconCreator::BoosterLook{"b2", ItemRarity::Epic};
                case 3: return RewardIconCreator::BoosterLook{"b3", static_cast<ItemRarity>(6)};
                case 4: return RewardIconCreator::BoosterLook{"b4", static_cast<ItemRarity>(7)};
                default: return std::nullopt;
            }
        };
        installs.Set(Corvane::GUI::Panels::IDoubleRewardPopups::Current, &popups);
    }
    void TearDown() override {
        // The seams go back first, so that the teardown steps after this no longer reach the
        // recording popups.
        installs.Clear();
        Corvane::GUI::Rewards::MinionDrops::Release();
        RewardIconCreator::BoosterLookup = nullptr;
        EndGamePanelVictory::LevelReward.reset();
        // The static pointer would otherwise outlive the level it points at, which is a member of
        // this fixture.
        LevelManager::CurrentLevel = nullptr;
        LevelManager::NextLevel = nullptr;
        MapScreenFixture::TearDown();
        Platform::Tweening::Tweens::Release();
    }
    // `scene` fills the panel's scene data before it wakes.
    EndGamePanelSuccess* Open(const std::function<void(EndGamePanelSuccess&)>& scene = nullptr) {
        // The object is inactive while the component is added and filled, so the panel does not
        // wake until SetActive(true) below, when its outcome, container and retry button are
        // already in place. A second Open in the same test makes a new panel and moves `container`
        // and `retry` on to it; the earlier panel is not destroyed here.
        auto* object = Platform::GameObject::Create("Success");
        object->SetActive(false);
        auto* panel = object->AddComponent<EndGamePanelSuccess>();
        // The outcome the level hands its result screen when it ends.
        panel->SetOutcome(Corvane::Level::LevelManager::Outcome());
        if (scene) scene(*panel);
        container = Platform::GameObject::Create("DoubleLoot");
        // The starting height of 100 is what the hiding tests measure from: a block still shown
        // stays above zero, a hidden one ends below it.
        container->GetTransform().SetPosition(Platform::Vector3(0, 100, 0));
        panel->DoubleLootContainer = Platform::ObjectRef<Platform::GameObject>(container);
        retry = Platform::GameObject::Create("Retry")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        panel->RetryButtonEnhanced = Platform::ObjectRef<Corvane::UI::UIButtonEnhanced>(retry);
        object->SetActive(true);
        panel->StartOpeningPanel();
        Step(2);
        return panel;
    }
    // Counts the requests sent so far, answered or not, whose URL contains the text. Each
    // comparison adds 0 or 1 to the sum.
    std::size_t CountOf(const std::string& action) const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            count += transport->SentAt(i).Data().Url.find(action) != std::string::npos;
        }
        return count;
    }

    // LevelManager::CurrentLevel points here, so a test can change the level's fields between two
    // openings without setting the pointer again.
    Corvane::Level::Level level;
    TestSupport::RecordingDoubleRewardPopups popups;
    // The fixture's and its tests' fakes in their seams, put back at the end of each test.
    Corvane::Util::InstallList installs;
    Platform::GameObject* container = nullptr;
    Corvane::UI::UIButtonEnhanced* retry = nullptr;
};

// Rare (1) is too low, Epic (2) and the value 6 (3) qualify, and the value 7 (4) does not, so a
// plain "Epic or higher" comparison would fail the table. Ids 1000 and 5000 qualify although the
// lookup knows neither, while 999, just as unknown to it, does not.
TEST_F(SuccessPanelTest, BoostersOfEpicRarityOrAboveEarnTheOffer) {
    const struct {
        int boosterId;
        bool qualifies;
    } cases[] = {{1000, true}, {5000, true}, {1, false}, {2, true}, {3, true}, {4, false}, {999, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(EndGamePanelSuccess::QualifiesForDoubleLoot(c.boosterId), c.qualifies) << c.boosterId;
    }
}

// Two of the three boosters qualify, 2 and 1000, yet one offer opens. The recorder keeps its list
// across both openings, so the second screen, with only the Rare booster, must leave the size at
// 1.
TEST_F(SuccessPanelTest, TheFirstQualifyingBoosterOpensTheOfferOnce) {
    auto booster = [](int id) {
        auto reward = std::make_shared<POCO::BoosterReward>();
        reward->BoosterId = id;
        return reward;
    };
    // The reward is read when the panel opens, so the boosters have to be in place before Open.
    EndGamePanelVictory::LevelReward->BoosterReward =
        std::vector<std::shared_ptr<POCO::BoosterReward>>{booster(1), booster(2), booster(1000)};
    Open();
    ASSERT_EQ(popups.Prices, (std::vector<int>{20}));
    EndGamePanelVictory::LevelReward->BoosterReward = std::vector<std::shared_ptr<POCO::BoosterReward>>{booster(1)};
    Open();
    EXPECT_EQ(popups.Prices.size(), 1u);
}

// Covers three presses: two before the request has gone out and one after its answer is booked.
// The answer is handed straight to DoubleLootResult instead of going through the transport, and
// the price of 20 is taken once, from 50 down to 30.
TEST_F(SuccessPanelTest, DoubleLootPressedTwiceSendsOneRequestAndChargesOnce) {
    EndGamePanelSuccess* panel = Open();
    panel->DoubleLootButton();
    panel->DoubleLootButton();
    ASSERT_EQ(popups.Results.size(), 0u);
    // The request needs these steps to reach the transport; counting directly after the presses
    // could miss it.
    Step(2);
    ASSERT_EQ(CountOf("double_loot"), 1u);
    auto answer = std::make_shared<POCO::RewardInfo>();
    panel->DoubleLootResult(answer);
    Step(3);
    EXPECT_EQ(handler->Player->HardCurrency(), 30);
    // A booked answer does not open the offer again, so the count stays at one request.
    panel->DoubleLootButton();
    Step(2);
    EXPECT_EQ(CountOf("double_loot"), 1u);
}

// Five rubies do not cover the price of 20. The press must not mark the offer as used, or a player
// who gets more rubies could no longer take it.
TEST_F(SuccessPanelTest, TooFewRubiesSendNothingAndLeaveTheOfferOpen) {
    handler->Player->SetHardCurrency(5);
    EndGamePanelSuccess* panel = Open();
    panel->DoubleLootButton();
    Step(2);
    EXPECT_EQ(CountOf("double_loot"), 0u);
    EXPECT_FALSE(panel->AlreadyPressed());
}

// Hides the block three times, letting it move in between. The target is reckoned from the
// original height, 100 - 500 = -400; a move relative to the current position would end at 100 -
// 1500 = -1400.
TEST_F(SuccessPanelTest, TheBlockHidesToOneFixedPlace) {
    EndGamePanelSuccess* panel = Open();
    for (int i = 0; i < 3; ++i) {
        panel->HideDoubleLootButton();
        Step(20);
    }
    EXPECT_FLOAT_EQ(container->GetTransform().Position().y, 100.0f - 500.0f);
}

// The block and the retry button follow different rules. An unfinished inventory tutorial or a
// level without retry removes both, while playthrough 6 hides the block and leaves retry active.
TEST_F(SuccessPanelTest, TheBlockAndRetryFollowThePlayerAndPlaythrough) {
    const struct {
        bool inventoryTutorial;
        int playthrough;
        bool canRetry;
        bool hidden;
        bool retryActive;
    } cases[] = {{true, 0, true, false, true},
                 {false, 0, true, true, false},
                 {true, 6, true, true, true},
                 {true, 0, false, false, false}};
    for (const auto& c : cases) {
        handler->Player->FinishedInventoryTutorial = c.inventoryTutorial;
        level.PlayThroughIndex = c.playthrough;
        level.CanRetry = c.canRetry;
        Open();
        // Gives a hiding block time to travel below zero before its height is read.
        Step(20);
        const bool hidden = container->GetTransform().Position().y < 0.0f;
        EXPECT_EQ(hidden, c.hidden) << c.playthrough << c.inventoryTutorial;
        EXPECT_EQ(retry->IsActive(), c.retryActive) << c.playthrough << c.inventoryTutorial << c.canRetry;
    }
}

// The fixture's level names no next level. The bracketed text differs from its key, so the check
// proves that the warning went through the text table.
TEST_F(SuccessPanelTest, NextWithoutANextLevelWarnsAndStays) {
    texts->Data["DontHaveNextLevel"] = "<DontHaveNextLevel>";
    EndGamePanelSuccess* panel = Open();
    panel->OnNextButton();
    EXPECT_EQ(Warning(), "<DontHaveNextLevel>");
    EXPECT_EQ(LevelManager::CurrentLevel, &level);
}

// Checks the decision about the next level first and the warning each outcome leads to second. The
// row order shows the precedence: a missing or inactive level comes first, then a level already
// played with enough boss experience passes even though a tutorial blocks, then the tutorial
// counts, and the boss level last.
TEST_F(SuccessPanelTest, TheNextButtonFollowsWhetherTheNextLevelCanBePlayed) {
    using Result = EndGamePanelSuccess::SetupNextLevelResult;
    auto* holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
    Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
    auto locations = std::make_shared<std::vector<Corvane::Level::LocationAsset>>(1);
    (*locations)[0].Levels.resize(2);
    // The vector already has its final size, so this reference stays valid while the entries are
    // filled.
    Corvane::Level::Level& next = (*locations)[0].Levels[0];
    next.Id = 32;
    next.RequiredLevel = 5;
    (*locations)[0].Levels[1].Id = 33;
    (*locations)[0].Levels[1].IsActive = false;
    holder->Set<Corvane::Level::Slots::Locations>(locations);
    bool tutorialBlocks = false;
    // The lambda below captures nothing, so it cannot see the local flag; it reads it through this
    // static pointer, which is aimed at the local again on each run.
    static bool* blocks = nullptr;
    blocks = &tutorialBlocks;
    EndGamePanelSuccess::TutorialBlocksCurrentLevel = [] { return *blocks; };

    // Level 32 requires boss level 5, so 5 is just enough and 4 is one short. The "a level short"
    // row counts 32 as played, which shows that having played it before does not replace the level
    // requirement.
    const struct {
        const char* name;
        int desired;
        int bossLevel;
        bool played;
        bool tutorial;
        Result result;
    } cases[] = {
        {"no next level", 0, 9, false, false, Result::DontHaveNextLevel},
        {"an inactive next level", 33, 9, false, false, Result::DontHaveNextLevel},
        {"an unknown next level", 99, 9, false, false, Result::DontHaveNextLevel},
        {"played before and level enough", 32, 5, true, true, Result::Success},
        {"a tutorial holds it back", 32, 9, false, true, Result::HasTutorialToPlay},
        {"level enough", 32, 5, false, false, Result::Success},
        {"a level short", 32, 4, true, false, Result::DontHaveEnoughBossLevel},
    };
    for (const auto& c : cases) {
        level.DesiredNextLevelId = c.desired;
        boss->SetExperienceLevel(c.bossLevel);
        // A level counts as played when its id is in the player's progression.
        handler->Player->Progression = c.played ? std::vector<int>{32} : std::vector<int>{};
        tutorialBlocks = c.tutorial;
        EXPECT_EQ(EndGamePanelSuccess::NextLevelCanPlayAutomatically(), c.result) << c.name;
    }
    // The hook reads a local of this test and must not stay installed after it. The warning keys
    // below depend on the result alone, so neither the hook nor the holder is needed any more.
    EndGamePanelSuccess::TutorialBlocksCurrentLevel = nullptr;
    Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>();

    // No key means that Next gives no warning of its own, which also holds for missing energy. A
    // value outside the enum gives an empty key, which is not the same as none.
    const struct {
        Result result;
        std::optional<std::string> key;
    } buttons[] = {{Result::Success, std::nullopt},
                   {Result::NotEnoughEnergy, std::nullopt},
                   {Result::DontHaveNextLevel, "DontHaveNextLevel"},
                   {Result::HasTutorialToPlay, "HasTutorialToPlay"},
                   {Result::DontHaveEnoughBossLevel, "WarningMinLevelRequired"},
                   {static_cast<Result>(9), ""}};
    for (const auto& b : buttons) {
        EXPECT_EQ(EndGamePanelSuccess::NextButtonWarningKey(b.result), b.key) << static_cast<int>(b.result);
    }
}

// The refusal arrives in a successful HTTP answer with its Error field set, so the request itself
// did not fail. The pipeline must pick the error out and show its popup before the panel could
// book the answer as loot; the balance stays at 50.
TEST_F(SuccessPanelTest, ABusinessErrorOfTheDoubleLootGoesToThePipelinesErrorPopupAndChargesNothing) {
    EndGamePanelSuccess* panel = Open();
    panel->DoubleLootButton();
    Step(2);
    ASSERT_EQ(CountOf("double_loot"), 1u);
    POCO::RewardInfo refused;
    refused.Error = std::string("152");
    // Index 0 is the double-loot request, as opening the screen has sent nothing before it.
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(refused)));
    Step(3);
    EXPECT_EQ(env.Services.BusinessErrorPopups,
              std::vector<Corvane::Network::Service::BusinessErrors>{Corvane::Network::Service::BusinessErrors::ServerOnMaintenance});
    EXPECT_EQ(handler->Player->HardCurrency(), 50);
    // The offer stays spent: the loot doubles once per screen.
    EXPECT_TRUE(panel->AlreadyPressed());
}

// The answer carries no error, so a panel still alive would have charged 20 rubies. The unchanged
// 50 shows that the callback does not act for a destroyed panel.
TEST_F(SuccessPanelTest, AScreenGoneBeforeTheDoubleLootAnswerIsNotReached) {
    EndGamePanelSuccess* panel = Open();
    panel->DoubleLootButton();
    Step(2);
    ASSERT_EQ(CountOf("double_loot"), 1u);
    Platform::Object::Destroy(panel->GetGameObject());
    // Lets the destruction take effect before the answer comes in.
    Step();
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::RewardInfo{})));
    Step(3);
    EXPECT_EQ(handler->Player->HardCurrency(), 50);
}

// The player-against-player catalogue as the success grid sees it: the goblin archer's model alone.
struct GoblinLooks : Corvane::GUI::Rewards::IMultiplayerPrizeLooks {
    // Model 999 from the cage falls through to no look, which is how the test gets a minion that
    // the grid has to leave out.
    std::optional<MinionLook> Minion(int modelId) override {
        if (modelId == 101) return MinionLook{"icon_minion_goblin_archer", "GoblinArcher"};
        return std::nullopt;
    }
    std::optional<std::string> UpgradeBoxIcon(int) override { return std::nullopt; }
    void MinionDropped(const std::string&) override {}
};

// A won level's answer of 300 gold and a cage of two goblin archers and a model the catalogue lacks.
std::shared_ptr<POCO::RewardInfo> GoldAndCage() {
    auto reward = std::make_shared<POCO::RewardInfo>();
    reward->SoftCurrency = 300;
    auto cage = std::make_shared<POCO::Multiplayer::ChestContent>();
    // The list is optional and has to be created before minions can be pushed into it.
    cage->Minions.emplace();
    // The unknown model stands between the two archers, so the grid must count by model and not
    // merely join neighbours.
    for (int model : {101, 999, 101}) {
        auto minion = std::make_shared<POCO::Multiplayer::Minion>();
        minion->ModelId = model;
        cage->Minions->push_back(minion);
    }
    reward->MultiplayerChests.emplace(std::vector{cage});
    return reward;
}

// The grid is compared before and after the double loot: gold grows within its one widget from 300
// to 600, while the second cage adds another minion widget with a count of 2 instead of raising
// the first to 4.
TEST_F(SuccessPanelTest, AWonLevelsCageShowsItsMinionsInTheGridAndTheDoubledCageShowsThemAgain) {
    GoblinLooks looks;
    installs.Set(Corvane::GUI::Rewards::IMultiplayerPrizeLooks::Current, &looks);
    EndGamePanelVictory::LevelReward = GoldAndCage();
    Platform::GameObject* templates = Platform::GameObject::Create("Templates");
    // Keeps the widget templates inactive, as their children are models for copying and not part
    // of the grid.
    templates->SetActive(false);
    const auto widget = [templates](const char* name) {
        Platform::GameObject* object = Platform::GameObject::Create(name);
        object->GetTransform().SetParent(&templates->GetTransform(), false);
        auto* reward = object->AddComponent<Corvane::Players::RewardItemGui>();
        reward->QuantityLabel = object->AddComponent<Platform::UI::Label>();
        reward->IconSprite = object->AddComponent<Platform::UI::Sprite>();
        return Platform::ObjectRef<Platform::GameObject>(object);
    };
    // The prefabs and the grid parent go in through the scene callback because the rewards are
    // laid out during the opening; set after Open they would come too late.
    EndGamePanelSuccess* panel = Open([&](EndGamePanelSuccess& p) {
        p.IconCreator.RewardsParent = Platform::GameObject::Create("Grid");
        p.IconCreator.SoftCurrencyRewardPrefab = widget("Gold");
        p.IconCreator.MultiplayerChestOrUpgradePrefab = widget("Cage");
        p.IconCreator.MultiplayerItemPrefab = widget("Minion");
    });
    Step(2);
    // The defaulted comparison lets std::count match name, icon and count in one go.
    struct Shown {
        std::string name;
        std::string icon;
        int count;
        bool operator==(const Shown&) const = default;
    };
    // Takes a fresh snapshot on each call. The icon creator's list may hold references to
    // destroyed objects, which come back as null and are skipped.
    const auto grid = [&] {
        std::vector<Shown> shown;
        for (const auto& ref : panel->IconCreator.RewardObjects) {
            const Platform::GameObject* object = ref.Get();
            if (object == nullptr) continue;
            shown.push_back({object->Name(), object->GetComponent<Corvane::Players::RewardItemGui>()->IconSprite->SpriteName,
                             panel->IconCreator.CountOf(object)});
        }
        return shown;
    };
    // The cage opened shows its minions, by model with their count, and no chest widget.
    const std::vector<Shown> won = grid();
    // Two entries mean one gold widget and one for both archers; the model without a look leaves
    // no empty widget behind.
    ASSERT_EQ(won.size(), 2u);
    EXPECT_EQ(std::count(won.begin(), won.end(), Shown{"Minion", "icon_minion_goblin_archer", 2}), 1);
    EXPECT_EQ(std::count_if(won.begin(), won.end(), [](const Shown& s) { return s.name.find("Gold") != std::string::npos && s.count == 300; }), 1);

    // The double loot's cage joins the grid as a widget of its own; the gold adds up.
    panel->DoubleLootResult(GoldAndCage());
    Step(3);
    const std::vector<Shown> doubled = grid();
    // Gold stays a single widget, and the two cages have one minion widget each.
    ASSERT_EQ(doubled.size(), 3u);
    EXPECT_EQ(std::count(doubled.begin(), doubled.end(), Shown{"Minion", "icon_minion_goblin_archer", 2}), 2);
    EXPECT_EQ(std::count_if(doubled.begin(), doubled.end(), [](const Shown& s) { return s.name.find("Gold") != std::string::npos && s.count == 600; }), 1);
}

// Next from the success screen: the level the won one names as its next, through the power-up and
// boss-for-hire popups (whatever the next level's hire rule or playthrough) to "open_level".
class SuccessNextRoadTest : public SuccessPanelTest {
protected:
    // Replaces the base fixture's lone level with a location of two, 31 naming 32 as its next,
    // because the next level is looked up by id in the holder's locations. CurrentLevel therefore
    // moves to the entry inside that vector, and the tests compare addresses with it.
    void SetUp() override {
        SuccessPanelTest::SetUp();
        auto* holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        locations = std::make_shared<std::vector<Corvane::Level::LocationAsset>>(1);
        (*locations)[0].Levels.resize(2);
        Corvane::Level::Level& won = (*locations)[0].Levels[0];
        won.Id = 31;
        won.DesiredNextLevelId = 32;
        won.DoubleLootPrice = 20;
        Corvane::Level::Level& next = (*locations)[0].Levels[1];
        next.Id = 32;
        next.IsActive = true;
        // Neither would let the world map's road open its popups or its hire.
        next.CanBossForHired = false;
        next.PlayThroughIndex = 6;
        holder->Set<Corvane::Level::Slots::Locations>(locations);
        LevelManager::CurrentLevel = &won;
        // With these five levels done the road opens its popups. A later test cuts the list to the
        // first two, and the road then skips them.
        handler->Player->Progression = {1101, 1102, 1103, 1104, 1105};
        handler->Player->SetSoftCurrency(1000);
        handler->Player->SetHardCurrency(100);
        // Starting at 40 makes both directions visible: 50 after the health purchase, 40 again
        // after its refund.
        handler->Player->VipData->VipPoints = 40;
        // The id is what travels to the server, so open_level is expected to carry {4}.
        health.Id = 4;
        health.Type = Corvane::PowerUps::PowerUpType::Health;
        health.Price = 20;
        health.CurrencyType = 2;
        installs.Set(Corvane::GUI::Entry::ILevelEntryPopups::Current, &entry);
        installs.Set(Corvane::GUI::Entry::IHiredBossBundles::Current, &bundles);
        // A machine with no states: the state asked for shows in its refusal line.
        Platform::GameObject::Create("StateMachine")->AddComponent<Corvane::UI::CVUIStateMachine>();
        // GameSceneRequested searches the log, so a line left from earlier would count as a
        // request.
        Platform::LogSink::Clear();
    }
    void TearDown() override {
        LevelManager::CurrentLocation = nullptr;
        LevelManager::NextLocation = nullptr;
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>();
        SuccessPanelTest::TearDown();
    }
    std::string Url(std::size_t index) const { return transport->SentAt(index).Data().Url; }
    // Answers the sent request at `index` with one offered boss per id. The list is created even
    // without ids, so an empty call means "no bosses" and not a missing list.
    void AnswerBosses(std::size_t index, std::vector<int> ids) {
        POCO::Boss::BossForHireList list;
        list.Bosses.emplace();
        for (int id : ids) {
            auto offered = std::make_shared<POCO::BossForHire>();
            offered->BossId = id;
            offered->BossName = "Hired " + std::to_string(id);
            list.Bosses->push_back(offered);
        }
        transport->Answer(index, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(list)));
        Step();
    }
    // The power-up popup took 20 rubies (10 VIP points) for the health power-up.
    void ConfirmHealth() {
        // The recorder only stores the popup's callback, so the booking is done here by hand: 100
        // rubies become 80 and 40 VIP points become 50.
        handler->Player->GiveCurrencies(0, -20, 0, 0, 0, "", false, false, 10);
        ASSERT_FALSE(entry.PowerUps.empty());
        // Answers the latest popup, which matters when the road runs a second time. The reported
        // 20 rubies and 10 points match the booking above, and a cancelled hire is expected to
        // return just these amounts.
        entry.PowerUps.back()(true, {{&health}, 20, 0, 10});
    }
    bool GameSceneRequested() const { return Platform::LogSink::Contains("GameSceneState"); }

    std::shared_ptr<std::vector<Corvane::Level::LocationAsset>> locations;
    TestSupport::RecordingLevelEntryPopups entry;
    TestSupport::RecordingHiredBossBundles bundles;
    Corvane::PowerUps::PowerUpAsset health;
};

// Follows the whole road in order: power-up popup, request for bosses, their bundles, hire popup,
// open_level, game scene. A step starts only when the one before has been answered, so the test
// checks the counts between the answers.
TEST_F(SuccessNextRoadTest, NextOpensBothPopupsWhateverTheNextLevelSaysAndOpensItOnTheServer) {
    EndGamePanelSuccess* panel = Open();
    // Request indexes are counted from here, so whatever the opening may have sent does not shift
    // them.
    const std::size_t before = transport->SentCount();
    panel->OnNextButton();
    ASSERT_EQ(LevelManager::NextLevel, &(*locations)[0].Levels[1]);
    ASSERT_EQ(entry.PowerUps.size(), 1u);
    // A second press while the road runs starts no second one.
    panel->OnNextButton();
    EXPECT_EQ(entry.PowerUps.size(), 1u);

    ConfirmHealth();
    ASSERT_EQ(transport->SentCount(), before + 1);
    EXPECT_NE(Url(before).find("api/player/retrieve_bosses_for_hire"), std::string::npos);
    AnswerBosses(before, {70});
    ASSERT_EQ(bundles.Requests.size(), 1u);
    // The hire popup waits for the bundles; until they arrive only the request for them is
    // recorded.
    bundles.Arrive(0);
    // The level takes no hired boss and is of the event track; the Next road offers the hire anyway.
    ASSERT_EQ(entry.BossesForHire.size(), 1u);
    // Plays the popup's part by choosing the first offer before confirming. The road then hands
    // the chosen boss on to the player's current boss.
    handler->HiredBoss = entry.OfferedBosses[0][0];
    entry.BossesForHire[0](true);
    ASSERT_TRUE(boss->HiredBoss);
    EXPECT_EQ(boss->HiredBoss->Id, 70);
    ASSERT_EQ(transport->SentCount(), before + 2);
    EXPECT_NE(Url(before + 1).find("api/player/open_level"), std::string::npos);
    const auto sent = Wire::MessagePackSerializer::Deserialize<TO::Level::OpenLevelTO>(transport->SentAt(before + 1).Data().Body);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->LevelId, 32);
    EXPECT_EQ(sent->PowerUps, (std::vector<std::int32_t>{4}));
    // The next level becomes the current one when open_level is sent, but the game scene is asked
    // for only after the server has answered.
    EXPECT_EQ(LevelManager::CurrentLevel, &(*locations)[0].Levels[1]);
    EXPECT_FALSE(GameSceneRequested());
    transport->Answer(before + 1, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Step();
    EXPECT_TRUE(GameSceneRequested());
}

TEST_F(SuccessNextRoadTest, TheLocalGameOffersNoBossForHireAndTheRoadGoesOnAtOnce) {
    // The offline game offers no boss for hire: the road opens the hire popup with none, sending nothing.
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    ASSERT_NE(service, nullptr);
    // The service is a shared instance, so the mock mode is switched off again at the end of the
    // test.
    service->SetMock(true);
    EndGamePanelSuccess* panel = Open();
    const std::size_t before = transport->SentCount();
    panel->OnNextButton();
    ConfirmHealth();
    // The request for bosses would be the next one sent at this point; an unchanged count shows
    // that it was skipped, and no bundles are loaded either.
    EXPECT_EQ(transport->SentCount(), before);
    EXPECT_TRUE(bundles.Requests.empty());
    ASSERT_EQ(entry.BossesForHire.size(), 1u);
    ASSERT_EQ(entry.OfferedBosses.size(), 1u);
    EXPECT_TRUE(entry.OfferedBosses[0].empty());
    service->SetMock(false);
}

// With two finished levels instead of five, Next sends open_level directly. The power-up list may
// then be absent or empty, and both count as none.
TEST_F(SuccessNextRoadTest, BeforeTheHireOpensNextPlaysTheNextLevelAtOnceWithoutPowerUps) {
    handler->Player->Progression = {1101, 1102};
    EndGamePanelSuccess* panel = Open();
    const std::size_t before = transport->SentCount();
    panel->OnNextButton();
    EXPECT_TRUE(entry.PowerUps.empty());
    ASSERT_EQ(transport->SentCount(), before + 1);
    EXPECT_NE(Url(before).find("api/player/open_level"), std::string::npos);
    const auto sent = Wire::MessagePackSerializer::Deserialize<TO::Level::OpenLevelTO>(transport->SentAt(before).Data().Body);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->LevelId, 32);
    EXPECT_TRUE(!sent->PowerUps || sent->PowerUps->empty());
}

// Cancels the road at either popup. Both times NextLevel is cleared and the road is marked as
// ended, without which a second press would be ignored; the current level stays the won one.
TEST_F(SuccessNextRoadTest, ACancelledPopupClearsTheNextLevelAndAHireCancelledGivesTheSpendingBack) {
    EndGamePanelSuccess* panel = Open();
    const std::size_t before = transport->SentCount();
    panel->OnNextButton();
    ASSERT_EQ(entry.PowerUps.size(), 1u);
    entry.PowerUps[0](false, {});
    EXPECT_EQ(LevelManager::NextLevel, nullptr);
    EXPECT_EQ(transport->SentCount(), before);
    EXPECT_FALSE(panel->NextRoadRunning());

    // Pressed again, the road runs once more; the hire cancelled gives back exactly what was spent.
    panel->OnNextButton();
    ASSERT_EQ(entry.PowerUps.size(), 2u);
    ConfirmHealth();
    // The purse is gold, rubies and VIP points: 100 - 20 = 80 rubies and 40 + 10 = 50 points, with
    // the gold untouched.
    EXPECT_EQ(Now(), (Purse{1000, 80, 50}));
    AnswerBosses(before, {});
    ASSERT_EQ(entry.BossesForHire.size(), 1u);
    EXPECT_TRUE(entry.OfferedBosses[0].empty());
    entry.BossesForHire[0](false);
    // The refund reverses both bookings, the points as well as the rubies.
    EXPECT_EQ(Now(), (Purse{1000, 100, 40}));
    EXPECT_EQ(LevelManager::NextLevel, nullptr);
    EXPECT_EQ(LevelManager::CurrentLevel, &(*locations)[0].Levels[0]);
    // The one request is that for the bosses; a cancelled hire must not go on to open_level.
    EXPECT_EQ(transport->SentCount(), before + 1);
    EXPECT_FALSE(panel->NextRoadRunning());
}

// Destroys the panel at two waiting points and then delivers the late answer. Each time the
// following step must not start: no bundles requested in the first case, no hire popup in the
// second.
TEST_F(SuccessNextRoadTest, APanelGoneWhileTheNextRoadWaitsIsNotReached) {
    // Gone while the bosses for hire are asked for.
    EndGamePanelSuccess* panel = Open();
    const std::size_t before = transport->SentCount();
    panel->OnNextButton();
    ConfirmHealth();
    ASSERT_EQ(transport->SentCount(), before + 1);
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    AnswerBosses(before, {70});
    EXPECT_TRUE(bundles.Requests.empty());

    // Gone while the hired bosses' bundles load.
    panel = Open();
    panel->OnNextButton();
    ConfirmHealth();
    // One request from the first panel and one from this one, so the second is answered at before
    // + 1.
    ASSERT_EQ(transport->SentCount(), before + 2);
    AnswerBosses(before + 1, {70});
    ASSERT_EQ(bundles.Requests.size(), 1u);
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    bundles.Arrive(0);
    EXPECT_TRUE(entry.BossesForHire.empty());
}

// Three ways of having no next level end alike: a warning, no popup and no NextLevel.
TEST_F(SuccessNextRoadTest, ANextLevelThatIsInactiveOrUnknownIsNoNextLevel) {
    const struct {
        const char* name;
        int desired;
        bool active;
    } cases[] = {{"none named", 0, true}, {"an unknown id", 99, true}, {"an inactive level", 32, false}};
    texts->Data["DontHaveNextLevel"] = "<DontHaveNextLevel>";
    for (const auto& c : cases) {
        (*locations)[0].Levels[0].DesiredNextLevelId = c.desired;
        (*locations)[0].Levels[1].IsActive = c.active;
        EndGamePanelSuccess* panel = Open();
        // Blanks the warning first; otherwise the text from the preceding case would pass the
        // check for this one.
        warnings->Warning("", 3.0f);
        panel->OnNextButton();
        EXPECT_EQ(LevelManager::NextLevel, nullptr) << c.name;
        EXPECT_TRUE(entry.PowerUps.empty()) << c.name;
        EXPECT_EQ(Warning(), "<DontHaveNextLevel>") << c.name;
    }
}

// The guild-raid screen: the raid's progress on its display, the rewards' pending items, and one
// way back to the lair after the inventory popup, however often Continue is pressed.
class GuildRaidSuccessPanelTest : public SuccessPanelTest {
protected:
    // One item together with too little space makes that item pending, which is what brings up the
    // inventory popup in these tests. The item collection is registered before a panel opens.
    void SetUp() override {
        SuccessPanelTest::SetUp();
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(
            std::make_shared<Corvane::Units::Items::ItemCollectionAsset>());
        installs.Set(Corvane::GUI::Panels::IGuildRaidResults::Current, &guild);
        auto item = std::make_shared<POCO::Item>();
        item->Id = 1000;
        EndGamePanelVictory::LevelReward->Items = std::vector<std::shared_ptr<POCO::Item>>{item};
        EndGamePanelVictory::LevelReward->HasEnoughSpaceForItems = false;
    }
    void TearDown() override {
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(nullptr);
        SuccessPanelTest::TearDown();
    }
    // The progress object is assigned before StartOpeningPanel, since showing the raid's progress
    // is part of the opening; the recorder notes the name of the object it was shown on.
    Corvane::GUI::Panels::EndGamePanelSuccessGuildRaid* OpenRaid() {
        auto* object = Platform::GameObject::Create("GuildRaidSuccess");
        auto* panel = object->AddComponent<Corvane::GUI::Panels::EndGamePanelSuccessGuildRaid>();
        // The outcome the level hands its result screen when it ends.
        panel->SetOutcome(Corvane::Level::LevelManager::Outcome());
        panel->LevelProgressComponent = Platform::GameObject::Create("RaidProgress");
        panel->StartOpeningPanel();
        Step(2);
        return panel;
    }
    TestSupport::RecordingGuildRaidResults guild;
    TestSupport::RecordingPlayerPopups playerPopups;
};

// The hired boss serves as a marker: leaving for the lair clears it, so it tells whether the panel
// has left yet. Two presses give one popup, and only its answer lets the panel leave.
TEST_F(GuildRaidSuccessPanelTest, TheRaidsProgressIsShownAndContinueLeavesOnceAfterTheInventoryPopup) {
    auto* panel = OpenRaid();
    EXPECT_EQ(guild.ProgressShownOn, (std::vector<std::string>{"RaidProgress"}));
    ASSERT_EQ(panel->ItemsToProcess().size(), 1u);
    handler->HiredBoss = std::make_shared<POCO::BossForHire>();

    panel->ContinueButton();
    panel->ContinueButton();
    ASSERT_EQ(playerPopups.Popups.size(), 1u);
    EXPECT_EQ(playerPopups.Popups[0].Kind, "inventoryFull");
    EXPECT_EQ(playerPopups.Popups[0].Items.size(), 1u);
    // Still on the screen while the popup settles the items.
    EXPECT_NE(handler->HiredBoss, nullptr);
    playerPopups.Answer(0, true);
    // Back to the lair: the level's changes are cleared.
    EXPECT_EQ(handler->HiredBoss, nullptr);
}

// Pending items hold back Menu and Retry as well. The first press decides where the answer leads,
// so Menu followed by Retry still goes to the lair. The pointers to member functions let one loop
// run all three pairs.
TEST_F(GuildRaidSuccessPanelTest, MenuAndRetryOnASuccessScreenWithPendingItemsSettleThemOnceBeforeGoingOn) {
    struct Case {
        const char* name;
        void (EndGamePanelSuccess::*press)();
        void (EndGamePanelSuccess::*second)();
    };
    const Case cases[] = {
        {"Menu twice", &EndGamePanelSuccess::OnMenuButton, &EndGamePanelSuccess::OnMenuButton},
        {"Retry twice", &EndGamePanelSuccess::OnRetryButton, &EndGamePanelSuccess::OnRetryButton},
        {"Menu, then Retry", &EndGamePanelSuccess::OnMenuButton, &EndGamePanelSuccess::OnRetryButton},
    };
    TestSupport::RecordingLuckyCharmPopups charms;
    installs.Set(Corvane::VIP::ILuckyCharmRefillPopups::Current, &charms);
    for (const Case& c : cases) {
        // The recorders live longer than one case; emptying them keeps index 0 and the counts tied
        // to the current panel.
        playerPopups.Popups.clear();
        charms.Ammounts.clear();
        EndGamePanelSuccess* panel = Open();
        handler->HiredBoss = std::make_shared<POCO::BossForHire>();
        (panel->*c.press)();
        (panel->*c.second)();
        ASSERT_EQ(playerPopups.Popups.size(), 1u) << c.name;
        EXPECT_EQ(playerPopups.Popups[0].Kind, "inventoryFull") << c.name;
        // Neither press went on (to the lair, or to the replay's lucky-charm question) while the
        // popup settles the items; its answer then leads on once.
        EXPECT_NE(handler->HiredBoss, nullptr) << c.name;
        EXPECT_TRUE(charms.Ammounts.empty()) << c.name;
        playerPopups.Answer(0, true);
        // A retry shows as one lucky-charm question with the hired boss kept; the way to the lair
        // shows as no question and the boss cleared.
        const bool retried = c.press == &EndGamePanelSuccess::OnRetryButton;
        EXPECT_EQ(charms.Ammounts.size(), retried ? 1u : 0u) << c.name;
        EXPECT_EQ(handler->HiredBoss == nullptr, !retried) << c.name;
        Platform::Object::Destroy(panel->GetGameObject());
        Step();
    }
}

// The hired boss is set only after the panel is gone, so if the popup's answer still reached the
// panel, it would clear this marker.
TEST_F(GuildRaidSuccessPanelTest, APanelGoneBeforeTheInventoryPopupClosesIsNotReached) {
    auto* panel = OpenRaid();
    panel->ContinueButton();
    ASSERT_EQ(playerPopups.Popups.size(), 1u);
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    handler->HiredBoss = std::make_shared<POCO::BossForHire>();
    playerPopups.Answer(0, true);
    EXPECT_NE(handler->HiredBoss, nullptr);
}

}  // namespace
