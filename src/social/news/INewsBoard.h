#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/news/NewsInfo.h"

namespace Corvane::Social {

// What the news panel shows: the reports page (answered through `answer`, possibly in a later frame)
// and the events page. The meta-game's news rules stand behind it, installed by the composition root;
// without one the panel shows both tabs empty.
class INewsBoard {
public:
    using NewsList = std::vector<std::shared_ptr<UI::News::NewsInfo>>;

    virtual ~INewsBoard() = default;
    virtual void GetActiveReports(std::function<void(NewsList)> answer) = 0;
    virtual NewsList GetEvents(int maxTimedEvent) = 0;

    static inline INewsBoard* Current = nullptr;
};

}  // namespace Corvane::Social
