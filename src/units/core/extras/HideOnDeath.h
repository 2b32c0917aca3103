#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"

namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
}

namespace Corvane::Gameplay::Unit {

// Sinks a dead unit out of sight: when it dies its world transform goes SinkDistance straight down.
class HideOnDeath final : public Platform::Component {
public:
    static constexpr float SinkDistance = 30.0f;

    // By default the entity on the same object.
    Platform::ObjectRef<Unit::Entity> ToHide;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<HideOnDeath>(*this); }
    // A pooled unit's copy hides itself, not its template.
    void RemapReferences(const Platform::CloneMap& map) override { ToHide = map.Map(ToHide); }

    HideOnDeath() = default;
    HideOnDeath(const HideOnDeath& other) : Platform::Component(other), ToHide(other.ToHide) {}

private:
    void OnDeath(Components::IUnitComponent* unit);
    void Attach();
    void Detach();

    Components::IUnitComponent* _unitComponent = nullptr;
    bool _attached = false;
};

}  // namespace Corvane::Gameplay::Unit
