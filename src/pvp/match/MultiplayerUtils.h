#pragma once

#include <array>
#include <span>
#include <vector>

#include "net/records/pvp/BuffAttribute.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/ClassType.h"
#include "net/records/pvp/Formation.h"
#include "net/records/pvp/FormationBuff.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MinionArchetype.h"
#include "net/records/pvp/MinionAtCell.h"
#include "net/records/pvp/MinionStat.h"
#include "net/records/pvp/Rarity.h"
#include "net/records/pvp/UpgradeBox.h"
#include "platform/engine/ObjectRef.h"

namespace POCO::Multiplayer {
struct Buff;
struct EquippedFormation;
struct MinionBuffConfig;
struct MultiplayerData;
}  // namespace POCO::Multiplayer
namespace Corvane::Gameplay::Unit {
class IEntity;
}
namespace Corvane::Gameplay::Unit::Components {
class AttributeComponent;
}

namespace Corvane::Multiplayer {

class InventoryList;
class ItemRenderer;
class MultiplayerUnit;
using Party = std::vector<Platform::ObjectRef<MultiplayerUnit>>;

// The mode's shared rules over its records and configuration: formation and minion buffs, the
// archetypes of a formation's occupied cells, damage from attack power, a party's health. Static and
// stateless.
class MultiplayerUtils {
public:
    using Stat = POCO::Multiplayer::MinionStat;
    using Archetype = POCO::Multiplayer::MinionArchetype;

    // The shown statistics, in the order every list of them follows.
    static constexpr std::array<Stat, 4> AllStats = {Stat::HEALTH, Stat::ATTACK, Stat::SPEED, Stat::CRITICAL};
    static constexpr std::array<Archetype, 6> AllArchetypes = {Archetype::TANK, Archetype::ARCHER, Archetype::MELEE,
                                                               Archetype::MAGE, Archetype::HEALER, Archetype::ANY};

    static int GetFormationDV(Stat stat, int dv);
    static float GetFormationBuffValue(const POCO::Multiplayer::FormationBuff* buff, int league, POCO::Multiplayer::Rarity rarity);
    static float GetFormationBuffValue(const POCO::Multiplayer::Formation* formation, Stat stat);
    static int GetFormationBuffValueByLeague(int league, float baseValue);
    static float GetMinionBuffValue(POCO::Multiplayer::Rarity rarity, Stat stat);
    static const POCO::Multiplayer::MinionBuffConfig* GetMinionBuffConfigByRarity(POCO::Multiplayer::Rarity rarity);
    static const POCO::Multiplayer::Buff* GetMinionBuffByAttributeId(const POCO::Multiplayer::Minion& minion, Stat stat);
    static std::vector<POCO::Multiplayer::BuffAttribute> GetMinionBuffs(const POCO::Multiplayer::Minion& minion,
                                                                        const std::vector<Archetype>& teamArchetypes);
    // For each entry, the archetype of its formation cell (an entry naming no cell is left out).
    static std::vector<Archetype> GetFormationArchetypes(const POCO::Multiplayer::Formation& formation,
                                                         std::span<const std::shared_ptr<POCO::Multiplayer::MinionAtCell>> minionAtCells);
    // The entry of the record's current slot whose formation the record holds; none otherwise.
    static const POCO::Multiplayer::EquippedFormation* GetEquippedFormation(const POCO::Multiplayer::MultiplayerData& data);
    static bool CanApplyDebuff(Gameplay::Unit::IEntity* entity);
    static int CalculateDamageAttributeComponent(const Gameplay::Unit::Components::AttributeComponent& attributes, float multiplier);
    static int CalculateDamageAttackValue(float attack, float multiplier);
    // The sum of each living unit's current health rounded half to even, at least 0; a unit gone or
    // dead counts 0.
    static int GetPartyHealth(const Party& party);
    // The card of the inventory row that shows the entry of that kind and that index within its kind;
    // none while the row has not drawn it (or shows it off the screen), or for no row.
    static ItemRenderer* GetItemRendererByIndexAndType(int index, POCO::Multiplayer::ClassType type, const InventoryList* list);

    // New records for the player, through the rewards the game installs (nothing without them or
    // for no list): each appended to the player's mode record, offered to the inventory and badged
    // as new; a chest's content is its minions and formations, the inventory sorted again, then its
    // soul stones and rubies.
    static void AddMinions(const Wire::List<std::shared_ptr<POCO::Multiplayer::Minion>>& minions);
    static void AddFormations(const Wire::List<std::shared_ptr<POCO::Multiplayer::Formation>>& formations);
    static void AddNewUpgradeBoxes(const Wire::List<std::shared_ptr<POCO::Multiplayer::UpgradeBox>>& boxes);
    static void AddNewContent(const std::shared_ptr<POCO::Multiplayer::ChestContent>& content);
    // The player's inventory filtered again with the filter in force.
    static void ReoderInventory();
};

}  // namespace Corvane::Multiplayer
