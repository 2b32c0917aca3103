/*
 * Pins down when a skill list changes its stamp, the number by which a reader tells whether what
 * it kept about the list still holds. One test runs a table of operations, each on a fresh list,
 * and compares entries and stamp before and after. The other covers growth and copying, where
 * entries must survive and storage must not be shared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/FakeSkill.h"
#include "units/core/skills/SkillList.h"

namespace {

using Corvane::Gameplay::Unit::Skills::IUnitSkillComponent;
using Corvane::Gameplay::Unit::Skills::SkillList;
using TestSupport::FakeSkill;

std::vector<IUnitSkillComponent*> Entries(const SkillList& list) { return {list.begin(), list.end()}; }

// Every write gives the list a stamp no list had before, which is the process's last; reads and room
// leave it as it is. What a reader of the list keeps stays in step by these stamps alone.
TEST(SkillListTest, EveryWriteAndOnlyAWriteGivesTheListANewStampTheProcesssLast) {
    FakeSkill a(1), b(2), c(3), d(4);
    struct Case {
        const char* Name;
        std::function<void(SkillList&)> Apply;
        std::vector<IUnitSkillComponent*> After;
        bool Stamps;
    };
    // Each row starts again from a, b, c, so After never depends on the row before. Erasing
    // nothing counts as a read. So does reserve: it may move the entries in memory but does not
    // change which ones they are.
    const std::vector<Case> cases = {
        {"push_back", [&](SkillList& l) { l.push_back(&d); }, {&a, &b, &c, &d}, true},
        {"erase", [&](SkillList& l) { l.erase(l.begin() + 1); }, {&a, &c}, true},
        {"insert", [&](SkillList& l) { l.insert(l.begin() + 1, &d); }, {&a, &d, &b, &c}, true},
        {"Set, the size the same", [&](SkillList& l) { l.Set(2, &d); }, {&a, &b, &d}, true},
        {"EraseIf", [&](SkillList& l) { l.EraseIf([&](IUnitSkillComponent* s) { return s != &b; }); }, {&b}, true},
        {"EraseIf removing none", [&](SkillList& l) { l.EraseIf([](IUnitSkillComponent*) { return false; }); }, {&a, &b, &c}, false},
        {"clear", [](SkillList& l) { l.clear(); }, {}, true},
        {"assigned a list", [&](SkillList& l) { l = SkillList{&c}; }, {&c}, true},
        {"assigned entries", [&](SkillList& l) { l = {&d, &a}; }, {&d, &a}, true},
        {"room made", [](SkillList& l) { l.reserve(64); }, {&a, &b, &c}, false},
        {"read", [](SkillList& l) { (void)l.size(), (void)l[0], (void)l.back(), (void)l.data(); }, {&a, &b, &c}, false},
    };
    for (const Case& k : cases) {
        SkillList list{&a, &b, &c};
        const std::uint32_t before = list.Stamp();
        // This list is made after the first stamp was read, and the write must still come out
        // above its stamp. A counter kept by each list alone would not ensure that.
        SkillList other;
        k.Apply(list);
        EXPECT_EQ(Entries(list), k.After) << k.Name;
        if (k.Stamps) {
            EXPECT_NE(list.Stamp(), before) << k.Name;
            EXPECT_GT(list.Stamp(), other.Stamp()) << k.Name << ": a stamp no list had before";
            EXPECT_EQ(list.Stamp(), SkillList::LastStamp()) << k.Name;
        } else {
            EXPECT_EQ(list.Stamp(), before) << k.Name;
        }
    }
}

TEST(SkillListTest, ACopyHasTheEntriesAndAStampOfItsOwnAndGrowingKeepsTheEntries) {
    std::vector<FakeSkill> skills;
    // The list stores pointers into this vector, so the vector must never reallocate while it is
    // filled; the reserve guarantees that. The list itself gets no reserve and has to grow on its
    // own.
    skills.reserve(40);
    SkillList list;
    std::vector<IUnitSkillComponent*> expected;
    for (int i = 0; i < 40; ++i) {
        skills.emplace_back(i);
        list.push_back(&skills.back());
        expected.push_back(&skills.back());
    }
    EXPECT_EQ(Entries(list), expected);
    EXPECT_GE(list.capacity(), 40u);

    const SkillList copy(list);
    EXPECT_EQ(Entries(copy), expected);
    // With equal stamps a reader could take one list for the other after they part, as they do at
    // the erase below.
    EXPECT_NE(copy.Stamp(), list.Stamp()) << "a copy is not the list it was copied from";
    list.erase(list.begin());
    EXPECT_EQ(Entries(copy), expected) << "the copy has storage of its own";
    EXPECT_EQ(list.size(), 39u);
    EXPECT_EQ(list.front(), &skills[1]);
}

}  // namespace
