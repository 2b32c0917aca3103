// The timed events, the VIP watchers and the special events as the game installs them, on the
// shipped content and a server clock the test moves: the calendar's watcher starts with the lair
// scene and raises the change once at a rotation boundary, the VIP watchers start once the player
// is loaded and refill every boss once in a new clock hour, and a level's special event reaches
// the soccer level's services and the level panel's objectives.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameManager.h"
#include "app/PreloadSceneStarter.h"
#include "app/assets/CVAssetManager.h"
#include "app/starters/MenuAISceneStarter.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/IServerClock.h"
#include "level/flow/scene/ISoccerServices.h"
#include "level/LevelContext.h"
#include "meta/events/SpecialEventsAsset.h"
#include "meta/events/TimedEventUtil.h"
#include "meta/vip/VIPClientUtil.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Widget.h"
#include "screens/map/worldmap/ISpecialEventObjectives.h"
#include "support/GameFixture.h"
#include "support/MapScreenFixture.h"
#include "ui/ITimedEventSource.h"

namespace {

using Corvane::Util::Alias;
using Platform::DateTime;

// Combines the map screen set-up with the installed game, then adds the shipped configuration and
// a real GameManager as the server clock.
class EventsAndVipTest : public TestSupport::MapScreenOn<TestSupport::GameFixture> {
protected:
    void SetUp() override {
        MapScreenOn::SetUp();
        // A failed ASSERT in the base only leaves the base's own SetUp, so without this check the
        // set-up would go on with half its objects missing.
        if (HasFatalFailure()) return;
        clock = Platform::GameObject::Create("GameManager")->AddComponent<Corvane::App::GameManager>();
        Platform::AssetLoader::ResetContentRoot();
        std::string error;
        // The bundles are opened before the caches are filled and the holder is loaded, since the
        // shipped content is read from them.
        ASSERT_TRUE(Corvane::Assets::CVAssetManager::OpenConfigurationBundles(&error)) << error;
        Alias::InitCacheWithEssentialsSingletons();
        Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        // Expected to be filled by the essentials cache above; it is dereferenced on the next
        // line.
        ASSERT_NE(Alias::Holder.Get(), nullptr);
        ASSERT_TRUE(Alias::Holder->LoadAuthored("holder"));
        // The {0} takes the event's name, which gives "ended: Double loot" when the double loot
        // event ends.
        texts->Data["WarningEventEnded"] = "ended: {0}";
        texts->Data["EventNameDoubleLoot"] = "Double loot";
    }
    // Goes from users to sources: first the event and VIP watchers, then the registry they look
    // things up in, then the bundles behind it.
    void TearDown() override {
        Corvane::Events::TimedEventUtil::Release();
        Corvane::VIP::VIPClientUtil::Release();
        Alias::Release();
        Corvane::Assets::CVAssetManager::CloseConfigurationBundles();
        MapScreenOn::TearDown();
    }
    // Sets the server time together with the moment it was taken. The clock runs on from that
    // pair, so a stale second value would add time that passed before the move.
    void MoveClockTo(DateTime at) {
        clock->RawServerTime = at;
        clock->TimeSinceStartupAtRawServerTime = Platform::Time::realtimeSinceStartup();
    }
    // Runs frames of 0.1 seconds, so 1.0 means ten steps; watchers get many small updates instead
    // of one long jump.
    static void StepSeconds(float seconds) { Step(Platform::Mathf::FloatToInt(seconds * 10.0f), 0.1f); }

    Corvane::App::GameManager* clock = nullptr;
};

TEST_F(EventsAndVipTest, TheLairScenesWatcherRaisesTheChangeOnceAtARotationBoundaryAndTheEventMovesOn) {
    // The shipped rotation begins with three days of double loot on 2026-01-05.
    MoveClockTo(DateTime(2026, 1, 8, 0, 0, 0, Platform::DateTimeKind::Utc).AddSeconds(-1.5));
    Corvane::UI::ITimedEventSource* source = Corvane::UI::ITimedEventSource::Current;
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->CurrentOrNextEvent());
    EXPECT_EQ(source->CurrentOrNextEvent()->Type, static_cast<int>(POCO::Misc::TimedEventType::DoubleLoot));
    int changes = 0;
    std::function<void()> count = [&] { ++changes; };
    Corvane::Gameplay::Callbacks::Action<> onChange(&count);
    source->OnEventChange().Register(onChange);

    // Only the hook is called, not the whole scene start, so the watcher is tested as the lair
    // scene would start it.
    ASSERT_NE(Corvane::App::MenuAISceneStarter::OnLairStarted, nullptr);
    Corvane::App::MenuAISceneStarter::OnLairStarted();
    // The clock began 1.5 seconds before midnight, so after one second it reads 23:59:59.5 and the
    // double loot event is still on.
    StepSeconds(1.0f);
    EXPECT_EQ(changes, 0);
    // Two more seconds bring the clock to 00:00:01.5 on 8 January, past the end of the three days,
    // and the change is raised.
    StepSeconds(2.0f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Warning(), "ended: Double loot");
    ASSERT_TRUE(source->CurrentOrNextEvent());
    EXPECT_EQ(source->CurrentOrNextEvent()->Type, Corvane::UI::ITimedEventSource::SoftCurrencyType);
    // Five more seconds inside the new event must not raise the change again, as a watcher that
    // compared with the old event on every frame would.
    StepSeconds(5.0f);
    EXPECT_EQ(changes, 1);
    // The action is built from the address of a local function that counts into another local, so
    // it has to be unregistered before both go out of scope.
    source->OnEventChange().Unregister(onChange);
}

TEST_F(EventsAndVipTest, ThePlayersWatchersRefillEveryBossOnceInANewClockHourOnTheShippedProgramme) {
    // A second boss beside the fixture's own shows that the refill goes through the whole list and
    // does not stop at the first.
    auto second = std::make_shared<Corvane::Players::Player::Boss>();
    second->Id = 4;
    handler->Player->Bosses.push_back(second);
    // Only about forty minutes before the coming hour, so a refill at 11:00 proves that the rule
    // is a new clock hour and not sixty minutes passed.
    handler->Player->LastLuckyCharmRefill = DateTime(2026, 1, 8, 10, 20, 0);
    // Today's daily reward was given already.
    handler->Player->VipData->LastTimeRecurrentRewardsGiven = DateTime(2026, 1, 8, 9, 0, 0);
    MoveClockTo(DateTime(2026, 1, 8, 10, 59, 59).AddSeconds(0.5));
    ASSERT_NE(Corvane::App::PreloadSceneStarter::StartWatchers, nullptr);
    // As the start-up does once the player is loaded: the configuration assets, then the watchers.
    Alias::InitCacheAllAssets();
    Corvane::App::PreloadSceneStarter::StartWatchers();
    // The programme is a static of the player class, and its tiers must be in place before the
    // refill below can work out a cap.
    ASSERT_TRUE(Corvane::Players::Player::VipProgramme);
    ASSERT_TRUE(Corvane::Players::Player::VipProgramme->Tiers);
    EXPECT_EQ(Corvane::Players::Player::VipProgramme->Tiers->size(), 3u);
    EXPECT_TRUE(Corvane::VIP::VIPClientUtil::DisableRecurrentReward) << "the daily reward waits for the lair home screen";
    // From 10:59:59.5 this reaches 10:59:59.7, still in the old hour, so nothing may be refilled.
    StepSeconds(0.2f);
    EXPECT_EQ(boss->LuckyCharm(), 0);
    // Another second crosses into 11:00:00.7, the first moment at which the hour differs from that
    // of the last refill.
    StepSeconds(1.0f);
    // A level 1 boss of the first tier: a cap of 15 (the base 15, the tier's 0), 0.4 of it.
    const int first = boss->LuckyCharm();
    EXPECT_EQ(first, 6);
    EXPECT_EQ(second->LuckyCharm(), first);
    // The refill stamps its own hour on the player, and this stamp is what keeps the following
    // three seconds from refilling again.
    EXPECT_EQ(handler->Player->LastLuckyCharmRefill.Hour(), 11);
    StepSeconds(3.0f);
    EXPECT_EQ(boss->LuckyCharm(), first) << "one refill per clock hour";
}

TEST_F(EventsAndVipTest, ALevelsSoccerEventReachesTheLevelsServicesAndItsPanelsObjectives) {
    auto catalogue = std::make_shared<Corvane::SpecialEvents::SpecialEventsAsset>();
    // The reference points into the vector's storage and stays valid because no further event is
    // added while it is used.
    Corvane::SpecialEvents::SpecialEvent& event = catalogue->SpecialEvents.emplace_back();
    event.LevelId = 1102;
    auto soccer = std::make_shared<Corvane::Level::SoccerAsset>();
    soccer->GoalCooldownInSeconds = 2.5f;
    soccer->SpecialObjectives = {{1, 0.2f}, {3, 0.5f}};
    event.Soccer = soccer;
    // Puts the test's own catalogue in the registry before the services are asked, so the level
    // ids below do not depend on the shipped events.
    Alias::Set<Corvane::SpecialEvents::SpecialEventsAsset>(catalogue);

    const auto services = Corvane::Level::LevelContext::GameServices();
    ASSERT_NE(services.Soccer, nullptr);
    const auto config = services.Soccer->SoccerConfig(1102);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GoalCooldownInSeconds, 2.5f);
    // A level without an event gets a null config, not an empty one, so callers can tell the two
    // apart.
    EXPECT_EQ(services.Soccer->SoccerConfig(1101), nullptr);

    Corvane::GUI::WorldMap::ISpecialEventObjectives* objectives = Corvane::GUI::WorldMap::ISpecialEventObjectives::Current;
    ASSERT_NE(objectives, nullptr);
    Platform::GameObject* parent = Platform::GameObject::Create("Objectives");
    Platform::GameObject* space = Platform::GameObject::Create("SpecialSpace");
    auto* widget = Platform::GameObject::Create("SpecialWidget")->AddComponent<Platform::UI::Widget>();
    objectives->SetupLevelSpecialObjectives(1102, nullptr, space->GetTransform(), *widget, nullptr, parent->GetTransform());
    EXPECT_TRUE(space->ActiveSelf());
    EXPECT_TRUE(widget->GetGameObject()->ActiveSelf());
    // Uses the same space and widget again: a level without an event must hide what the call for
    // level 1102 left showing, not merely leave it alone.
    objectives->SetupLevelSpecialObjectives(1101, nullptr, space->GetTransform(), *widget, nullptr, parent->GetTransform());
    EXPECT_FALSE(space->ActiveSelf());
    EXPECT_FALSE(widget->GetGameObject()->ActiveSelf());
}

}  // namespace
