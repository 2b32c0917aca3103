#pragma once

#include <memory>

#include "app/ElementalWeekTitleReferences.h"
#include "net/records/guild/GuildModel.h"
#include "platform/engine/Component.h"

namespace Corvane::Guild {

// The progress of the guild's current raid on a screen: the guild it shows and the points it read
// from it when last refreshed, under the title of the week's element (the raid's week is an
// elemental week).
class GuildRaidProgressionComponent : public Platform::Component {
public:
    Events::ElementalWeekTitleReferences ElementalWeekReferences;

    std::shared_ptr<const POCO::Guild::GuildModel> Guild() const { return _guild; }
    // The guild's raid points at the last refresh; 0 without a guild.
    int ShownRaidPoints() const { return _shownRaidPoints; }

    // Reads the guild again and dresses the week's title.
    virtual void SetupInfo();
    // Dresses the week's title again (the week may have turned while the screen showed).
    void UpdateElementalInfo();

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    std::shared_ptr<const POCO::Guild::GuildModel> _guild;
    int _shownRaidPoints = 0;
};

}  // namespace Corvane::Guild
