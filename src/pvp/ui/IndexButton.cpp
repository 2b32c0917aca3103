#include "pvp/ui/IndexButton.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Multiplayer {

namespace {
Platform::Color Grey(int value) {
    const float v = static_cast<float>(value) / 255.0f;
    return {v, v, v, 1.0f};
}
}  // namespace

void IndexButton::RemapReferences(const Platform::CloneMap& map) {
    Background = map.Map(Background);
    Button = map.Map(Button);
    Label = map.Map(Label);
}

void IndexButton::Setup(int index, const std::string& text, std::function<void(int)> onClick) {
    _index = index;
    _onClick = std::move(onClick);
    if (Platform::UI::Label* label = Label.Get()) label->SetText(text);
    if (!_onClick) {
        Block();
        return;
    }
    UI::UIButtonEnhanced* button = Button.Get();
    if (button == nullptr || _subscription != 0) return;
    Platform::ObjectRef<IndexButton> self(this);
    _subscription = button->onClick.Subscribe([self] {
        if (IndexButton* b = self.Get()) b->Handle_Click();
    });
}

void IndexButton::Block() {
    if (Platform::UI::Sprite* background = Background.Get()) background->SpriteName = BlockedSprite;
    if (Platform::UI::Label* label = Label.Get()) label->GetGameObject()->SetActive(false);
}

void IndexButton::Activate() {
    if (Platform::UI::Sprite* background = Background.Get()) background->SetColor(Platform::Color::white);
    if (Platform::UI::Label* label = Label.Get()) label->SetColor({143.0f / 255.0f, 134.0f / 255.0f, 128.0f / 255.0f, 1.0f});
}

void IndexButton::Deactivate() {
    if (Platform::UI::Sprite* background = Background.Get()) background->SetColor(Grey(47));
    if (Platform::UI::Label* label = Label.Get()) label->SetColor(Grey(64));
}

void IndexButton::Handle_Click() {
    if (_onClick) _onClick(_index);
}

void IndexButton::OnDestroy() {
    if (UI::UIButtonEnhanced* button = Button.Get(); button != nullptr && _subscription != 0) button->onClick.Unsubscribe(_subscription);
    _subscription = 0;
}

}  // namespace Corvane::Multiplayer
