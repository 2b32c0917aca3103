/*
 * Applies a batch of queued inventory edits to a player's record so that either the whole batch
 * takes effect or none of it does. Apply works on a copy, hands the actions in order to ApplyOne,
 * and moves the copy over the player only after the last one succeeds. Each edit therefore sees
 * the results of those before it. Errors travel as plain text, and an empty string means success.
 * ApplyOne reaches the same multiplayer data both through its player and through its mode
 * argument, so the two must refer to one record.
 */
#include "MultiplayerInventoryEdits.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "RecordRules.h"
#include "net/shared/SharedInventoryUtil.h"
#include "net/shared/SharedQuickPlayUtil.h"
#include "net/shared/SharedShopUtil.h"

namespace DevServer {

namespace {

namespace Records = POCO::Multiplayer;
using Records::CachedAction;
using SharedUtil::Multiplayer::SharedInventoryUtil;

// A missing list becomes a present, empty one, so callers can iterate or append without a check.
// Even a mere lookup has this effect, which is why it needs a mutable list and cannot serve code
// that holds a const player.
template <class T>
std::vector<std::shared_ptr<T>>& ListOf(Wire::List<std::shared_ptr<T>>& list) {
    if (!list) list.emplace();
    return *list;
}

// The result shares ownership with the list entry: writing through it changes the stored record,
// and it stays valid after Remove has dropped the entry. Null entries are skipped, and the first
// match wins.
template <class T>
std::shared_ptr<T> ById(Wire::List<std::shared_ptr<T>>& list, int id) {
    for (const auto& entry : ListOf(list)) {
        if (entry && entry->Id == id) return entry;
    }
    return nullptr;
}

// Drops each entry that carries the id and leaves null entries in place. An id that is not found
// changes nothing.
template <class T>
void Remove(Wire::List<std::shared_ptr<T>>& list, int id) {
    std::erase_if(ListOf(list), [id](const auto& entry) { return entry && entry->Id == id; });
}

// Keeps an absent argument apart from one that is present with the value 0, since 0 can be a real
// cell or slot index.
std::optional<int> Arg(const CachedAction& action, CachedAction::Arg arg) {
    if (!action.Args) return std::nullopt;
    const auto found = action.Args->find(arg);
    if (found == action.Args->end()) return std::nullopt;
    return found->second;
}

// Matches on the formation's id, not on the slot it occupies. The result is the live entry, so
// edits to its cells land in the record.
std::shared_ptr<Records::EquippedFormation> EquippedWith(Records::MultiplayerData& mode, int formationId) {
    for (const auto& equipped : ListOf(mode.EquippedFormations)) {
        if (equipped && equipped->FormationId == formationId) return equipped;
    }
    return nullptr;
}

// Looks through all equipped formations, not just the current slot. Selling and merging rely on
// this to avoid leaving a cell that names a minion no longer owned.
bool IsEquippedMinion(Records::MultiplayerData& mode, int minionId) {
    for (const auto& equipped : ListOf(mode.EquippedFormations)) {
        if (!equipped) continue;
        for (const auto& at : ListOf(equipped->MinionAtCells)) {
            if (at && at->MinionId == minionId) return true;
        }
    }
    return false;
}

// Whether the minion may stand in the formation's cell: an `ANY` cell takes every minion, a cell of a
// class only a minion whose archetype the content gives that class.
bool Fits(const Records::Formation& formation, int cellIndex, const Records::Minion& minion, const MultiplayerInventoryEdits::Terms& terms) {
    // The range test must come before the cast and the index, as a negative index would turn into
    // a huge unsigned one.
    if (!formation.Cells || cellIndex < 0 || cellIndex >= static_cast<int>(formation.Cells->size())) return false;
    const auto& cell = (*formation.Cells)[static_cast<std::size_t>(cellIndex)];
    // A null cell entry counts as unrestricted, like `ANY`.
    if (!cell || cell->Archetype == Records::MinionArchetype::ANY) return true;
    const auto found = terms.Classes.find(minion.ArchetypeId);
    // An archetype without an entry in Classes fits unrestricted cells only.
    return found != terms.Classes.end() && found->second == cell->Archetype;
}

// One edit; an empty text when it applied.
std::string ApplyOne(POCO::PlayerModel& player, Records::MultiplayerData& mode, const CachedAction& action,
                     const MultiplayerInventoryEdits::Terms& terms) {
    using Type = CachedAction::Type;
    using A = CachedAction::Arg;
    const auto& config = terms.Config;
    // All arguments are read up front as optionals. Each case must test the ones it needs before
    // dereferencing them, because an action may carry any subset.
    const auto minionId = Arg(action, A::MINION_ID);
    const auto formationId = Arg(action, A::FORMATION_ID);
    const auto cellIndex = Arg(action, A::CELL_INDEX);
    const auto slotId = Arg(action, A::SLOT_ID);
    const auto sourceId = Arg(action, A::MINION_SOURCE_ID);
    const auto coins = Arg(action, A::COINS);
    const auto boxId = Arg(action, A::UPGRADEBOX_ID);
    switch (action.ActionType) {
        // All refusals come before the first change to the cells. Example of a swap: minion 7
        // stands in cell 0 and minion 9 in cell 2; equipping 7 into cell 2 sets from to 0, moves 9
        // to cell 0 and then 7 to cell 2. Had 7 stood in no cell, the entry for 9 would be dropped
        // instead.
        case Type::EQUIP_MINION: {
            if (!minionId || !formationId || !cellIndex) return "EQUIP_MINION lacks an argument";
            const auto formation = ById(mode.Formations, *formationId);
            const auto equipped = EquippedWith(mode, *formationId);
            if (!formation || !equipped) return "no equipped formation " + std::to_string(*formationId);
            if (*cellIndex < 0 || *cellIndex >= static_cast<int>(ListOf(formation->Cells).size())) return "no cell " + std::to_string(*cellIndex);
            const auto minion = ById(mode.Minions, *minionId);
            if (!minion) return "no minion " + std::to_string(*minionId);
            if (!Fits(*formation, *cellIndex, *minion, terms)) {
                return "minion " + std::to_string(*minionId) + " is not of the class cell " + std::to_string(*cellIndex) + " asks for";
            }
            auto& cells = ListOf(equipped->MinionAtCells);
            const auto moved = std::find_if(cells.begin(), cells.end(), [&](const auto& at) { return at && at->MinionId == *minionId; });
            // The old cell index is copied by value here, because the occupant still needs it
            // later. An empty value means the minion does not stand in this formation yet.
            const std::optional<int> from = moved != cells.end() ? std::optional<int>((*moved)->CellIndex) : std::nullopt;
            // With from empty, being equipped at all can only mean a different formation, so a
            // minion never stands in two at once.
            if (!from && IsEquippedMinion(mode, *minionId)) return "minion " + std::to_string(*minionId) + " stands in another formation";
            // A swap sends the occupant to the moved minion's old cell, which must take it too.
            if (from) {
                for (const auto& at : cells) {
                    if (!at || at->CellIndex != *cellIndex || at->MinionId == *minionId) continue;
                    const auto occupant = ById(mode.Minions, at->MinionId);
                    if (occupant && !Fits(*formation, *from, *occupant, terms)) {
                        return "minion " + std::to_string(at->MinionId) + " is not of the class cell " + std::to_string(*from) + " asks for";
                    }
                }
            }
            // The client swaps: a minion moved between cells leaves the occupant in its old cell, one
            // from the list sends the occupant to the list.
            for (auto& at : cells) {
                // The minion's own entry is excluded, so equipping it into the cell it already
                // holds does not treat it as its own occupant.
                if (at && at->CellIndex == *cellIndex && at->MinionId != *minionId) {
                    if (from) {
                        at->CellIndex = *from;
                    } else {
                        // The entry is only nulled here, since erasing inside the range loop would
                        // invalidate its iterators. The sweep after the loop removes it.
                        at.reset();
                    }
                }
            }
            std::erase(cells, nullptr);
            // The search is repeated because the erase may have shifted elements, which leaves the
            // earlier iterator unusable.
            const auto again = std::find_if(cells.begin(), cells.end(), [&](const auto& at) { return at && at->MinionId == *minionId; });
            if (again != cells.end()) {
                (*again)->CellIndex = *cellIndex;
            } else {
                auto at = std::make_shared<Records::MinionAtCell>();
                at->MinionId = *minionId;
                at->CellIndex = *cellIndex;
                cells.push_back(std::move(at));
            }
            return {};
        }
        case Type::UNEQUIP_MINION: {
            if (!minionId || !formationId) return "UNEQUIP_MINION lacks an argument";
            const auto equipped = EquippedWith(mode, *formationId);
            if (!equipped) return "no equipped formation " + std::to_string(*formationId);
            auto& cells = ListOf(equipped->MinionAtCells);
            const auto before = cells.size();
            std::erase_if(cells, [&](const auto& at) { return at && at->MinionId == *minionId; });
            // An unchanged size means nothing matched, which is reported as a refusal rather than
            // passed over.
            return before == cells.size() ? "minion " + std::to_string(*minionId) + " is not in that formation" : std::string();
        }
        case Type::EQUIP_FORMATION: {
            if (!formationId || !slotId) return "EQUIP_FORMATION lacks an argument";
            if (!ById(mode.Formations, *formationId)) return "no formation " + std::to_string(*formationId);
            // A MaxFormationSlots of 0 or less switches the upper bound off. With a value of 3,
            // slots 0 to 2 are accepted.
            if (*slotId < 0 || (config.MaxFormationSlots > 0 && *slotId >= config.MaxFormationSlots)) return "no slot " + std::to_string(*slotId);
            auto& slots = ListOf(mode.EquippedFormations);
            // Clears both the slot's previous formation and any other slot holding this formation,
            // so a slot has one formation and a formation one slot. The new entry starts without
            // minions, even when the formation was equipped before.
            std::erase_if(slots, [&](const auto& e) { return e && (e->SlotId == *slotId || e->FormationId == *formationId); });
            auto equipped = std::make_shared<Records::EquippedFormation>();
            equipped->SlotId = *slotId;
            equipped->FormationId = *formationId;
            equipped->MinionAtCells.emplace();
            slots.push_back(std::move(equipped));
            return {};
        }
        case Type::UNEQUIP_FORMATION: {
            if (!formationId) return "UNEQUIP_FORMATION lacks an argument";
            if (!EquippedWith(mode, *formationId)) return "formation " + std::to_string(*formationId) + " is not equipped";
            std::erase_if(ListOf(mode.EquippedFormations), [&](const auto& e) { return e && e->FormationId == *formationId; });
            return {};
        }
        case Type::SELL_MINION: {
            if (!minionId) return "SELL_MINION lacks an argument";
            const auto minion = ById(mode.Minions, *minionId);
            if (!minion) return "no minion " + std::to_string(*minionId);
            // The formation entries refer to minions by id only, so the minion has to be taken out
            // of its cell first.
            if (IsEquippedMinion(mode, *minionId)) return "an equipped minion is not sold";
            // The credit comes before the removal, so a refused sum returns with the minion still
            // in the list.
            if (!RecordRules::Add(mode.Coins, SharedInventoryUtil::GetMinionSellValue(*minion, config))) return "the soul stones overflow";
            Remove(mode.Minions, *minionId);
            return {};
        }
        case Type::SELL_FORMATION: {
            if (!formationId) return "SELL_FORMATION lacks an argument";
            const auto formation = ById(mode.Formations, *formationId);
            if (!formation) return "no formation " + std::to_string(*formationId);
            if (EquippedWith(mode, *formationId)) return "an equipped formation is not sold";
            if (!RecordRules::Add(mode.Coins, SharedInventoryUtil::GetFormationSellValue(*formation, config))) return "the soul stones overflow";
            Remove(mode.Formations, *formationId);
            return {};
        }
        case Type::SELL_UPGRADEBOX: {
            if (!boxId) return "SELL_UPGRADEBOX lacks an argument";
            const auto box = ById(mode.UpgradeBoxes, *boxId);
            if (!box) return "no upgrade box " + std::to_string(*boxId);
            if (!RecordRules::Add(mode.Coins, SharedInventoryUtil::GetUpgradeBoxSellValue(*box, config))) return "the soul stones overflow";
            Remove(mode.UpgradeBoxes, *boxId);
            return {};
        }
        // The source minion is consumed: both the price and the experience gained are worked out
        // from it, not from the receiver. The receiver may be equipped, the source may not.
        case Type::UPGRADE_MINION: {
            if (!minionId || !sourceId) return "UPGRADE_MINION lacks an argument";
            const auto minion = ById(mode.Minions, *minionId);
            const auto food = ById(mode.Minions, *sourceId);
            // Equal ids are refused, as the minion would otherwise feed itself and then be
            // removed.
            if (!minion || !food || *minionId == *sourceId) return "no two minions " + std::to_string(*minionId) + " and " + std::to_string(*sourceId);
            if (IsEquippedMinion(mode, *sourceId)) return "an equipped minion is not merged away";
            const int price = SharedInventoryUtil::GetUpgradeCost(*food, config);
            // The price is widened to 64 bits before the sign is flipped, so the negation cannot
            // overflow. Payment precedes the experience gain, so a refusal leaves the receiver as
            // it was.
            if (!RecordRules::Add(mode.Coins, -static_cast<std::int64_t>(price))) return "the merge costs " + std::to_string(price) + " soul stones";
            SharedInventoryUtil::GainXp(*minion, SharedInventoryUtil::GetUpgradeValueXP(*food, config), config);
            Remove(mode.Minions, *sourceId);
            return {};
        }
        case Type::USE_UPGRADEBOX_ON_MINION: {
            if (!minionId || !boxId) return "USE_UPGRADEBOX_ON_MINION lacks an argument";
            const auto minion = ById(mode.Minions, *minionId);
            const auto box = ById(mode.UpgradeBoxes, *boxId);
            if (!minion || !box) return "no minion " + std::to_string(*minionId) + " or box " + std::to_string(*boxId);
            const auto kind = std::find_if(terms.Boxes.begin(), terms.Boxes.end(),
                                           [&](const auto& c) { return c.UpgradeBoxConfigId == box->UpgradeBoxConfigId; });
            // The box record holds only a config id, so its archetype is looked up in the terms. A
            // box whose config is not listed there is refused just like one of the wrong
            // archetype.
            if (kind == terms.Boxes.end() || static_cast<int>(kind->Archetype) != minion->ArchetypeId) return "the box does not fit the minion";
            // The price depends on how many upgrades are already active, so it must be taken
            // before the push below. A minion with two active upgrades is priced with a count of
            // 2.
            const int price = SharedInventoryUtil::GetUpgradeBoxUseCost(*box, config, static_cast<int>(ListOf(minion->UpgradesActive).size()));
            if (!RecordRules::Add(mode.Coins, -static_cast<std::int64_t>(price))) return "the box costs " + std::to_string(price) + " soul stones";
            // The same box record moves from the player's list to the minion; the local pointer
            // keeps it alive across both steps.
            ListOf(minion->UpgradesActive).push_back(box);
            Remove(mode.UpgradeBoxes, *boxId);
            return {};
        }
        case Type::BUY_MULTIPLAYER_COINS:
            if (!coins) return "BUY_MULTIPLAYER_COINS lacks an argument";
            return MultiplayerInventoryEdits::BuyCoins(player, *coins, terms);
        case Type::SAVE_CURRENT_SLOT:
            if (!slotId) return "SAVE_CURRENT_SLOT lacks an argument";
            if (*slotId < 0 || (config.MaxFormationSlots > 0 && *slotId >= config.MaxFormationSlots)) return "no slot " + std::to_string(*slotId);
            // Only the range is checked, so a slot with no formation in it can be made current.
            mode.CurrentFormationSlot = *slotId;
            return {};
    }
    return "unknown edit " + std::to_string(static_cast<int>(action.ActionType));
}

}  // namespace

// Gives the highest single price among a quick play skip, merging away any owned minion and using
// any owned box. BuyCoins takes it as the ceiling for one purchase. The player is const here, so
// the lists are tested by hand rather than through ListOf.
std::int64_t MultiplayerInventoryEdits::MostAPurchaseCosts(const POCO::PlayerModel& player, const Terms& terms) {
    const auto* mode = player.MultiplayerData.get();
    const int league = mode != nullptr ? mode->League : 1;
    // Clamping at 0 keeps a negative skip price from becoming the starting maximum.
    std::int64_t most = std::max(::SharedUtil::Multiplayer::SharedQuickPlayUtil::GetSkipPrice(league, terms.Config.Skip), 0);
    if (mode == nullptr) return most;
    // Largest number of active upgrades on any one minion, used to price all boxes below. With
    // minions holding 0, 2 and 1 upgrades, boxes are priced at a count of 2. The minions must
    // therefore be walked before the boxes, and the ceiling holds as long as the use cost does not
    // fall when the count grows.
    std::size_t boxed = 0;
    if (mode->Minions) {
        for (const auto& minion : *mode->Minions) {
            if (!minion) continue;
            most = std::max<std::int64_t>(most, SharedInventoryUtil::GetUpgradeCost(*minion, terms.Config));
            if (minion->UpgradesActive) boxed = std::max(boxed, minion->UpgradesActive->size());
        }
    }
    if (mode->UpgradeBoxes) {
        for (const auto& box : *mode->UpgradeBoxes) {
            if (box) most = std::max<std::int64_t>(most, SharedInventoryUtil::GetUpgradeBoxUseCost(*box, terms.Config, static_cast<int>(boxed)));
        }
    }
    return most;
}

// Trades rubies for soul stones directly on the player passed in. Within a batch that is the
// working copy, so the ceiling reflects the edits already applied.
std::string MultiplayerInventoryEdits::BuyCoins(POCO::PlayerModel& player, int coins, const Terms& terms) {
    if (coins <= 0) return "soul stones are bought by the one or more";
    if (!player.MultiplayerData) player.MultiplayerData = std::make_shared<Records::MultiplayerData>();
    // A purchase lacks at most its whole price.
    const std::int64_t most = MostAPurchaseCosts(player, terms);
    // Coins already held are not subtracted from the ceiling. If the dearest purchase costs 120, a
    // request for 120 passes and one for 121 is refused; a ceiling of 0 refuses any request.
    if (coins > most) return std::to_string(coins) + " soul stones are more than any purchase lacks (" + std::to_string(most) + ")";
    const int rubies = SharedUtil::Multiplayer::SharedShopUtil::SoulStonesToRubies(coins);
    // Kept so that the rubies can be put back if the credit below fails, since a direct caller has
    // no working copy to throw away.
    const std::int32_t held = player.HardCurrency;
    if (!RecordRules::Add(player.HardCurrency, -static_cast<std::int64_t>(rubies))) return std::to_string(coins) + " soul stones cost " + std::to_string(rubies) + " rubies";
    if (!RecordRules::Add(player.MultiplayerData->Coins, coins)) {
        player.HardCurrency = held;
        return "the soul stones overflow";
    }
    return {};
}

std::string MultiplayerInventoryEdits::Apply(POCO::PlayerModel& player, const std::vector<Records::CachedAction>& actions,
                                             const Terms& terms) {
    // Applied to a copy, so a refusal half-way leaves the stored record untouched.
    POCO::PlayerModel edited = player;
    // Copying the player copies only the pointer to this data, so without a fresh object the edits
    // would write straight into the stored record.
    edited.MultiplayerData = std::make_shared<Records::MultiplayerData>(player.MultiplayerData ? *player.MultiplayerData : Records::MultiplayerData{});
    // The lists hold shared records: copy those the edits change.
    auto& mode = *edited.MultiplayerData;
    // Merges and boxes write to minions, and swaps write to the cell entries copied further down.
    // An edit that writes to a field of another shared record type needs that type copied here as
    // well.
    for (auto& minion : ListOf(mode.Minions)) {
        if (minion) minion = std::make_shared<Records::Minion>(*minion);
    }
    for (auto& equipped : ListOf(mode.EquippedFormations)) {
        if (!equipped) continue;
        equipped = std::make_shared<Records::EquippedFormation>(*equipped);
        for (auto& at : ListOf(equipped->MinionAtCells)) {
            if (at) at = std::make_shared<Records::MinionAtCell>(*at);
        }
    }
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const std::string problem = ApplyOne(edited, mode, actions[i], terms);
        // The index counts from 0 and names the first edit that failed; later ones are not tried,
        // and the working copy is discarded.
        if (!problem.empty()) return "edit " + std::to_string(i) + ": " + problem;
    }
    // Reached only when no edit was refused. The player now points to a new multiplayer data
    // object, so a pointer to the old one taken earlier keeps showing the state before the batch.
    // An empty batch also gets here and fills in missing data and the lists walked above.
    player = std::move(edited);
    return {};
}

}  // namespace DevServer
