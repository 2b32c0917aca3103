/*
 * Works out what a widget takes from the objects above it: its drawn alpha and its panel.
 */
#include "platform/ui/Widget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"

namespace Platform::UI {

float Widget::FinalAlpha() const {
    float alpha = color_.a;
    const GameObject* own = GetGameObject();
    if (own == nullptr) return alpha;
    // Starts at the parent because color_.a already holds this widget's own share.
    for (const Transform* t = own->GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (const auto* w = t->GetGameObject()->GetComponent<Widget>()) alpha *= w->Alpha();
    }
    // Starts at the object itself, as a panel may sit beside the widget.
    for (const Transform* t = &own->GetTransform(); t != nullptr; t = t->Parent()) {
        if (const auto* p = t->GetGameObject()->GetComponent<Panel>()) alpha *= p->Alpha;
    }
    return alpha;
}

Panel* Widget::OwnerPanel() const { return Panel::Of(GetGameObject()); }

}  // namespace Platform::UI
