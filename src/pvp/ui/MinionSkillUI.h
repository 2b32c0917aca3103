#pragma once

#include <functional>
#include <string>

#include "level/presentation/followers/tooltip/TooltipShowRequest.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Corvane::UI {
class UIButtonEnhanced;
}

namespace Corvane::Multiplayer::GUI {

// A minion skill's icon: its sprite, whether it is an active skill, and the tooltip a long press on
// it shows (the handlers get the icon's request). Dragging it drags the list it sits in. A slot
// without a skill is blocked (a dark placeholder) or shows nothing.
class MinionSkillUI : public Platform::Component {
public:
    using TooltipShowRequest = Followers::Tooltip::TooltipShowRequest;
    using LongClick = std::function<void(const TooltipShowRequest&)>;

    static constexpr const char* BlockedActiveSprite = "CounterDamageSkill-Icon";
    static constexpr const char* BlockedPassiveSprite = "BerserkersBlood-Icon";

    Platform::ObjectRef<Platform::UI::Sprite> Icon;
    // Drawn over its neighbours while the icon is enabled (depth 1), under them once disabled (-1).
    Platform::ObjectRef<Platform::UI::Widget> Widget;
    Platform::ObjectRef<Platform::UI::ScrollView> DragScrollView;
    // The button whose long press shows the tooltip (none: the icon takes no long press).
    Platform::ObjectRef<UI::UIButtonEnhanced> Button;
    bool IsActiveSkill = false;
    TooltipShowRequest Request;
    LongClick OnLongClickStart;
    LongClick OnLongClickEnd;

    // The icon's object shows only with a sprite.
    void SetSprite(const std::string& spriteName);
    const std::string& SpriteName() const { return _sprite; }
    void SetSize(int width, int height);
    void SetBlocked(bool blocked);
    bool Blocked() const { return _blocked; }
    bool IsShowing() const;
    void SetAsActiveSkill(bool active) { IsActiveSkill = active; }
    void SetTooltipRequest(TooltipShowRequest request) { Request = std::move(request); }
    void AddCallbacks(LongClick onLongStart, LongClick onLongEnd) {
        OnLongClickStart = std::move(onLongStart);
        OnLongClickEnd = std::move(onLongEnd);
    }
    // Dragging on the icon is meant to drag that view.
    // Binds the icon's drag-scroll component to the view: a finger sliding on the icon drags the view.
    void AddScrollView(Platform::ObjectRef<Platform::UI::ScrollView> scrollView);
    void LongClickStart() const;
    void LongClickEnd() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::string _sprite;
    bool _blocked = false;
};

}  // namespace Corvane::Multiplayer::GUI
