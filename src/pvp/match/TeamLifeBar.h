#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform
namespace Platform::UI {
class Widget;
}
namespace Corvane::Localization {
class LabelGroup;
}

namespace Corvane::Multiplayer {

class LifeBar;

// One side's bar of the battle display with the side's health as a number: made from its bar
// template when created, put under its container with its near edge AnchorOffset pixels inside its
// anchor (the left edge for the player's side, the right edge for the bar that fills from the right).
class TeamLifeBar final : public Platform::Component {
public:
    static constexpr int AnchorOffset = 30;

    Platform::ObjectRef<Platform::Transform> LifeBarContainer;
    Platform::ObjectRef<Platform::GameObject> LifeBarTemplate;
    Platform::ObjectRef<Localization::LabelGroup> HealthLabel;
    bool InvertLifeBar = false;
    int CurrentHp = 0;
    Platform::ObjectRef<Platform::Transform> LifeBarAnchor;

    void Awake() override { CreateBar(); }
    void Setup(int hp);
    void SetCurrentHp(int value);

    LifeBar* Bar() const;
    Platform::UI::Widget* BarWidget() const;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void CreateBar();

    Platform::ObjectRef<LifeBar> _lifeBar;
    Platform::ObjectRef<Platform::UI::Widget> _widget;
    bool _labelSet = false;
};

}  // namespace Corvane::Multiplayer
