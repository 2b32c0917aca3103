/*
 * Turns a button into a numbered choice that reports its index to a handler given in Setup. An
 * empty handler is what marks the slot as blocked, both for Blocked and for clicks, while Activate
 * and Deactivate only recolour the parts. The click subscription lasts from the first Setup with a
 * handler until OnDestroy.
 */
#include "pvp/ui/IndexButton.h"

#include "app/localization/LabelGroup.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Multiplayer {

namespace {
// Maps a 0 to 255 level to an opaque grey: 47 becomes about 0.18 and 64 about 0.25.
Platform::Color Grey(int value) {
    const float v = static_cast<float>(value) / 255.0f;
    return {v, v, v, 1.0f};
}
}  // namespace

void IndexButton::RemapReferences(const Platform::CloneMap& map) {
    Background = map.Map(Background);
    Button = map.Map(Button);
    LabelGroup = map.Map(LabelGroup);
}

void IndexButton::Setup(int index, const std::string& text, std::function<void(int)> onClick) {
    _index = index;
    _onClick = std::move(onClick);
    if (Localization::LabelGroup* labels = LabelGroup.Get()) labels->SetText(text);
    if (!_onClick) {
        Block();
        return;
    }
    UI::UIButtonEnhanced* button = Button.Get();
    // One subscription is enough, with 0 meaning none: Handle_Click reads _index and _onClick at
    // the time of the click, so a second Setup only has to replace those.
    if (button == nullptr || _subscription != 0) return;
    // The lambda holds a reference it can test, not a bare this, so a click arriving after the
    // button is gone does nothing.
    Platform::ObjectRef<IndexButton> self(this);
    _subscription = button->onClick.Subscribe([self] {
        if (IndexButton* b = self.Get()) b->Handle_Click();
    });
}

void IndexButton::Block() {
    if (Platform::UI::Sprite* background = Background.Get()) background->SpriteName = BlockedSprite;
    if (Localization::LabelGroup* labels = LabelGroup.Get()) labels->GetGameObject()->SetActive(false);
}

void IndexButton::Activate() {
    if (Platform::UI::Sprite* background = Background.Get()) background->SetColor(Platform::Color::white);
    if (const Localization::LabelGroup* labels = LabelGroup.Get()) {
        if (Platform::UI::Label* outline = labels->GetLabel(0)) outline->SetColor({143.0f / 255.0f, 134.0f / 255.0f, 128.0f / 255.0f, 1.0f});
        if (Platform::UI::Label* number = labels->GetLabel(1)) number->SetColor(Platform::Color::white);
    }
}

void IndexButton::Deactivate() {
    if (Platform::UI::Sprite* background = Background.Get()) background->SetColor(Grey(47));
    if (const Localization::LabelGroup* labels = LabelGroup.Get()) {
        for (std::size_t i = 0; i < 2; ++i) {
            if (Platform::UI::Label* label = labels->GetLabel(i)) label->SetColor(Grey(64));
        }
    }
}

void IndexButton::Handle_Click() {
    // Calling an empty std::function throws, so a click on a blocked slot has to stop here.
    if (_onClick) _onClick(_index);
}

void IndexButton::OnDestroy() {
    if (UI::UIButtonEnhanced* button = Button.Get(); button != nullptr && _subscription != 0) button->onClick.Unsubscribe(_subscription);
    // Cleared so that a second call does not unsubscribe the same id again.
    _subscription = 0;
}

}  // namespace Corvane::Multiplayer
