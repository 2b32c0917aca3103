#include "level/flow/scene/LevelManager.h"

#include <algorithm>

#include "level/LevelContext.h"
#include "level/flow/scene/ILuckyCharmSource.h"
#include "units/core/entities/UnitRegister.h"

namespace Corvane::Level {

LevelChoice& LevelChoice::Held() {
    static LevelChoice choice;
    return choice;
}

LevelManager::Counters& LevelManager::S() { return LevelContext::StateOf<Counters>(); }

namespace {
class FrameworkLevelManager final : public Gameplay::Level::ILevelManager {
public:
    int CollectedBoosters() const override { return LevelManager::CollectedBoosters(); }
    void SetCollectedBoosters(int count) override { LevelManager::CollectedBoosters() = count; }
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

namespace {
// A level's counters, zero at its start and after its release; the special bonuses are not the
// level's own.
void ZeroCounters() {
    LevelManager::CollectedBoosters() = 0;
    LevelManager::CollectedXP() = 0;
    LevelManager::CollectedGold() = 0;
    LevelManager::CollectedRuby() = 0;
    LevelManager::Score() = 0;
    LevelManager::Vouchers() = 0;
    LevelManager::HasLevelReward() = false;
}
}  // namespace

void LevelManager::Setup(Level* level) {
    CurrentLevel = level;
    ZeroCounters();
    LuckyCharmAmmountSelected = level != nullptr ? DefaultLuckyCharmAmount(level->LuckyCharmRate) : 0;
    // The framework's view reads the running level's counters, so it is the running level's seam: a
    // level chosen on a map with none running leaves it empty (a kill there drops nothing), and the
    // level's context empties it at its end even when its release never came.
    if (LevelContext* running = LevelContext::Current()) running->Installs().Set(Gameplay::Level::ILevelManager::Current, &FrameworkView());
    LevelChange();
}

LevelOutcome LevelManager::Outcome() {
    LevelOutcome outcome;
    outcome.PlayedLevel = CurrentLevel;
    outcome.PlayedLocation = CurrentLocation;
    outcome.CollectedBoosters = CollectedBoosters();
    outcome.CollectedXP = CollectedXP();
    outcome.CollectedGold = CollectedGold();
    outcome.CollectedRuby = CollectedRuby();
    outcome.SpecialBonuses = SpecialBonuses;
    outcome.Score = Score();
    outcome.Vouchers = Vouchers();
    outcome.EnemiesKilledByPlayer = Gameplay::Unit::UnitRegister::EnemiesKilledByPlayerCount();
    outcome.LuckyCharmAmmountSelected = LuckyCharmAmmountSelected;
    return outcome;
}

void LevelManager::Release() {
    ZeroCounters();
    if (Gameplay::Level::ILevelManager::Current == &FrameworkView()) Gameplay::Level::ILevelManager::Current = nullptr;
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
    CurrentLevelPowerUps.Get().assign(powerUps.begin(), powerUps.end());
}

bool LevelManager::LevelHasLootPowerUp() {
    return std::find(CurrentLevelPowerUps.Get().begin(), CurrentLevelPowerUps.Get().end(), LevelPowerUpType::Loot) != CurrentLevelPowerUps.Get().end();
}

}  // namespace Corvane::Level
