/*
 * Checks the names a boss skill's assets go by, the way a boss answers questions meant for
 * ordinary units, and which camera effects a skill sets off. The naming tests are pure: a boss
 * type goes in and a string comes out. The camera test instead reads a shared list of recorded
 * camera calls, so it has to clear that list before it counts and again when it is done.
 */
#include <gtest/gtest.h>

#include "units/core/entities/BossUnitComponent.h"
#include "units/core/rules/BossControllerUtil.h"
#include "units/core/skills/SkillAssetNames.h"
#include "units/core/skills/SkillUtil.h"
#include "platform/camera/CameraEffects.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using Bosses::BossClass;
using Bosses::BossRace;
using Bosses::BossSpec;
using Skills::SkillAssetNames;

TEST(SkillAssetNamesTest, BossSkillAssetsAreNamedFromRaceClassAndSpec) {
    const Bosses::BossType dragonMage{Bosses::BossController::Player, BossClass::Mage, BossRace::Dragon, BossSpec::SpecOne};
    // The last argument drops the spec code: a Mage of SpecOne has the code ST, so false yields
    // Dragon-Mage-ST and true only Dragon-Mage.
    EXPECT_EQ(SkillAssetNames::AnimationAssetName("Cast", dragonMage, false), "Dragon-Mage-ST@Cast");
    EXPECT_EQ(SkillAssetNames::AnimationAssetName("Cast", dragonMage, true), "Dragon-Mage@Cast");
    EXPECT_EQ(SkillAssetNames::AnimationAssetPath(dragonMage), "boss/dragonmage/ingame");
    // The generic form puts Generic and Any where the class and spec would stand, and its path
    // turns to the shared folder. The class form further down leaves the race out as well, unlike
    // the animation names.
    EXPECT_EQ(SkillAssetNames::GfxAssetName("Slam", dragonMage, true, true), "GFX-Generic-Any-Slam");
    EXPECT_EQ(SkillAssetNames::GfxAssetPath(dragonMage, true), "boss/any");
    EXPECT_EQ(SkillAssetNames::GfxAssetName("Slam", dragonMage, false, false), "GFX-Mage-ST-Slam");
    EXPECT_EQ(SkillAssetNames::GfxAssetPath(dragonMage, false), "boss/mage");
}

TEST(SkillAssetNamesTest, SpecCodes) {
    // The same spec has a different code for each class, so both must be passed. AnySpec with Any
    // has a code of its own, but a real spec with Any, or a spec value outside the enum such as
    // 99, gives an empty string.
    struct Case {
        BossSpec specialisation;
        BossClass cls;
        const char* code;
    } cases[] = {
        {BossSpec::SpecOne, BossClass::Warrior, "2H"}, {BossSpec::SpecOne, BossClass::Mage, "ST"},   {BossSpec::SpecOne, BossClass::Archer, "BW"},
        {BossSpec::SpecTwo, BossClass::Warrior, "DW"}, {BossSpec::SpecTwo, BossClass::Mage, "WB"},   {BossSpec::SpecTwo, BossClass::Archer, "CB"},
        {BossSpec::SpecThree, BossClass::Warrior, "SS"}, {BossSpec::SpecThree, BossClass::Mage, "OB"}, {BossSpec::SpecThree, BossClass::Archer, "RF"},
        {BossSpec::AnySpec, BossClass::Any, "AnySpec"}, {BossSpec::SpecOne, BossClass::Any, ""},
        {static_cast<BossSpec>(99), BossClass::Mage, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BossControllerUtil::GetSpecAbreviation(c.specialisation, c.cls), c.code) << static_cast<int>(c.specialisation) << "/" << static_cast<int>(c.cls);
    }
}

TEST(SkillAssetNamesTest, ABossIsOfNoUnitKind) {
    Components::BossUnitComponent boss;
    // Values other than the expected ones are set first, so the zeros below show that a boss does
    // not hand back what it was given: 40 points read as 0.
    boss.SetPoints(40);
    boss.SetLootChance(0.5f);
    EXPECT_EQ(boss.GetUnitSpecific(), 8000);
    EXPECT_EQ(boss.GetPoints(), 0);
    EXPECT_EQ(boss.GetLootChance(), 0.0f);
    EXPECT_EQ(boss.GetUnitRank(), UnitRank::Unranked);
    EXPECT_EQ(boss.UniqueComponentTypeId(), 0);
}

}  // namespace

namespace {

TEST(CameraEffectsTest, OnlyThePlayersBossMovesTheCameraAndEachPartStandsAlone) {
    Platform::CameraEffects::Clear();
    Skills::CameraEffectsSettings shake;
    shake.ShakeIntensity = 3;
    shake.ShakeIterations = 5;
    shake.ShakeInterval = 0.1f;
    Components::BossUnitComponent ai;
    ai.BossType.Controller = Bosses::BossController::AI;
    Skills::SkillUtil::PlayBossCameraEffects(ai, shake);
    EXPECT_TRUE(Platform::CameraEffects::Calls().empty());
    Components::BossUnitComponent player;
    player.BossType.Controller = Bosses::BossController::Player;
    Skills::SkillUtil::PlayBossCameraEffects(player, shake);
    // This must stop the test on failure, since the next line indexes the list.
    ASSERT_EQ(Platform::CameraEffects::Calls().size(), 1u);
    const auto& call = Platform::CameraEffects::Calls()[0];
    EXPECT_EQ(call.Effect, Platform::CameraEffectCall::Kind::Shake);
    EXPECT_FLOAT_EQ(call.Intensity, 3.0f);
    EXPECT_EQ(call.Iterations, 5);

    // Without this the shake recorded above would stay at index 0 and shift the three calls
    // checked below.
    Platform::CameraEffects::Clear();
    Skills::CameraEffectsSettings all{0.6f, 1.0f, 0.5f, 2.0f, 0.3f, 0.4f, 0, 0, 0.0f};
    Skills::SkillUtil::PlayCameraEffects(all);
    ASSERT_EQ(Platform::CameraEffects::Calls().size(), 3u);
    EXPECT_EQ(Platform::CameraEffects::Calls()[0].Effect, Platform::CameraEffectCall::Kind::Darken);
    EXPECT_FLOAT_EQ(Platform::CameraEffects::Calls()[0].FadeIn, 0.25f);
    EXPECT_FLOAT_EQ(Platform::CameraEffects::Calls()[0].FadeOut, 0.5f);
    EXPECT_EQ(Platform::CameraEffects::Calls()[1].Effect, Platform::CameraEffectCall::Kind::SlowTime);
    EXPECT_EQ(Platform::CameraEffects::Calls()[2].Effect, Platform::CameraEffectCall::Kind::Approximate);
    Platform::CameraEffects::Clear();
}

}  // namespace
