/*
 * Answers the news panel by passing both requests straight to NewsUtil, and keeps no state of its
 * own.
 */
#include "game/NewsBoardSource.h"

#include "meta/news/NewsUtil.h"

namespace Corvane::Game {

void NewsBoardSource::GetActiveReports(std::function<void(NewsList)> answer) { News::NewsUtil::GetActiveReports(answer); }

NewsBoardSource::NewsList NewsBoardSource::GetEvents(int maxTimedEvent) { return News::NewsUtil::GetEvents(maxTimedEvent); }

}  // namespace Corvane::Game
