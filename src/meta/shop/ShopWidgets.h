#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Shop {

// The small writes the shop's screens make to widgets the template may leave empty: each is skipped
// when its widget is missing.
class ShopWidgets {
public:
    static void Show(Platform::GameObject* object, bool shown) {
        if (object != nullptr && object->ActiveSelf() != shown) object->SetActive(shown);
    }
    static void Show(const Platform::ObjectRef<Platform::GameObject>& object, bool shown) { Show(object.Get(), shown); }
    static void Write(const Platform::ObjectRef<Platform::UI::Label>& label, const std::string& text) {
        if (Platform::UI::Label* widget = label.Get()) widget->SetText(text);
    }
    // A button that reacts, or one shown disabled.
    static void React(const Platform::ObjectRef<UI::UIButtonEnhanced>& button, bool reacts) {
        UI::UIButtonEnhanced* widget = button.Get();
        if (widget == nullptr) return;
        if (reacts) {
            widget->ActivateBehaviour(true);
        } else {
            widget->DisableBehaviour(false, {});
        }
    }
};

}  // namespace Corvane::Shop
