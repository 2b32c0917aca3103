/*
 * Names the sprite of a cell's icon, and passes the icon reference through the clone map.
 */
#include "pvp/ui/CellArchetype.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::Multiplayer::GUI {

void CellArchetype::SetIcon(const std::string& spriteName) {
    if (Platform::UI::Sprite* icon = Icon.Get()) icon->SpriteName = spriteName;
}

void CellArchetype::RemapReferences(const Platform::CloneMap& map) { Icon = map.Map(Icon); }

}  // namespace Corvane::Multiplayer::GUI
