#pragma once

namespace Corvane::Social {

// What a friend list entry shows: a friend, a received request, or a sent request not yet answered.
enum class FriendStatus : int { Normal = 0, Request = 1, Pending = 2 };

}  // namespace Corvane::Social
