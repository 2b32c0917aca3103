/*
 * Supplies the default behaviour of the controller services, used until an implementation is
 * installed. Set-up and walking do real work through BossSetup and the movement manager; sounds,
 * effects, markers, health bars and trackers do nothing or return a neutral value. Callers go
 * through Current, which therefore needs no null check.
 */
#include "units/boss/controllers/IBossControllerServices.h"

#include "units/boss/controllers/BossSetup.h"
#include "units/core/movement/MovementManager.h"

namespace Corvane::Gameplay::Unit::Bosses {

Platform::Task IBossControllerServices::SetupBoss(Boss& boss) { return BossSetup::SetupBoss(boss); }
// A walk requested before the movement manager is set up is dropped, not queued.
void IBossControllerServices::GoToPosition(Components::MovementComponent& movement, Platform::Vector3 position) {
    if (Movement::MovementManager::IsSetUp()) Movement::MovementManager::GoToPosition(movement, position);
}
void IBossControllerServices::PlaySound(const std::string&, const Platform::Transform&) {}
void IBossControllerServices::PlayDefaultPooledGfxAndReparent(int, Platform::Transform&, float) {}
void IBossControllerServices::PlayUnscaledDefaultPooledGfxAtPosition(int, Platform::Vector3, float) {}
void IBossControllerServices::PlayPooledGfxAtPosition(Platform::Transform&, Platform::Vector3, Platform::Vector3, float) {}
void IBossControllerServices::ShowInputMarker() {}
void IBossControllerServices::HideInputMarker() {}
// Returns a real event so that handlers can be added and removed as usual; it is separate from the
// continuous one below.
Callback<Platform::Vector3>& IBossControllerServices::OnFloorTapped() {
    static Callback<Platform::Vector3> none{1};
    return none;
}
Callback<Platform::Vector3>& IBossControllerServices::OnFloorTappedContinuous() {
    static Callback<Platform::Vector3> none{1};
    return none;
}
bool IBossControllerServices::IsPlaying() { return true; }
// Zero chance by default, whatever the id.
float IBossControllerServices::TrinketChanceToCast(int) { return 0.0f; }
void IBossControllerServices::AddHealthBarToPool(int) {}
void IBossControllerServices::RegisterHealthBar(Components::AliveEntityComponent&, Teams) {}
void IBossControllerServices::UnregisterHealthBar(Components::AliveEntityComponent&) {}
int IBossControllerServices::CreateTracker(Platform::Transform&, Platform::Vector3, int, bool) { return 0; }
void IBossControllerServices::RemoveTracker(int, bool) {}
int IBossControllerServices::BossForHireId() { return HiredBossIdSource != nullptr ? HiredBossIdSource() : 0; }

// The installed pointer is checked on each call, so a later installation takes effect at the next
// Current; the fallback is a single object created on first need.
IBossControllerServices& IBossControllerServices::Current() {
    static IBossControllerServices none;
    return _installed != nullptr ? *_installed : none;
}

}  // namespace Corvane::Gameplay::Unit::Bosses
