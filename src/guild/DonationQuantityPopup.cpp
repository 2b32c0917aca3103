#include "guild/DonationQuantityPopup.h"

#include <string>

#include "platform/engine/CloneMap.h"

namespace Corvane::Guild {

void DonationQuantityPopup::Setup(const POCO::Guild::FragmentRequestModel& request) {
    _request = request;
    if (Platform::UI::Label* name = RequesterLabel.Get()) name->SetPlayerText(request.PlayerName.value_or(std::string()));
}

void DonationQuantityPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    RequesterLabel = map.Map(RequesterLabel);
    _request.reset();
}

}  // namespace Corvane::Guild
