#include "pvp/ui/CurrencyIconUI.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::Multiplayer::GUI {

void CurrencyIconUI::RemapReferences(const Platform::CloneMap& map) {
    Amount = map.Map(Amount);
    DragScrollView = map.Map(DragScrollView);
}

}  // namespace Corvane::Multiplayer::GUI
