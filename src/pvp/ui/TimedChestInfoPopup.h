#pragma once

#include <memory>

#include "net/records/pvp/TimedChest.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Multiplayer::GUI::Panels {

// A timed chest's information, opened from its slot on the mode's home screen. Its state's buttons
// and countdown belong to the mode's chest issue; this popup keeps the chest it shows.
class TimedChestInfoPopup : public UI::GenericConfirmationPopup {
public:
    void Setup(std::shared_ptr<POCO::Multiplayer::TimedChest> timedChestData);
    const POCO::Multiplayer::TimedChest* SelectedTimedChest() const { return _chest.get(); }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<POCO::Multiplayer::TimedChest> _chest;
};

}  // namespace Corvane::Multiplayer::GUI::Panels
