/*
 * Passes the boss controllers' requests on to the level's sound, effect, input and health bar
 * helpers, and keeps a list of its own for trackers alone. CreateTracker has the tracker handler
 * build a follower, files a weak reference to it under a fresh number and returns that number;
 * RemoveTracker turns the number back into the follower and has the handler remove it. The number
 * 0 means that no tracker was made, and no entry is filed under it.
 */
#include "level/presentation/services/BossControllerPresentation.h"

#include <algorithm>
#include <limits>

#include "level/presentation/GfxUtil.h"
#include "level/presentation/hud/HealthBarController.h"
#include "level/presentation/hud/HealthBarUtil.h"
#include "level/presentation/hud/InputHandler.h"
#include "level/presentation/hud/InputMarkerHandler.h"
#include "level/flow/conditions/LevelConditionTrackerHandler.h"
#include "level/flow/conditions/TrackerIndex.h"
#include "level/presentation/followers/UIFollowTargetEnhanced.h"
#include "level/presentation/services/UnitPresentationUtil.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Gfx {

using UI::InGame::HealthBar::HealthBarController;
using UI::InGame::HealthBar::HealthBarType;
using UI::InGame::HealthBar::HealthBarUtil;

void BossControllerPresentation::PlaySound(const std::string& name, const Platform::Transform& at) {
    // The interface gives the transform as const while the sound call is handed a mutable pointer,
    // hence the cast. The address itself is passed on, not a copy of the transform.
    Sound::SoundUtil::Play3DSoundAtTransformAndForget(name, const_cast<Platform::Transform*>(&at));
}

void BossControllerPresentation::PlayDefaultPooledGfxAndReparent(int gfxId, Platform::Transform& parent, float speed) {
    // Without a default pool the request is dropped quietly, so controllers need not know whether
    // the level has one.
    if (GfxUtil::DefaultPool() == nullptr) return;
    GfxUtil::PlayDefaultPooledGfxAndReparent(gfxId, parent.GetGameObject(), speed);
}

void BossControllerPresentation::PlayUnscaledDefaultPooledGfxAtPosition(int gfxId, Platform::Vector3 position, float speed) {
    if (GfxUtil::DefaultPool() == nullptr) return;
    GfxUtil::PlayUnscaledDefaultPooledGfxAtPosition(gfxId, position, speed);
}

void BossControllerPresentation::PlayPooledGfxAtPosition(Platform::Transform& gfxTemplate, Platform::Vector3 position,
                                                         Platform::Vector3 scale, float speed) {
    if (Platform::GameObject* templ = gfxTemplate.GetGameObject()) UnitPresentationUtil::PlayAt(*templ, position, scale, speed);
}

void BossControllerPresentation::ShowInputMarker() { Inputs::InputMarkerHandler::Show(); }
void BossControllerPresentation::HideInputMarker() { Inputs::InputMarkerHandler::Hide(); }

// Hands out the input handler's own callback by reference: what a controller subscribes is held
// there, not in this object, and is shared with the handler's other listeners.
Callback<Platform::Vector3>& BossControllerPresentation::OnFloorTapped() { return Inputs::InputHandler::OnFloorTapped; }

Callback<Platform::Vector3>& BossControllerPresentation::OnFloorTappedContinuous() {
    return Inputs::InputHandler::OnFloorTappedContinuous;
}

void BossControllerPresentation::AddHealthBarToPool(int healthBarType) {
    // Each call adds a single widget. The number is cast with no range test, so the caller must
    // pass a value of HealthBarType.
    HealthBarUtil::AddPooledWidgets(static_cast<HealthBarType>(healthBarType), 1);
}

void BossControllerPresentation::RegisterHealthBar(Unit::Components::AliveEntityComponent& alive, Unit::Teams team) {
    HealthBarController::RegisterEntityHealthBar(&alive, team);
}

void BossControllerPresentation::UnregisterHealthBar(Unit::Components::AliveEntityComponent& alive) {
    // The bar is looked up by the entity's address, the same one it was registered with; an entity
    // without a bar is left alone.
    if (auto* bar = HealthBarController::EntityBarOf(&alive)) HealthBarController::UnregisterHealthBar(bar, false);
}

int BossControllerPresentation::CreateTracker(Platform::Transform& target, Platform::Vector3 offset, int trackerIndex,
                                              bool startHidden) {
    // The number is tested before the cast, so the template lookup sees only kinds above None and
    // up to EvilBoss.
    if (trackerIndex <= static_cast<int>(Level::TrackerIndex::None) || trackerIndex > static_cast<int>(Level::TrackerIndex::EvilBoss)) return 0;
    auto* handler = Level::LevelConditionTrackerHandler::Instance();
    Platform::GameObject* templ = TrackerTemplates ? TrackerTemplates(static_cast<Level::TrackerIndex>(trackerIndex)) : nullptr;
    if (handler == nullptr || templ == nullptr) return 0;
    Followers::UIFollowTargetEnhanced* follower = handler->CreateFollower(target.GetGameObject(), offset, templ, startHidden);
    if (follower == nullptr) return 0;
    // Entries of trackers that went with their level are dropped before a new one is added.
    std::erase_if(_trackers, [](const TrackerEntry& e) { return e.Follower.Get() == nullptr; });
    auto inUse = [this](int id) {
        return std::any_of(_trackers.begin(), _trackers.end(), [id](const TrackerEntry& e) { return e.Id == id; });
    };
    // Numbers start at 1 and keep rising, which leaves 0 free to mean failure. After 2147483647
    // the count goes back to 1 instead of overflowing, and if 1 is still held by a live tracker
    // the loop moves on to 2.
    do {
        _nextTracker = _nextTracker == std::numeric_limits<int>::max() ? 1 : _nextTracker + 1;
    } while (inUse(_nextTracker));
    _trackers.push_back(TrackerEntry{_nextTracker, Platform::ObjectRef<Followers::UIFollowTargetEnhanced>(follower)});
    return _nextTracker;
}

void BossControllerPresentation::RemoveTracker(int trackerId, bool instant) {
    auto it = std::find_if(_trackers.begin(), _trackers.end(), [trackerId](const TrackerEntry& e) { return e.Id == trackerId; });
    if (it == _trackers.end()) return;
    Followers::UIFollowTargetEnhanced* follower = it->Follower.Get();
    // The follower is read before the erase, which invalidates the iterator. The entry goes even
    // when the follower or the handler is gone, so a second call with the same number finds
    // nothing.
    _trackers.erase(it);
    auto* handler = Level::LevelConditionTrackerHandler::Instance();
    if (follower != nullptr && handler != nullptr) handler->RemoveFollower(follower, -1, instant);
}

}  // namespace Corvane::Gameplay::Gfx
