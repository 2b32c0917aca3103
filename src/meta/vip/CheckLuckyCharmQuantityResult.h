#pragma once

namespace Corvane::VIP {

// Why a lucky-charm chooser refuses a step, in the order the rules are asked.
enum class CheckLuckyCharmQuantityResult : int { Ok = 0, LessThanMinimum = 1, MoreThanBossHave = 2, MoreThanMax = 3 };

}  // namespace Corvane::VIP
