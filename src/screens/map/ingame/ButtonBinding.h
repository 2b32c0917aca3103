#pragma once

#include "platform/engine/ObjectRef.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI {

// Joins a screen's button to its handler, so a tap on the button (the touch driver's, by object)
// runs it. The handler reaches the screen through a weak handle: a button that outlives its screen
// calls nothing.
class ButtonBinding {
public:
    template <class T, class F>
    static void Bind(const Platform::ObjectRef<UI::UIButtonEnhanced>& button, T* target, F handler) {
        UI::UIButtonEnhanced* b = button.Get();
        if (b == nullptr || target == nullptr) return;
        const Platform::ObjectRef<T> self(target);
        b->onClick.Subscribe([self, handler] {
            if (T* t = self.Get()) handler(*t);
        });
    }
};

}  // namespace Corvane::GUI
