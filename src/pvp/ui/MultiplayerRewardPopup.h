#pragma once

#include <memory>

#include "net/records/pvp/ChestContent.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Multiplayer::GUI::Panels {

// The list of what a chest of the mode held, after its opening. Its reward rows belong to the mode's
// chest issue; this popup keeps the content it lists.
class MultiplayerRewardPopup : public UI::GenericConfirmationPopup {
public:
    void Setup(std::shared_ptr<POCO::Multiplayer::ChestContent> chestContent);
    const POCO::Multiplayer::ChestContent* Content() const { return _content.get(); }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<POCO::Multiplayer::ChestContent> _content;
};

}  // namespace Corvane::Multiplayer::GUI::Panels
