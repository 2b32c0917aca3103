#include "level/flow/scene/GameplaySceneConfig.h"

#include "core/loop/WaitForSecondsManager.h"
#include "platform/log/LogSink.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Level {

namespace {
using namespace Corvane::Gameplay;

constexpr std::int32_t AllButAnimation = Unit::StopOption::All & ~Unit::StopOption::Animation;

void StopAndPauseUnits() {
    if (!Unit::UnitRegister::IsSetup()) return;
    Unit::UnitRegister::Entities().ExecuteOnAll([](Unit::Components::IUnitComponent* unit) {
        Unit::IEntity* entity = unit != nullptr ? unit->Entity() : nullptr;
        if (entity == nullptr || entity->GetEntityKind() != Unit::EntityKind::Unit) return;
        Unit::EntityUtil::StopEntity(*entity, AllButAnimation);
        if (auto* status = Unit::EntityUtil::GetStatus(*entity)) Unit::StatusUtil::AddStatus(*status, Unit::EntityStatus::Paused);
    });
}
}  // namespace

void GameplaySceneConfig::OnSetupComplete() {
    _actionsReady = true;
    _finished = false;
}

void GameplaySceneConfig::FinishGame(bool isVictorious) {
    if (!_actionsReady) {
        Platform::Debug::LogWarning("GameplaySceneConfig.FinishGame: the level is not set up (or already released); ignored");
        return;
    }
    if (_finished) {
        Platform::Debug::LogWarning("GameplaySceneConfig.FinishGame: the level has already ended; ignored");
        return;
    }
    _finished = true;
    Success = isVictorious;
    StopAndPauseUnits();
    if (Unit::Controllers::BossController::Instance() != nullptr) Unit::Controllers::BossController::StopAndPauseAll(AllButAnimation);
    if (Unit::Controllers::AIBossController::Instance() != nullptr) Unit::Controllers::AIBossController::StopAndPauseAll(AllButAnimation);
    const std::uint32_t generation = _generation;
    auto open = [generation, isVictorious]() {
        if (generation != _generation) return;
        if (isVictorious) {
            Victory();
        } else {
            Failure();
        }
    };
    if (Gameplay::Tasks::WaitForSecondsManager::IsSetUp()) {
        Gameplay::Tasks::WaitForSecondsManager::WaitForSeconds(isVictorious ? TimeToWaitAfterSuccess : TimeToWaitAfterFailure, open);
    } else {
        open();
    }
}

void GameplaySceneConfig::Victory() {
    if (ResultStates != nullptr) ResultStates->OpenVictory();
}

void GameplaySceneConfig::Failure() {
    if (ResultStates != nullptr) ResultStates->OpenFailure();
}

void GameplaySceneConfig::Release() {
    Success = false;
    LevelConfig = Platform::ObjectRef<Gameplay::Level::LevelConfig>();
    _actionsReady = false;
    _finished = false;
    ++_generation;
}

}  // namespace Corvane::Level
