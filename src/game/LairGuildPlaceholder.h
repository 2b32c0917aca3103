#pragma once

#include "game/SeamPlaceholder.h"
#include "screens/lair/ILairGuild.h"

namespace Corvane::Game {

// Until the guild is built the player has none: a fragment request is not sent (and never succeeds).
class LairGuildPlaceholder final : public Lair::ILairGuild, public SeamPlaceholder {
public:
    LairGuildPlaceholder() : SeamPlaceholder("ILairGuild", "guild") {}
    void InsertFragmentRequest(int, std::function<void()>) override { Asked(); }
    void RefreshRequestsOnOpen() override { Asked(); }
};

}  // namespace Corvane::Game
