#pragma once

#include <vector>

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class Label;
class Sprite;
}  // namespace Platform::UI
namespace Corvane::Localization {
class LocalizeLabel;
}

namespace Corvane::VIP {

// One entry of the VIP screen's tier list: the tier's picture, name and points, the selection
// highlight, and, on the tier right above the player's, the button that leads to the rubies shop.
class VIPItem : public Platform::Component {
public:
    int VIPLevel = 0;
    Platform::ObjectRef<Platform::UI::Sprite> MainSprite;
    Platform::ObjectRef<Platform::UI::Sprite> BackgroundSprite;
    std::vector<Platform::ObjectRef<Localization::LocalizeLabel>> Name;
    Platform::ObjectRef<Platform::UI::Label> VipPointsRequired;
    Platform::ObjectRef<Platform::GameObject> GetButtonHolder;
    Callback<VIPItem*> OnClicked{1, true};

    void OnClick() { OnClicked.Call(this); }
    // The shop opens on its rubies tab, as a substate of the current state's parent; without a
    // current state or a parent nothing opens.
    void OnGetClicked();

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::VIP
