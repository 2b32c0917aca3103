#pragma once

#include <string>

#include "items/bosses/BossInformation.h"

namespace Corvane::Lair {

// What the selection screen's information box shows for a slot: texts by key, or the boss's own
// name, the class sprite and the rank badge.
struct BossInfoView {
    std::string Level;
    std::string NameKey;
    std::string Name;
    std::string TitleKey;
    std::string ButtonKey;
    std::string ClassSprite;
    bool BadgeShown = false;
    std::string BadgeSprite;

    // A locked slot, a created boss or (null boss, not locked) an empty slot.
    static BossInfoView For(const Units::Items::BossInformation* boss, bool isLocked);
    // Whether a slot entry holds a created boss: present, with a race.
    static bool IsCreated(const Units::Items::BossInformation* boss);
};

}  // namespace Corvane::Lair
