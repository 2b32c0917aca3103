#pragma once

#include <vector>

#include "core/loop/IUpdatable.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace Platform {
class Transform;
}
namespace Platform::UI {
class Label;
class WidgetTween;
}

namespace Corvane::Multiplayer {

// A floating number of the battle display over a unit: shown for 0.5 s of game time, travelling from
// its start along its arc's direction as it grows (its Position and ScaleUp tweens), shrinking from
// 0.25 s (ScaleDown), then given back to the mode's pool (MultiplayerPool). The tweens sit on objects
// under the number, so the number itself can stay over its unit. It holds its unit weakly.
class DamageNumber final : public Platform::Component, public Gameplay::GameLoop::IUpdatable {
public:
    static constexpr float Lifetime = 0.5f;
    static constexpr float ShrinkAt = 0.25f;

    Platform::UI::Label* Text = nullptr;
    Platform::UI::WidgetTween* Position = nullptr;
    Platform::UI::WidgetTween* ScaleUp = nullptr;
    Platform::UI::WidgetTween* ScaleDown = nullptr;

    ~DamageNumber() override;
    void Setup(Platform::Transform* parent, int value, bool isCritical, int size, float angle, float distance,
               const std::vector<Platform::Color>& colors);
    void SetColor(const std::vector<Platform::Color>& colors);
    // Over its unit on the screen as the main camera shows it, 20 pixels higher.
    static void RepositionDamage(DamageNumber& number, Platform::Transform* parent);
    void Unregister();
    void OnDisable() override { Unregister(); }
    void RemapReferences(const Platform::CloneMap& map) override;

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

    float Timer() const { return _timer; }

private:
    float _timer = 0.0f;
    bool _registered = false;
    Platform::ObjectRef<Platform::GameObject> _parent;
};

}  // namespace Corvane::Multiplayer
