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
    // Steps until the bar is built, within five seconds of game time.
    bool UntilTheBarIsBuilt() {
        using Corvane::Gameplay::UI::Ingame::BossSkillBarHandler;
        for (int i = 0; i < Platform::Mathf::FloatToInt(5.0f / Dt) && !BossSkillBarHandler::IsBuilt(); ++i) Step(1, Dt);
        return BossSkillBarHandler::IsBuilt();
    }
    // The nearest living enemy of the player's boss, where it stands.
    static bool NearestHero(Platform::Vector3& at) {
        using namespace Corvane::Gameplay::Unit;
        auto* boss = Controllers::BossController::PlayerControlledBoss();
        if (boss == nullptr || boss->GetTransform() == nullptr || !UnitRegister::IsSetup()) return false;
        const Platform::Vector3 from = boss->GetTransform()->Position();
        const auto team = boss->UnitComponent.GetTeam();
        float best = -1.0f;
        UnitRegister::Entities().ExecuteOnAll([&](Components::IUnitComponent* unit) {
            auto* entity = unit != nullptr ? unit->Entity() : nullptr;
            if (entity == nullptr || unit->GetTeam() == team || AliveUtil::IsDead(*entity)) return;
            auto* world = entity->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
            if (world == nullptr || world->Transform == nullptr) return;
            const float distance = (world->Transform->Position() - from).sqrMagnitude();
            if (best >= 0.0f && distance >= best) return;
            best = distance;
            at = world->Transform->Position();
        });
        return best >= 0.0f;
    }
    // While set, called after every frame the finger steps, its taps' frames included: what a test
    // times frame by frame misses none of them.
    std::function<void()> EveryFrame;
    void StepFrame() {
        Step(1, Dt);
        if (EveryFrame) EveryFrame();
    }
    // A finger on the floor where the level's camera shows the point, lifted there.
    void TapFloor(Platform::Vector3 point) {
        Platform::Camera* camera = Platform::Camera::Main();
        ASSERT_NE(camera, nullptr);
        const Platform::Vector3 screen = camera->WorldToScreenPoint(point);
        const Platform::Vector2 at(screen.x, screen.y);
        Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, at, Platform::TouchPhase::Began}});
        StepFrame();
        Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, at, Platform::TouchPhase::Ended}});
        StepFrame();
        Platform::Touchscreen::Reset();
    }

    // Enters the shipped first level.
    void Enter() {
        using namespace Corvane;
        Corvane::Level::LevelManager::CurrentLevel = &First;
        ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    }
    // Plays the level to its end: whenever a button shows its skill ready and a hero is in, the finger
    // taps it, and when the skill waits for its aim, taps the floor under the nearest hero. Returns the
    // casts the bar started (a skill whose cooldown began after its tap). `eachFrame`, when given, is
    // called after each frame the finger waits on (not within a tap's two frames).
    int PlayByTheBar(float maxSeconds, const std::function<void()>& eachFrame = {}) {
        using namespace Corvane;
        using Gameplay::UI::Ingame::BossSkillBarHandler;
        using Gameplay::UI::Ingame::BossSkillInstance;
        using Gameplay::Unit::Controllers::BossController;
        using Platform::Vector3;
        int casts = 0;
        const int budget = static_cast<int>(maxSeconds / Dt);
        for (int frame = 0; frame < budget && !Game::LevelPlayReport::Current().Ended; ++frame) {
            StepFrame();
            if (eachFrame) eachFrame();
            const auto* skills = BossSkillBarHandler::Skills();
            Vector3 hero;
            if (skills == nullptr || !NearestHero(hero)) continue;
            // A channel that nothing cancels (the Archer's volley) aims where the finger is: the finger
            // follows the nearest hero while it runs.
            if (auto* boss = BossController::PlayerControlledBoss(); boss != nullptr && frame % 6 == 0) {
                const auto* current = boss->SkillCasterComponent.CurrentSkill;
                if (current != nullptr && boss->SkillCasterComponent.IsCasting() &&
                    current->GetCurrentCancelationType() == Gameplay::Unit::Skills::BossSkillCancelationType::Nothing) {
                    TapFloor(hero);
                    continue;
                }
            }
            for (int i = 0; i < skills->Count; ++i) {
                const BossSkillInstance& skill = (*skills)[i];
                auto* item = skill.UI.Get();
                if (item == nullptr || item->Sprite.Get() == nullptr || item->Sprite->FillAmount < 1.0f) continue;
                if (skill.Component == nullptr || skill.Component->CurrentCooldown() > 0.0f) continue;
                if (!Platform::UI::TouchDriver::Tap(item->GetGameObject()).Reached) continue;
                StepFrame();
                const bool aimed = Gameplay::Unit::BossSkillGizmoUtil::RangeGizmo() != 0 ||
                                   Gameplay::Unit::BossSkillGizmoUtil::DirectionGizmo() != 0;
                if (aimed && NearestHero(hero)) TapFloor(hero);
                // A channelled skill starts its cooldown when its channel ends; it is cast once it runs.
                const auto started = [&skill] {
                    auto* boss = BossController::PlayerControlledBoss();
                    return skill.Component->CurrentCooldown() > 0.0f || (boss != nullptr && boss->SkillCasterComponent.CurrentSkill == skill.Component);
                };
                for (int wait = 0; wait < Platform::Mathf::FloatToInt(2.0f / Dt) && !started(); ++wait) {
                    StepFrame();
                    if (eachFrame) eachFrame();
                }
                if (started()) ++casts;
                break;
            }
        }
        Step(Platform::Mathf::FloatToInt(2.0f / Dt), Dt);
        return casts;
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
