/*
 * Puts one shared instance behind Current, through which the minigames reach the level. Its calls
 * go straight on to static state: the boss skill bar handler, the gizmo speeds, the level's
 * vouchers and the condition manager. The instance holds no data of its own.
 */
#include "level/flow/scene/MinigameLevelServices.h"

#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/effects/GizmoManager.h"
#include "level/presentation/hud/BossSkillBarHandler.h"

namespace Corvane::Level {

namespace {
MinigameLevelServices& MinigameServices() {
    static MinigameLevelServices services;
    return services;
}
}  // namespace

void MinigameLevelServices::Install() { Current = &MinigameServices(); }

void MinigameLevelServices::Uninstall() {
    // Clears Current only while it still points here, so services that were installed later by
    // someone else stay in place.
    if (Current == &MinigameServices()) Current = nullptr;
}

void MinigameLevelServices::ShowSkillBar(bool shown) {
    if (shown) {
        Gameplay::UI::Ingame::BossSkillBarHandler::ShowSkillBar();
    } else {
        Gameplay::UI::Ingame::BossSkillBarHandler::HideSkillBar();
    }
}

void MinigameLevelServices::SetGizmoSpeeds(float shrinkSpeed, float expandSpeed) {
    Gameplay::Gizmos::GizmoManager::ShrinkSpeed() = shrinkSpeed;
    Gameplay::Gizmos::GizmoManager::ExpandSpeed() = expandSpeed;
}

void MinigameLevelServices::SetLevelVouchers(int vouchers) { LevelManager::Vouchers() = vouchers; }

void MinigameLevelServices::FinishLevel(bool won) {
    // Without a running level there is nothing to end.
    if (!Gameplay::Level::LevelConditionManager::HasInstance()) return;
    Gameplay::Level::LevelConditionManager::Instance()->FinishLevel(won);
}

}  // namespace Corvane::Level
