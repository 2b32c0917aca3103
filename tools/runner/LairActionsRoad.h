#pragma once

#include <string>

#include "Road.h"

// What a player does on the lair's boss screens, by touch, each change checked against the server's
// stored record afterwards: on the class skill tree a passive skill learned and the second active
// skill unlocked, then dragged into the first equip slot; in the inventory a piece dragged onto its
// equipment slot, another sold, and ten more cells bought with rubies; in the crafting recipes a piece
// whose fragments are all held crafted from minerals tapped into its slots and worn at once.
class LairActionsRoad {
public:
    // On the open class skill tree.
    static void AddSkillTree(Road& road);
    // On the open class skill tree: the passive skill at that tree position selected and learned.
    static void AddPassiveLearned(Road& road, const std::string& what, int slotId);
    // On the open class skill tree: the learned passive skill at that tree position selected and raised
    // to `level`, one point.
    static void AddPassiveUpgraded(Road& road, const std::string& what, int slotId, int level);
    // On the open class skill tree: the skill at that tree position selected while its tier is above the
    // points the boss has used: the action button says it is locked and takes no finger.
    static void AddLockedTierShown(Road& road, const std::string& what, int slotId);
    // On the open class skill tree: the active skill at that tree position selected and unlocked,
    // after which the boss holds `unlocked` active skills.
    static void AddActiveUnlocked(Road& road, const std::string& what, int slotId, int unlocked);
    // On the open class skill tree: the active skill at that tree position selected and taken in
    // place of its tier's unlocked sibling, the switch's price confirmed in its popup.
    static void AddActiveSwitched(Road& road, const std::string& what, int slotId);
    // On the open inventory.
    static void AddInventory(Road& road);
    // On the open crafting recipes.
    static void AddCrafting(Road& road);
    enum class BossClass { Mage, Archer };
    // From the lair: back to the boss selection, a boss of the first race and the mage class named
    // `name` in the empty second slot, and into the lair with it.
    static void AddBossCreation(Road& road, const std::string& name);
    // The same for a boss of the class in the empty slot (counted from 0) right of the current boss's:
    // the player then has `slot + 1` bosses.
    static void AddBossCreation(Road& road, const std::string& name, int slot, BossClass bossClass);
    // The same from the boss selection already showing that empty slot: a boss of that class named
    // so, checked against the server's record, then played.
    static void AddBossCreationInEmptySlot(Road& road, const std::string& name, int slot, BossClass bossClass);
    // The boss just created, named so, checked against the server's record: its name and kind, and
    // the player holding `slot + 1` bosses.
    static void AddNewBossHeld(Road& road, const std::string& name, int slot);
    // From the lair: the first slot's boss reaches its rank's cap elsewhere (the server's record
    // edited), is loaded again, and is ranked up from its rank-up button in the boss selection, the
    // server holding its new rank and lucky charms.
    static void AddRankUp(Road& road);
};
