#pragma once

#include <functional>

namespace Corvane::Social {

// The game's side of the social network: its initialisation, and (later) login, friends and
// logout. Each operation's callback is called exactly once, whatever the network answers;
// a second request while one is waiting gets its own answer rather than replacing the first.
class FacebookManager {
public:
    // Initialises the SDK unless it already is; `completed` gets whether it is initialised.
    static void AutoInitialization(std::function<void(bool initialised)> completed);
};

}  // namespace Corvane::Social
