#pragma once

#include "level/flow/LocationAsset.h"
#include "level/presentation/hud/BossSkillBarHandler.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/UnitTypeText.h"
#include "platform/assets/AssetLoader.h"
#include "platform/camera/Camera.h"
#include "platform/input/Touchscreen.h"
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
// hero.
class ShippedFirstLevelFixture : public SwampLevelFixture {
protected:
    void SetUp() override {
        using namespace Corvane;
        SwampLevelFixture::SetUp();
        if (HasFatalFailure()) return;
        auto shipped = Platform::AssetLoader::Load<std::vector<Level::LocationAsset>>("holder", "Locations");
        ASSERT_TRUE(shipped) << shipped.Error;
        ASSERT_FALSE(shipped.Asset->empty());
        ASSERT_FALSE(shipped.Asset->front().Levels.empty());
        First = shipped.Asset->front().Levels.front();
        Platform::Touchscreen::Reset();
        Platform::UI::TouchDriver::Reset();
    }
    void TearDown() override {
        Platform::Touchscreen::Reset();
        Platform::UI::TouchDriver::Reset();
        SwampLevelFixture::TearDown();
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
        for (int i = 0; i < static_cast<int>(5.0f / Dt) && !BossSkillBarHandler::IsBuilt(); ++i) Step(1, Dt);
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
    // A finger on the floor where the level's camera shows the point, lifted there.
    void TapFloor(Platform::Vector3 point) {
        Platform::Camera* camera = Platform::Camera::Main();
        ASSERT_NE(camera, nullptr);
        const Platform::Vector3 screen = camera->WorldToScreenPoint(point);
        const Platform::Vector2 at(screen.x, screen.y);
        Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, at, Platform::TouchPhase::Began}});
        Step(1, Dt);
        Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, at, Platform::TouchPhase::Ended}});
        Step(1, Dt);
        Platform::Touchscreen::Reset();
    }

    Corvane::Level::Level First;
};

}  // namespace TestSupport
