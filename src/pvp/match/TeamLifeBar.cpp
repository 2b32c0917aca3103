/*
 * Builds a side's life bar once from a template, places it against an anchor, and keeps the bar
 * and a number label on the same health value. Awake and Setup both reach CreateBar, and whichever
 * runs first does the building. Setup then sends the starting health through SetCurrentHp, which
 * feeds both displays.
 */
#include "pvp/match/TeamLifeBar.h"

#include <string>

#include "app/localization/LabelGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Widget.h"
#include "pvp/match/LifeBar.h"

namespace Corvane::Multiplayer {

LifeBar* TeamLifeBar::Bar() const { return _lifeBar.Get(); }

Platform::UI::Widget* TeamLifeBar::BarWidget() const { return _widget.Get(); }

void TeamLifeBar::CreateBar() {
    if (_lifeBar.Get() != nullptr) return;
    Platform::GameObject* source = LifeBarTemplate.Get();
    // Checked before anything is copied: the copy then has a LifeBar too, which the unguarded
    // SetInvert call at the end relies on.
    if (source == nullptr || source->GetComponent<LifeBar>() == nullptr) {
        Platform::Debug::LogError("TeamLifeBar: no bar template with a LifeBar; the side shows its number alone");
        return;
    }
    Platform::Transform* container = LifeBarContainer.Get();
    Platform::GameObject* made = Platform::Object::Instantiate(source, container);
    made->SetActive(true);
    _lifeBar = made->GetComponent<LifeBar>();
    _widget = made->GetComponent<Platform::UI::Widget>();
    if (Platform::UI::Widget* widget = _widget.Get()) {
        Platform::Vector3 at = made->GetTransform().LocalPosition();
        const Platform::Transform* anchor = LifeBarAnchor.Get();
        const float anchorX = anchor != nullptr ? anchor->Position().x : made->GetTransform().Position().x;
        // The widget's place is its left edge: the inverted bar ends its width before its anchor.
        if (InvertLifeBar) {
            widget->RightAnchor = {0.0f, -AnchorOffset};
            // With the anchor at 500 and a width of 200, x is 500 - 30 - 200 = 270, so the right
            // edge lies at 470.
            made->GetTransform().SetPosition(Platform::Vector3(anchorX - AnchorOffset - widget->Width(), made->GetTransform().Position().y, at.z));
        } else {
            widget->LeftAnchor = {0.0f, AnchorOffset};
            made->GetTransform().SetPosition(Platform::Vector3(anchorX + AnchorOffset, made->GetTransform().Position().y, at.z));
        }
    }
    _lifeBar->SetInvert(InvertLifeBar);
}

void TeamLifeBar::Setup(int hp) {
    CreateBar();
    if (LifeBar* bar = _lifeBar.Get()) bar->Setup(hp);
    SetCurrentHp(hp);
}

void TeamLifeBar::SetCurrentHp(int value) {
    // Set every frame: the number's text is made only when it changes.
    const bool changed = value != CurrentHp || !_labelSet;
    // Replaced only after the comparison above. The flag in that test gets a first value of 0
    // written, although it equals the field's initial value.
    CurrentHp = value;
    Localization::LabelGroup* label = HealthLabel.Get();
    if (label != nullptr && changed) {
        label->SetText(std::to_string(value));
        _labelSet = true;
    }
    if (LifeBar* bar = _lifeBar.Get()) bar->SetCurrentHp(value);
}

// The built bar and widget are mapped as well: a clone still holding the source's bar would return
// early from CreateBar and drive the source's display.
void TeamLifeBar::RemapReferences(const Platform::CloneMap& map) {
    LifeBarContainer = map.Map(LifeBarContainer.Get());
    LifeBarTemplate = map.Map(LifeBarTemplate.Get());
    HealthLabel = map.Map(HealthLabel.Get());
    LifeBarAnchor = map.Map(LifeBarAnchor.Get());
    _lifeBar = map.Map(_lifeBar.Get());
    _widget = map.Map(_widget.Get());
}

}  // namespace Corvane::Multiplayer
