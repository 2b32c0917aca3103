#include "game/MultiplayerTeamTemplateTypes.h"

#include "app/localization/LabelGroup.h"
#include "game/TemplateLinks.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/ui/Widget.h"
#include "pvp/team/inventory/CachedActionsManager.h"
#include "pvp/team/inventory/CompareContainerDropSpot.h"
#include "pvp/team/inventory/EmptyFormationDropSpot.h"
#include "pvp/team/inventory/InventoryPanel.h"
#include "pvp/team/inventory/InventoryPanelMediator.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "pvp/team/inventory/ItemRendererDragSpot.h"
#include "pvp/team/inventory/ItemRendererDropSpot.h"
#include "pvp/team/inventory/MergeContainerDropSpot.h"
#include "pvp/team/inventory/SellDropSpot.h"
#include "pvp/team/inventory/UnequipContainerDropSpot.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Game {

namespace {

template <class Owner>
auto TransformLink(Platform::ObjectRef<Platform::Transform> Owner::* member) {
    return [member](Owner& owner, Platform::Transform& t) { owner.*member = &t; };
}

}  // namespace

void MultiplayerTeamTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    using namespace Multiplayer;
    if (ComponentTypeRegistry::Find("InventoryPanelMediator") != nullptr) return;
    // "InventoryPanel" is the lair's own inventory screen.
    ComponentTypeRegistry::Register<InventoryPanel>("MultiplayerInventoryPanel");
    ComponentTypeRegistry::Register<InventoryPanelMediator>("InventoryPanelMediator");
    ComponentTypeRegistry::Register<CachedActionsManager>("CachedActionsManager");
    ComponentTypeRegistry::Register<ItemRenderer>("ItemRenderer")
        .Field("ListIndex", &ItemRenderer::ListIndex)
        .Field("IsAtParty", &ItemRenderer::IsAtParty)
        .Link("Visuals", TransformLink(&ItemRenderer::Visuals));
    ComponentTypeRegistry::Register<ItemRendererDragSpot>("ItemRendererDragSpot");
    ComponentTypeRegistry::Register<ItemRendererDropSpot>("ItemRendererDropSpot");
    ComponentTypeRegistry::Register<UnequipContainerDropSpot>("UnequipContainerDropSpot");
    ComponentTypeRegistry::Register<EmptyFormationDropSpot>("EmptyFormationDropSpot");
    ComponentTypeRegistry::Register<SellDropSpot>("SellDropSpot")
        .Field("Translation", &SellDropSpot::Translation)
        .Link("Visuals", TransformLink(&SellDropSpot::Visuals))
        .Link("Instructions", TemplateLinks::Part(&SellDropSpot::Instructions))
        .Link("SellValue", TemplateLinks::Part(&SellDropSpot::SellValue));
    ComponentTypeRegistry::Register<MergeContainerDropSpot>("MergeContainerDropSpot")
        .Link("Visuals", TransformLink(&MergeContainerDropSpot::Visuals))
        .Link("Instructions", TemplateLinks::Part(&MergeContainerDropSpot::Instructions))
        .Link("UpgradeValue", TemplateLinks::Part(&MergeContainerDropSpot::UpgradeValue));
    ComponentTypeRegistry::Register<CompareContainerDropSpot>("CompareContainerDropSpot")
        .Link("Button", TemplateLinks::Part(&CompareContainerDropSpot::Button))
        .Link("Visuals", TransformLink(&CompareContainerDropSpot::Visuals));
}

}  // namespace Corvane::Game
