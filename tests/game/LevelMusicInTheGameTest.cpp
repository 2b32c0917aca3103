// The game's music and ambience as it ships them: the boot makes the two playlists and the sound
// group manager, kept across scenes; each level plays the music and ambience its content names (the
// ranked level's from the ranked configuration), and the next level switches them; a boss's sound
// groups are made once however many levels it plays.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/config/RankedConfigurationAsset.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "game/LevelPlayReport.h"
#include "level/presentation/sound/BossSoundConfiguration.h"
#include "level/presentation/sound/SoundGroupManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/audio/PlaylistController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "support/SwampLevelFixture.h"
#include "units/boss/controllers/Boss.h"

namespace {

using namespace Corvane;
using Platform::Audio::PlaylistController;

class LevelMusicInTheGameTest : public TestSupport::SwampLevelFixture {
protected:
    void SetUp() override {
        SwampLevelFixture::SetUp();
        if (HasFatalFailure()) return;
        // The configuration holder with its authored assets (the sound list among them), as the
        // start-up makes it.
        Platform::GameObject* holderObject = Platform::GameObject::Create("Holder");
        Platform::Object::DontDestroyOnLoad(holderObject);
        holder = holderObject->AddComponent<Utils::ConfigAssetHolder>();
        Util::Alias::Holder = Platform::ObjectRef<Utils::ConfigAssetHolder>(holder);
        ASSERT_TRUE(holder->LoadAuthored());
        // What the boot keeps across its scene loads.
        const Platform::SceneTemplate* audio = Game::GameScenes::Template("boot/Audio");
        ASSERT_NE(audio, nullptr);
        kept = audio->Instantiate();
        ASSERT_NE(kept.Get(), nullptr);
        Platform::Object::DontDestroyOnLoad(kept.Get());
    }
    void TearDown() override {
        if (kept.Get() != nullptr) Platform::Object::DestroyImmediate(kept.Get());
        SwampLevelFixture::TearDown();
        Util::Alias::Holder = {};
    }
    Level::Level& LevelById(int id) {
        for (auto& level : Swamp.Levels) {
            if (level.Id == id) return level;
        }
        ADD_FAILURE() << "no level " << id;
        return Swamp.Levels.front();
    }
    static std::string Playing(const char* playlist) {
        PlaylistController* controller = PlaylistController::InstanceByName(playlist);
        return controller != nullptr ? controller->CurrentClipName() : std::string("(no playlist)");
    }

    Platform::ObjectRef<Platform::GameObject> kept;
    Utils::ConfigAssetHolder* holder = nullptr;
};

TEST_F(LevelMusicInTheGameTest, EachLevelPlaysItsMusicAndAmbienceAndTheBossesSoundGroupsAreMadeOnce) {
    // The ranked level, as the misc bundle ships it.
    auto misc = Platform::AssetBundle::Open("scriptableobjects/misc");
    ASSERT_NE(misc, nullptr);
    auto ranked = misc->LoadAsset<Configuration::RankedConfigurationAsset>("RankedConfig");
    ASSERT_TRUE(ranked) << ranked.Error;
    ASSERT_FALSE(ranked.Asset->LevelsConfig.empty());
    ASSERT_TRUE(ranked.Asset->LevelsConfig[0].Location != nullptr && !ranked.Asset->LevelsConfig[0].Location->Levels.empty());
    Level::Level& rankedLevel = ranked.Asset->LevelsConfig[0].Location->Levels[0];
    ASSERT_EQ(rankedLevel.Id, 100001);
    const struct {
        Level::Level& Played;
        const char* Music;
        const char* Ambience;
    } levels[] = {{LevelById(1101), "Gameplay01", "HowlingWoods"}, {LevelById(1103), "Gameplay02", "HowlingWoods"},
                  {LevelById(1202), "Gameplay02", "Caverns"}, {rankedLevel, "Gameplay02", "HowlingWoods"},
                  {LevelById(1101), "Gameplay01", "HowlingWoods"}};
    for (const auto& row : levels) {
        SCOPED_TRACE(row.Played.Id);
        // The level's set-up plays its music and ambience.
        Game::LevelPlayReport::Reset();
        EnterUntilTheFirstHero(row.Played);
        ASSERT_TRUE(Game::LevelPlayReport::Current().LevelId == row.Played.Id) << "the level is set up";
        EXPECT_EQ(Playing("Playlist-Musics"), row.Music);
        EXPECT_EQ(Playing("Playlist-Ambiences"), row.Ambience);
        // The boss's model is a copy of its template: its sound configuration names the group of its own copy.
        const auto configurations = Platform::Object::FindObjectsOfType<Sound::BossSoundConfiguration>();
        EXPECT_FALSE(configurations.empty()) << "the boss's model carries its sounds";
        for (const auto* configuration : configurations) {
            ASSERT_NE(configuration->SoundGroup.Get(), nullptr);
            EXPECT_TRUE(configuration->SoundGroup->GetTransform().IsChildOf(configuration->GetTransform()))
                << "the group lies under the copy that names it";
        }
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
    }
    auto* manager = Sound::SoundGroupManager::Instance();
    ASSERT_NE(manager, nullptr) << "the boot's manager outlives the levels";
    const auto& names = manager->SoundGroupNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "SG-Boss-Warrior"), 1) << "the Warrior's groups once for five levels";
    EXPECT_EQ(manager->GetTransform()->ChildCount(), names.size()) << "one copy of each template under the manager";
}

}  // namespace
