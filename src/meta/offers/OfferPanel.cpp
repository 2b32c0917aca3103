/*
 * Ties the offers tab's opening, closing, destruction and cloning to the static state of
 * OfferGUIUtil, which serves one panel's references at a time.
 */
#include "meta/offers/OfferPanel.h"

#include "meta/offers/OfferGUIUtil.h"
#include "meta/offers/OfferMenuItem.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::Offer::GUI {

void OfferPanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    // Must precede OpenOfferPanel, which returns at once while no references are set.
    OfferGUIUtil::Setup(&References);
    OfferGUIUtil::OpenOfferPanel();
}

void OfferPanel::FinishClosingPanel() {
    BasePanel::FinishClosingPanel();
    // If another panel has called Setup meanwhile, closing this one must not clear or release that
    // panel's view.
    if (OfferGUIUtil::References() != &References) return;
    // Clearing needs the references that Release drops, so it goes first.
    OfferGUIUtil::CloseOfferPanel();
    OfferGUIUtil::Release();
}

void OfferPanel::OnDestroy() {
    // A tab destroyed while open must not stay the one the offer changes fill.
    if (OfferGUIUtil::References() == &References) OfferGUIUtil::Release();
    BasePanel::OnDestroy();
}

void OfferPanel::RemapReferences(const Platform::CloneMap& map) {
    BasePanel::RemapReferences(map);
    OfferMainPanelReferences& main = References.MainPanelReferences;
    main.OfferContentHolder = map.Map(main.OfferContentHolder);
    main.NoOfferElementsHolder = map.Map(main.NoOfferElementsHolder);
    main.Texture = map.Map(main.Texture);
    main.PriceLabel = map.Map(main.PriceLabel);
    main.TitleLabel = map.Map(main.TitleLabel);
    main.TimerLabel = map.Map(main.TimerLabel);
    main.DiscountLabel = map.Map(main.DiscountLabel);
    main.RewardIconsParent = map.Map(main.RewardIconsParent);
    main.RewardScrollView = map.Map(main.RewardScrollView);
    // The copy starts with no countdown, selection or tiles, so it neither stops nor refills what
    // belongs to the original.
    main.Countdown = {};
    OfferMenuItemsReference& menu = References.MenuItemsReference;
    menu.OfferMenuItemTemplate = map.Map(menu.OfferMenuItemTemplate);
    menu.OffersScrollView = map.Map(menu.OffersScrollView);
    menu.OffersGrid = map.Map(menu.OffersGrid);
    References.SelectedOfferConfig = nullptr;
    References.AllMenuItems.clear();
}

}  // namespace Corvane::Offer::GUI
