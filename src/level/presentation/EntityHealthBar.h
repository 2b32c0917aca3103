#pragma once

#include "core/pools/scene/ScenePoolRole.h"
#include <cstdint>

#include "core/collections/PooledIdentity.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Corvane::Gameplay::UI::InGame::HealthBar {

// A pooled health bar widget over a unit; keyed by its template's UniqueId (the bar type). The parts
// are children of the widget, remapped when it is cloned.
class EntityHealthBar : public Platform::Component, public Corvane::Gameplay::Utils::PooledIdentity {
public:
    // The scene pool table its bake operations fill.
    static constexpr ::Corvane::Gameplay::Pool::Scene::ScenePoolRole PoolRole = ::Corvane::Gameplay::Pool::Scene::ScenePoolRole::HealthBar;
    Platform::ObjectRef<Platform::UI::Sprite> HealthBar;
    Platform::ObjectRef<Platform::UI::Sprite> BackHealthBar;
    Platform::ObjectRef<Platform::UI::Sprite> Icon;
    Platform::ObjectRef<Platform::UI::Label> Name;
    Platform::ObjectRef<Platform::UI::Widget> Container;
    // The point the bar follows, set at registration.
    Platform::ObjectRef<Platform::GameObject> Target;

    void RemapReferences(const Platform::CloneMap& map) override {
        HealthBar = map.Map(HealthBar);
        BackHealthBar = map.Map(BackHealthBar);
        Icon = map.Map(Icon);
        Name = map.Map(Name);
        Container = map.Map(Container);
        Target = map.Map(Target);
    }
};

}  // namespace Corvane::Gameplay::UI::InGame::HealthBar
