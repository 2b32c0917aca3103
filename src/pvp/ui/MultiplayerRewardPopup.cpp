#include "pvp/ui/MultiplayerRewardPopup.h"

#include <utility>

#include "platform/engine/CloneMap.h"

namespace Corvane::Multiplayer::GUI::Panels {

void MultiplayerRewardPopup::Setup(std::shared_ptr<POCO::Multiplayer::ChestContent> chestContent) { _content = std::move(chestContent); }

void MultiplayerRewardPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    _content.reset();
}

}  // namespace Corvane::Multiplayer::GUI::Panels
