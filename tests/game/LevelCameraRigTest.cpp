// The level's camera rig as the game's level scene builds it: once the player's boss is in, the main
// camera follows it from straight above at the height of the stored zoom level, a shake kicks the
// camera off that pose and it settles back (the rig steps per frame, so it moves on while the game
// stands still), and the rig goes with the level.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/LevelScene.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/cameras/CameraFollow.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraEffects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/LevelPlayFixture.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"

namespace {

using namespace Corvane;
using Gameplay::Cameras::CameraFollow;
using Platform::Vector3;

class LevelCameraRigTest : public TestSupport::LevelPlayFixture {
protected:
    void TearDown() override {
        Platform::Time::timeScale = 1.0f;
        Platform::PlayerPrefs::DeleteKey("zoomLevel");
        Platform::CameraEffects::Clear();
        LevelPlayFixture::TearDown();
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
};

TEST_F(LevelCameraRigTest, TheMainCameraFollowsTheBossFromAboveAndAShakeKicksItOffUntilItSettles) {
    // The player's zoom level of the last level, which the rig reads back under "zoomLevel".
    Platform::PlayerPrefs::SetFloat("zoomLevel", 0.5f);
    // A level turned a quarter round, which the rig's holder takes as the level is set up.
    swamp.Levels[0].CameraRotation = 90.0f;
    Level::LevelManager::CurrentLevel = &swamp.Levels[0];
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    Gameplay::Unit::Bosses::Boss* boss = nullptr;
    for (int i = 0; i < Platform::Mathf::FloatToInt(5.0f / Dt) && boss == nullptr; ++i) {
        Step(1, Dt);
        boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
    }
    ASSERT_NE(boss, nullptr);
    CameraFollow* rig = CameraFollow::Instance();
    ASSERT_NE(rig, nullptr) << "the level scene has its camera rig";
    auto* config = Level::GameplaySceneConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->CameraFollow.Get(), rig) << "the level's scene component names the rig it sets up";
    ASSERT_NE(rig->RotationHolderTransform.Get(), nullptr);
    EXPECT_NEAR(rig->RotationHolderTransform->EulerAngles().y, 90.0f, 0.01f) << "turned to the level's camera direction";
    EXPECT_EQ(rig->TargetTransform(), &boss->GetGameObject()->GetTransform()) << "the rig follows the player's boss";
    EXPECT_FLOAT_EQ(rig->ZoomLevel, 0.5f);
    Platform::Camera* camera = Platform::Camera::Main();
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(rig->CameraTransform.Get(), &camera->GetGameObject()->GetTransform()) << "it moves the level's main camera";

    // The units stand still; the rig goes on, a tenth of the way a frame.
    Platform::Time::timeScale = 0.0f;
    Step(120, Dt);
    // A grown boss is looked at from higher up: the scene's heights for a boss of scale 1 and 2,
    // between which this one's scale lies.
    const Platform::Transform& bossTransform = boss->GetGameObject()->GetTransform();
    const float grown = std::clamp(bossTransform.LocalScale().x - 1.0f, 0.0f, 1.0f);
    // The shipped rig's authored heights (content/scenes/game/CameraRig): 32 and 52 over a boss of
    // scale 1, 40 and 65 over one grown to twice its size.
    const float nearest = 32.0f + (40.0f - 32.0f) * grown;
    const float farthest = 52.0f + (65.0f - 52.0f) * grown;
    const Vector3 above = bossTransform.Position() + Vector3(0.0f, nearest + 0.5f * (farthest - nearest), 0.0f);
    Platform::Transform& pose = camera->GetGameObject()->GetTransform();
    EXPECT_LT(Distance(pose.Position(), above), 0.05f) << "halfway between the nearest and the farthest height over the boss, at "
                                                      << pose.Position().x << ", " << pose.Position().y << ", " << pose.Position().z;
    EXPECT_LT(Distance(pose.Forward(), Vector3(0.0f, -1.0f, 0.0f)), 0.01f) << "looking straight down";

    Platform::CameraEffects::ShakeCamera(2.0f, 1, 0.0f, 0.0f);
    float kicked = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Step(1, Dt);
        kicked = std::max(kicked, Distance(pose.Position(), above));
    }
    EXPECT_GT(kicked, 0.2f) << "the shake moves the camera";
    Step(120, Dt);
    EXPECT_LT(Distance(pose.Position(), above), 0.05f) << "and it settles back over the boss";
    EXPECT_LT(rig->ShakeOffset().magnitude(), 1e-3f) << "the kick has died away";

    Platform::Time::timeScale = 1.0f;
    ExpectTheNextLoadReleasesTheLevel();
    EXPECT_EQ(CameraFollow::Instance(), nullptr) << "the rig goes with its level";
}

}  // namespace
