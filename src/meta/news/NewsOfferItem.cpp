/*
 * Forwards a press to the shop without reading the row's entry.
 */
#include "meta/news/NewsOfferItem.h"

#include "meta/offers/OfferClientUtil.h"

namespace Corvane::News {

void NewsOfferItem::OnClick() { Offer::OfferClientUtil::OpenShopOfferPanel(); }

}  // namespace Corvane::News
