#pragma once

#include <memory>

#include "net/records/guild/FragmentRequestModel.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Guild {

// The donation form of one member's fragment request: who asks, the piece's name, how many of the
// player's fragments of it go, chosen between one and what the player holds (at most what one gift
// holds), and the give button, which donates through the guild client once; the popup closes when the
// server took the gift and stays open, for another try, after a refusal. Opened by Open (bundle
// "popups/donationquantity"); answers reach it only while it exists.
class DonationQuantityPopup : public UI::GenericConfirmationPopup {
public:
    // The most fragments one gift holds.
    static constexpr int MaxPerGift = 20;

    Platform::ObjectRef<Platform::UI::Label> RequesterLabel;
    Platform::ObjectRef<Platform::UI::Label> FragmentNameLabel;
    Platform::ObjectRef<Platform::UI::Label> QuantityLabel;
    Platform::ObjectRef<UI::UIButtonEnhanced> DonateButtonBehavior;

    static void Open(std::shared_ptr<POCO::Guild::FragmentRequestModel> request);

    void Setup(std::shared_ptr<POCO::Guild::FragmentRequestModel> request);
    void RaiseQuantity();
    void LowerQuantity();
    void DonateButton();

    int Quantity() const { return _quantity; }
    int MaxQuantity() const { return _max; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void ShowQuantity();

    std::shared_ptr<POCO::Guild::FragmentRequestModel> _request;
    int _quantity = 0;
    int _max = 0;
    bool _donating = false;
};

}  // namespace Corvane::Guild
