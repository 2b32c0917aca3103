#include <gtest/gtest.h>

#include "units/core/entities/BossUnitComponent.h"
#include "units/core/rules/BossControllerUtil.h"
#include "units/core/skills/SkillAssetNames.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using Bosses::BossClass;
using Bosses::BossRace;
using Bosses::BossSpec;
using Skills::SkillAssetNames;

TEST(SkillAssetNamesTest, BossSkillAssetsAreNamedFromRaceClassAndSpec) {
    const Bosses::BossType dragonMage{Bosses::BossController::Player, BossClass::Mage, BossRace::Dragon, BossSpec::SpecOne};
    EXPECT_EQ(SkillAssetNames::AnimationAssetName("Cast", dragonMage, false), "Dragon-Mage-ST@Cast");
    EXPECT_EQ(SkillAssetNames::AnimationAssetName("Cast", dragonMage, true), "Dragon-Mage@Cast");
    EXPECT_EQ(SkillAssetNames::AnimationAssetPath(dragonMage), "boss/dragonmage/ingame");
    EXPECT_EQ(SkillAssetNames::GfxAssetName("Slam", dragonMage, true, true), "GFX-Generic-Any-Slam");
    EXPECT_EQ(SkillAssetNames::GfxAssetPath(dragonMage, true), "boss/any");
    EXPECT_EQ(SkillAssetNames::GfxAssetName("Slam", dragonMage, false, false), "GFX-Mage-ST-Slam");
    EXPECT_EQ(SkillAssetNames::GfxAssetPath(dragonMage, false), "boss/mage");
}

TEST(SkillAssetNamesTest, SpecCodes) {
    struct Case {
        BossSpec spec;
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
        EXPECT_EQ(BossControllerUtil::GetSpecAbreviation(c.spec, c.cls), c.code) << static_cast<int>(c.spec) << "/" << static_cast<int>(c.cls);
    }
}

TEST(SkillAssetNamesTest, ABossIsOfNoUnitKind) {
    Components::BossUnitComponent boss;
    boss.SetPoints(40);
    boss.SetLootChance(0.5f);
    EXPECT_EQ(boss.GetUnitSpecific(), 8000);
    EXPECT_EQ(boss.GetPoints(), 0);
    EXPECT_EQ(boss.GetLootChance(), 0.0f);
    EXPECT_EQ(boss.GetUnitRank(), UnitRank::Unranked);
    EXPECT_EQ(boss.UniqueComponentTypeId(), 0);
}

}  // namespace
