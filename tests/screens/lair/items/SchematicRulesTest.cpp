/*
 * Checks the rules behind the lair's schematic slots through static calls on plain values, with no
 * scene or engine fixture. A held count travels as an optional, and an empty one means no entry in
 * the player's list, which the rules can judge differently from a low count. The table tests run
 * one row at a time and print its name on a failure. No state passes between tests.
 */
#include "screens/lair/items/SchematicRules.h"

#include <gtest/gtest.h>

namespace {

using Corvane::Lair::Items::SchematicRules;
using Corvane::Units::Items::EquipmentConfig;

EquipmentConfig Needing(int fragments) {
    EquipmentConfig e;
    e.Id = 5;
    e.FragmendsNeeded = fragments;
    return e;
}

TEST(SchematicRulesTest, SlotsShowTheirFragmentsAsTheTableSays) {
    struct Row {
        const char* name;
        int needed;
        std::optional<int> held;
        bool request;
        // Empty text goes with a complete slot outside request mode: 12 held of 10 gives "", while
        // the same count in a request gives "12/10".
        const char* text;
        bool complete;
    };
    const Row rows[] = {
        {"none held", 10, std::nullopt, false, "0/10", false},
        {"some held", 10, 4, false, "4/10", false},
        {"enough held", 10, 12, false, "", true},
        {"none held, none needed", 0, std::nullopt, false, "", true},
        {"request, entry held", 10, 12, true, "12/10", true},
        {"request, no entry", 10, std::nullopt, true, "0/10", false},
    };
    for (const auto& row : rows) {
        const auto look = SchematicRules::Look(Needing(row.needed), row.held, row.request);
        EXPECT_EQ(look.CompletionText, row.text) << row.name;
        EXPECT_EQ(look.Complete, row.complete) << row.name;
    }
}

TEST(SchematicRulesTest, CreateNeedsTheFragmentsInCraftingModeAndAnEntryInGuildMode) {
    struct Row {
        const char* name;
        int needed;
        std::optional<int> held;
        bool guild;
        bool enabled;
    };
    const Row rows[] = {
        {"crafting, one of ten held", 10, 1, false, false},
        {"crafting, ten of ten", 10, 10, false, true},
        {"crafting, none held, none needed", 0, std::nullopt, false, false},
        {"guild, one of ten held", 10, 1, true, true},
        {"guild, no entry", 10, std::nullopt, true, false},
    };
    for (const auto& row : rows) {
        // Kept in a named variable because CreateEnabled takes the item by address.
        const auto item = Needing(row.needed);
        // Guild mode asks only for an entry, so 1 of 10 passes. Crafting asks for an entry as well
        // as the count, so no entry with 0 needed stays disabled, although Look calls that same
        // pair complete.
        EXPECT_EQ(SchematicRules::CreateEnabled(&item, row.held, row.guild, false), row.enabled) << row.name;
    }
    // A missing item wins over everything else: 10 held and a true last argument still give false.
    // With an item, that argument alone enables creation, even without an entry.
    EXPECT_FALSE(SchematicRules::CreateEnabled(nullptr, 10, false, true));
    const auto item = Needing(10);
    EXPECT_TRUE(SchematicRules::CreateEnabled(&item, std::nullopt, false, true));
}

TEST(SchematicRulesTest, OnlyTheFirstDependencyOpensALevel) {
    const std::vector<int> onlyFive{5}, onlyNine{9};
    EXPECT_TRUE(SchematicRules::LevelOpen({5, 9}, &onlyFive));
    // 9 is among the dependencies and is completed, yet the level stays shut because 5 comes
    // first.
    EXPECT_FALSE(SchematicRules::LevelOpen({5, 9}, &onlyNine));
    EXPECT_TRUE(SchematicRules::LevelOpen({}, nullptr));
    // Without a progression nothing is completed.
    EXPECT_FALSE(SchematicRules::LevelOpen({5}, nullptr));
}

TEST(SchematicRulesTest, AChosenWeaponIsWornOnceAndLast) {
    EquipmentConfig helmet, sword, axe;
    std::vector<const EquipmentConfig*> worn{&helmet, &sword};
    // The list goes from helmet, sword to helmet, sword, axe, then to helmet, axe, sword. Wearing
    // the sword again changes nothing.
    SchematicRules::WearLast(worn, &axe);
    SchematicRules::WearLast(worn, &sword);
    SchematicRules::WearLast(worn, &sword);
    EXPECT_EQ(worn, (std::vector<const EquipmentConfig*>{&helmet, &axe, &sword}));
}

}  // namespace
