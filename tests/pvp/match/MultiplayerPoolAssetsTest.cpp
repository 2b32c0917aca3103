// The pool's models and skills come from the minion assets the running battle fights on, else from
// those the game installs, and from nowhere without either.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/SceneTemplate.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerPool.h"
#include "support/EngineFixture.h"
#include "units/core/skills/IUnitSkillComponent.h"

namespace {

using namespace Corvane;
using Multiplayer::BattleContext;
using Multiplayer::MultiplayerPool;

// One model for the id it knows, and the skill names it was asked for.
class NamedAssets final : public Multiplayer::IMinionAssets {
public:
    // Parses a one-object scene under the given name, so each instance owns a distinct template
    // whose address identifies it in the tests.
    NamedAssets(const char* name, int modelId)
        : id(modelId), model(Platform::SceneTemplate::Parse(nlohmann::json::parse(R"({"objects": [{"name": "Model"}]})"), name).Asset) {}
    // Hands out a borrowed pointer; the shared model member keeps the template alive for as long
    // as this object lives.
    const Platform::SceneTemplate* GetModel(int modelId) override { return modelId == id ? model.get() : nullptr; }
    std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> GetSkill(std::string_view assetName) override {
        // Since the result is null whatever the name, the tests tell which source was asked by
        // reading this list.
        asked.emplace_back(assetName);
        return nullptr;
    }
    int id;
    std::shared_ptr<Platform::SceneTemplate> model;
    std::vector<std::string> asked;
};

class MultiplayerPoolAssetsTest : public TestSupport::EngineFixture {
protected:
    // The installed function captures the fixture, so it has to be cleared here: left in the
    // static, it would point at a destroyed test object. The battle ends first, while the engine
    // fixture is still up.
    void TearDown() override {
        BattleContext::End();
        BattleContext::GameServices = nullptr;
        EngineFixture::TearDown();
    }
    // Both sources know the same id 101, so only the address of the returned template shows which
    // of them answered.
    NamedAssets game{"GameModel", 101};
    NamedAssets battle{"BattleModel", 101};
};

TEST_F(MultiplayerPoolAssetsTest, TheRunningBattlesAssetsAnswerElseTheGamesAndNoneWithoutEither) {
    EXPECT_EQ(MultiplayerPool::GetModel(101), nullptr) << "nothing installed";
    EXPECT_EQ(MultiplayerPool::GetSkill("MinionFireball"), nullptr);

    BattleContext::GameServices = [this] {
        BattleContext::Services services;
        services.Minions = &game;
        return services;
    };
    EXPECT_EQ(MultiplayerPool::GetModel(101), game.model.get()) << "between battles: the game's";
    EXPECT_EQ(MultiplayerPool::GetModel(102), nullptr) << "an id the models lack";
    MultiplayerPool::GetSkill("MinionFireball");
    EXPECT_EQ(game.asked, (std::vector<std::string>{"MinionFireball"}));

    BattleContext::Services fight;
    fight.Minions = &battle;
    // From here a battle runs while the game's services stay installed, so the next lookups prove
    // precedence and not mere availability.
    ASSERT_NE(BattleContext::Begin(fight), nullptr);
    EXPECT_EQ(MultiplayerPool::GetModel(101), battle.model.get()) << "in a battle: the battle's";
    MultiplayerPool::GetSkill("MinionHex");
    EXPECT_EQ(battle.asked, (std::vector<std::string>{"MinionHex"}));
    // Still the one request made between battles: the battle's null skill did not send the lookup
    // on to the game's assets.
    EXPECT_EQ(game.asked.size(), 1u);
}

}  // namespace
