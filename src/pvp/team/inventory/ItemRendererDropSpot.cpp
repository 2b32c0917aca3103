/*
 * Makes a card a place where another card can be dropped. ValidateDrop decides by kind, by party
 * membership and by archetype, taking what a cell asks for from the current player's equipped
 * formation. Over and Out resize the card and tell the InventoryPanelMediator, and Drop hands the
 * actual equip or formation switch to it. Nothing here changes the inventory directly.
 */
#include "pvp/team/inventory/ItemRendererDropSpot.h"

#include <optional>

#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "platform/engine/GameObject.h"
#include "pvp/config/ArchetypeInfo.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/team/inventory/InventoryPanelMediator.h"
#include "pvp/team/inventory/ItemRenderer.h"

namespace Corvane::Multiplayer {

namespace {

using POCO::Multiplayer::ClassType;
using POCO::Multiplayer::MinionArchetype;

std::optional<MinionArchetype> ArchetypeOf(const POCO::Multiplayer::Minion& minion) {
    // A minion of an archetype the catalogue lacks fits no cell.
    const ArchetypeInfo* info = MinionUtils::GetArchetypeInfoByArchetypeId(minion.ArchetypeId);
    if (info == nullptr) return std::nullopt;
    return info->MinionArchetype;
}

// The archetype the current party formation asks for at that cell; none past its cells.
std::optional<MinionArchetype> CurrentCellArchetype(int cellIndex) {
    const auto* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr || !player->MultiplayerData || player->MultiplayerInventory == nullptr) return std::nullopt;
    const auto& data = *player->MultiplayerData;
    const auto& equipped = player->MultiplayerInventory->Equipped;
    // The slot leads to an equipped entry, whose formation index is a position in data.Formations:
    // an index of 2 reads the third formation, and cellIndex then picks the cell within it.
    const auto found = equipped.find(data.CurrentFormationSlot);
    if (found == equipped.end() || !data.Formations) return std::nullopt;
    const int index = found->second.Formation.Index;
    if (index < 0 || index >= static_cast<int>(data.Formations->size())) return std::nullopt;
    const auto& formation = (*data.Formations)[static_cast<std::size_t>(index)];
    // Valid cells run from 0 to size - 1, so with five cells an index of 5 gives none, as does a
    // formation without cells.
    if (!formation || !formation->Cells || cellIndex < 0 || cellIndex >= static_cast<int>(formation->Cells->size())) return std::nullopt;
    const auto& cell = (*formation->Cells)[static_cast<std::size_t>(cellIndex)];
    if (!cell) return std::nullopt;
    return cell->Archetype;
}

}  // namespace

void ItemRendererDropSpot::Awake() { _itemRenderer = GetGameObject()->GetComponent<ItemRenderer>(); }

ItemRenderer* ItemRendererDropSpot::Target() {
    // Looked up again whenever the handle is empty, so the spot also works if it is asked before
    // Awake or if the card was not there at that time.
    if (!_itemRenderer.Get() && GetGameObject() != nullptr) _itemRenderer = GetGameObject()->GetComponent<ItemRenderer>();
    return _itemRenderer.Get();
}

// Drops onto itself are refused first. After that the target's kind picks the rule, and anything
// unresolved, such as a missing record or an unknown archetype, counts as a refusal.
bool ItemRendererDropSpot::ValidateDrop(ItemRenderer* dragged) {
    ItemRenderer* target = Target();
    if (dragged == nullptr || target == nullptr || dragged == target) return false;
    switch (target->PointerType) {
        case ClassType::MINION:
        case ClassType::ARCHETYPE: {
            if (dragged->PointerType != ClassType::MINION) return false;
            const auto minion = dragged->GetMinion();
            const auto archetype = minion ? ArchetypeOf(*minion) : std::nullopt;
            if (!archetype) return false;
            if (target->IsAtParty && target->PointerType == ClassType::ARCHETYPE) {
                // An empty party cell carries the wanted archetype in PointerIndex: a minion whose
                // archetype has the value 2 fits a cell with index 2 and not one with 3.
                return static_cast<int>(*archetype) == target->PointerIndex;
            }
            // For an occupied cell the formation decides, not the minion standing there. The
            // dragged archetype is known by now, so a cell that yields none compares unequal and
            // refuses.
            if (target->IsAtParty) return CurrentCellArchetype(target->ListIndex) == archetype;
            // A list card accepts just a minion coming from the party, and below it must be of the
            // same archetype, so that the one from the list fits the cell being given up.
            if (!dragged->IsAtParty) return false;
            const auto held = target->GetMinion();
            return held && ArchetypeOf(*held) == archetype;
        }
        case ClassType::FORMATION:
            // One of the two must be the party's formation and the other a list entry; two list
            // entries have nothing to exchange.
            return dragged->PointerType == ClassType::FORMATION && dragged->IsAtParty != target->IsAtParty;
        default:
            return false;
    }
}

void ItemRendererDropSpot::Over(ItemRenderer* dragged) {
    ItemRenderer* target = Target();
    if (target == nullptr) return;
    // The card grows even if there is no mediator to inform; Out reverses it in the same way.
    target->Grow();
    if (auto* mediator = InventoryPanelMediator::Instance()) mediator->OverItemRenderer(dragged, target);
}

void ItemRendererDropSpot::Out(ItemRenderer* dragged) {
    ItemRenderer* target = Target();
    if (target == nullptr) return;
    target->Shrink();
    if (auto* mediator = InventoryPanelMediator::Instance()) mediator->OutItemRenderer(dragged, target);
}

void ItemRendererDropSpot::Drop(ItemRenderer* dragged) {
    ItemRenderer* target = Target();
    auto* mediator = InventoryPanelMediator::Instance();
    // Checks that the parties exist but not whether the drop is allowed, so callers must have had
    // a yes from ValidateDrop first, as ItemRendererDragSpot::Handle_DragEnd does.
    if (dragged == nullptr || target == nullptr || mediator == nullptr) return;
    if (dragged->PointerType == ClassType::FORMATION) {
        mediator->SwitchFormation(dragged, target);
    } else if (dragged->PointerType == ClassType::MINION) {
        mediator->EquipMinion(dragged, target);
    }
}

}  // namespace Corvane::Multiplayer
