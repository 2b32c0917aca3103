// The achievements end to end against the development server, on what the game installs and the
// shipped catalogue: a new player's lifetime gold passing the first tier's target unlocks it once with
// one badge; the lair's achievements screen collects it through "collect_achievement", which the
// server books with its reward, and the next tier of the chain takes its place.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/AchievementScreens.h"
#include "meta/achievements/AchievementItem.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/achievements/AchievementPanel.h"
#include "net/records/player/PlayerModel.h"
#include "net/service/PlayerService.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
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
        Platform::UI::TouchDriver::Reset();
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

}  // namespace
