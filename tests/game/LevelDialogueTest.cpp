#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameManager.h"
#include "core/registry/Alias.h"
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
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"
#include "platform/audio/AudioManager.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "support/GameFixture.h"
#include "support/TempContent.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/skills/SkillCollectionAsset.h"

namespace {

using namespace Corvane;
using Game::LevelPlayReport;

// The swamp's second level, lost to its champion, played in the game's own level scene from a copy
// of the content whose spawner carries two conversations: one the boss says when it spawns, one the
// champion of the first wave says when the level is lost. The scene's speech bubbles are the handler
// a level scene carries.
class LevelDialogueTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        content = std::make_unique<TestSupport::TempContent>();
        std::filesystem::copy(Platform::AssetLoader::BuiltInContentRoot(), content->Root(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        AddConversations();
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
        swamp = *location.Asset;
        ASSERT_EQ(swamp.Levels.size(), 4u) << "the first level, the stronger second one, the outpost and the ambush";

        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 1);
        auto* manager = Platform::GameObject::Create("GameManager");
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
        Platform::SceneManager::RegisterSceneBuilder("Empty", [](Platform::Scene&) {});
        MakeBubbles();
    }
    void TearDown() override {
        Platform::SceneManager::LoadScene("Empty");
        Step(2);
        Level::GameplaySceneConfig::Release();
        Game::LevelSceneLoader::ReleaseLevelContent();
        LevelPlayReport::Reset();
        Level::LevelManager::CurrentLevel = nullptr;
        Players::PlayerHandler::SetInstance(nullptr);
        Platform::PlayerPrefs::DeleteKey(Gameplay::Unit::Bosses::BossSetup::AutoFightKey);
        Util::Alias::Set<Units::SkillCollectionAsset>(nullptr);
        Util::Alias::Set<Configuration::PlayerAndBossConfigurationAsset>(nullptr);
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(nullptr);
        content.reset();
        GameFixture::TearDown();
    }

    // The two conversations on the spawner's root, speaking through sounds of their own.
    void AddConversations() {
        const std::filesystem::path file = content->Root() / "levels" / "swamp" / "SpawnerStrong.json";
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        nlohmann::json spawner = nlohmann::json::parse(in);
        in.close();
        spawner["objects"][0]["components"].push_back(nlohmann::json::parse(R"({"type": "DialogueSequenceOnBossSpawn", "fields": {
            "Play2DSounds": true, "Sequence": [{"SpeakerIndex": 0, "DialogueList": "SWAMP_BOSS_ARRIVES", "DialogueDuration": 1,
                                                 "SoundGroupOverrideName": "Boss-Arrives"}]}})"));
        spawner["objects"][0]["components"].push_back(nlohmann::json::parse(R"({"type": "DialogueSequenceOnLevelFinish", "fields": {
            "PlayOnWin": false, "Play2DSounds": true, "ActorSpawnPointList": [{"link": "Wave1"}],
            "Sequence": [{"SpeakerIndex": 1, "DialogueList": "SWAMP_CHAMPION_GLOATS", "DialogueDuration": 1,
                          "SoundGroupOverrideName": "Champion-Gloats"}]}})"));
        std::ofstream out(file, std::ios::trunc);
        out << spawner.dump(2);
    }
    // The scene's speech bubbles, kept across the level scene's load as the scene would carry them.
    void MakeBubbles() {
        Platform::GameObject* root = Platform::GameObject::Create("Dialogues");
        Platform::Object::DontDestroyOnLoad(root);
        root->SetActive(false);
        bubbles = root->AddComponent<Followers::Dialogue::DialogueFollowerHandler>();
        bubbles->Container = root;
        bubbles->UICameraReference = Child(root, "BubbleCamera")->AddComponent<Platform::Camera>();
        bubbles->LimitToBoundingBox = false;
        Platform::GameObject* bubble = Child(root, "bubble");
        bubble->SetActive(false);
        auto* follower = bubble->AddComponent<Followers::Dialogue::DialogueFollower>();
        follower->MovementWidget = Child(bubble, "movement")->AddComponent<Platform::UI::Widget>();
        Platform::GameObject* text = Child(bubble, "content");
        follower->Content = text;
        follower->DialogueText = text->AddComponent<Platform::UI::Label>();
        follower->BoundingBoxWidget = Child(bubble, "box")->AddComponent<Platform::UI::Widget>();
        follower->PointerTransform = Child(bubble, "tail");
        follower->PointerSprite = follower->PointerTransform->AddComponent<Platform::UI::Widget>();
        follower->Bake();
        bubbles->BubbleTemplate = bubble;
        root->SetActive(true);
    }

    static Platform::GameObject* Child(Platform::GameObject* parent, const char* name) {
        Platform::GameObject* go = Platform::GameObject::Create(name);
        go->GetTransform().SetParent(&parent->GetTransform(), false);
        return go;
    }

    static constexpr float Dt = 0.016666668f;
    std::unique_ptr<TestSupport::TempContent> content;
    Level::LocationAsset swamp;
    Players::PlayerHandler* player = nullptr;
    Followers::Dialogue::DialogueFollowerHandler* bubbles = nullptr;
};

TEST_F(LevelDialogueTest, TheBossSpeaksWhenItSpawnsAndTheChampionWhenTheLevelIsLost) {
    Level::LevelManager::CurrentLevel = &swamp.Levels[1];
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    int frames = 0;
    for (; frames < static_cast<int>(5.0f / Dt) && Gameplay::Unit::Controllers::BossController::PlayerControlledBoss() == nullptr; ++frames) {
        Step(1, Dt);
    }
    ASSERT_NE(Gameplay::Unit::Controllers::BossController::PlayerControlledBoss(), nullptr) << "the boss came in";
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Boss-Arrives"), 0) << "the conversation waits its 0.1 s";
    Step(static_cast<int>(0.3f / Dt), Dt);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Boss-Arrives"), 1) << "the boss's arrival line";
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Champion-Gloats"), 0);

    for (frames = 0; frames < static_cast<int>(120.0f / Dt) && !LevelPlayReport::Current().Ended; ++frames) Step(1, Dt);
    ASSERT_TRUE(LevelPlayReport::Current().Ended);
    EXPECT_FALSE(LevelPlayReport::Current().Victory);
    Step(static_cast<int>(0.3f / Dt), Dt);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Champion-Gloats"), 1) << "said on the loss, heard through the game manager's level end";
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Boss-Arrives"), 1) << "the arrival is said once";
}

}  // namespace
