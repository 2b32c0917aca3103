/*
 * Lets the player pick how many fragments to give to a guild member's request and sends the gift.
 * Open shows the popup and has Setup fill it, Setup derives the limits from what the player holds,
 * and the raise and lower steps move the quantity within them. DonateButton sends the chosen
 * quantity, with _donating blocking a second send until the answer is in. Callbacks hold
 * ObjectRefs, since popup or handler may be gone by the time they run.
 */
#include "guild/DonationQuantityPopup.h"

#include <algorithm>
#include <string>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "guild/GuildManager.h"
#include "items/ItemCollectionAsset.h"
#include "platform/engine/CloneMap.h"
#include "player/handler/PlayerHandler.h"
#include "ui/PopupHandler.h"

namespace Corvane::Guild {

namespace {

using Text = Localization::LocalizationUtil;

// No current player counts as holding nothing; a negative count passes through and is raised to
// zero in Setup.
int HeldFragments(int fragmentId) {
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    return player != nullptr ? player->FragmentQuantityById(fragmentId) : 0;
}

}  // namespace

void DonationQuantityPopup::Open(std::shared_ptr<POCO::Guild::FragmentRequestModel> request) {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr || !request) return;
    Platform::ObjectRef<UI::PopupHandler> handler(popups);
    // Two functions go in: the answer, which closes the popup whatever the result, and the fill,
    // which shares ownership of the request so that it lives until Setup takes it.
    popups->OpenDonationQuantityPopup(
        [handler](bool, UI::GenericConfirmationPopup* popup) {
            if (UI::PopupHandler* owner = handler.Get()) owner->ClosePopup(popup);
        },
        UI::PopupFill::For<DonationQuantityPopup>([request](DonationQuantityPopup& shown) { shown.Setup(request); }));
}

void DonationQuantityPopup::Setup(std::shared_ptr<POCO::Guild::FragmentRequestModel> request) {
    _request = std::move(request);
    _donating = false;
    if (!_request) return;
    if (Platform::UI::Label* asker = RequesterLabel.Get()) asker->SetPlayerText(_request->PlayerName.value_or(std::string()));
    if (Platform::UI::Label* name = FragmentNameLabel.Get()) {
        const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
        const auto* piece = catalogue ? catalogue->EquipmentById(_request->FragmentId) : nullptr;
        // A piece the catalogue does not know is named by nothing rather than by another's text.
        name->SetText(piece != nullptr ? Text::MainText(piece->ItemNameKey) : std::string());
    }
    // A player holding none has nothing to give (the player reads -1 for a piece it never held).
    _max = std::clamp(HeldFragments(_request->FragmentId), 0, MaxPerGift);
    // Holding 35 gives a _max of 20 and a start at 1; holding none, or -1, gives 0 for both, which
    // disables the give button.
    _quantity = _max > 0 ? 1 : 0;
    ShowQuantity();
}

void DonationQuantityPopup::RaiseQuantity() {
    // With a _max of 0 this stays at 0, as min(1, 0) is 0.
    _quantity = std::min(_quantity + 1, _max);
    ShowQuantity();
}

void DonationQuantityPopup::LowerQuantity() {
    // The floor is 1 while there is something to give and 0 otherwise: with _max 5 a quantity of 1
    // stays 1, with _max 0 it stays 0.
    _quantity = std::max(_quantity - 1, std::min(1, _max));
    ShowQuantity();
}

void DonationQuantityPopup::ShowQuantity() {
    if (Platform::UI::Label* label = QuantityLabel.Get()) label->SetText(std::to_string(_quantity));
    if (UI::UIButtonEnhanced* give = DonateButtonBehavior.Get()) {
        if (_quantity > 0) {
            give->ActivateBehaviour(false);
        } else {
            give->DisableBehaviour(false, {});
        }
    }
}

void DonationQuantityPopup::DonateButton() {
    GuildManager* guilds = GuildManager::Instance();
    if (guilds == nullptr || _donating || !_request || !_request->PlayerId || _quantity < 1) return;
    Platform::ObjectRef<DonationQuantityPopup> self(this);
    // The result of the call becomes the waiting flag, so a donation that was not started leaves
    // the button usable.
    _donating = guilds->DonateToFragmentRequest(
        *_request->PlayerId, _request->FragmentId, _quantity,
        [self] {
            if (DonationQuantityPopup* popup = self.Get()) {
                popup->_donating = false;
                popup->Confirm();
            }
        },
        // Refused: the player may give again.
        [self](Network::Service::BusinessErrors) {
            if (DonationQuantityPopup* popup = self.Get()) popup->_donating = false;
        });
}

// A copy gets its own labels and button but not the request or the amounts; it has nothing to
// donate until Setup runs on it.
void DonationQuantityPopup::RemapReferences(const Platform::CloneMap& map) {
    UI::GenericConfirmationPopup::RemapReferences(map);
    RequesterLabel = map.Map(RequesterLabel);
    FragmentNameLabel = map.Map(FragmentNameLabel);
    QuantityLabel = map.Map(QuantityLabel);
    DonateButtonBehavior = map.Map(DonateButtonBehavior);
    _request.reset();
    _quantity = 0;
    _max = 0;
    _donating = false;
}

}  // namespace Corvane::Guild
