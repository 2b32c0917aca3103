/*
 * Starts the components that set up a scene and checks what they leave behind. A starter is put on
 * a new object, Step runs its first frame, and the static managers are asked whether they are set
 * up; loading the empty scene "Next" then shows whether they are released again. The managers,
 * global settings and singleton instances outlive a single object, so tests that set them by hand
 * also put them back by hand. Whether a field is set before the component is added, before it
 * wakes or before its first frame matters in several tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/starters/CharacterSelectionSceneStarter.h"
#include "app/starters/MenuAISceneStarter.h"
#include "app/starters/StarterMenu.h"
#include "app/starters/GameInitialization.h"
#include "app/starters/StarterPreLoad.h"
#include "app/Global.h"
#include "player/handler/PlayerHandler.h"
#include "ui/CVUIStateMachine.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/MeshRenderer.h"
#include "platform/audio/PlaylistController.h"
#include "platform/engine/Time.h"
#include "core/loop/WaitForSecondsManager.h"
#include "level/presentation/hud/HealthBarController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/gzip/Gzip.h"
#include "platform/log/LogSink.h"
#include "support/EngineFixture.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/world/WorldManager.h"

namespace {

using Corvane::App::CharacterSelectionSceneStarter;
using Corvane::App::MenuAISceneStarter;
using Corvane::Gameplay::Tasks::WaitForSecondsManager;
using Corvane::Gameplay::Unit::Movement::MovementManager;
using Corvane::Gameplay::Unit::World::WorldManager;
using Platform::GameObject;

class SceneStartersTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // An empty scene to leave for. The log is cleared so that errors from an earlier test do
        // not answer the checks on it.
        Platform::SceneManager::RegisterSceneBuilder("Next", [](Platform::Scene&) {});
        Platform::LogSink::Clear();
    }
    // Packs the text with gzip, the form in which a starter takes its cached world.
    static std::shared_ptr<std::vector<std::uint8_t>> World(const std::string& text) {
        const std::string gz = Platform::Gzip::Deflate(text);
        return std::make_shared<std::vector<std::uint8_t>>(gz.begin(), gz.end());
    }
};

TEST_F(SceneStartersTest, TheSelectionSceneSetsUpOnItsFirstFrameAndReleasesWhenTheNextSceneLoads) {
    auto* starter = GameObject::Create("Starter")->AddComponent<CharacterSelectionSceneStarter>();
    // Adding the component is not enough: the set-up waits for the first frame.
    EXPECT_FALSE(WaitForSecondsManager::IsSetUp());
    Step();
    EXPECT_TRUE(WaitForSecondsManager::IsSetUp());
    // The reference can be asked after the scene change whether the starter still lives; the raw
    // pointer could not be used for that once its object is gone.
    Platform::ObjectRef<CharacterSelectionSceneStarter> ref(starter);
    Platform::SceneManager::LoadScene("Next");
    Step();
    EXPECT_FALSE(WaitForSecondsManager::IsSetUp());
    EXPECT_EQ(ref.Get(), nullptr) << "the starter's object goes once it has released";
}

TEST_F(SceneStartersTest, AStarterDestroyedBeforeTheNextSceneReleasesOnceAndIsNotReachedAfterwards) {
    auto* starter = GameObject::Create("Starter")->AddComponent<CharacterSelectionSceneStarter>();
    Step();
    // Destroying the starter has to release the timers just as a scene change would.
    Platform::Object::Destroy(starter->GetGameObject());
    Step();
    EXPECT_FALSE(WaitForSecondsManager::IsSetUp());
    // Another scene's timers are not released by the starter that is gone.
    WaitForSecondsManager::Setup();
    // If the destroyed starter were still listening for scene loads, it would release the timers
    // set up just above, and the next check would fail.
    Platform::SceneManager::LoadScene("Next");
    Step();
    EXPECT_TRUE(WaitForSecondsManager::IsSetUp());
    // No starter owns this set-up, so the test releases it itself.
    WaitForSecondsManager::Release();
}

TEST_F(SceneStartersTest, AMenuSceneWithUnitsSetsUpASmallLevelFromItsCachedWorld) {
    struct Case {
        const char* name;
        bool withWorld;
        std::string world;
        bool setUp;
    };
    // The second text unpacks well but holds no numbers, so it fails when the world is read and
    // not when it is unpacked. The third gives the size and the cell size named beside it.
    const Case cases[] = {
        {"no cached world", false, "", false},
        {"a cache that does not read", true, "not,a,world", false},
        {"an empty world of 100 by cells of 10", true, "100,10,0,", true},
    };
    for (const Case& c : cases) {
        Platform::LogSink::Clear();
        GameObject* holders = GameObject::Create("SpawnPoints");
        // Starts inactive, so that being active later can only be the starter's doing.
        holders->SetActive(false);
        auto* starter = GameObject::Create("Starter")->AddComponent<MenuAISceneStarter>();
        // Without a world the field keeps its default, which stands for a cache that was never
        // made.
        if (c.withWorld) starter->WorldCachedData = World(c.world);
        starter->SpawnPointHolders = holders;
        Step();
        EXPECT_EQ(starter->IsSetUp(), c.setUp) << c.name;
        EXPECT_EQ(MovementManager::IsSetUp(), c.setUp) << c.name;
        EXPECT_EQ(WorldManager::IsSetup(), c.setUp) << c.name;
        EXPECT_EQ(Corvane::Gameplay::UI::InGame::HealthBar::HealthBarController::IsSetUp(), c.setUp) << c.name;
        EXPECT_EQ(holders->ActiveSelf(), c.setUp) << c.name;
        // The error is expected exactly when the set-up is refused, so a good world must also stay
        // silent.
        EXPECT_EQ(Platform::LogSink::Contains(Platform::LogLevel::Error, "NO WORLD CACHED DATA LOADED"), !c.setUp)
            << c.name;
        Platform::ObjectRef<MenuAISceneStarter> ref(starter);
        // Leaving the scene has to clear the managers in every case, which also lets the next case
        // start without them.
        Platform::SceneManager::LoadScene("Next");
        Step();
        EXPECT_FALSE(MovementManager::IsSetUp()) << c.name;
        EXPECT_FALSE(WorldManager::IsSetup()) << c.name;
        EXPECT_FALSE(WaitForSecondsManager::IsSetUp()) << c.name;
        // Only a starter that did set up is held to removing its object with the scene.
        if (c.setUp) {
            EXPECT_EQ(ref.Get(), nullptr) << c.name;
        }
    }
}

// Without a music the menu stops the music playlist, and the default ambience (none) stops the
// ambience, once the scene's playlist controllers exist.
TEST_F(SceneStartersTest, AMenuWithoutMusicOrAmbienceStopsBothPlaylistsOnceTheyExist) {
    auto* menu = GameObject::Create("Menu")->AddComponent<Corvane::App::StarterMenu>();
    // Set after the component was added but before its first frame, so the menu has to read it
    // later than its waking.
    menu->MusicIndex = Corvane::Sound::MusicList::None;
    // Checked before any step: the frame rate is set as soon as the component is added.
    EXPECT_EQ(Platform::Time::targetFrameRate, 60);
    // Frames in which neither controller exists; the menu has to keep waiting and not give up.
    Step(3);
    // Makes a controller that is already playing, so that a missing current clip can only mean it
    // was stopped.
    auto playlist = [](const char* name) {
        auto* controller = GameObject::Create(name)->AddComponent<Platform::Audio::PlaylistController>();
        controller->ControllerName = name;
        controller->Clips = {{"Theme", 60.0f, 1.0f}};
        controller->TriggerPlaylistClip("Theme");
        return controller;
    };
    auto* music = playlist("Playlist-Musics");
    Step(3);
    auto* ambience = playlist("Playlist-Ambiences");
    EXPECT_TRUE(ambience->HasCurrentClip()) << "the music's stop is waited for first";
    // Enough frames for both stops, which come one after the other: the music's first, then the
    // ambience's.
    Step(80);
    EXPECT_FALSE(music->HasCurrentClip());
    EXPECT_FALSE(ambience->HasCurrentClip());
}

TEST_F(SceneStartersTest, ALevelSceneHidesItsObstacleMarkersAndPreparesTheLevelOnItsFirstFrame) {
    // Obstacles are recognised by layer, so the names must be in the table before the first frame
    // runs. The table is static and is reset once that frame is over.
    Platform::LayerMask::SetLayerName(8, "WalkingObstacle");
    Platform::LayerMask::SetLayerName(9, "ProjectileObstacle");
    GameObject* wall = GameObject::Create("Wall");
    // A walking obstacle is switched off as a whole object.
    wall->SetLayer(8);
    wall->AddComponent<Platform::MeshRenderer>();
    GameObject* shield = GameObject::Create("Shield");
    // A projectile obstacle stays active and only its renderer is disabled, so the object goes on
    // existing in the level unseen.
    shield->SetLayer(9);
    auto* shieldRenderer = shield->AddComponent<Platform::MeshRenderer>();
    // On the projectile layer but with no renderer to disable: it must be passed over without
    // harm.
    GameObject* marker = GameObject::Create("BareMarker");
    marker->SetLayer(9);
    // On neither obstacle layer, so both the object and its renderer are left as they are.
    GameObject* floor = GameObject::Create("Floor");
    auto* floorRenderer = floor->AddComponent<Platform::MeshRenderer>();
    struct Counter {
        int calls = 0;
        void operator()() { ++calls; }
    } changes;
    // Registered by address, so it has to be unregistered before this local goes out of scope.
    Corvane::Level::LevelManager::OnLevelChange.Register(&changes);
    GameObject::Create("GameInitialization")->AddComponent<Corvane::App::GameInitialization>();
    Step();
    Corvane::Level::LevelManager::OnLevelChange.Unregister(&changes);
    Platform::LayerMask::ResetTable();
    EXPECT_FALSE(wall->ActiveSelf());
    EXPECT_TRUE(shield->ActiveSelf());
    EXPECT_FALSE(shieldRenderer->Enabled());
    EXPECT_TRUE(marker->ActiveSelf());
    EXPECT_TRUE(floor->ActiveSelf());
    EXPECT_TRUE(floorRenderer->Enabled());
    EXPECT_EQ(changes.calls, 1);
}

TEST_F(SceneStartersTest, ASceneStartedWithoutTheBootGetsAMachineAndAPlayerHandlerFromItsTemplates) {
    // The object is made inactive before its component is added, so the component does not wake in
    // the template and only a copy of it can become the live one.
    auto templateOf = [](const char* name, auto add) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        add(go);
        return go;
    };
    GameObject* machine = templateOf("MachineTemplate", [](GameObject* go) { go->AddComponent<Corvane::UI::CVUIStateMachine>(); });
    GameObject* player = templateOf("PlayerTemplate", [](GameObject* go) { go->AddComponent<Corvane::Players::PlayerHandler>(); });
    GameObject* starterObject = GameObject::Create("Starter");
    // Held inactive while its fields are filled, since the starter copies its templates on waking.
    // SetActive below therefore does the work at once, and the checks follow without a step.
    starterObject->SetActive(false);
    auto* starter = starterObject->AddComponent<Corvane::App::StarterPreLoad>();
    starter->GraphicsQuality = Corvane::Gameplay::Gfx::GraphicsQuality::High;
    starter->GuiStateMachineTemplate = machine;
    starter->PlayerTemplate = player;
    starterObject->SetActive(true);
    // The inactive templates are not counted in these searches, so one means exactly one live
    // copy.
    EXPECT_EQ(Platform::Object::FindObjectsOfType<Corvane::UI::CVUIStateMachine>().size(), 1u);
    EXPECT_EQ(Platform::Object::FindObjectsOfType<Corvane::Players::PlayerHandler>().size(), 1u);
    auto* copied = Corvane::Players::PlayerHandler::Instance();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied->GetGameObject(), player) << "the copy's handler, not the template's";
    EXPECT_EQ(copied->GetGameObject()->GetComponents<Corvane::Players::PlayerHandler>().size(), 1u) << "copied once, none added";
    EXPECT_TRUE(copied->Player && copied->Player->Bosses.empty()) << "a player of its own, not loaded";
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 1.0f);
    Step();
    // The quality is looked at only after a frame, unlike the copies, which are there as soon as
    // the starter wakes.
    EXPECT_EQ(Corvane::Global::GraphicsQuality, Corvane::Gameplay::Gfx::GraphicsQuality::High);
    EXPECT_EQ(Platform::Time::targetFrameRate, 60);

    // A second scene's starter finds both and copies nothing.
    GameObject* second = GameObject::Create("Second");
    second->SetActive(false);
    auto* again = second->AddComponent<Corvane::App::StarterPreLoad>();
    // The same templates are offered again, so a count of one below means that the starter saw the
    // live pair and left the templates alone.
    again->GuiStateMachineTemplate = machine;
    again->PlayerTemplate = player;
    second->SetActive(true);
    EXPECT_EQ(Platform::Object::FindObjectsOfType<Corvane::UI::CVUIStateMachine>().size(), 1u);
    EXPECT_EQ(Platform::Object::FindObjectsOfType<Corvane::Players::PlayerHandler>().size(), 1u);
    // The quality and both instances are static and would reach into the next test, so they are
    // set back here.
    Corvane::Global::GraphicsQuality = Corvane::Gameplay::Gfx::GraphicsQuality::Low;
    Corvane::UI::CVUIStateMachine::SetInstance(nullptr);
    Corvane::Players::PlayerHandler::SetInstance(nullptr);
}

}  // namespace
