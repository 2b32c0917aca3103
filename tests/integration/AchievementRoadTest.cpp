// The achievements end to end against the development server, on what the game installs and the
// shipped catalogue: a new player's lifetime gold passing the first tier's target unlocks it once with
// one badge; the lair's achievements screen collects it through "collect_achievement", which the
// server books with its reward, and the next tier of the chain takes its place. On a day of the gold
// event the row's gold is raised, and the client adds and the server books that same amount.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "app/GameManager.h"
#include "core/registry/IServerClock.h"
#include "core/registry/ScopedSlot.h"
#include "game/AnswerServerClock.h"
#include "game/AchievementScreens.h"
#include "meta/achievements/AchievementItem.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/achievements/AchievementPanel.h"
#include "net/records/player/PlayerModel.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "net/service/RequestServices.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/PlayerModelExtensionMethods.h"
#include "social/notifications/NotificationManager.h"
#include "support/LairNavigationEntries.h"
#include "support/DevServerSession.h"
#include "support/GameFixture.h"
#include "support/UiStateTree.h"
#include "ui/CVUIState.h"

namespace {

using Assets::Scripts::Service::PlayerService;
using Corvane::Achievements::AchievementInfo;
using Corvane::Achievements::AchievementManager;
using Corvane::Achievements::AchievementPanel;
using Corvane::Notifications::NotificationManager;
using Corvane::UI::CVUIPanelType;
using Platform::GameObject;

constexpr const char* AchievementsDevice = "achievements-device";

class AchievementRoadTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        Platform::AssetLoader::ResetContentRoot();
        auto* holder = GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        holder->LoadAuthored();
        players = GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(players);
        manager = AchievementManager::Instance();
        ASSERT_NE(manager, nullptr);
        manager->OnAchievementUnlocked.Register(&heard);
    }
    void TearDown() override {
        if (manager != nullptr) manager->OnAchievementUnlocked.Unregister(&heard);
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Reset();
        Platform::Engine::Reset();
        session.Stop();
        Platform::Tweening::Tweens::Release();
        Corvane::UI::CVUIState::ResetStatics();
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Corvane::Util::Alias::Holder = {};
        GameFixture::TearDown();
        Platform::PlayerPrefs::Release();
        // The other tests of this program run on their own fakes, without the game's installs.
        Corvane::Game::CompositionRoot::Uninstall();
    }
    std::shared_ptr<POCO::PlayerModel> Stored() { return session.LoadPlayer(AchievementsDevice); }
    // A new player on the server, loaded into the client, its lifetime gold past the first tier's
    // 1000 on both sides; the gold the server stored for it.
    int CreateAtTheFirstTiersTarget() {
        bool created = false;
        PlayerService::Instance()->Create(AchievementsDevice, "Achiever", [&] { created = true; }, nullptr);
        EXPECT_TRUE(session.RunUntil([&] { return created; }));
        auto record = Stored();
        if (!record || !record->Id) {
            ADD_FAILURE() << "no stored player";
            return 0;
        }
        players->Player = Corvane::Players::PlayerModelExtensionMethods::GetPlayer(*record, true);
        players->HandleAchievements();
        players->Player->SetSoftCurrencyLifetime(1500);
        // The server pays only a target its own record shows reached: the lifetime gold it books.
        record->SoftCurrencyLifetime = 1500;
        EXPECT_EQ(session.server.StorePlayer(*record), 200);
        return record->SoftCurrency;
    }
    static std::size_t Badges() {
        const auto& list = NotificationManager::Instance()->Achievements();
        return list ? list->size() : 0u;
    }
    AchievementPanel* OpenScreen() {
        auto* lair = TestSupport::UiStateTree::State(CVUIPanelType::Lair, nullptr);
        TestSupport::UiStateTree::State(CVUIPanelType::LairHub, lair);
        GameObject* bar = GameObject::Create("NavigationBar");
        bar->GetTransform().SetParent(&lair->GetGameObject()->GetTransform());
        TestSupport::LairNavigationEntries::Achievements(lair, bar);
        Corvane::Game::AchievementScreens::BuildInLair(lair);
        lair->EnterState(nullptr);
        session.RunUntil([] { return false; }, 2);
        Platform::UI::TouchDriver::Tap(GameObject::Find("AchievementsButton"));
        EXPECT_TRUE(session.RunUntil([] {
            const AchievementPanel* panel = AchievementPanel::Instance();
            return panel != nullptr && panel->Opened() && !panel->Animating;
        }, 600));
        return AchievementPanel::Instance();
    }

    struct Heard {
        std::vector<int>* into;
        void operator()(const AchievementInfo& a) const { into->push_back(a.Id); }
    };
    TestSupport::DevServerSession session;
    Corvane::Players::PlayerHandler* players = nullptr;
    AchievementManager* manager = nullptr;
    std::vector<int> unlocked;
    Heard heard{&unlocked};
};

TEST_F(AchievementRoadTest, AGoldTargetPassedUnlocksOnceAndItsCollectionRevealsTheNextTier) {
    bool created = false;
    PlayerService::Instance()->Create(AchievementsDevice, "Achiever", [&] { created = true; }, nullptr);
    ASSERT_TRUE(session.RunUntil([&] { return created; }));
    auto record = Stored();
    ASSERT_TRUE(record && record->Id);
    const int goldBefore = record->SoftCurrency;
    players->Player = Corvane::Players::PlayerModelExtensionMethods::GetPlayer(*record, true);
    players->HandleAchievements();
    ASSERT_TRUE(unlocked.empty()) << "a new player has reached nothing";

    // The shipped first gold tier (id 1) asks for 1000 gold over the lifetime.
    players->Player->SetSoftCurrencyLifetime(999);
    EXPECT_TRUE(unlocked.empty());
    players->Player->SetSoftCurrencyLifetime(1000);
    players->Player->SetSoftCurrencyLifetime(1500);
    // The server pays only a target its own record shows reached: the lifetime gold it books.
    record->SoftCurrencyLifetime = 1500;
    ASSERT_EQ(session.server.StorePlayer(*record), 200);
    EXPECT_EQ(unlocked, std::vector<int>{1});
    EXPECT_EQ(Badges(), 1u);
    EXPECT_TRUE(NotificationManager::Instance()->HasAchievementNotification(1));

    AchievementPanel* panel = OpenScreen();
    ASSERT_NE(panel, nullptr);
    Corvane::Achievements::AchievementItem* first = panel->Items().at(0).Get();
    Corvane::Achievements::AchievementItem* second = panel->Items().at(1).Get();
    ASSERT_EQ(first->Achievement.Id, 1);
    ASSERT_EQ(second->Achievement.Id, 2);
    ASSERT_TRUE(first->Completed());
    ASSERT_FALSE(second->GetGameObject()->ActiveSelf());
    const auto tap = Platform::UI::TouchDriver::Tap(first->CollectButton.Get());
    ASSERT_TRUE(tap.Reached) << "the collect button is under the finger";
    ASSERT_TRUE(session.RunUntil([&] { return second->GetGameObject()->ActiveSelf(); }, 600)) << "the next tier shows";
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(NotificationManager::Instance()->HasAchievementNotification(1));
    EXPECT_EQ(players->Player->CollectedAchievements, std::vector<int>{1});

    const auto stored = Stored();
    ASSERT_TRUE(stored && stored->CollectedAchievements);
    EXPECT_EQ(*stored->CollectedAchievements, std::vector<int>{1});
    EXPECT_EQ(stored->SoftCurrency, goldBefore + 100) << "the server pays the tier's authored gold";
}

// The shipped rotation's gold event (+50%) runs on the server's day; the client's calendar follows the
// server's clock through its answers, as the game's does.
TEST_F(AchievementRoadTest, OnAGoldDayTheRowShowsTheRaisedGoldWhichTheClientAddsAndTheServerBooks) {
    const std::vector<std::string> goldDay = TestSupport::DevServerProcess::ClockOnRotationDay(3, 12);
    session.server.ClockStart = goldDay.at(1);
    ASSERT_TRUE(session.server.Restart()) << session.server.Problem();
    Corvane::Network::Service::RequestHandler::UrlPrefix = session.server.BaseUrl();
    auto* clock = GameObject::Create("GameManager")->AddComponent<Corvane::App::GameManager>();
    Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
    Corvane::Game::AnswerServerClock answers;
    Corvane::Util::ScopedSlot answersSlot(Corvane::Network::Service::RequestServices::ServerClock, &answers);
    const int storedGold = CreateAtTheFirstTiersTarget();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(clock->ServerDateSkewed().Date(), Platform::DateTime(2026, 1, 8, 0, 0, 0, Platform::DateTimeKind::Utc).Date())
        << "the client's clock is the server's";

    AchievementPanel* panel = OpenScreen();
    ASSERT_NE(panel, nullptr);
    Corvane::Achievements::AchievementItem* first = panel->Items().at(0).Get();
    ASSERT_EQ(first->Achievement.Id, 1);
    ASSERT_TRUE(first->Completed());
    // The tier's authored 100 gold, raised by half.
    EXPECT_EQ(first->SoftCurrencyToGive(), 150);
    ASSERT_NE(first->GoldRewardTxt.Get(), nullptr);
    EXPECT_EQ(first->GoldRewardTxt->Text(), "+150");
    const int shownGold = players->Player->SoftCurrency();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(first->CollectButton.Get()).Reached);
    ASSERT_TRUE(session.RunUntil([&] { return players->Player->CollectedAchievements == std::vector<int>{1}; }, 600));
    EXPECT_EQ(players->Player->SoftCurrency(), shownGold + 150) << "the client adds what the row showed";
    const auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->SoftCurrency, storedGold + 150) << "and the server books the same";
}

}  // namespace
