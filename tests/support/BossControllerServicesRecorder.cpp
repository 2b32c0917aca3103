/*
 * Stands in for the level behind the boss controllers. Most requests are only written down, as
 * text in Calls or as values in the typed lists, while boss set-up and, on demand, walking are
 * passed to the base class. Calls keeps the order across the different kinds of request.
 */
#include "support/BossControllerServicesRecorder.h"

#include "platform/engine/ObjectRef.h"
#include "support/TestBoss.h"
#include "units/core/entities/MovementComponent.h"

namespace TestSupport {

using namespace Corvane::Gameplay::Unit;

Platform::Task BossControllerServicesRecorder::SetupBoss(Bosses::Boss& boss) {
    // The boss may be destroyed during the waiting frames, so it is held through a reference that
    // is looked up again afterwards. If it is gone, the task ends without counting a finished
    // set-up.
    Platform::ObjectRef<Bosses::Boss> ref(&boss);
    for (int i = 0; i < SetupFrames; ++i) co_yield nullptr;
    if (ref.Get() == nullptr) co_return;
    if (auto* test = dynamic_cast<TestBoss*>(ref.Get())) {
        test->SetUpNow();
    } else {
        co_yield IBossControllerServices::SetupBoss(*ref.Get());
    }
    ++SetupsFinished;
}

void BossControllerServicesRecorder::GoToPosition(Components::MovementComponent& movement, Platform::Vector3 position) {
    // A movement component without an entity is recorded under id 0.
    Walks.push_back({movement.Entity() != nullptr ? movement.Entity()->Id() : 0, position});
    if (Walk) IBossControllerServices::GoToPosition(movement, position);
}

void BossControllerServicesRecorder::PlaySound(const std::string& name, const Platform::Transform&) { Calls.push_back("Sound " + name); }

void BossControllerServicesRecorder::PlayDefaultPooledGfxAndReparent(int gfxId, Platform::Transform&, float) {
    Calls.push_back("GfxOn " + std::to_string(gfxId));
}

void BossControllerServicesRecorder::PlayUnscaledDefaultPooledGfxAtPosition(int gfxId, Platform::Vector3, float) {
    Calls.push_back("GfxAt " + std::to_string(gfxId));
}

float BossControllerServicesRecorder::TrinketChanceToCast(int activeSkillId) {
    // Looked up with find, so asking about an unlisted skill answers 0 without adding an entry to
    // the map.
    auto it = TrinketChances.find(activeSkillId);
    return it != TrinketChances.end() ? it->second : 0.0f;
}

void BossControllerServicesRecorder::RegisterHealthBar(Components::AliveEntityComponent&, Teams) {
    ++HealthBars;
    Calls.push_back("HealthBar");
}

void BossControllerServicesRecorder::UnregisterHealthBar(Components::AliveEntityComponent&) {
    --HealthBars;
    Calls.push_back("NoHealthBar");
}

int BossControllerServicesRecorder::CreateTracker(Platform::Transform&, Platform::Vector3, int trackerIndex, bool) {
    Trackers.push_back(trackerIndex);
    Calls.push_back("Tracker " + std::to_string(trackerIndex));
    // Ids start at 1 and follow the number of trackers created. RemoveTracker leaves the list
    // alone, so an id is not handed out twice.
    return static_cast<int>(Trackers.size());
}

void BossControllerServicesRecorder::RemoveTracker(int trackerId, bool) { Calls.push_back("NoTracker " + std::to_string(trackerId)); }

}  // namespace TestSupport
