#pragma once

#include <optional>

#include "net/records/guild/FragmentRequestModel.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Guild {

// The donation form of another member's fragment request: who asks, for which fragment. Choosing the
// quantity and sending the donation belong to the guild donation entries, which are not built yet;
// this popup keeps the request it shows. The requester's name is another player's text: it cannot
// restyle the interface.
class DonationQuantityPopup : public UI::GenericConfirmationPopup {
public:
    Platform::ObjectRef<Platform::UI::Label> RequesterLabel;

    void Setup(const POCO::Guild::FragmentRequestModel& request);
    const std::optional<POCO::Guild::FragmentRequestModel>& Request() const { return _request; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::optional<POCO::Guild::FragmentRequestModel> _request;
};

}  // namespace Corvane::Guild
