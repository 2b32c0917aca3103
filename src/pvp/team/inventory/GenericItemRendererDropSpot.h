#pragma once

#include "platform/engine/Component.h"

namespace Platform {
class Transform;
}
namespace Platform::UI {
class Widget;
}

namespace Corvane::Multiplayer {

class ItemRenderer;

// A place of the inventory screen a card can be dropped on. The item drag spot marks it at a
// drag's start when it would take the card, tells it while the card hovers and drops the card on
// it at the release; the edits themselves are the mediator's, the spot holds no model data. A spot
// that takes a drop takes the focus too; a refusing one is quiet over a card.
class GenericItemRendererDropSpot : public Platform::Component {
public:
    virtual bool ValidateFocus(ItemRenderer* dragged) { return ValidateDrop(dragged); }
    virtual void Focus(ItemRenderer* dragged) = 0;
    virtual void Unfocus(ItemRenderer* dragged) = 0;
    virtual bool ValidateDrop(ItemRenderer* dragged) = 0;
    virtual void Over(ItemRenderer* dragged) = 0;
    virtual void Out(ItemRenderer* dragged) = 0;
    virtual void OverError(ItemRenderer* dragged) { (void)dragged; }
    virtual void OutError(ItemRenderer* dragged) { (void)dragged; }
    virtual void Drop(ItemRenderer* dragged) = 0;

protected:
    static constexpr float TweenTime = 0.25f;

    // The instruction panel's opacity, as a tween kept under the panel, so stopping the panel's
    // tweens stops it.
    static void FadeTo(Platform::UI::Widget* widget, float alpha, float duration = TweenTime);
    // The instruction panel tilted and grown over a card, or back at rest.
    static void TiltTo(Platform::Transform* transform, float degrees, float scale);
};

}  // namespace Corvane::Multiplayer
