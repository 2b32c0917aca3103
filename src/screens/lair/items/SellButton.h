#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Lair::Items {

// The inventory's sell button in its two looks: active, and deactivated while an equipped piece is
// selected, when a press shows why the piece cannot be sold instead of starting the mode. The
// colours of both looks come from its template.
class SellButton : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Sprite> Background;
    Platform::ObjectRef<Platform::UI::Sprite> Border;
    Platform::ObjectRef<Platform::UI::Label> Text;
    Platform::ObjectRef<Platform::UI::Sprite> GoldIcon;
    Platform::ObjectRef<Platform::UI::Label> GoldText;
    Platform::Color ActivatedColor = Platform::Color::white;
    Platform::Color DeactivatedColor = Platform::Color::white;
    Platform::Color GoldActivatedColor = Platform::Color::white;
    Platform::Color GoldDeactivatedColor = Platform::Color::white;

    void Activate();
    void Deactivate();
    UI::UIButtonEnhanced* Button() const { return _button.Get(); }

    void Awake() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void Paint(const Platform::Color& color, const Platform::Color& goldColor);

    Platform::ObjectRef<UI::UIButtonEnhanced> _button;
};

}  // namespace Corvane::Lair::Items
