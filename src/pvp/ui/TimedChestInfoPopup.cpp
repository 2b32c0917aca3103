#include "pvp/ui/TimedChestInfoPopup.h"

#include <utility>

#include "platform/engine/CloneMap.h"

namespace Corvane::Multiplayer::GUI::Panels {

void TimedChestInfoPopup::Setup(std::shared_ptr<POCO::Multiplayer::TimedChest> timedChestData) { _chest = std::move(timedChestData); }

void TimedChestInfoPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    _chest.reset();
}

}  // namespace Corvane::Multiplayer::GUI::Panels
