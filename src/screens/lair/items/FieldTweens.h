#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/tween/Tweens.h"

namespace Corvane::Lair::Items {

// A tween of one float of a component, through a weak handle: it dies with the component's object,
// and a new tween of the same field is killed through the field's address.
template <class T>
Platform::Tweening::TweenHandle TweenField(T* owner, float T::* field, float end, float duration) {
    Platform::ObjectRef<T> self(owner);
    return Platform::Tweening::Tweens::To([self, field] { auto* s = self.Get(); return s != nullptr ? s->*field : 0.0f; },
                                          [self, field](float v) {
                                              if (auto* s = self.Get()) s->*field = v;
                                          },
                                          end, duration)
        .SetTarget(&(owner->*field))
        .SetLink(owner->GetGameObject());
}

// The same for a colour, linked to `link`'s life.
template <class T>
Platform::Tweening::TweenHandle TweenColor(T* owner, Platform::Color T::* field, Platform::Color end, float duration,
                                           const Platform::Object* link) {
    Platform::ObjectRef<T> self(owner);
    return Platform::Tweening::Tweens::ToColor(
               [self, field] { auto* s = self.Get(); return s != nullptr ? s->*field : Platform::Color{}; },
               [self, field](const Platform::Color& v) {
                   if (auto* s = self.Get()) s->*field = v;
               },
               end, duration)
        .SetTarget(&(owner->*field))
        .SetLink(link);
}

}  // namespace Corvane::Lair::Items
