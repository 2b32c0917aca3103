#pragma once

#include "platform/engine/Component.h"
#include "pvp/match/MultiplayerInventory.h"

namespace Corvane::Multiplayer {

// A filter button of the inventory screen: the filter a tap applies (or, tapped again, clears).
class FilterButton : public Platform::Component {
public:
    MultiplayerFilter Filter;
};

}  // namespace Corvane::Multiplayer
