#pragma once

#include "ui/IInspectPlayerRequest.h"

namespace Corvane::Social {

// The popup handler's question about a player, asked through the player service ("inspect", with its
// loading overlay); a business error goes to `refused` instead of the default handling. Installed by
// the composition root.
class InspectPlayerRequest final : public UI::IInspectPlayerRequest {
public:
    void Inspect(const std::string& playerId, const Platform::Object* target,
                 std::function<void(std::shared_ptr<const UI::IInspectedPlayer>)> answered,
                 std::function<void()> refused) override;
};

}  // namespace Corvane::Social
