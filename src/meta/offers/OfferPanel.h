#pragma once

#include "meta/offers/OfferPanelReferences.h"
#include "ui/BasePanel.h"

namespace Corvane::Offer::GUI {

// The shop's offers tab: set up and filled when it starts opening, cleared and released when it has
// finished closing.
class OfferPanel : public UI::BasePanel {
public:
    OfferPanelReferences References;

    void StartOpeningPanel() override;
    void FinishClosingPanel() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Offer::GUI
