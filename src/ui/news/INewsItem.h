#pragma once

#include <memory>

#include "ui/news/NewsInfo.h"

namespace Corvane::UI::News {

// The component of a news row template: the news panel hands it its entry; what the row shows and
// what a press does are the row's.
class INewsItem {
public:
    virtual ~INewsItem() = default;
    virtual void SetData(std::shared_ptr<NewsInfo> info) = 0;
};

}  // namespace Corvane::UI::News
