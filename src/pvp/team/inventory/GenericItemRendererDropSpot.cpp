/*
 * Tween helpers shared by the drop spots; both stop what already runs on their target first, so a
 * quick over and out leaves no two tweens pulling at one value.
 */
#include "pvp/team/inventory/GenericItemRendererDropSpot.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Widget.h"

namespace Corvane::Multiplayer {

using Platform::Tweening::Tweens;

void GenericItemRendererDropSpot::FadeTo(Platform::UI::Widget* widget, float alpha, float duration) {
    if (widget == nullptr) return;
    Tweens::Kill(widget);
    // The callbacks run on later frames, so they check this reference at each use: a widget gone
    // by then reads as 0 and takes no write.
    const Platform::ObjectRef<Platform::UI::Widget> ref(widget);
    Tweens::To([ref] { return ref.Get() != nullptr ? ref.Get()->Alpha() : 0.0f; },
               [ref](float value) {
                   if (Platform::UI::Widget* w = ref.Get()) w->SetAlpha(value);
               },
               alpha, duration)
        .SetTarget(widget)
        .SetLink(widget->GetGameObject());
}

void GenericItemRendererDropSpot::TiltTo(Platform::Transform* transform, float degrees, float scale) {
    if (transform == nullptr) return;
    // Must come before both tweens below; a kill between them would stop the rotation just
    // started.
    Tweens::Kill(transform);
    Platform::Tweening::TransformTweens::LocalRotate(transform, Platform::Vector3(0.0f, 0.0f, degrees), TweenTime);
    Platform::Tweening::TransformTweens::Scale(transform, scale, TweenTime);
}

}  // namespace Corvane::Multiplayer
