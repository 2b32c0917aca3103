#pragma once

#include "meta/news/NewsItem.h"

namespace Corvane::News {

// A reports-page row of the ranked mode: a press opens the ranked screen beside the board.
class NewsRankedItem : public NewsItem {
public:
    void OnClick();
};

}  // namespace Corvane::News
