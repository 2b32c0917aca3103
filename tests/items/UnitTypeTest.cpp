/*
 * These tests pin the five-part unit key from its text form to the look-ups built on it. Storage
 * compares keys exactly, so a wildcard value such as AnySpec is just another stored value there.
 * Wildcard meaning enters in two ways: Compare applies it to a pair of keys, and GetUnitTypeArray
 * widens one key into an ordered list that FindByExpansion tries entry by entry. The order of that
 * list therefore decides which stored entry wins. Set tiers and the reading of keys from JSON are
 * covered at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "core/collections/KeyNotFoundError.h"
#include "items/EquipmentSetTier.h"
#include "items/UnitType.h"
#include "items/UnitTypeComparer.h"
#include "items/UnitTypeLookup.h"
#include "items/catalogues/RaceEquipmentDictionary.h"

namespace {

using namespace Corvane::Units;
using Corvane::Units::Items::EquipmentPrefabHolder;
using Corvane::Units::Items::EquipmentSetTier;
using Corvane::Units::Items::EquipmentTier;
using Corvane::Units::Items::RaceEquipmentDictionary;

// The parameter order differs from the field order: UnitType is built with the controller first,
// while here it comes fourth so that it can default to Player. Keep the reordering in the return
// statement in step with the struct, as each field has its own enumeration.
UnitType Key(UnitRace race, UnitClassNew unitClass, UnitSpec specialisation, UnitController controller = UnitController::Player,
             UnitSpecial special = UnitSpecial::None) {
    return UnitType{controller, race, unitClass, specialisation, special};
}

// The names are joined by hyphens as controller, race, class, specialisation, special. The
// expansion tests below and the message of a failed look-up rely on this exact form.
TEST(UnitTypeTest, TextFormReadsTheFiveEnumerationNames) {
    EXPECT_EQ(Key(UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec1).ToString(), "Player-Dragon-Warrior-Spec1-None");
    EXPECT_EQ(UnitType{}.ToString(), "None-None-None-None-None");
}

// Each of race, class and specialisation contributes its own value and then its wildcard, giving 2
// x 2 x 2 = 8 keys. The specialisation changes fastest and the race slowest, so every key naming
// Skeleton comes before the first one for any playable race. Controller and special are carried
// over unchanged.
TEST(UnitTypeTest, ExpansionOfASkeletonMageListsTheMostSpecificKeysFirst) {
    const std::vector<std::string> expected = {
        "Player-Skeleton-Mage-Spec2-None",         "Player-Skeleton-Mage-AnySpec-None",
        "Player-Skeleton-AnyClass-Spec2-None",     "Player-Skeleton-AnyClass-AnySpec-None",
        "Player-AnyPlayableRace-Mage-Spec2-None",  "Player-AnyPlayableRace-Mage-AnySpec-None",
        "Player-AnyPlayableRace-AnyClass-Spec2-None", "Player-AnyPlayableRace-AnyClass-AnySpec-None",
    };
    std::vector<std::string> actual;
    for (const auto& key : UnitType::GetUnitTypeArray(Key(UnitRace::Skeleton, UnitClassNew::Mage, UnitSpec::Spec2))) {
        actual.push_back(key.ToString());
    }
    EXPECT_EQ(actual, expected);
}

// The expansion does not remove duplicates: a key of five None values yields two equal entries.
// Code that walks the result must not take its entries as distinct.
TEST(UnitTypeTest, ExpansionOfTheEmptyKeyHoldsItTwice) {
    const auto keys = UnitType::GetUnitTypeArray(UnitType{});
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], UnitType{});
    EXPECT_EQ(keys[1], UnitType{});
}

// A wildcard in the input opens into the concrete values as well, so this one key gives 32. The
// second entry shows that the specialisation moves on first, from AnySpec to Spec1, while race and
// class stand still.
TEST(UnitTypeTest, ExpansionOfWildcardsVisitsEveryValueInOrder) {
    const auto keys = UnitType::GetUnitTypeArray(Key(UnitRace::AnyPlayableRace, UnitClassNew::Warrior, UnitSpec::AnySpec));
    // races AnyPlayableRace, Dragon, Skeleton, Squid x classes Warrior, AnyClass x four specialisations
    ASSERT_EQ(keys.size(), 4u * 2u * 4u);
    EXPECT_EQ(keys.front().ToString(), "Player-AnyPlayableRace-Warrior-AnySpec-None");
    EXPECT_EQ(keys[1].ToString(), "Player-AnyPlayableRace-Warrior-Spec1-None");
    EXPECT_EQ(keys.back().ToString(), "Player-Squid-AnyClass-Spec3-None");
}

// Three relations of growing strictness are compared on the same pairs. CompareIgnoringSpec skips
// the specialisation, Compare honours wildcards in all of race, class and specialisation, and
// Equals wants identical fields. AnyClass covers Shaman or Mage but not Samurai, Catapult or
// Ballista, and AnyPlayableRace leaves out NPC.
TEST(UnitTypeTest, WildcardRulesAreSymmetricAndNeverMatchNone) {
    struct Case {
        const char* name;
        UnitType a;
        UnitType b;
        bool compare;
        bool ignoringSpec;
        bool equal;
    };
    const Case cases[] = {
        {"differ only in specialisation", Key(UnitRace::Dragon, UnitClassNew::Mage, UnitSpec::Spec1), Key(UnitRace::Dragon, UnitClassNew::Mage, UnitSpec::Spec2), false, true, false},
        {"AnySpec against a specialisation", Key(UnitRace::Dragon, UnitClassNew::Mage, UnitSpec::AnySpec), Key(UnitRace::Dragon, UnitClassNew::Mage, UnitSpec::Spec2), true, true, false},
        {"AnySpec against None", Key(UnitRace::Dragon, UnitClassNew::Mage, UnitSpec::AnySpec), Key(UnitRace::Dragon, UnitClassNew::Mage, UnitSpec::None), false, true, false},
        {"AnyClass against Shaman", Key(UnitRace::Dragon, UnitClassNew::AnyClass, UnitSpec::Spec1), Key(UnitRace::Dragon, UnitClassNew::Shaman, UnitSpec::Spec1), true, true, false},
        {"AnyClass against Samurai", Key(UnitRace::Dragon, UnitClassNew::AnyClass, UnitSpec::Spec1), Key(UnitRace::Dragon, UnitClassNew::Samurai, UnitSpec::Spec1), false, false, false},
        {"AnyClass against Catapult", Key(UnitRace::Dragon, UnitClassNew::Catapult, UnitSpec::Spec1), Key(UnitRace::Dragon, UnitClassNew::AnyClass, UnitSpec::Spec1), false, false, false},
        {"AnyClass against Ballista", Key(UnitRace::Dragon, UnitClassNew::AnyClass, UnitSpec::Spec1), Key(UnitRace::Dragon, UnitClassNew::Ballista, UnitSpec::Spec1), false, false, false},
        {"AnyPlayableRace against itself", Key(UnitRace::AnyPlayableRace, UnitClassNew::Mage, UnitSpec::Spec1), Key(UnitRace::AnyPlayableRace, UnitClassNew::Mage, UnitSpec::Spec1), true, true, true},
        {"AnyPlayableRace against NPC", Key(UnitRace::NPC, UnitClassNew::Mage, UnitSpec::Spec1), Key(UnitRace::AnyPlayableRace, UnitClassNew::Mage, UnitSpec::Spec1), false, false, false},
        {"AnyPlayableRace against Squid", Key(UnitRace::Squid, UnitClassNew::Mage, UnitSpec::Spec1), Key(UnitRace::AnyPlayableRace, UnitClassNew::Mage, UnitSpec::Spec1), true, true, false},
        {"controllers differ", Key(UnitRace::Squid, UnitClassNew::Mage, UnitSpec::Spec1, UnitController::AI), Key(UnitRace::Squid, UnitClassNew::Mage, UnitSpec::Spec1), false, false, false},
        {"specials differ", Key(UnitRace::Squid, UnitClassNew::Mage, UnitSpec::Spec1, UnitController::Player, UnitSpecial::EvilBoss), Key(UnitRace::Squid, UnitClassNew::Mage, UnitSpec::Spec1), false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.Compare(c.b), c.compare) << c.name;
        // Compare is run both ways round because the wildcard may sit on either side; a rule that
        // looked for it only in the left key would pass the line above and fail here.
        EXPECT_EQ(c.b.Compare(c.a), c.compare) << c.name << " (swapped)";
        EXPECT_EQ(c.a.CompareIgnoringSpec(c.b), c.ignoringSpec) << c.name;
        EXPECT_EQ(c.a.Equals(&c.b), c.equal) << c.name;
    }
    const UnitType any = Key(UnitRace::Dragon, UnitClassNew::Mage, UnitSpec::Spec1);
    // Equals takes a pointer, and null is answered with false instead of being dereferenced.
    EXPECT_FALSE(any.Equals(nullptr));
}

TEST(UnitTypeTest, CopyObjectLeavesTheStoredKeyAlone) {
    const UnitType stored = Key(UnitRace::Dragon, UnitClassNew::Mage, UnitSpec::Spec1);
    UnitType copy = stored.CopyObject();
    copy.Spec = UnitSpec::AnySpec;
    EXPECT_EQ(stored.Spec, UnitSpec::Spec1);
    EXPECT_NE(copy, stored);
}

// The table holds a wildcard entry that Compare would match to a Squid Warrior, yet neither
// ContainsKey nor Item finds it. Callers that want the wildcard must go through the expansion.
TEST(UnitTypeTest, SerializableDictionaryKeyedByUnitTypeFindsOnlyTheIdenticalKey) {
    RaceEquipmentDictionary prefabs;
    EquipmentPrefabHolder holder;
    holder.PathMain = "wildcard";
    prefabs.Add(Key(UnitRace::AnyPlayableRace, UnitClassNew::Warrior, UnitSpec::AnySpec), holder);
    holder.PathMain = "exact";
    prefabs.Add(Key(UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec1), holder);

    EXPECT_EQ(prefabs.Item(Key(UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec1)).PathMain, "exact");
    EXPECT_FALSE(prefabs.ContainsKey(Key(UnitRace::Squid, UnitClassNew::Warrior, UnitSpec::Spec2)));
    // The exception is caught by hand because its message is checked too: it must name the missing
    // key in its text form.
    try {
        (void)prefabs.Item(Key(UnitRace::Squid, UnitClassNew::Warrior, UnitSpec::Spec2));
        FAIL() << "a wildcard key must not answer an exact look-up";
    } catch (const Corvane::Gameplay::Collections::KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "Key Player-Squid-Warrior-Spec2-None not found");
    }
}

TEST(UnitTypeTest, WildcardLookUpGoesThroughTheExpansionWithExactKeys) {
    // Exact keys in a hashed table; the unit's expansion decides which entry fits, most specific first.
    std::unordered_map<UnitType, std::string, UnitTypeComparer, UnitTypeComparer> pools;
    pools.emplace(Key(UnitRace::AnyPlayableRace, UnitClassNew::Warrior, UnitSpec::AnySpec), "any warrior");
    pools.emplace(Key(UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::AnySpec), "dragon warrior");
    // The callback's contract is a pointer to the entry, or null to move on to the next key of the
    // expansion. The pointer leads into the map itself and stays valid while that element is not
    // erased.
    auto find = [&](const UnitType& key) -> const std::string* {
        auto it = pools.find(key);
        return it != pools.end() ? &it->second : nullptr;
    };
    // Dragon Warrior Spec2 misses on its exact key and hits on its second, Dragon Warrior AnySpec,
    // before any key for all races is tried. Squid Warrior Spec1 falls through to its sixth key,
    // AnyPlayableRace Warrior AnySpec. The mage misses on all eight and ends as null.
    const std::string* dragon = UnitTypeLookup::FindByExpansion(Key(UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec2), find);
    const std::string* squid = UnitTypeLookup::FindByExpansion(Key(UnitRace::Squid, UnitClassNew::Warrior, UnitSpec::Spec1), find);
    const std::string* mage = UnitTypeLookup::FindByExpansion(Key(UnitRace::Squid, UnitClassNew::Mage, UnitSpec::Spec1), find);
    // These are ASSERTs because both pointers are dereferenced just below.
    ASSERT_NE(dragon, nullptr);
    ASSERT_NE(squid, nullptr);
    EXPECT_EQ(*dragon, "dragon warrior");
    EXPECT_EQ(*squid, "any warrior");
    EXPECT_EQ(mage, nullptr);
    // The exact comparer hashes equal keys alike.
    EXPECT_EQ(UnitTypeComparer{}.GetHashCode(Key(UnitRace::Dragon, UnitClassNew::Mage, UnitSpec::Spec1)),
              UnitTypeComparer{}.GetHashCode(Key(UnitRace::Dragon, UnitClassNew::Mage, UnitSpec::Spec1)));
}

// Unlike the unit key, the set tier applies its wildcard inside Equals itself, so AnyTier equals
// Six although the two values differ. Equals here is thus not a test of identity.
TEST(UnitTypeTest, SetTierWildcardMatchesEveryTierButNone) {
    const EquipmentSetTier any{EquipmentTier::AnyTier};
    EXPECT_TRUE(any.Equals(EquipmentSetTier{EquipmentTier::Six}));
    EXPECT_TRUE(EquipmentSetTier{EquipmentTier::Six}.Compare(any));
    EXPECT_FALSE(any.Equals(EquipmentSetTier{EquipmentTier::None}));
    EXPECT_FALSE(EquipmentSetTier{EquipmentTier::One}.Equals(EquipmentSetTier{EquipmentTier::Two}));
    EXPECT_EQ(any.ToString(), "AnyTier");
}

TEST(UnitTypeTest, AuthoredKeyWithAnUnknownEnumerationNumberFailsItsLoad) {
    const auto good = nlohmann::json::parse(R"({"Controller":1,"Race":3,"Class":2,"Spec":2,"Special":0})").get<UnitType>();
    EXPECT_EQ(good.ToString(), "Player-Dragon-Warrior-Spec1-None");
    // Race 2 stands for no race and is refused during the conversion. The expected type is
    // std::out_of_range, which the JSON library's own out_of_range does not derive from, so an
    // error for a merely absent field would not satisfy this check.
    EXPECT_THROW((void)nlohmann::json::parse(R"({"Controller":1,"Race":2})").get<UnitType>(), std::out_of_range);
}

}  // namespace
