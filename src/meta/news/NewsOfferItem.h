#pragma once

#include "meta/news/NewsItem.h"

namespace Corvane::News {

// A reports-page row of an offer: a press opens the shop on its offers tab.
class NewsOfferItem : public NewsItem {
public:
    void OnClick();
};

}  // namespace Corvane::News
