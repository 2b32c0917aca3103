#pragma once

#include <map>
#include <vector>

#include "net/records/pvp/ClassType.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/team/inventory/IItemRenderer.h"

namespace Corvane::Multiplayer {

class ItemRenderer;

// A fixed row of cards that shows any list of inventory entries from an offset. The cards and N
// kind renderers of each kind it may show are made once; after that cards are only re-pointed, a
// card keeps its kind renderer while its entry keeps its kind, and a frame in which nothing
// changed touches no card.
class ItemRendererList : public Platform::Component {
public:
    static constexpr const char* RENDERER_NAME = "Renderer {0}";
    using Cards = std::vector<Platform::ObjectRef<ItemRenderer>>;

    Platform::ObjectRef<Platform::GameObject> RendererTemplate;
    Platform::ObjectRef<Platform::GameObject> MinionRendererTemplate;
    Platform::ObjectRef<Platform::GameObject> FormationRendererTemplate;
    Platform::ObjectRef<Platform::GameObject> ArchetypeRendererTemplate;
    Platform::ObjectRef<Platform::GameObject> UpgradeRendererTemplate;
    int ItemsToRender = 0;
    float Spacing = 0.0f;
    bool CanRenderMinion = true;
    bool CanRenderFormation = true;
    bool CanRenderArchetypes = true;
    bool CanRenderUpgrades = true;
    bool AddScrollView = false;
    bool IsAtParty = false;

    // The cards in display order: the card at position i shows item offset + i. The owner may point
    // it at another list of the same cards in another order.
    const Cards* Renderers = &_cards;

    void Setup();
    void DrawFirstItems(const std::vector<InventoryItem>& items, int offset);
    void RenderItems(const std::vector<InventoryItem>& items, int offset);
    void RepositionAllItems(int offset);

    // The cards in the order Setup made them.
    const Cards& MadeCards() const { return _cards; }
    ItemRendererPool* PoolOf(POCO::Multiplayer::ClassType type);
    Platform::GameObject* PoolParent() const { return _poolParent.Get(); }

    void RemapReferences(const Platform::CloneMap& map) override;
    void OnDestroy() override;

private:
    void Handle_ClickItem(ItemRenderer* card);
    void Point(ItemRenderer& card, const InventoryItem& item, int listIndex, bool redraw);
    Platform::Task HidePoolParentLater();

    std::map<POCO::Multiplayer::ClassType, ItemRendererPool> _poolLookup;
    Cards _cards;
    Platform::ObjectRef<Platform::GameObject> _poolParent;
    const Cards* _previousRendererList = nullptr;
    float _previousSpacing = 0.0f;
    int _previousOffset = 0;
};

}  // namespace Corvane::Multiplayer
