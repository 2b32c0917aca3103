#include "level/flow/scene/MinigameLevelServices.h"

#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/scene/LevelManager.h"

namespace Corvane::Level {

namespace {
MinigameLevelServices& Services() {
    static MinigameLevelServices services;
    return services;
}
}  // namespace

void MinigameLevelServices::Install() { Current = &Services(); }

void MinigameLevelServices::Uninstall() {
    if (Current == &Services()) Current = nullptr;
}

void MinigameLevelServices::SetLevelVouchers(int vouchers) { LevelManager::Vouchers() = vouchers; }

void MinigameLevelServices::FinishLevel(bool won) {
    // Without a running level there is nothing to end.
    if (!Gameplay::Level::LevelConditionManager::HasInstance()) return;
    Gameplay::Level::LevelConditionManager::Instance()->FinishLevel(won);
}

}  // namespace Corvane::Level
