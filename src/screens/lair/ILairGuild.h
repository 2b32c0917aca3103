#pragma once

#include <functional>

namespace Corvane::Lair {

// The player's guild as the lair screens use it: the schematics screen's guild mode asks the guild
// for fragments of an item. The guild screens install it; without it guild mode requests nothing.
class ILairGuild {
public:
    virtual ~ILairGuild() = default;

    // Sends the guild's fragment request for the item (nothing when the player has no guild);
    // `succeeded` runs once the guild has taken it. The caller guards its own lifetime inside it.
    virtual void InsertFragmentRequest(int fragmentId, std::function<void()> succeeded) = 0;
    // The guild screen reads its request list again when it opens next.
    virtual void RefreshRequestsOnOpen() = 0;

    static inline ILairGuild* Current = nullptr;
};

}  // namespace Corvane::Lair
