/*
 * Copies a line template once per unit and refills that copy from the movement component's current
 * path on a frame interval. Start finds the unit's components, makes the line if WarmUpCopy has
 * not, and joins the game loop; OnUpdate then does the drawing. Enabling and disabling only join
 * and leave the loop, while OnDestroy also drops the target callback and destroys the copied line.
 */
#include "units/core/extras/RanderPath.h"

#include <algorithm>

#include "core/loop/GameLoopManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/pathfinding/Path.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Gameplay::Unit {

// The result stays between 1 and MaxPathPoints. With 5 waypoints at index 2, three are taken and
// the result is 4; 40 waypoints at index 0 give 30; an index at or past the count leaves 1, the
// unit alone.
int RanderPath::PointCount(int waypointCount, int index) {
    const int bound = std::min(waypointCount, MaxPathPoints);
    // The unit's own point takes one place of the buffer, so a path walked from its start draws its
    // first MaxPathPoints - 1 waypoints.
    const int taken = std::clamp(bound - index, 0, MaxPathPoints - 1);
    return 1 + taken;
}

void RanderPath::WarmUpCopy() {
    MakeLine();
    Hide();
}

void RanderPath::MakeLine() {
    // A line already made is kept, so Start does not instantiate a second one after WarmUpCopy.
    if (_renderInstance.Get() != nullptr) return;
    if (Platform::LineRenderer* line = RenderToUse.Get()) {
        Platform::GameObject* copy = Platform::Object::Instantiate(line->GetGameObject());
        _renderInstance = copy != nullptr ? copy->GetComponent<Platform::LineRenderer>() : nullptr;
    }
    // Reserves the largest count OnUpdate can set, as PointCount never goes above it.
    if (Platform::LineRenderer* drawn = _renderInstance.Get()) drawn->ReservePositions(MaxPathPoints);
}

void RanderPath::Start() {
    if (Entity.Get() == nullptr) Entity = GetGameObject()->GetComponent<Unit::Entity>();
    Unit::Entity* entity = Entity.Get();
    if (entity == nullptr) return;
    _movementComponent = entity->GetEntityComponent<Components::MovementComponent>(EntityComponentIds::MovementComponent);
    _statusComponent = entity->GetEntityComponent<Components::StatusComponent>(EntityComponentIds::StatusComponent);
    // Without a movement component nothing is registered, and Started stays false, so later
    // enables do not join the loop either.
    if (_movementComponent == nullptr) return;
    _movementComponent->OnReachTarget.Register({this, &RanderPath::OnReachTarget});
    MakeLine();
    Hide();
    _active = false;
    // An enable before this point was turned away by Started, so Start makes up for it here. The
    // flag test avoids registering twice.
    if (IsActiveAndEnabled() && !_registeredOnUpdate) GameLoop::GameLoopManager::RegisterUpdate(this);
}

void RanderPath::OnEnable() {
    if (Started()) GameLoop::GameLoopManager::RegisterUpdate(this);
}

void RanderPath::OnDisable() {
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
}

void RanderPath::OnDestroy() {
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
    // The movement component is the unit's; it is reached only while the unit is there.
    if (_movementComponent != nullptr && Entity.Get() != nullptr) _movementComponent->OnReachTarget.Unregister({this, &RanderPath::OnReachTarget});
    _movementComponent = nullptr;
    _statusComponent = nullptr;
    // The copy is a separate object made by MakeLine, so it has to be destroyed along with this
    // component.
    if (Platform::LineRenderer* line = _renderInstance.Get()) Platform::Object::Destroy(line->GetGameObject());
}

void RanderPath::Show(bool shown) {
    if (Platform::LineRenderer* line = _renderInstance.Get()) line->SetEnabled(shown);
}

void RanderPath::Hide() { Show(false); }

void RanderPath::OnUpdate() {
    Unit::Entity* entity = Entity.Get();
    if (entity == nullptr || _movementComponent == nullptr) return;
    const bool stopped = _statusComponent != nullptr && (_statusComponent->Status & StatusToStopRenderPath) != 0u;
    if (stopped || !entity->GetGameObject()->ActiveInHierarchy()) {
        Hide();
        return;
    }
    const Platform::Pathfinding::Path* path = _movementComponent->CurrentPath;
    if (path != nullptr && !path->VectorPath.empty()) {
        if (!_active) {
            Show(true);
            _active = true;
            // Setting the target to the current frame lets a newly shown line be filled at once.
            // Shown at frame 100, it is drawn at 100 and next at 120.
            _updateRenderTargetFrame = GameLoop::GameLoopManager::FrameCount();
        }
        if (GameLoop::GameLoopManager::FrameCount() < _updateRenderTargetFrame) return;
        _updateRenderTargetFrame = GameLoop::GameLoopManager::FrameCount() + UpdateRenderFrameInterval;
        const int count = static_cast<int>(path->VectorPath.size());
        // A negative waypoint index counts as the start of the path, which also keeps the reads
        // below in bounds.
        const int index = std::max(0, _movementComponent->CurrentWayPointIndex);
        const int points = PointCount(count, index);
        auto* world = entity->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
        // The line starts at the world component's transform where there is one, otherwise at the
        // entity's own.
        _points[0] = world != nullptr && world->Transform != nullptr ? world->Transform->Position() : entity->GetTransform()->Position();
        // Slot 0 is the unit, so waypoints are shifted by one: with 5 waypoints at index 2,
        // waypoints 2, 3 and 4 fill slots 1 to 3. PointCount keeps the last index read below the
        // path's size.
        for (int i = 1; i < points; ++i) _points[static_cast<std::size_t>(i)] = path->VectorPath[static_cast<std::size_t>(index + i - 1)];
        if (Platform::LineRenderer* line = _renderInstance.Get()) {
            line->SetPositionCount(points);
            for (int i = 0; i < points; ++i) line->SetPosition(i, _points[static_cast<std::size_t>(i)]);
        }
    } else if (_active) {
        Hide();
        _active = false;
    }
}

}  // namespace Corvane::Gameplay::Unit
