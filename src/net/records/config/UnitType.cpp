/*
 * Turns a unit type into readable text and compares two of them. ToString passes each of the five
 * members to the Name overload for its enum; the overload hands the number and its own table of
 * names to NameOf, which falls back to the digits. The tables are separate from the enum headers,
 * so a value added to an enum needs an entry here as well before it prints by name.
 */
#include "net/records/config/UnitType.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace POCO {

namespace {

using Names = std::initializer_list<std::pair<std::int32_t, std::string_view>>;

// Scans the list in order and returns the first match, so the order of entries would matter only
// if a number were listed twice. The result is an owned string because the fallback digits are
// made on the spot.
std::string NameOf(std::int32_t value, Names names) {
    for (const auto& [number, name] : names) {
        if (number == value) return std::string(name);
    }
    // An unnamed number stays visible instead of failing: race 2 gives "2".
    return std::to_string(value);
}

// The enum's type picks the table. A scoped enum does not convert to another one, so a race cannot
// be looked up among the controllers by mistake.
std::string Name(UnitController v) {
    return NameOf(static_cast<std::int32_t>(v), {{0, "None"}, {1, "Player"}, {2, "AI"}});
}

std::string Name(UnitRace v) {
    return NameOf(static_cast<std::int32_t>(v),
                  {{0, "None"}, {1, "AnyPlayableRace"}, {3, "Dragon"}, {4, "Skeleton"}, {5, "Squid"}, {6, "NPC"}, {7, "Special"}});
}

std::string Name(UnitClassNew v) {
    return NameOf(static_cast<std::int32_t>(v), {{0, "None"},
                                                 {1, "AnyClass"},
                                                 {2, "Warrior"},
                                                 {3, "Archer"},
                                                 {4, "Mage"},
                                                 {5, "Warlock"},
                                                 {6, "Druid"},
                                                 {7, "Priest"},
                                                 {8, "Rogue"},
                                                 {9, "Paladin"},
                                                 {10, "Shaman"},
                                                 {11, "Samurai"}});
}

// The names run one behind the numbers: Spec1 is 2, not 1.
std::string Name(UnitSpec v) {
    return NameOf(static_cast<std::int32_t>(v), {{0, "None"}, {1, "AnySpec"}, {2, "Spec1"}, {3, "Spec2"}, {4, "Spec3"}});
}

// NameOf compares numbers, so 110 standing between 10 and 11 has no effect on the lookup. The gaps
// 13, 17 and 21 come out as digits.
std::string Name(UnitSpecial v) {
    return NameOf(static_cast<std::int32_t>(v), {{0, "None"},
                                                 {1, "Roger"},
                                                 {2, "Naralex"},
                                                 {3, "CptWallace"},
                                                 {4, "CommandingShout"},
                                                 {5, "EvilBoss"},
                                                 {6, "Elite"},
                                                 {7, "MiniBoss"},
                                                 {8, "Watchtower"},
                                                 {9, "ArcherInsideKeep"},
                                                 {10, "Standing"},
                                                 {110, "PriestBuffKillTutorial"},
                                                 {11, "ArcherNoSpecial"},
                                                 {12, "Riverbare"},
                                                 {14, "RiverbareArmyOfTheDead"},
                                                 {15, "MirrorImage"},
                                                 {16, "Warbanner"},
                                                 {18, "HealingTotem"},
                                                 {19, "MinionBasic"},
                                                 {20, "RiverbareMagePrison"},
                                                 {22, "Gate"},
                                                 {23, "Guard"},
                                                 {24, "Vulcano"},
                                                 {25, "Egyptian"},
                                                 {26, "Ogre"},
                                                 {27, "Velociraptor"},
                                                 {28, "Turret"},
                                                 {29, "Pirate"},
                                                 {30, "MageSpecial"},
                                                 {31, "PirateMinionMelee"},
                                                 {32, "PriestSpecial"},
                                                 {33, "DamageTotem"},
                                                 {34, "PirateMinionRanged"}});
}

}  // namespace

// A default-built type gives "None-None-None-None-None". A negative number brings its own minus
// sign, so cutting the text at hyphens does not always yield five parts.
std::string UnitType::ToString() const {
    return Name(Controller) + "-" + Name(Race) + "-" + Name(Class) + "-" + Name(Spec) + "-" + Name(Special);
}

// The null test comes first so that nothing is read through a null pointer. Members are compared
// as plain numbers: two types with the same unnamed race are equal, while AnyClass or AnySpec
// equals only itself and does not act as a wildcard.
bool UnitType::Equals(const UnitType* other) const {
    return other != nullptr && Controller == other->Controller && Race == other->Race && Class == other->Class && Spec == other->Spec &&
           Special == other->Special;
}

}  // namespace POCO
