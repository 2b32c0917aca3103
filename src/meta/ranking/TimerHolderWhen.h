#pragma once

namespace Corvane::Ranking {

// What a window's countdown label counts to: the window's opening or its end.
enum class TimerHolderWhen { STARTS = 0, ENDS = 1 };

}  // namespace Corvane::Ranking
