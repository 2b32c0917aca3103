// A boss read from the server's record, as the player loads it, built into a level's boss record:
// the record carries the basic attacks of the boss's class from the skill catalogue current when the
// level builds it, even when the catalogue the player was loaded with is gone (ASan reads any stale one).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/registry/Alias.h"
#include "game/PlayerBossBuildSource.h"
#include "items/bosses/BossInformation.h"
#include "items/config/UnitConfigurationAsset.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/UnitTypeText.h"
#include "player/model/BossModelExtensionMethods.h"
#include "support/GameFixture.h"
#include "units/skills/SkillCollectionAsset.h"

namespace {

using namespace Corvane;

std::shared_ptr<Units::SkillCollectionAsset> Catalogue(int warriorBasicId) {
    auto skills = std::make_shared<Units::SkillCollectionAsset>();
    for (const auto& [id, bossClass, basic] : {std::tuple{warriorBasicId, Units::BossClass::Warrior, true},
                                                std::tuple{warriorBasicId + 1, Units::BossClass::Warrior, false},
                                                std::tuple{warriorBasicId + 2, Units::BossClass::Mage, true}}) {
        Units::ActiveSkillInfo skill;
        skill.Id = id;
        skill.Class = bossClass;
        skill.IsBasicAttack = basic;
        skills->ActiveSkillInfos.push_back(skill);
    }
    return skills;
}

class PlayerBossRecordSkillsTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(std::make_shared<Configuration::UnitConfigurationAsset>());
    }
    void TearDown() override {
        Util::Alias::Set<Units::SkillCollectionAsset>(nullptr);
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(nullptr);
        GameFixture::TearDown();
    }

    static std::vector<int> Ids(const std::vector<const Units::ActiveSkillInfo*>& skills) {
        std::vector<int> ids;
        for (const auto* skill : skills) ids.push_back(skill != nullptr ? skill->Id : -1);
        return ids;
    }
};

TEST_F(PlayerBossRecordSkillsTest, ABossFromTheServersRecordFightsWithTheBasicAttacksOfTheCurrentCatalogue) {
    Util::Alias::Set<Units::SkillCollectionAsset>(Catalogue(100));
    POCO::BossModel model;
    model.Id = 1;
    model.Name = std::string("Smaug");
    POCO::UnitType type;
    type.Controller = POCO::UnitController::Player;
    type.Race = POCO::UnitRace::Dragon;
    type.Class = POCO::UnitClassNew::Warrior;
    model.UnitType = POCO::UnitTypeText::Format(type);
    const std::shared_ptr<Units::Items::BossInformation> boss = Players::BossModelExtensionMethods::GetBossInformation(model, true);
    ASSERT_NE(boss, nullptr);

    // The catalogue the player was loaded with is replaced (a bundle brought a newer one) and freed.
    Util::Alias::Set<Units::SkillCollectionAsset>(Catalogue(200));
    const Gameplay::Level::BossBuildRecord record = Game::PlayerBossBuildSource::RecordOf(boss);
    EXPECT_EQ(Ids(record.BasicAttacks), std::vector<int>{200}) << "the Warrior's basic attack of the current catalogue only";

    // Without a catalogue the boss has none, rather than a stale one.
    Util::Alias::Set<Units::SkillCollectionAsset>(nullptr);
    EXPECT_TRUE(Game::PlayerBossBuildSource::RecordOf(boss).BasicAttacks.empty());
}

}  // namespace
