/*
 * Shows one fragment request as a row and opens the donation popup when it is selected. Setup
 * stores the shared request and the ownership flag that Select later relies on, so a row without
 * Setup reacts to no tap.
 */
#include "guild/GuildDonationItem.h"

#include <string>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "guild/DonationQuantityPopup.h"
#include "items/ItemCollectionAsset.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::Guild {

void GuildDonationItem::Setup(std::shared_ptr<POCO::Guild::FragmentRequestModel> request, bool own) {
    _request = std::move(request);
    _own = own;
    if (!_request) return;
    if (Platform::UI::Label* name = NameLabel.Get()) name->SetPlayerText(_request->PlayerName.value_or(std::string()));
    if (Platform::UI::Label* piece = FragmentLabel.Get()) {
        // A missing catalogue or an unknown piece leaves the name empty, and the received count is
        // still shown.
        const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
        const auto* equipment = catalogue ? catalogue->EquipmentById(_request->FragmentId) : nullptr;
        const std::string pieceName = equipment != nullptr ? Localization::LocalizationUtil::MainText(equipment->ItemNameKey) : std::string();
        piece->SetText(Util::TextFormat::Format(Localization::LocalizationUtil::MainText("GuildDonationReceived"),
                                                {pieceName, std::to_string(_request->ReceivedQuantity)}));
    }
    // The badge needs both the installed hook and an asker's id, since the id is its key.
    if (ShowBadge && _request->PlayerId) ShowBadge(*GetGameObject(), *_request->PlayerId);
}

void GuildDonationItem::Select() {
    // Nobody gives to their own request.
    if (_own || !_request) return;
    // The popup shares this same request object; it does not get a copy.
    DonationQuantityPopup::Open(_request);
}

void GuildDonationItem::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    NameLabel = map.Map(NameLabel);
    FragmentLabel = map.Map(FragmentLabel);
    // A copied row drops the source's request and waits for its own Setup.
    _request.reset();
    _own = false;
}

}  // namespace Corvane::Guild
