#include "pvp/ui/MinionSkillUI.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::Multiplayer::GUI {

void MinionSkillUI::SetSprite(const std::string& spriteName) {
    _sprite = spriteName;
    if (Platform::UI::Sprite* icon = Icon.Get()) icon->SpriteName = spriteName;
}

void MinionSkillUI::LongClickStart() const {
    if (OnLongClickStart) OnLongClickStart(Request);
}

void MinionSkillUI::LongClickEnd() const {
    if (OnLongClickEnd) OnLongClickEnd(Request);
}

void MinionSkillUI::RemapReferences(const Platform::CloneMap& map) {
    Icon = map.Map(Icon);
    DragScrollView = map.Map(DragScrollView);
    Request.Target = map.Map(Request.Target);
}

}  // namespace Corvane::Multiplayer::GUI
