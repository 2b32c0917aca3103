#pragma once

#include "core/collections/IdHolder.h"
#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/hud/HealthBarType.h"
#include "level/presentation/hud/UIFollowerInstance.h"
#include "level/presentation/hud/VisibilityState.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Sprite.h"
#include "units/core/entities/AliveEntityComponent.h"

namespace Corvane::Gameplay::UI::InGame::HealthBar {

// The controller's record of one registered bar; pooled. The alive component is the unit's, which
// unregisters its bar before it is released; the widgets are weak handles.
class HealthBarInstance : public Utils::IdHolder {
public:
    HealthBarType Type = HealthBarType::None;
    int MaxSize = 0;
    int MinSize = 0;
    Platform::ObjectRef<Platform::UI::Sprite> HealthBarSprite;
    Platform::ObjectRef<Platform::UI::Sprite> BackgroundHealthBarSprite;
    float CurrentPercentage = 0.0f;
    float CurrentBackgroundPercentage = 0.0f;
    float TargetPercentage = 0.0f;
    float MaxHealth = 0.0f;
    Unit::Components::AliveEntityComponent* AliveComponent = nullptr;
    UIFollowers::UIFollowerInstance* FollowerInstance = nullptr;
    Platform::ObjectRef<EntityHealthBar> HealthBar;
    Misc::VisibilityState Visibility = Misc::VisibilityState::Visible;
    // Set while the record is registered; a stale pointer to a freed record reads false.
    bool Registered = false;
    // A bar over a unit, as against the HUD's boss bar: a unit of the Boss bar kind (a boss the AI
    // steers) wears one too, so the kind alone does not tell them apart.
    bool OverUnit = false;
};

}  // namespace Corvane::Gameplay::UI::InGame::HealthBar
