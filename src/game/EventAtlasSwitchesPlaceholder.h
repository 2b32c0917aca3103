#pragma once

#include "game/SeamPlaceholder.h"
#include "ui/widgets/AtlasSwitchComponent.h"

namespace Corvane::Game {

// Until the timed events are built no event atlas is current: the sprites keep their own atlas and
// none is kept here (so none can be reached after it is gone).
class EventAtlasSwitchesPlaceholder final : public UI::IEventAtlasSwitches, public SeamPlaceholder {
public:
    EventAtlasSwitchesPlaceholder() : SeamPlaceholder("IEventAtlasSwitches", "timed events") {}
    void AddAtlasSwithComponent(UI::AtlasSwitchComponent*) override { Asked(); }
    void RemoveAtlasSwithComponent(UI::AtlasSwitchComponent*) override { Asked(); }
};

}  // namespace Corvane::Game
