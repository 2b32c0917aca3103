#pragma once

#include <string>

#include "app/localization/LabelGroup.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

namespace Corvane::Multiplayer::GUI {

// A currency's amount beside its icon in a reward list; dragging it is meant to drag the list it sits in.
class CurrencyIconUI : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Sprite> Sprite;
    Platform::ObjectRef<Localization::LabelGroup> Amount;
    Platform::ObjectRef<Platform::UI::ScrollView> DragScrollView;

    // The icon's object shows only with a sprite.
    void SetSprite(const std::string& spriteName);
    void SetText(std::string value);
    // Binds the icon's drag-scroll component to the view: a finger sliding on the icon drags the view.
    void AddScrollView(Platform::ObjectRef<Platform::UI::ScrollView> scrollView);

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Multiplayer::GUI
