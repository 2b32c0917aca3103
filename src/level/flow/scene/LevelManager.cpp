#include "level/flow/scene/LevelManager.h"

#include <algorithm>

#include "level/flow/scene/ILuckyCharmSource.h"

namespace Corvane::Level {

namespace {
class FrameworkLevelManager final : public Gameplay::Level::ILevelManager {
public:
    int CollectedBoosters() const override { return LevelManager::CollectedBoosters; }
    void SetCollectedBoosters(int count) override { LevelManager::CollectedBoosters = count; }
    bool HasLootPowerUp() const override { return LevelManager::LevelHasLootPowerUp(); }
};
}  // namespace

Gameplay::Level::ILevelManager& LevelManager::FrameworkView() {
    static FrameworkLevelManager view;
    return view;
}

int LevelManager::DefaultLuckyCharmAmount(int luckyCharmRate) {
    const auto held = ILuckyCharmSource::Current != nullptr ? ILuckyCharmSource::Current->CurrentBossLuckyCharms() : std::nullopt;
    if (!held) return 0;
    return *held >= luckyCharmRate ? luckyCharmRate : 0;
}

void LevelManager::Setup(Level* level) {
    CurrentLevel = level;
    CollectedBoosters = 0;
    CollectedXP = 0;
    CollectedGold = 0;
    CollectedRuby = 0;
    Score = 0;
    Vouchers = 0;
    HasLevelReward = false;
    LuckyCharmAmmountSelected = level != nullptr ? DefaultLuckyCharmAmount(level->LuckyCharmRate) : 0;
    Gameplay::Level::ILevelManager::Current = &FrameworkView();
    LevelChange();
}

void LevelManager::OnLoadingSceneLoaded() {
    if (NextLocation == nullptr) return;
    CurrentLocation = NextLocation;
    Level* next = NextLevel;
    NextLocation = nullptr;
    NextLevel = nullptr;
    Setup(next);
}

void LevelManager::SetPowerUps(const std::vector<LevelPowerUpType>& powerUps) {
    CurrentLevelPowerUps.assign(powerUps.begin(), powerUps.end());
}

bool LevelManager::LevelHasLootPowerUp() {
    return std::find(CurrentLevelPowerUps.begin(), CurrentLevelPowerUps.end(), LevelPowerUpType::Loot) != CurrentLevelPowerUps.end();
}

}  // namespace Corvane::Level
