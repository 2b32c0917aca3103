// The first level's boss: the tutorial's stand-in player handler gives the level a warrior whose skill
// bar holds Heroic Leap, Blood Thirst, Charge and Bladestorm in that order, from the level's content.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "items/bosses/BossInformation.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "player/handler/PlayerHandler.h"
#include "support/EngineFixture.h"
#include "units/boss/controllers/BossSkillLink.h"
#include "units/boss/skills/BossSkillAssetLoader.h"
#include "units/boss/skills/BossSkillComponent.h"
#include "units/skills/SkillCollectionAsset.h"
#include "core/registry/Alias.h"
#include "tutorial/first_level/InitialTutorialPlayerHandler.h"

namespace {

using namespace Corvane;
using Players::PlayerHandler;
using Tutorials::InitialTutorialMockupPlayer;
using Tutorials::InitialTutorialPlayerHandler;

class TutorialMockupPlayerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::AssetLoader::ResetContentRoot();
        auto essential = Platform::AssetBundle::Open("scriptableobjects/essential");
        ASSERT_NE(essential, nullptr);
        auto skills = essential->LoadAsset<Units::SkillCollectionAsset>("SkillCollection");
        ASSERT_TRUE(skills);
        // The registry is global: the main test looks the skills up through it, and TearDown
        // clears it so that no later test finds this collection.
        Util::Alias::Set<Units::SkillCollectionAsset>(skills.Asset);
        real = Platform::GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        PlayerHandler::SetInstance(real);
    }
    void TearDown() override {
        // Restore must run while the real handler can still be put back; after the clearing below
        // it would install that handler again.
        InitialTutorialPlayerHandler::Restore();
        PlayerHandler::SetInstance(nullptr);
        Util::Alias::Set<Units::SkillCollectionAsset>(nullptr);
        EngineFixture::TearDown();
    }
    PlayerHandler* real = nullptr;
};

TEST_F(TutorialMockupPlayerTest, TheStandInsPlayerFightsWithTheTutorialsWarriorAndItsFourSkillsInBarOrder) {
    InitialTutorialPlayerHandler* standIn = InitialTutorialPlayerHandler::StandIn();
    ASSERT_NE(standIn, nullptr);
    auto* boss = standIn->Player->CurrentBoss();
    ASSERT_NE(boss, nullptr) << "the level has a boss to spawn";
    EXPECT_EQ(standIn->Player->Bosses.size(), 1u);
    EXPECT_EQ(boss->UnitType.Class, Units::UnitClassNew::Warrior);
    EXPECT_EQ(boss->UnitType.Controller, Units::UnitController::Player);
    // Stops the test on an empty list, because front() on one is undefined behaviour.
    ASSERT_FALSE(boss->BasicAttacks.empty()) << "the boss still attacks";
    EXPECT_TRUE(boss->BasicAttacks.front()->IsBasicAttack);
    // The bar's containers 0 to 3: Heroic Leap leaps onto its target, Blood Thirst buffs the boss,
    // Charge runs along a line, Bladestorm spins while moving.
    const std::tuple<const char*, const char*> expected[] = {
        {"HeroicLeap", "BossMeleeBlinkAttack"},
        {"BloodThirst", "BossRangedHotSelfBuffAttack"},
        {"Charge", "BossMeleeMoveLine"},
        {"Bladestorm", "BossMeleeMoveDamageInterval"},
    };
    // The loop indexes the boss's list by the expected table's positions, so the sizes must agree
    // before it starts. Position is also what proves the bar order: index 2, for example, must be
    // Charge.
    ASSERT_EQ(boss->EquippedActiveSkills.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& [name, kind] = expected[i];
        const Units::ActiveSkillInfo* skill = boss->EquippedActiveSkills[i];
        ASSERT_NE(skill, nullptr) << name;
        SCOPED_TRACE(name);
        // The name only has to contain the expected word, so a prefix or suffix in the content
        // does not fail the test.
        EXPECT_NE(skill->Name.find(name), std::string::npos) << skill->Name;
        EXPECT_EQ(skill->Class, Units::BossClass::Warrior);
        EXPECT_FALSE(skill->IsBasicAttack);
        // The skill loads from the warrior's bundle as the level builds the boss.
        const Gameplay::Unit::Bosses::BossSkillLink link{skill->Path, "boss/warrior", skill->Id};
        nlohmann::json document;
        std::string label, error;
        // Reads the skill's raw document first, so that its kind can be checked apart from
        // building the skill; the error text is printed if the read fails.
        ASSERT_TRUE(Gameplay::Unit::BossSkills::BossSkillAssetLoader::ReadDocument(link, document, label, error)) << error;
        // A document without a Kind yields the empty string, which fails the comparison instead of
        // throwing.
        EXPECT_EQ(document.value("Kind", ""), kind);
        auto loaded = Gameplay::Unit::BossSkills::BossSkillAssetLoader::FromJson(document, label, skill->Id);
        ASSERT_NE(loaded.Skill, nullptr) << loaded.Error;
        // The id passed to FromJson must come back in the definition, which ties the loaded skill
        // to the entry on the bar.
        EXPECT_EQ(loaded.Skill->GetDefinition()->ActiveSkillId, skill->Id);
        // The catalogue never lists the level's own skills for the class.
        EXPECT_EQ(Util::Alias::Get<Units::SkillCollectionAsset>()->ActiveSkillById(skill->Id), nullptr);
    }
    // The real player's bosses are untouched.
    EXPECT_TRUE(real->Player->Bosses.empty());
}

TEST_F(TutorialMockupPlayerTest, ANullMockupIsRefusedAndTheBossStays) {
    InitialTutorialPlayerHandler* standIn = InitialTutorialPlayerHandler::StandIn();
    ASSERT_NE(standIn, nullptr);
    ASSERT_NE(standIn->Player->CurrentBoss(), nullptr);
    // Kept as a pointer, so the check after the refusal demands the very same boss object and not
    // just an equal one.
    Units::Items::BossInformation* before = standIn->Player->CurrentBoss();
    EXPECT_FALSE(standIn->TakeMockup(nullptr));
    EXPECT_EQ(standIn->Player->CurrentBoss(), before);
}

TEST_F(TutorialMockupPlayerTest, AMockupWhoseSkillsAreNoListIsRefusedWithItsError) {
    // Valid JSON with a number where the list belongs: parsing succeeds, so the refusal has to
    // come from the conversion.
    const std::string document = R"({"BossName": "x", "Skills": 7})";
    // The document is wrapped as an already successful load, which lets Convert be tested without
    // a content file; "broken" is just a label.
    auto broken = Platform::AssetLoader::Convert<InitialTutorialMockupPlayer>(
        Platform::AssetResult<nlohmann::json>::Ok(std::make_shared<nlohmann::json>(nlohmann::json::parse(document))), "broken");
    EXPECT_FALSE(broken) << "a skill list that is no list is refused";
    EXPECT_FALSE(broken.Error.empty());
}

}  // namespace
