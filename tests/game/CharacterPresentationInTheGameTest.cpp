// The Shrine Sanctum's necromancer, presented in close-up the first time it comes on a device, as the
// shipped level has it: its spawn plays the sanctum's presentation, which slows the game to a standstill,
// glides the camera onto it, puts it in the spotlight, shows the speaker's portrait of the player's race
// with its line, then the class title, the bars filling to the entry's values and the description, all
// on real time while the game stands still; then the presentation ends by itself, the game has its time
// back and the fight goes on. The level is played by a finger on the skill bar, the auto-fight off.

#include <gtest/gtest.h>

#include <string>

#include "app/hud/CharacterPresentationCameraInterface.h"
#include "app/localization/LocalizationManagerType.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "level/flow/SpawnPoint.h"
#include "level/presentation/cameras/CameraFollow.h"
#include "level/presentation/cutscenes/CharacterPresentationController.h"
#include "level/presentation/cutscenes/CharacterPresentationSpeakerTexture.h"
#include "level/presentation/cutscenes/CharacterPresentationSpeakerTexturePreload.h"
#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "platform/cutscene/CutsceneSequence.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/LayerMask.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "support/ContentBundles.h"
#include "support/ShippedFirstLevelFixture.h"
#include "units/boss/controllers/BossSetup.h"

namespace {

using namespace Corvane;
using Gameplay::Cutscenes::CharacterPresentationController;

// The name the presentation is stored under once it has played on this device.
constexpr const char* PresentationKey = "NecromancerPresentation";

class CharacterPresentationInTheGameTest : public TestSupport::ShippedFirstLevelFixture {
protected:
    void SetUp() override {
        ShippedFirstLevelFixture::SetUp();
        if (HasFatalFailure()) return;
        Game::GameScenes::Register();
        auto* holderObject = Platform::GameObject::Create("Holder");
        Platform::Object::DontDestroyOnLoad(holderObject);
        Util::Alias::Holder = Platform::ObjectRef<Utils::ConfigAssetHolder>(holderObject->AddComponent<Utils::ConfigAssetHolder>());
        ASSERT_TRUE(TestSupport::LoadShippedContent(Util::Alias::Holder.Get()));
        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
        Platform::PlayerPrefs::DeleteKey(PresentationKey);
        Game::LevelPlayReport::Reset();
        StoredBoss(POCO::UnitClassNew::Warrior, POCO::UnitRace::Squid);
        ASSERT_TRUE(LoadThePlayersLanguage());
    }
    void TearDown() override {
        Platform::SceneManager::LoadScene("Empty");
        Step(2);
        Platform::Time::timeScale = 1.0f;
        Platform::PlayerPrefs::DeleteKey(PresentationKey);
        Localization::LocalizationUtil::Main.reset();
        ShippedFirstLevelFixture::TearDown();
    }
    static Platform::CutsceneSequence* Presentation() {
        auto* handler = Platform::Object::FindObjectOfType<Gameplay::Cutscenes::CutsceneHandler>();
        if (handler == nullptr || handler->Cutscenes.empty()) return nullptr;
        return handler->Cutscenes.front().Sequence.Get();
    }
    // Plays by the bar, half a second at a time, until the condition holds or the time is up.
    bool PlayUntil(float seconds, const std::function<bool()>& done) {
        for (float played = 0.0f; played < seconds; played += 0.5f) {
            if (done()) return true;
            PlayByTheBar(0.5f);
            if (Game::LevelPlayReport::Current().Ended) break;
        }
        return done();
    }
    static std::string TextOf(const Platform::ObjectRef<Platform::UI::Label>& label) {
        return label.Get() != nullptr ? label->Text() : std::string();
    }
};

TEST_F(CharacterPresentationInTheGameTest, TheSanctumsNecromancerIsPresentedInCloseUpOnceWhileTheGameStandsStill) {
    Pick(1205);
    Enter();
    ASSERT_TRUE(UntilTheBarIsBuilt());
    auto* necromancer = On<Gameplay::Level::SpawnPoint>("Necromancer");
    ASSERT_NE(necromancer, nullptr);
    Platform::CutsceneSequence* presentation = Presentation();
    ASSERT_NE(presentation, nullptr) << "the sanctum's cutscene handler holds the presentation";
    auto* controller = presentation->GetGameObject()->GetComponent<CharacterPresentationController>();
    ASSERT_NE(controller, nullptr);
    auto* overlay = Platform::GameObject::Find("NecromancerOverlay")->GetComponent<CharacterPresentationCameraInterface>();
    ASSERT_NE(overlay, nullptr);

    // Nothing is presented before the necromancer comes.
    ASSERT_TRUE(PlayUntil(60.0f, [&] { return !necromancer->SpawnedEntities.empty(); })) << "the necromancer came";
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(PresentationKey, 0), 1) << "its presentation counts as played from its request";
    ASSERT_TRUE(StepUntil(2.0f, [&] { return presentation->IsPlaying(); })) << "its spawn plays the presentation";
    Platform::Transform* mainCamera = Gameplay::Cameras::CameraFollow::Instance()->CameraTransform.Get();
    ASSERT_NE(mainCamera, nullptr);
    const Platform::Vector3 target = Platform::GameObject::Find("NecromancerCameraTarget")->GetTransform().Position();
    const float startDistance = (mainCamera->Position() - target).magnitude();

    // A second and a half in: the game stands still, the necromancer in the spotlight, the speaker on.
    Step(Platform::Mathf::FloatToInt(1.5f / Dt), Dt);
    EXPECT_LT(Platform::Time::timeScale, 0.01f) << "the game slowed to a standstill";
    EXPECT_TRUE(presentation->IsPlaying()) << "the presentation runs on real time";
    EXPECT_TRUE(controller->IsGliding());
    EXPECT_LT((mainCamera->Position() - target).magnitude(), startDistance * 0.5f) << "the camera glides onto the framing point";
    auto* unit = dynamic_cast<Gameplay::Unit::Entity*>(necromancer->SpawnedEntities.front());
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetGameObject()->Layer(), Platform::LayerMask::NameToLayer("CharacterSpotlight")) << "the necromancer stands in the spotlight";
    auto* dialogues = Followers::Dialogue::DialogueFollowerHandler::Instance();
    ASSERT_NE(dialogues, nullptr);
    EXPECT_TRUE(dialogues->IsLocked()) << "no speech bubble while it is presented";
    EXPECT_EQ(TextOf(overlay->SpeakerLabel), Localization::LocalizationUtil::GetLocalizedText("PresentationNecromancerSpeaker"));
    EXPECT_NE(TextOf(overlay->SpeakerLabel), "PresentationNecromancerSpeaker") << "the shipped text table holds the line";
    Platform::GameObject* speaker = Platform::GameObject::Find("NecromancerSpeaker");
    auto* portrait = speaker->GetComponent<Platform::UI::Texture>();
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->TextureName, "Squid-Talk") << "the speaker is the player's race's";
    // The portrait shows its pose's picture, which the overlay's preload asked for ahead of it.
    auto* pose = speaker->GetComponent<Gameplay::Cutscenes::CharacterPresentationSpeakerTexture>();
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->TextureName, "Talk");
    EXPECT_EQ(pose->UITexture.Get(), portrait);
    auto* preload = Gameplay::Cutscenes::CharacterPresentationSpeakerTexturePreload::Instance();
    ASSERT_NE(preload, nullptr);
    EXPECT_EQ(preload->GetGameObject(), overlay->GetGameObject()) << "the overlay preloads its portraits";
    ASSERT_EQ(preload->Textures.count("Squid-Talk"), 1u) << "the pose's picture for the boss's race is preloaded";
    EXPECT_EQ(preload->Textures.at("Squid-Talk"), portrait->TextureName);

    // Five seconds in: the class, its bars at the entry's values, its description.
    Step(Platform::Mathf::FloatToInt(3.5f / Dt), Dt);
    EXPECT_LT(Platform::Time::timeScale, 1e-4f);
    EXPECT_EQ(TextOf(overlay->ClassTitleLabel), Localization::LocalizationUtil::GetLocalizedText("PresentationNecromancerTitle"));
    EXPECT_EQ(TextOf(overlay->ClassDescriptionLabel), Localization::LocalizationUtil::GetLocalizedText("PresentationNecromancerDescription"));
    EXPECT_NEAR(overlay->AttackPowerBar->LocalScale().x, 0.75f, 1e-3f);
    EXPECT_NEAR(overlay->HealthPowerBar->LocalScale().x, 0.45f, 1e-3f);

    // Past its eight seconds it has ended by itself and given everything back.
    ASSERT_TRUE(StepUntil(4.0f, [&] { return !presentation->IsPlaying(); })) << "the presentation ends while the game stands still";
    Step(2, Dt);
    EXPECT_EQ(Platform::Time::timeScale, 1.0f) << "the game has its time back";
    EXPECT_FALSE(controller->IsSlowingDown());
    EXPECT_FALSE(controller->IsGliding());
    EXPECT_FALSE(dialogues->IsLocked());
    EXPECT_FALSE(presentation->GetGameObject()->ActiveSelf());
    EXPECT_EQ(presentation->Plays(), 1);

    // The fight goes on: the bar fells more of the sanctum's units.
    const int felledBefore = Game::LevelPlayReport::Current().UnitsKilled;
    EXPECT_TRUE(PlayUntil(20.0f, [&] { return Game::LevelPlayReport::Current().UnitsKilled > felledBefore; })) << "the fight went on after the presentation";
    EXPECT_EQ(presentation->Plays(), 1) << "it is presented once";
}

}  // namespace
