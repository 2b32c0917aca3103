/*
 * Plays shipped swamp levels frame by frame and checks the spoken dialogue in two places: the
 * audio journal, which counts how often a line's sound was played, and the open speech bubbles,
 * which show its text. SetUp publishes the configuration assets, a stored boss and the objects
 * that outlive scene changes. Each test then points LevelManager::CurrentLevel at an element of
 * the fixture's location before it loads the level scene. Loading the "Empty" scene ends a level,
 * and only after that is the level's content released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>


#include "app/GameManager.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "game/LevelSceneLoader.h"
#include "items/bosses/BossInformation.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/followers/dialogue/DialogueFollower.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "platform/ui/Label.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"
#include "platform/audio/AudioManager.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/math/Mathf.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "support/GameFixture.h"
#include "support/ContentBundles.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/skills/SkillCollectionAsset.h"
#include "core/util/CVRandom.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/Entity.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/EntityComponentIds.h"

namespace {

using namespace Corvane;
using Game::LevelPlayReport;

// The swamp's second level, lost to its champion, played in the game's own level scene on the
// shipped content, whose spawner carries two conversations: one the boss says when it spawns, one the
// champion of the first wave says when the level is lost. The speech bubbles are the level scene's own.
class LevelDialogueTest : public TestSupport::GameFixture {
protected:
    // Runs in dependency order: the bundle system first, then the assets and their aliases, then
    // the player and the scene registrations. A failed ASSERT here ends SetUp and skips the test
    // body, but TearDown still runs.
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(TestSupport::StartTheBundleSystemOverContent());
        auto essential = Platform::AssetBundle::Open("scriptableobjects/essential");
        ASSERT_NE(essential, nullptr);
        auto units = essential->LoadAsset<Configuration::UnitConfigurationAsset>("UnitConfiguration");
        auto bosses = essential->LoadAsset<Configuration::PlayerAndBossConfigurationAsset>("PlayerAndBossConfiguration");
        auto skills = essential->LoadAsset<Units::SkillCollectionAsset>("SkillCollection");
        ASSERT_TRUE(units && bosses && skills);
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(units.Asset);
        Util::Alias::Set<Configuration::PlayerAndBossConfigurationAsset>(bosses.Asset);
        Util::Alias::Set<Units::SkillCollectionAsset>(skills.Asset);
        auto location = Platform::AssetLoader::Load<Level::LocationAsset>("levels/swamp", "Location");
        ASSERT_TRUE(location) << location.Error;
        // The location is copied into the fixture because the tests hand out pointers to elements
        // of its level list. The list must not be resized or replaced while CurrentLevel points
        // into it.
        swamp = *location.Asset;
        ASSERT_EQ(swamp.Levels.size(), 12u) << "the campaign's first level, the stronger second one, the outpost, the ambush, the evil boss's throne, the pitch, the moles, the barrels and the rings, then Freedom Bringer's and Gladiator's, then the traps";

        // The boss fights by itself, since neither test sends any input. The preference is stored
        // outside the scene, so TearDown deletes the key.
        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 1);
        auto* manager = Platform::GameObject::Create("GameManager");
        // The manager and the player handler are made before the level scene is loaded, and
        // loading a scene destroys the objects of the one before unless they are marked like this.
        Platform::Object::DontDestroyOnLoad(manager);
        manager->AddComponent<App::GameManager>();
        auto* handlerObject = Platform::GameObject::Create("PlayerHandler");
        Platform::Object::DontDestroyOnLoad(handlerObject);
        player = handlerObject->AddComponent<Players::PlayerHandler>();
        Players::PlayerHandler::SetInstance(player);
        auto boss = std::make_shared<Units::Items::BossInformation>();
        boss->Id = 7;
        boss->Name = "Smaug";
        boss->UnitType = Units::UnitType{Units::UnitController::Player, Units::UnitRace::Dragon, Units::UnitClassNew::Warrior,
                                         Units::UnitSpec::None, Units::UnitSpecial::None};
        boss->InitializeBoss();
        boss->SetExperienceLevel(10);
        player->Player->Bosses.push_back(boss);
        Game::LevelScene::Register();
        // A scene that builds nothing: loading it is how the tests and TearDown leave a level.
        Platform::SceneManager::RegisterSceneBuilder("Empty", [](Platform::Scene&) {});
        // The lines are counted from the journal, which an earlier level of the program also wrote.
        Platform::Audio::AudioManager::ClearJournal();
    }
    // Undoes SetUp from the scene outwards. The level scene is left first and given two frames, so
    // its objects are gone before the configuration and content they were built from are released.
    void TearDown() override {
        Platform::SceneManager::LoadScene("Empty");
        Step(2);
        Level::GameplaySceneConfig::Release();
        Game::LevelSceneLoader::ReleaseLevelContent();
        LevelPlayReport::Reset();
        // The pointer leads into the fixture's own location, which dies with the fixture, so it
        // must not outlast the test.
        Level::LevelManager::CurrentLevel = nullptr;
        Players::PlayerHandler::SetInstance(nullptr);
        Platform::PlayerPrefs::DeleteKey(Gameplay::Unit::Bosses::BossSetup::AutoFightKey);
        // The aliases are emptied before the bundles are released, so none still names an asset
        // from a released bundle.
        Util::Alias::Set<Units::SkillCollectionAsset>(nullptr);
        Util::Alias::Set<Configuration::PlayerAndBossConfigurationAsset>(nullptr);
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(nullptr);
        Corvane::Assets::AssetBundleUtil::Release();
        GameFixture::TearDown();
    }



    // One frame at 60 frames a second. Dividing a time by it gives a number of frames: 0.3 s is
    // about 18 and 5 s about 300.
    static constexpr float Dt = 0.016666668f;
    Level::LocationAsset swamp;
    Players::PlayerHandler* player = nullptr;
};

// Follows one level from the boss's entry to the loss, reading the journal before and after each
// expected line so that a line said too early, twice or not at all fails.
TEST_F(LevelDialogueTest, TheBossSpeaksWhenItSpawnsAndTheChampionWhenTheLevelIsLost) {
    Level::LevelManager::CurrentLevel = &swamp.Levels[1];
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    int frames = 0;
    // Stops on the very frame the boss appears, which the check for zero arrival lines below
    // depends on: six or so further frames would use up the 0.1 s wait. The limit of about 300
    // frames turns a boss that never comes into a failure instead of an endless loop.
    for (; frames < Platform::Mathf::FloatToInt(5.0f / Dt) && Gameplay::Unit::Controllers::BossController::PlayerControlledBoss() == nullptr; ++frames) {
        Step(1, Dt);
    }
    ASSERT_NE(Gameplay::Unit::Controllers::BossController::PlayerControlledBoss(), nullptr) << "the boss came in";
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Boss-Arrives"), 0) << "the conversation waits its 0.1 s";
    // About 18 frames, well past the 0.1 s wait of about six, with room for the frame on which the
    // wait began.
    Step(Platform::Mathf::FloatToInt(0.3f / Dt), Dt);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Boss-Arrives"), 1) << "the boss's arrival line";
    ASSERT_NE(Followers::Dialogue::DialogueFollowerHandler::Instance(), nullptr) << "the level scene's speech bubbles";
    // Still zero here, so the single gloat counted after the loss can't have come from the start
    // of the level.
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Champion-Gloats"), 0);

    // Up to about 7200 frames for the automatic fight to end. Stopping at the first frame that
    // reports the end keeps the gloat's bubble recent when it is looked for below.
    for (frames = 0; frames < Platform::Mathf::FloatToInt(120.0f / Dt) && !LevelPlayReport::Current().Ended; ++frames) Step(1, Dt);
    ASSERT_TRUE(LevelPlayReport::Current().Ended);
    EXPECT_FALSE(LevelPlayReport::Current().Victory);
    Step(Platform::Mathf::FloatToInt(0.3f / Dt), Dt);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Champion-Gloats"), 1) << "said on the loss, heard through the game manager's level end";
    // The champion's template draws a model with its dialogue point, so its gloat shows in a bubble
    // (the player's boss, built with no drawn model, shows none for its arrival line).
    const auto* bubbles = Followers::Dialogue::DialogueFollowerHandler::Instance();
    ASSERT_NE(bubbles, nullptr);
    ASSERT_EQ(bubbles->DialoguesOpen(), 1) << "the champion's gloat";
    // The first entry is read only once the assertion above has established that a dialogue is
    // open.
    const auto* gloat = bubbles->OpenBubbles()[0].Get();
    ASSERT_NE(gloat, nullptr);
    ASSERT_NE(gloat->DialogueText.Get(), nullptr);
    // No text table is loaded here: a line shows its key.
    EXPECT_EQ(gloat->DialogueText->Text(), "SWAMP_CHAMPION_GLOATS");
    // Counted again after the whole fight, so a repeat at any time during the level would show.
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Boss-Arrives"), 1) << "the arrival is said once";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
    EXPECT_EQ(Followers::Dialogue::DialogueFollowerHandler::Instance(), nullptr) << "the bubbles go with the level's scene";
}

// The player's boss and a hero speak in bubbles on the shipped levels: the boss's arrival line on the
// stronger second level over its model's dialogue point, and a hero's combat chatter on the first over
// its own.
TEST_F(LevelDialogueTest, TheBossSaysItsArrivalOverItsModelAndAHeroItsChatterOverItsOwn) {
    // Seeded before either level is loaded, so whatever they draw from the global generator
    // follows the same sequence on each run.
    Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(5);
    // The game's holder of authored assets, which keeps the heroes' chat lines.
    auto* holder = Platform::GameObject::Create("Holder")->AddComponent<Utils::ConfigAssetHolder>();
    // The holder has to survive this test's changes of scene: into the second level, out to the
    // empty scene and into the first level.
    Platform::Object::DontDestroyOnLoad(holder->GetGameObject());
    ASSERT_TRUE(holder->LoadAuthored("holder"));
    Util::Alias::Holder = Platform::ObjectRef<Utils::ConfigAssetHolder>(holder);
    // Clears the alias however the test body is left, including the early return of a failed
    // ASSERT, and does so before TearDown runs.
    struct HolderGone {
        ~HolderGone() { Util::Alias::Holder = {}; }
    } holderGone;
    using Followers::Dialogue::DialogueFollowerHandler;
    using Gameplay::Unit::DummyReferenceType;
    using Gameplay::Unit::DummyUtil;
    Level::LevelManager::CurrentLevel = &swamp.Levels[1];
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    Gameplay::Unit::Bosses::Boss* boss = nullptr;
    for (int frames = 0; frames < Platform::Mathf::FloatToInt(5.0f / Dt) && boss == nullptr; ++frames) {
        Step(1, Dt);
        boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
    }
    ASSERT_NE(boss, nullptr);
    // This point belongs to the boss's model in the current scene, so it is used only until that
    // scene is left further down.
    Platform::Transform* bossPoint = DummyUtil::GetReference(boss->DummyReferencesComponent, DummyReferenceType::DummyDialogue);
    ASSERT_NE(bossPoint, nullptr) << "the boss's model carries its dialogue point";

    // Tells whether an open bubble follows the given point, matching by the bubble's target object
    // and not by its text. A null point or no bubble handler counts as no bubble. The text is
    // written only if the bubble has a label; otherwise the caller's string stays as it was,
    // though the result is still true.
    const auto bubbleAt = [](const Platform::Transform* point, std::string* text) {
        const auto* bubbles = DialogueFollowerHandler::Instance();
        if (bubbles == nullptr || point == nullptr) return false;
        for (const auto& open : bubbles->OpenBubbles()) {
            const auto* bubble = open.Get();
            if (bubble == nullptr || bubble->Target.Get() != point->GetGameObject()) continue;
            if (text != nullptr && bubble->DialogueText.Get() != nullptr) *text = bubble->DialogueText->Text();
            return true;
        }
        return false;
    };
    std::string said;
    bool bossSpoke = false;
    // Looks after each frame for up to about 30 frames, enough to cover the 0.1 s wait before the
    // arrival line, and stops once the bubble is seen.
    for (int frames = 0; frames < Platform::Mathf::FloatToInt(0.5f / Dt) && !bossSpoke; ++frames) {
        Step(1, Dt);
        bossSpoke = bubbleAt(bossPoint, &said);
    }
    ASSERT_TRUE(bossSpoke) << "the boss's arrival shows in a bubble";
    EXPECT_EQ(said, "SWAMP_BOSS_ARRIVES") << "no text table is loaded here: a line shows its key";

    // A hero (no champion) of the first level speaking over its own model's point.
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
    // The same steps in the same order as in TearDown, because a second level is played within one
    // test: the old scene goes first, then its configuration and content, then the report of its
    // play.
    Level::GameplaySceneConfig::Release();
    Game::LevelSceneLoader::ReleaseLevelContent();
    LevelPlayReport::Reset();
    Level::LevelManager::CurrentLevel = &swamp.Levels[0];
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    bool heroSpoke = false;
    // Drops the boss's line, so the last check can pass only on text read from a hero's bubble in
    // this level.
    said.clear();
    // Its three heroes fight the boss for some seconds: each blow, hit and fall may be remarked on.
    for (int frames = 0; frames < Platform::Mathf::FloatToInt(20.0f / Dt) && !heroSpoke; ++frames) {
        Step(1, Dt);
        for (auto* unit : Platform::Object::FindObjectsOfType<Gameplay::Unit::Entity>()) {
            // Passes over the player's boss and any unit without "Hero" somewhere in its object's
            // name.
            if (unit->Kind == Gameplay::Unit::EntityKind::Boss || unit->GetGameObject()->Name().find("Hero") == std::string::npos) continue;
            const auto* dummies = unit->GetEntityComponent<Gameplay::Unit::Components::DummyReferencesComponent>(
                Gameplay::Unit::EntityComponentIds::DummyReferencesComponent);
            // A unit without the component is skipped here, and one whose model has no dialogue
            // point is turned down by the lambda's null check.
            if (dummies != nullptr && bubbleAt(DummyUtil::GetReference(*dummies, DummyReferenceType::DummyDialogue), &said)) {
                heroSpoke = true;
                // Leaves only the loop over the units; the loop over the frames ends through its
                // own test of the flag.
                break;
            }
        }
    }
    ASSERT_TRUE(heroSpoke) << "a hero's chatter shows in a bubble";
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test: "ChatHero" followed by anything gives 0, while "SWAMP_BOSS_ARRIVES" or an empty string
    // gives npos and fails.
    EXPECT_EQ(said.rfind("ChatHero", 0) == 0 || said.rfind("ChatUnitKill", 0) == 0, true) << said << ": a line of the heroes' chatter";
}

}  // namespace
