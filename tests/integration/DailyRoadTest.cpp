// The daily screens against the development server: a finished quest's row collects it
// ("collect_daily_quest"), the server books its rest and pays it, and the row is hidden; the day's login reward,
// a day of two chests, goes through the choice popup, "collect_login_reward" pays it, the effects run
// under the transition lock and the day turns collected, as the stored player says too.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/IServerClock.h"
#include "core/registry/ScopedSlot.h"
#include "game/AnswerServerClock.h"
#include "level/presentation/effects/CurrencyGFXUtil.h"
#include "meta/HolderAssetRows.h"
#include "meta/quests/DailyQuestItem.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/quests/DailyQuestPanel.h"
#include "meta/rewards/DailyRewardSlot.h"
#include "meta/rewards/DailyRewardsFX.h"
#include "meta/rewards/DailyRewardsPanel.h"
#include "meta/rewards/IRewardPopups.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/quests_stats/CollectedDailyQuest.h"
#include "net/service/RequestServices.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "player/handler/DailyLoginRewardCollection.h"
#include "player/handler/IPlayerUpkeep.h"
#include "player/handler/PlayerHandler.h"
#include "support/DailyScreenParts.h"
#include "support/DevServerPipelineFixture.h"
#include "ui/CVUIStateMachine.h"

namespace {

template <class T>
T* Part(Platform::GameObject* parent, const std::string& name) {
    return TestSupport::DailyScreenParts::Part<T>(parent, name);
}

using Assets::Scripts::Service::PlayerService;
using Corvane::DailyQuests::DailyQuestAsset;
using Corvane::DailyQuests::DailyQuestItem;
using Corvane::DailyQuests::DailyQuestPanel;
using Corvane::LoginRewards::DailyRewardSlot;
using Corvane::LoginRewards::DailyRewardsPanel;
using Corvane::LoginRewards::DailyRewardStats;
using Platform::GameObject;

// The player picks the first choice and confirms; the chests' popup is closed at once.
class ChoosingPlayer : public Corvane::LoginRewards::IRewardPopups {
public:
    // One entry per opened choice popup, holding how many choices it offered, so a test can check
    // both the number of popups and their sizes.
    std::vector<std::size_t> Offered;
    void OpenRewardChoicePopup(const std::vector<Corvane::LoginRewards::DailyLoginReward>& choices, const std::string&,
                               const std::string&, std::function<void(bool)> result) override {
        // The count is recorded before the answer is given, because the callback may run the rest
        // of the collection before it returns.
        Offered.push_back(choices.size());
        // The answer comes inside the opening call, with no frame in between. An offer of two
        // chests answers true, an empty offer false.
        result(!choices.empty());
    }
    void OpenRewardsPopup(const std::shared_ptr<POCO::RewardInfo>&, const std::string&, const std::string&,
                          std::function<void()> closed) override {
        // Calling an empty std::function throws, so a popup opened without a closing callback is
        // simply left alone.
        if (closed) closed();
    }
};

// A new player on the server, loaded into the client with the shipped login rewards and one chest
// quest; the game manager's clock follows the server's answers.
class DailyRoadTest : public TestSupport::DevServerPipelineFixture {
protected:
    void SetUp() override {
        DevServerPipelineFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the rest would run against a server that may not be up.
        if (HasFatalFailure()) return;
        clock = GameObject::Create("GameManager")->AddComponent<Corvane::App::GameManager>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        // Only a pointer to a fixture member is handed over, so TearDown has to clear it before
        // the fixture dies. It is set before the Create request below, whose answer can then
        // already reach the clock.
        Corvane::Network::Service::RequestServices::ServerClock = &answers;
        std::ifstream file(Platform::AssetLoader::BuiltInContentRoot() / "bundles" / "scriptableobjects" / "essential" /
                           "DailyLoginRewardCollection.json");
        // Parsing an unopened stream would throw from the JSON library; stopping here names the
        // missing file's check instead.
        ASSERT_TRUE(file.good());
        Corvane::Util::Alias::Set<Corvane::LoginRewards::DailyLoginRewardCollection>(
            std::make_shared<Corvane::LoginRewards::DailyLoginRewardCollection>(
                nlohmann::json::parse(file).get<Corvane::LoginRewards::DailyLoginRewardCollection>()));
        auto* holder = GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        DailyQuestAsset chest;
        chest.Id = 1;
        chest.Type = POCO::DailyQuestType::OpenChest;
        // A target of 1 means a single reported chest finishes the quest. The test relies on this,
        // on the id 1 and on the reward of 2 rubies set below.
        chest.TargetQuantity = 1;
        chest.Title = "DailyQuestOpenChestTitle";
        chest.SoftCurrencyMultiplier = 1.0f;
        chest.HardCurrencyReward = 2;
        holder->Set<Corvane::DailyQuests::Slots::DailyQuests>(std::make_shared<std::vector<DailyQuestAsset>>(std::vector{chest}));
        // The slots are optionals so that they can be filled here, once the quest holder is set,
        // and emptied at a chosen point in TearDown.
        managerSlot.emplace(Corvane::DailyQuests::IDailyQuestManager::Current, &manager);
        upkeepSlot.emplace(Corvane::Players::IPlayerUpkeep::Current, &upkeep);
        playerSlot.emplace(Corvane::LoginRewards::IRewardPopups::Current, &player);
        machine = GameObject::Create("StateMachine")->AddComponent<Corvane::UI::CVUIStateMachine>();
        Corvane::UI::CVUIStateMachine::SetInstance(machine);
        handler = GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);

        bool created = false;
        PlayerService::Instance()->Create(Device, "Dailygoer", [&] { created = true; }, nullptr);
        // The answer arrives through the callback, so the flag is awaited before the record is
        // loaded; loading earlier could find no player.
        ASSERT_TRUE(RunUntil([&] { return created; }));
        const auto record = LoadPlayer(Device);
        ASSERT_TRUE(record && record->Id);
        handler->Player->Id = *record->Id;
        // The device starts from the server's own amounts. That is what lets a test compare both
        // sides with one number: the login reward expects gold + 100 on the device and again in
        // the stored record.
        handler->Player->SetCurrencies(record->SoftCurrency, 0, record->HardCurrency, 0, 0, 0, 0, 0);
        auto boss = std::make_shared<Corvane::Players::Player::Boss>();
        boss->Id = 1;
        // SetUp copies only the id and the currencies from the record and adds this one boss by
        // hand; it loads no other part of the player into the client.
        handler->Player->Bosses.push_back(boss);
    }
    void TearDown() override {
        // The engine is reset first, while the slots, singletons and clock are still in place, so
        // anything the reset runs can still reach them. The component pointers kept in the fixture
        // are not to be used after this.
        Platform::Engine::Reset();
        managerSlot.reset();
        upkeepSlot.reset();
        playerSlot.reset();
        Corvane::UI::CVUIStateMachine::SetInstance(nullptr);
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        // The answers clock is a member of this fixture, and a pointer left here would dangle in
        // the next test.
        Corvane::Network::Service::RequestServices::ServerClock = nullptr;
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Reset();
        Corvane::Util::Alias::Release();
        Corvane::Gameplay::Gfx::CurrencyGFXUtil::Release();
        DevServerPipelineFixture::TearDown();
    }

    static constexpr const char* Device = "daily-device";
    // The engine creates this component and the two further below through AddComponent; the
    // fixture only borrows them and never deletes them.
    Corvane::App::GameManager* clock = nullptr;
    Corvane::Game::AnswerServerClock answers;
    Corvane::DailyQuests::DailyQuestManager manager;
    // Each slot is declared after the object it points to. Members are destroyed in reverse order,
    // so even without TearDown the slot goes before its object.
    std::optional<Corvane::Util::ScopedSlot<Corvane::DailyQuests::IDailyQuestManager*>> managerSlot;
    TestSupport::DailyRewardsUnlockedUpkeep upkeep;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IPlayerUpkeep*>> upkeepSlot;
    ChoosingPlayer player;
    std::optional<Corvane::Util::ScopedSlot<Corvane::LoginRewards::IRewardPopups*>> playerSlot;
    Corvane::UI::CVUIStateMachine* machine = nullptr;
    Corvane::Players::PlayerHandler* handler = nullptr;
};

TEST_F(DailyRoadTest, AFinishedQuestIsCollectedAndItsRowHidden) {
    // The chest a level paid, as the chest-opening popup reports it.
    manager.UpdateDailyQuest(POCO::DailyQuestType::OpenChest, 1);
    ASSERT_TRUE(manager.IsDailyQuestCollectable(1));

    GameObject* row = GameObject::Create("Row");
    // The row is switched off before its components are added and is never switched on here, as it
    // serves only as the panel's template. The checks below use the row the panel lists.
    row->SetActive(false);
    row->AddComponent<Platform::UI::Sprite>();
    auto* item = row->AddComponent<DailyQuestItem>();
    item->ProgressionBar = Part<Platform::UI::Sprite>(row, "Bar");
    item->Progression = Part<Platform::UI::Label>(row, "Percent");
    GameObject* button = GameObject::Create("Collect");
    button->GetTransform().SetParent(&row->GetTransform());
    item->CollectButton = button;
    GameObject* root = GameObject::Create("DailyQuests");
    auto* panel = root->AddComponent<DailyQuestPanel>();
    panel->RowTemplate = row;
    panel->DailyQuestsGrid = Part<Platform::UI::Grid>(root, "Grid");
    panel->DailyQuestsPanel = Part<Platform::UI::Panel>(root, "List");
    panel->DailyQuestsCompletedLabel = Part<Platform::UI::Label>(root, "Completed");
    panel->StartOpeningPanel();

    DailyQuestItem* shown = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        // The list can still be empty on early passes, so the pointer is fetched anew each time,
        // and the last pass leaves the row that met all the conditions.
        shown = panel->Items().empty() ? nullptr : panel->Items().front().Get();
        return shown != nullptr && shown->CollectButton->ActiveSelf() && !panel->Animating();
    }));
    const int rubies = handler->Player->HardCurrency();
    // The server's record is read before the click as well, so the device's gain and the server's
    // gain are each measured from their own starting amount.
    const auto before = LoadPlayer(Device);
    ASSERT_TRUE(before);
    shown->Collect();
    ASSERT_TRUE(RunUntil([&] { return manager.IsDailyQuestCollected(1); }));
    EXPECT_EQ(handler->Player->HardCurrency(), rubies + 2) << "the row's rubies, given on the device";
    ASSERT_TRUE(RunUntil([&] { return !shown->GetGameObject()->ActiveSelf(); }, 600));
    EXPECT_TRUE(RunUntil([&] { return panel->DailyQuestsCompletedLabel->Alpha() == 1.0f; }, 60)) << "no quest is left";

    const auto stored = LoadPlayer(Device);
    // The order of the conditions matters: each one guards the dereference in the next, and the
    // size check guards the front() below.
    ASSERT_TRUE(stored && stored->DailyQuests && stored->DailyQuests->size() == 1u);
    const auto& booked = *stored->DailyQuests->front();
    EXPECT_EQ(booked.QuestId, 1);
    EXPECT_EQ(stored->HardCurrency, before->HardCurrency + 2) << "the server pays the quest's rubies into its own record";
    EXPECT_GT(stored->SoftCurrency, before->SoftCurrency) << "and its gold";
    // The limit leaves room for the time the test itself takes: a booking half a minute old gives
    // 0.5 and passes, while one from an hour ago gives 60 and fails.
    EXPECT_LT((clock->ServerDateSkewed() - booked.LastTimeCollected).TotalMinutes(), 5.0) << "its rest starts now";
}

TEST_F(DailyRoadTest, TheDaysLoginRewardIsChosenCollectedAndTurnsCollected) {
    handler->UnlockNextDailyReward();
    ASSERT_TRUE(RunUntil([&] { return handler->Player->CanCollectNewDailyReward; }));

    GameObject* day = GameObject::Create("Day");
    day->SetActive(false);
    auto* template_ = day->AddComponent<DailyRewardSlot>();
    template_->CollectedIcon = Part<Platform::UI::Sprite>(day, "Check");
    GameObject* root = GameObject::Create("DailyRewards");
    // The root stays off until both components and their fields are set, so the panel and its
    // effects are not active while half wired.
    root->SetActive(false);
    auto* panel = root->AddComponent<DailyRewardsPanel>();
    auto* fx = root->AddComponent<Corvane::LoginRewards::DailyRewardsFX>();
    fx->ScreenBlackFade = Part<Platform::UI::Sprite>(root, "Black");
    panel->DailyRewardPrefab = day;
    panel->DailyRewardGrid = Part<Platform::UI::Grid>(root, "Days");
    root->SetActive(true);
    panel->StartOpeningPanel();
    // The condition never holds, so this just uses up its limit of 2 and gives the panel time to
    // build its days; the result is ignored on purpose.
    RunUntil([] { return false; }, 2);
    ASSERT_EQ(panel->RewardSlots().size(), 7u) << "the shipped month";
    DailyRewardSlot* first = panel->RewardSlots().front().Get();
    ASSERT_EQ(first->CollectStatus, DailyRewardStats::Available);

    const int gold = handler->Player->SoftCurrency();
    // The click has to come first: CollectReward takes no day as an argument.
    first->OnButtonClicked();
    panel->CollectReward();
    // This is checked without waiting, so the popup must open and be answered within
    // CollectReward. The braces make a list with the single entry 2, so a second popup would fail
    // it too.
    EXPECT_EQ(player.Offered, std::vector<std::size_t>{2}) << "two chests to choose from";
    // The lock must be seen taken before its release is awaited below; otherwise that wait could
    // succeed before the effects had even begun. The checks in between show that the reward is
    // booked while the effects still run.
    ASSERT_TRUE(RunUntil([&] { return machine->LockTransitions; }));
    EXPECT_EQ(handler->Player->LastCollectedLoginRewardIndex, 1);
    EXPECT_EQ(handler->Player->SoftCurrency(), gold + 100) << "the day's gold, as the server answered it";
    EXPECT_EQ(first->CollectStatus, DailyRewardStats::Collected);
    EXPECT_TRUE(first->CollectedIcon->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return !machine->LockTransitions; }, 600)) << "the effects end";
    EXPECT_FALSE(handler->Player->CanCollectNewDailyReward);

    const auto stored = LoadPlayer(Device);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->LastCollectedLoginRewardIndex, 1);
    EXPECT_EQ(stored->SoftCurrency, gold + 100);
}

}  // namespace
