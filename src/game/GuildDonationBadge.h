#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace Corvane::Game {

// A donation entry's badge is the guild badge of its asker: the entry's request badge is keyed with
// the asker's id each time the entry shows a request.
class GuildDonationBadge {
public:
    static void Show(Platform::GameObject& row, const std::string& requesterId);
};

}  // namespace Corvane::Game
