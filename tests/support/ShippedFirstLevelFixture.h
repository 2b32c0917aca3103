#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/localization/LocalizationManagerType.h"
#include "app/localization/LocalizationUtil.h"
#include "core/util/CVRandom.h"
#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/hud/BossSkillItem.h"
#include "platform/engine/SceneManager.h"
#include "units/core/gizmos/BossSkillGizmoUtil.h"
#include "units/core/skills/BossSkillCancelationType.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "level/presentation/hud/BossSkillBarHandler.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/UnitTypeText.h"
#include "platform/assets/AssetLoader.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Touchscreen.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/BossModelExtensionMethods.h"
#include "player/model/Player.h"
#include "support/SwampLevelFixture.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace TestSupport {

// The shipped campaign's first level, played by a finger on the level's own screen: the player's one
// boss as the server stores it, the bar the level builds for it, the floor tapped under the nearest
// hero, the bar's ready skills tapped until the level ends.
class ShippedFirstLevelFixture : public SwampLevelFixture {
protected:
    void SetUp() override {
        using namespace Corvane;
        SwampLevelFixture::SetUp();
        if (HasFatalFailure()) return;
        auto shipped = Platform::AssetLoader::Load<std::vector<Corvane::Level::LocationAsset>>("holder", "Locations");
        ASSERT_TRUE(shipped) << shipped.Error;
        ASSERT_FALSE(shipped.Asset->empty());
        ASSERT_FALSE(shipped.Asset->front().Levels.empty());
        First = shipped.Asset->front().Levels.front();
        Platform::Touchscreen::Reset();
        Platform::UI::TouchDriver::Reset();
    }

    // The player's one boss as the server stores it for a returning player: nothing learned, the
    // class's initial skill and basic attacks.
    void StoredBoss(::POCO::UnitClassNew unitClass, ::POCO::UnitRace race) {
        using namespace Corvane;
        POCO::BossModel stored;
        stored.Id = 1;
        stored.Name = std::string("Mordrak");
        POCO::UnitType type;
        type.Controller = POCO::UnitController::Player;
        type.Race = race;
        type.Class = unitClass;
        stored.UnitType = POCO::UnitTypeText::Format(type);
        Handler->Player->Bosses = {Players::BossModelExtensionMethods::GetBossInformation(stored, true)};
        Handler->Player->SetCurrentBoss(Handler->Player->Bosses.front());
    }

    // Enters the shipped first level.
    void Enter() {
        using namespace Corvane;
        Corvane::Level::LevelManager::CurrentLevel = &First;
        ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    }

    // The world map's level of that id, as the holder ships it, to be entered.
    void Pick(int id) {
        auto shipped = Platform::AssetLoader::Load<std::vector<Corvane::Level::LocationAsset>>("holder", "Locations");
        ASSERT_TRUE(shipped) << shipped.Error;
        for (const auto& location : *shipped.Asset) {
            for (const auto& level : location.Levels) {
                if (level.Id == id) First = level;
            }
        }
        ASSERT_EQ(First.Id, id);
    }
    // The component of the active scene object of that name.
    template <class C>
    static C* On(const std::string& name) {
        Platform::GameObject* found = Platform::GameObject::Find(name);
        return found != nullptr ? found->GetComponent<C>() : nullptr;
    }
    // The level's condition of that id, among the roots and their spawned children.
    static Corvane::Gameplay::Level::LevelCondition* Condition(int id) {
        using Corvane::Gameplay::Level::LevelCondition;
        using Corvane::Gameplay::Level::LevelConditionPtr;
        auto* manager = Corvane::Gameplay::Level::LevelConditionManager::Instance();
        if (manager == nullptr) return nullptr;
        std::function<LevelCondition*(const std::vector<LevelConditionPtr>&)> find = [&](const std::vector<LevelConditionPtr>& list) -> LevelCondition* {
            for (const auto& item : list) {
                auto* c = dynamic_cast<LevelCondition*>(item.get());
                if (c == nullptr) continue;
                if (c->Id == id) return c;
                if (auto* inner = find(c->SpawnedChilds())) return inner;
            }
            return nullptr;
        };
        return find(manager->AllLevelConditions);
    }
    // The bar's button of the skill of that catalogue id, once the bar is built.
    static const Corvane::Gameplay::UI::Ingame::BossSkillInstance* BarSkill(int activeSkillId) {
        const auto* skills = Corvane::Gameplay::UI::Ingame::BossSkillBarHandler::Skills();
        if (skills == nullptr) return nullptr;
        for (int i = 0; i < skills->Count; ++i) {
            const auto* definition = (*skills)[i].Definition;
            if (definition != nullptr && definition->ActiveSkillId == activeSkillId) return &(*skills)[i];
        }
        return nullptr;
    }
    // Steps until the condition holds, within that much game time.
    bool StepUntil(float seconds, const std::function<bool()>& done) {
        for (int i = 0; i < static_cast<int>(seconds / Dt); ++i) {
            if (done()) return true;
            Step(1, Dt);
        }
        return done();
    }

    Corvane::Level::Level First;
};

}  // namespace TestSupport
