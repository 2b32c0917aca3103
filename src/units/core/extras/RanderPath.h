#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/loop/IUpdatable.h"
#include "core/pools/IPooledCopyWarmUp.h"
#include "platform/engine/Component.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/render/LineRenderer.h"
#include "units/core/Entity.h"
#include "units/core/entities/EntityStatus.h"

namespace Corvane::Gameplay::Unit::Components {
class MovementComponent;
class StatusComponent;
}

namespace Corvane::Gameplay::Unit {

// Draws the path a unit walks as a line: the unit's position, then the waypoints still ahead, redrawn
// every 20 frames. The line holds at most MaxPathPoints points, the unit's position included, so at
// most MaxPathPoints - 1 waypoints are drawn. It is hidden while the unit is stunned, dead, knocked
// back, rooted, paused or thrown, when it reaches its target and while it holds no path.
class RanderPath final : public Platform::Component, public GameLoop::IUpdatable, public Pool::IPooledCopyWarmUp {
public:
    static constexpr std::uint32_t StatusToStopRenderPath = EntityStatus::Stunned | EntityStatus::Dead | EntityStatus::Knockbacking |
                                                            EntityStatus::Rooted | EntityStatus::Paused | EntityStatus::Throwed;
    static constexpr int MaxPathPoints = 30;
    static constexpr std::uint32_t UpdateRenderFrameInterval = 20;

    // The line template; the line drawn is a copy of it.
    Platform::ObjectRef<Platform::LineRenderer> RenderToUse;
    // By default the entity on the same object.
    Platform::ObjectRef<Unit::Entity> Entity;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RanderPath>(*this); }
    // A pooled unit's copy draws its own path from its own line.
    void RemapReferences(const Platform::CloneMap& map) override {
        RenderToUse = map.Map(RenderToUse);
        Entity = map.Map(Entity);
    }

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    Platform::LineRenderer* Line() const { return _renderInstance.Get(); }
    // The drawn line, hidden, made as a pooled unit's copy is made: its first spawn in the fight
    // finds it there.
    void WarmUpCopy() override;
    bool Shown() const { return _active; }
    // How many points a path of count waypoints at index draws, the unit's position included.
    static int PointCount(int waypointCount, int index);

    RanderPath() = default;
    RanderPath(const RanderPath& other)
        : Platform::Component(other), GameLoop::IUpdatable(), Pool::IPooledCopyWarmUp(), RenderToUse(other.RenderToUse) {}

private:
    void OnReachTarget() { Hide(); }
    void Hide();
    void Show(bool shown);
    void MakeLine();
    bool Started() const { return _movementComponent != nullptr; }

    Components::StatusComponent* _statusComponent = nullptr;
    Components::MovementComponent* _movementComponent = nullptr;
    Platform::ObjectRef<Platform::LineRenderer> _renderInstance;
    std::array<Platform::Vector3, MaxPathPoints> _points{};
    std::uint32_t _updateRenderTargetFrame = 0;
    bool _active = false;
    bool _registeredOnUpdate = false;
};

}  // namespace Corvane::Gameplay::Unit
