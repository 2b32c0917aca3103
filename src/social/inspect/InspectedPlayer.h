#pragma once

#include <memory>

#include "net/records/player/PlayerModel.h"
#include "ui/IInspectedPlayer.h"

namespace Corvane::Social {

// The inspect answer as the popup handler carries it to the inspection popup.
class InspectedPlayer final : public UI::IInspectedPlayer {
public:
    explicit InspectedPlayer(std::shared_ptr<POCO::PlayerModel> model) : Model(std::move(model)) {}
    std::shared_ptr<POCO::PlayerModel> Model;
};

}  // namespace Corvane::Social
