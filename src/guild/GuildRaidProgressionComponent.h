#pragma once

#include <memory>

#include "net/records/guild/GuildModel.h"
#include "platform/engine/Component.h"

namespace Corvane::Guild {

// The progress of the guild's current raid on a screen: the guild it shows and the points it read
// from it when last refreshed.
class GuildRaidProgressionComponent : public Platform::Component {
public:
    std::shared_ptr<const POCO::Guild::GuildModel> Guild() const { return _guild; }
    // The guild's raid points at the last refresh; 0 without a guild.
    int ShownRaidPoints() const { return _shownRaidPoints; }

    // Reads the guild again.
    virtual void SetupInfo();

protected:
    std::shared_ptr<const POCO::Guild::GuildModel> _guild;
    int _shownRaidPoints = 0;
};

}  // namespace Corvane::Guild
