#pragma once

#include <cstdint>

namespace Corvane::Social {

// The tab the news panel shows first.
enum class NewsStartupFilter : std::int32_t { Events = 0, Reports = 1 };

}  // namespace Corvane::Social
