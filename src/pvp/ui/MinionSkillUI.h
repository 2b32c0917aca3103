#pragma once

#include <functional>
#include <string>

#include "level/presentation/followers/tooltip/TooltipShowRequest.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

namespace Corvane::Multiplayer::GUI {

// A minion skill's icon: its sprite, whether it is an active skill, and the tooltip a long press on
// it shows (the handlers get the icon's request). Dragging it drags the list it sits in.
class MinionSkillUI : public Platform::Component {
public:
    using TooltipShowRequest = Followers::Tooltip::TooltipShowRequest;
    using LongClick = std::function<void(const TooltipShowRequest&)>;

    Platform::ObjectRef<Platform::UI::Sprite> Icon;
    Platform::ObjectRef<Platform::UI::ScrollView> DragScrollView;
    bool IsActiveSkill = false;
    TooltipShowRequest Request;
    LongClick OnLongClickStart;
    LongClick OnLongClickEnd;

    void SetSprite(const std::string& spriteName);
    const std::string& SpriteName() const { return _sprite; }
    void LongClickStart() const;
    void LongClickEnd() const;

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::string _sprite;
};

}  // namespace Corvane::Multiplayer::GUI
