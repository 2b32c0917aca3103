#pragma once

#include "items/minerals/MineralType.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "ui/UIPassiveButtonEnhanced.h"

namespace Corvane::Lair::Items {

class CraftPanel;

// One of the crafting screen's mineral filter buttons: it looks selected, its arrow shown, while the
// crafting panel lists its kind, and unselected, its arrow faded, while another kind is listed. The
// panel may come after the button (the screen is laid out before the panel is made): the button
// waits for it frame by frame and follows it only while both are there.
class CraftFilterButton : public Platform::Component {
public:
    static constexpr float ArrowFadeSeconds = 0.2f;

    Platform::ObjectRef<UI::UIPassiveButtonEnhanced> InnerButton;
    // The mark of the chosen filter; its widgets carry the alpha.
    Platform::ObjectRef<Platform::GameObject> InnerArrow;
    Minerals::MineralType MineralType = Minerals::MineralType::DPS;

    void OnFilterSelected(Minerals::MineralType type);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::Task FollowPanel();
    void FadeArrow(float alpha, float seconds);

    Platform::TaskHandle _waiting;
    Platform::ObjectRef<CraftPanel> _panel;
};

}  // namespace Corvane::Lair::Items
