#pragma once

#include "social/news/INewsBoard.h"

namespace Corvane::Game {

// The news panel's pages from the meta-game's news rules (NewsUtil).
class NewsBoardSource final : public Social::INewsBoard {
public:
    void GetActiveReports(std::function<void(NewsList)> answer) override;
    NewsList GetEvents(int maxTimedEvent) override;
};

}  // namespace Corvane::Game
