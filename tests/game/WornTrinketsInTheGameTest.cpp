// The trinkets the item catalogue sells, worn by the player's boss in the campaign's second level (its
// heroes last long enough for the rolls) with the auto-fight off: the boss rolls each at its decision slots at the shipped catalogue's chance while
// the finger sends it at the nearest hero, and what the trinket does is seen in the level when it fires.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/registry/Alias.h"
#include "core/util/CVRandom.h"
#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "items/ItemCollectionAsset.h"
#include "items/bosses/BossInformation.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/engine/SceneManager.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "support/ShippedFirstLevelFixture.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/boss/skills/IBossProjectiles.h"
#include "units/boss/skills/trinkets/TrinketChainLightningComponent.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/skills/SkillCollectionAsset.h"

namespace {

using namespace Corvane;
using Gameplay::Unit::AttributeType;
using Gameplay::Unit::Controllers::BossController;
using Gameplay::Unit::Skills::IBossSkillComponent;

// The health of every living hero of the level, by address; one that fell since is never read.
std::vector<std::pair<const Gameplay::Unit::IEntity*, float>> HeroHealth() {
    std::vector<std::pair<const Gameplay::Unit::IEntity*, float>> health;
    auto* boss = BossController::PlayerControlledBoss();
    if (boss == nullptr || !Gameplay::Unit::UnitRegister::IsSetup()) return health;
    const auto team = boss->UnitComponent.GetTeam();
    Gameplay::Unit::UnitRegister::Entities().ExecuteOnAll([&](Gameplay::Unit::Components::IUnitComponent* unit) {
        auto* entity = unit != nullptr ? unit->Entity() : nullptr;
        if (entity == nullptr || unit->GetTeam() == team || Gameplay::Unit::AliveUtil::IsDead(*entity)) return;
        auto* attributes = entity->GetEntityComponent<Gameplay::Unit::Components::AttributeComponent>(
            Gameplay::Unit::EntityComponentIds::AttributeComponent);
        if (attributes != nullptr) health.emplace_back(entity, Gameplay::Unit::AttributeUtil::GetAttributeCurrentValue(*attributes, AttributeType::Health));
    });
    return health;
}

// A hero standing before lost health, or fell.
bool AHeroWasHurtSince(const std::vector<std::pair<const Gameplay::Unit::IEntity*, float>>& before) {
    const auto now = HeroHealth();
    for (const auto& [hero, health] : before) {
        bool standing = false;
        for (const auto& [still, left] : now) {
            if (still != hero) continue;
            standing = true;
            if (left < health) return true;
        }
        if (!standing) return true;
    }
    return false;
}

float BossAttackPower() {
    auto* boss = BossController::PlayerControlledBoss();
    return boss != nullptr ? Gameplay::Unit::AttributeUtil::GetAttributeCurrentValue(boss->AttributeComponent, AttributeType::AttackPower) : 0.0f;
}

class WornTrinketsInTheGameTest : public TestSupport::ShippedFirstLevelFixture {
protected:
    void SetUp() override {
        ShippedFirstLevelFixture::SetUp();
        if (HasFatalFailure()) return;
        auto essential = Platform::AssetBundle::Open("scriptableobjects/essential");
        ASSERT_NE(essential, nullptr);
        auto items = essential->LoadAsset<Units::Items::ItemCollectionAsset>("ItemCollection");
        ASSERT_TRUE(items);
        Items = items.Asset;
    }
    void TearDown() override {
        Platform::PlayerPrefs::DeleteKey(Gameplay::Unit::Bosses::BossSetup::AutoFightKey);
        ShippedFirstLevelFixture::TearDown();
    }

    // The player's stored Warrior wears the catalogue's item on its first finger, as an equipped piece
    // of the server's record comes in, and enters the swamp's second level with the auto-fight off.
    Gameplay::Unit::Bosses::Boss* EnterWearing(int itemId) {
        Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(DrawSeed);
        Platform::Random::Engine().SetSeed(DrawSeed);
        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
        StoredBoss(POCO::UnitClassNew::Warrior, POCO::UnitRace::Dragon);
        const Units::Items::EquipmentConfig* piece = Items->EquipmentById(itemId);
        EXPECT_NE(piece, nullptr) << "the item catalogue ships the trinket";
        if (piece == nullptr) return nullptr;
        EXPECT_EQ(piece->Slot, Units::Items::EquipmentSlot::AnyFinger);
        Units::Items::InventoryItem worn;
        worn.Equipment = piece;
        worn.InstanceId = 1;
        Handler->Player->Bosses.front()->EquipStoredItem(worn, 1, false);
        Game::LevelPlayReport::Reset();
        Corvane::Level::LevelManager::CurrentLevel = &Swamp.Levels[1];
        if (!Platform::SceneManager::LoadScene(Game::LevelScene::SceneName)) return nullptr;
        if (!UntilTheBarIsBuilt()) return nullptr;
        return BossController::PlayerControlledBoss();
    }
    static IBossSkillComponent* Worn(Gameplay::Unit::Bosses::Boss& boss, int trinketSkillId) {
        for (auto* trinket : boss.SkillCasterComponent.TrinketSkills) {
            if (trinket->GetDefinition() != nullptr && trinket->GetDefinition()->ActiveSkillId == trinketSkillId) return trinket;
        }
        return nullptr;
    }

    static constexpr int StoneId = 7406;  // the meteor stone's projectile
    std::shared_ptr<Units::Items::ItemCollectionAsset> Items;
};

// Each trinket item of the catalogue but the skull (whose chance is tested with the level's boss
// services): the level gives the boss the item's trinket skill from the shipped catalogue, the boss
// rolls it while it fights as the finger sends it, and the trinket's effect lands when it fires.
TEST_F(WornTrinketsInTheGameTest, EachWornTrinketIsRolledInTheLevelAndItsEffectLands) {
    enum class Effect { StrongerBoss, LightningLeaps, StoneFalls };
    struct Case {
        const char* What;
        int ItemId;
        int TrinketSkillId;
        Effect Lands;
    } cases[] = {
        {"the war horn rouses the boss's attack power", 100003, 901, Effect::StrongerBoss},
        {"the storm ring's lightning leaps to a hero", 100004, 902, Effect::LightningLeaps},
        {"the meteor stone's stone falls on the heroes", 100005, 903, Effect::StoneFalls},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Gameplay::Unit::Bosses::Boss* boss = EnterWearing(c.ItemId);
        ASSERT_NE(boss, nullptr);
        ASSERT_FALSE(BossController::GetIsInAutoAttack(*boss));
        IBossSkillComponent* trinket = Worn(*boss, c.TrinketSkillId);
        ASSERT_NE(trinket, nullptr) << "the level builds the boss the item's trinket skill from the shipped catalogue";
        const float attackBefore = BossAttackPower();
        int firedAt = -1;
        int stoneFlight = 0;
        std::vector<std::pair<const Gameplay::Unit::IEntity*, float>> beforeTheStone;
        bool landed = false;
        for (int frame = 0; frame < Platform::Mathf::FloatToInt(90.0f / Dt) && !landed && !Game::LevelPlayReport::Current().Ended; ++frame) {
            Step(1, Dt);
            if (firedAt < 0 && trinket->CurrentCooldown() > 0.0f) {
                firedAt = frame;
                Gameplay::Unit::BossSkills::IBossProjectiles* projectiles = Gameplay::Unit::BossSkills::IBossProjectiles::Current;
                // Launched stones only: the launcher knows the flight of the shots it sent.
                stoneFlight = projectiles != nullptr ? Platform::Mathf::CeilToInt(projectiles->FlightDuration(StoneId) / Dt) : 0;
            }
            if (firedAt >= 0) {
                switch (c.Lands) {
                    case Effect::StrongerBoss: landed = BossAttackPower() > attackBefore; break;
                    case Effect::LightningLeaps: {
                        auto* chain = dynamic_cast<Gameplay::Unit::BossSkills::TrinketChainLightningComponent*>(trinket);
                        landed = chain != nullptr && chain->RunningChains() > 0;
                        break;
                    }
                    case Effect::StoneFalls:
                        // Read across the frames the stone comes down in, not across the boss's own blows before.
                        if (stoneFlight > 0 && frame == firedAt + stoneFlight - 2) beforeTheStone = HeroHealth();
                        if (stoneFlight > 0 && frame >= firedAt + stoneFlight - 1) landed = AHeroWasHurtSince(beforeTheStone);
                        break;
                }
                if (!landed && frame > firedAt + stoneFlight + 3) break;
            }
            // Once a second the finger sends the boss at the nearest hero, as a player fights with the
            // auto-fight off.
            Platform::Vector3 hero;
            if (firedAt < 0 && frame % 30 == 0 && NearestHero(hero)) TapFloor(hero);
        }
        EXPECT_GE(firedAt, 0) << "the boss rolled the trinket and it fired";
        if (c.Lands == Effect::StoneFalls) {
            EXPECT_GT(stoneFlight, 0) << "the stone was launched";
        }
        EXPECT_TRUE(landed);
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
    }
}

}  // namespace
