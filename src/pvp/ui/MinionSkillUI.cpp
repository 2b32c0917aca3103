/*
 * Holds one skill slot's icon and passes long presses on its button to callbacks, together with
 * the tooltip request. Awake hooks up the button, the setters shape the icon, and IsShowing reads
 * back the outcome. The name last set is kept in _sprite, so SpriteName answers even without an
 * icon widget.
 */
#include "pvp/ui/MinionSkillUI.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/DragScrollView.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Multiplayer::GUI {

void MinionSkillUI::Awake() {
    UI::UIButtonEnhanced* button = Button.Get();
    if (button == nullptr) return;
    const Platform::ObjectRef<MinionSkillUI> self(this);
    // The callback and the request are read at press time, so AddCallbacks and SetTooltipRequest
    // may come after Awake.
    button->onLongClickStart.Subscribe([self] {
        if (const MinionSkillUI* skill = self.Get()) skill->LongClickStart();
    });
    button->onLongClickEnd.Subscribe([self] {
        if (const MinionSkillUI* skill = self.Get()) skill->LongClickEnd();
    });
}

void MinionSkillUI::OnEnable() {
    if (Platform::UI::Widget* widget = Widget.Get()) widget->Depth = 1;
}

void MinionSkillUI::OnDisable() {
    if (Platform::UI::Widget* widget = Widget.Get()) widget->Depth = -1;
}

void MinionSkillUI::SetSprite(const std::string& spriteName) {
    _sprite = spriteName;
    if (Platform::UI::Sprite* icon = Icon.Get()) {
        icon->SpriteName = spriteName;
        icon->GetGameObject()->SetActive(!spriteName.empty());
    }
}

void MinionSkillUI::SetSize(int width, int height) {
    if (Platform::UI::Sprite* icon = Icon.Get()) {
        icon->SetWidth(width);
        icon->SetHeight(height);
    }
}

void MinionSkillUI::SetBlocked(bool blocked) {
    _blocked = blocked;
    Platform::UI::Sprite* icon = Icon.Get();
    if (icon == nullptr) return;
    if (blocked) {
        // The placeholder depends on IsActiveSkill, so SetAsActiveSkill goes before blocking.
        SetSprite(IsActiveSkill ? BlockedActiveSprite : BlockedPassiveSprite);
        icon->SetColor(Platform::Color(0.0f, 0.0f, 0.0f, 72.0f / 255.0f));
    } else {
        // Only the tint comes back: the placeholder sprite stays until SetSprite is called.
        icon->SetColor(Platform::Color::white);
    }
}

bool MinionSkillUI::IsShowing() const {
    // A blocked slot does not count as showing, though its placeholder's object is active.
    if (_blocked || _sprite.empty()) return false;
    const Platform::UI::Sprite* icon = Icon.Get();
    return icon != nullptr && icon->GetGameObject()->ActiveSelf();
}

void MinionSkillUI::LongClickStart() const {
    if (OnLongClickStart) OnLongClickStart(Request);
}

void MinionSkillUI::LongClickEnd() const {
    if (OnLongClickEnd) OnLongClickEnd(Request);
}

void MinionSkillUI::AddScrollView(Platform::ObjectRef<Platform::UI::ScrollView> scrollView) {
    DragScrollView = scrollView;
    Platform::UI::DragScrollView::Bind(*GetGameObject(), scrollView.Get());
}

void MinionSkillUI::RemapReferences(const Platform::CloneMap& map) {
    Icon = map.Map(Icon);
    Widget = map.Map(Widget);
    DragScrollView = map.Map(DragScrollView);
    Button = map.Map(Button);
    // The request is held by value, but its target is still a reference and has to follow the
    // clone.
    Request.Target = map.Map(Request.Target);
}

}  // namespace Corvane::Multiplayer::GUI
