#pragma once

namespace Corvane::Game {

// The mode's team screen template types: the inventory screen's panel "MultiplayerInventoryPanel" with its
// mediator "InventoryPanelMediator", the batching of its edits "CachedActionsManager", and the card
// "ItemRenderer".
class MultiplayerTeamTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Game
