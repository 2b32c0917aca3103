// The achievements as the game installs them: the player model's counters reach the manager, an
// unlock raises the notification manager's badge, the lair's navigation bar opens the screen whose
// rows show those badges, and a collection the server accepts hides the row and reveals the next
// tier. A boss's level change and a confirmed raid reach the manager too.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/pools/InterfacePool.h"
#include "game/AchievementScreens.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/CurrencyGFXUtil.h"
#include "meta/HolderAssetRows.h"
#include "meta/achievements/AchievementByTypeAsset.h"
#include "meta/achievements/AchievementCollectionAsset.h"
#include "meta/achievements/AchievementItem.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/achievements/AchievementPanel.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/service/RequestHandler.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "player/handler/PlayerItemsContext.h"
#include "screens/map/entry/IRaidProgress.h"
#include "social/notifications/NotificationIconAchievement.h"
#include "social/notifications/NotificationManager.h"
#include "support/LairNavigationEntries.h"
#include "support/GameFixture.h"
#include "support/PipelineEnvironment.h"
#include "support/SceneTimerService.h"
#include "support/UiStateTree.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::Achievements::AchievementInfo;
using Corvane::Achievements::AchievementManager;
using Corvane::Achievements::AchievementPanel;
using Corvane::Notifications::NotificationManager;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using Platform::GameObject;
using POCO::Misc::AchievementType;

// Builds a catalogue entry with a single target and a gold reward of ten times its id, so entry 1
// pays 10. Boss class and race are the wildcards, so neither narrows which boss counts.
AchievementInfo Entry(int id, AchievementType type, int target, int level, std::vector<int> previous) {
    AchievementInfo entry;
    entry.Id = id;
    entry.Type = type;
    entry.ValueRequired = {target};
    entry.Level = level;
    entry.PreviousAchievements = std::move(previous);
    entry.Title = "Title" + std::to_string(id);
    entry.SoftCurrencyReward = 10 * id;
    entry.BossClass = Corvane::Units::UnitClassNew::AnyClass;
    entry.BossRace = Corvane::Units::UnitRace::AnyPlayableRace;
    return entry;
}

// Sets up a four-entry catalogue, a player, the manager and a lair with its navigation bar and
// currency effects. Server requests go to a fake transport and wait there until a test answers
// them, while unlocks are recorded in order in a vector.
class AchievementsInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        Corvane::Network::Service::RequestHandler::UrlPrefix = "http://game.test/";
        auto* holder = GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        auto catalogue = std::make_shared<Corvane::Achievements::AchievementCollectionAsset>();
        // Entry 2 is the second tier of entry 1, naming it as its predecessor: 1000 gold unlocks
        // the first, 2000 the second. Entry 5 needs a boss at level 4 and entry 6 needs two raids.
        catalogue->Achievements = {Entry(1, AchievementType::SoftCurrency, 1000, 1, {}), Entry(2, AchievementType::SoftCurrency, 2000, 2, {1}),
                                   Entry(5, AchievementType::BossLevel, 4, 1, {}), Entry(6, AchievementType::RaidLevel, 2, 1, {})};
        auto byType = std::make_shared<Corvane::Achievements::AchievementByTypeAsset>();
        // Boss levels are deliberately absent from the lists by type; the boss test relies on this
        // to show that entry 5 is still found.
        byType->Lists[AchievementType::SoftCurrency] = {1, 2};
        byType->Lists[AchievementType::RaidLevel] = {6};
        // Both assets are in the holder before the manager is first asked for below.
        holder->Set<Corvane::Achievements::AchievementCollectionAsset>(catalogue);
        holder->Set<Corvane::Achievements::AchievementByTypeAsset>(byType);
        players = GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(players);
        players->Player->Id = "me";
        manager = AchievementManager::Instance();
        ASSERT_NE(manager, nullptr);
        // Registers by address, so heard must stay in place until TearDown unregisters the same
        // pointer.
        manager->OnAchievementUnlocked.Register(&heard);

        lair = TestSupport::UiStateTree::State(CVUIPanelType::Lair, nullptr);
        TestSupport::UiStateTree::State(CVUIPanelType::LairHub, lair);
        bar = GameObject::Create("NavigationBar");
        bar->GetTransform().SetParent(&lair->GetGameObject()->GetTransform());
        TestSupport::LairNavigationEntries::Achievements(lair, bar);
        Corvane::Game::AchievementScreens::BuildInLair(lair);
        // The lair's currency effects, which its scene carries and its starter sets up, with the timer
        // service their pieces end on.
        TestSupport::SceneTimerService::Start();
        auto pool = Platform::SceneTemplate::Load("scenes/common", "InterfacePool");
        ASSERT_TRUE(pool) << pool.Error;
        ASSERT_NE(pool.Asset->Instantiate(), nullptr);
        // Runs once the pool's template is instantiated, and before the lair state is entered.
        Corvane::Gameplay::Pool::InterfacePool::Setup();
        lair->EnterState(nullptr);
        Step(2);
    }
    void TearDown() override {
        Corvane::Gameplay::Pool::InterfacePool::Release();
        TestSupport::SceneTimerService::Stop();
        Corvane::Gameplay::Gfx::CurrencyGFXUtil::Release();
        // The manager is still null if SetUp stopped before fetching it. The listener is removed
        // before the engine is reset, while the manager can still be reached.
        if (manager != nullptr) manager->OnAchievementUnlocked.Unregister(&heard);
        Platform::Engine::Reset();
        env.Stop();
        Platform::Tweening::Tweens::Release();
        CVUIState::ResetStatics();
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        // The holder reference is static and would otherwise carry over into the next test,
        // although its object belonged to the engine just reset.
        Corvane::Util::Alias::Holder = {};
        GameFixture::TearDown();
        Platform::PlayerPrefs::Release();
    }
    // A list that does not exist yet counts as no badges.
    static std::size_t Badges() {
        const auto& list = NotificationManager::Instance()->Achievements();
        return list ? list->size() : 0u;
    }
    // Steps in twentieths of a second and adds one step, so that the time asked for has surely
    // passed: 0.5 gives 11 steps, or 0.55 seconds.
    static void Seconds(float seconds) { Step(Platform::Mathf::FloatToInt(seconds * 20.0f) + 1, 0.05f); }

    // Holds a pointer to the vector and not the vector itself, so a copy of this listener would
    // still record into the same place.
    struct Heard {
        std::vector<int>* into;
        void operator()(const AchievementInfo& a) const { into->push_back(a.Id); }
    };
    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
    Corvane::Players::PlayerHandler* players = nullptr;
    AchievementManager* manager = nullptr;
    CVUIState* lair = nullptr;
    GameObject* bar = nullptr;
    std::vector<int> unlocked;
    Heard heard{&unlocked};
};

TEST_F(AchievementsInTheGameTest, ACounterPastItsTargetUnlocksOnceWithOneBadgeAndTheScreenCollectsIt) {
    // 1200 passes the first target of 1000 but not the second of 2000. The second call is again
    // past the first target and must not announce entry 1 twice.
    players->Player->SetSoftCurrencyLifetime(1200);
    players->Player->SetSoftCurrencyLifetime(1300);
    EXPECT_EQ(unlocked, std::vector<int>{1});
    EXPECT_EQ(Badges(), 1u);
    EXPECT_TRUE(NotificationManager::Instance()->HasAchievementNotification(1));

    Platform::UI::TouchDriver::Tap(GameObject::Find("AchievementsButton"));
    // Leaves time for the change of screen before the current state is checked.
    Seconds(3.0f);
    ASSERT_NE(CVUIState::CurrentState(), nullptr);
    EXPECT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairQuestsAchievements);
    AchievementPanel* panel = AchievementPanel::Instance();
    ASSERT_NE(panel, nullptr);
    // There is a row for each catalogue entry, including those not shown yet: entry 2 has one, but
    // it stays inactive until entry 1 is collected.
    ASSERT_EQ(panel->Items().size(), 4u);
    auto* first = panel->Items()[0].Get();
    ASSERT_TRUE(first->Completed());
    auto* icon = first->NotificationIcon->GetComponent<Corvane::Notifications::NotificationIconAchievement>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->KeyValue, 1) << "the row's badge is the notification manager's badge of its id";
    EXPECT_FALSE(panel->Items()[1]->GetGameObject()->ActiveSelf());

    Platform::UI::TouchDriver::Tap(first->CollectButton.Get());
    // Exactly one request may be waiting, since the answer below is addressed to index 0.
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/collect_achievement");
    // Nothing is collected on the strength of the tap alone in this test; the reward is looked at
    // only after this answer.
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    // The collected gold flies from the row's collect button to the gold counter on the lair's currency effects, and
    // the screens wait for it.
    using Corvane::Gameplay::Gfx::CurrencyGFXUtil;
    // Tells whether an effect with this id is in use. Copies resting in the pool are inactive and
    // do not count, which is how the last check sees that the trail has returned.
    const auto flying = [](int32_t id) {
        for (const auto* effect : Platform::Object::FindObjectsOfType<Corvane::Gameplay::Gfx::PoolableGFXHandler>()) {
            if (effect->UniqueId() == id && effect->GetGameObject()->ActiveInHierarchy()) return true;
        }
        return false;
    };
    // About 0.55 seconds in, the gold must still be in flight; the next wait brings the total to
    // about 2.1 seconds, by which time it must have landed.
    Seconds(0.5f);
    EXPECT_TRUE(CurrencyGFXUtil::isPlaying);
    EXPECT_EQ(CurrencyGFXUtil::Flights(), 1) << "the gold only: the entry pays no rubies";
    EXPECT_TRUE(flying(CurrencyGFXUtil::GoldTrail));
    EXPECT_FALSE(flying(CurrencyGFXUtil::RubyTrail));
    Seconds(1.5f);
    EXPECT_FALSE(CurrencyGFXUtil::isPlaying) << "landed";
    EXPECT_EQ(players->Player->CollectedAchievements, std::vector<int>{1});
    EXPECT_FALSE(NotificationManager::Instance()->HasAchievementNotification(1));
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(panel->Items()[1]->GetGameObject()->ActiveSelf()) << "the next tier shows";
    // The second tier is visible but still open, as the lifetime gold stands at 1300 of 2000.
    EXPECT_FALSE(panel->Items()[1]->Completed());
    // The trail's sparks die half a second after it landed, and it goes back to the lair's pool.
    Seconds(1.0f);
    // The trail outlives its landing, so this is checked a further second later and not together
    // with isPlaying.
    EXPECT_FALSE(flying(CurrencyGFXUtil::GoldTrail)) << "the trail is back in its pool";
}

TEST_F(AchievementsInTheGameTest, ABossLevelUpAndAConfirmedRaidReachTheManager) {
    auto boss = std::make_shared<Corvane::Players::Player::Boss>();
    boss->Id = 3;
    // The boss is in the player's list before the context is installed and before its level
    // changes.
    players->Player->Bosses = {boss};
    // The player handler's loader puts the player's context behind the boss model.
    Corvane::Players::PlayerItemsContext::Install();
    // Reaching the target is enough: level 4 meets entry 5's requirement of 4 exactly.
    boss->SetExperienceLevel(4);
    // Released before the checks, so the installed context does not remain for later tests
    // whatever their outcome.
    Corvane::Players::PlayerItemsContext::Release();
    EXPECT_EQ(unlocked, std::vector<int>{5}) << "a level change passes every entry, though boss levels have no type list";
    // Two raids meet entry 6's target of 2. The unlock is then asked for explicitly through
    // IRaidProgress, the interface the game uses to reach the manager.
    players->Player->TimesRaidedLifetime = 2;
    ASSERT_NE(Corvane::GUI::Entry::IRaidProgress::Current, nullptr);
    Corvane::GUI::Entry::IRaidProgress::Current->UnlockCompletedRaidAchievements();
    // Compares the whole record in order, so it also shows that the raid check did not announce
    // entry 5 a second time.
    EXPECT_EQ(unlocked, (std::vector<int>{5, 6}));
}

}  // namespace
