/*
 * Checks the growable list, the stack and the JSON form of the integer list through small,
 * independent tests. Much of the list's behaviour rests on the difference between Count, the items
 * in use, and Capacity, the slots held. The tests therefore look both at the items and at the
 * spare slots behind them, and at which of the two bounds each operation checks.
 */
#include "core/collections/CVList.h"
#include "core/collections/CVStack.h"
#include "core/collections/IntList.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

using Corvane::Gameplay::Collections::CVList;
using Corvane::Gameplay::Collections::CVStack;
using Corvane::Gameplay::Collections::IntList;

namespace {

// A value with two fields, so that a lookup can match on one field while equality still needs
// both.
struct Scored {
    int Target = 0;
    float Score = 0;
    bool operator==(const Scored&) const = default;
};

// Items also holds the spare slots up to the capacity, so only the first Count of them are copied
// for comparison.
template <typename T>
std::vector<T> Content(const CVList<T>& list) {
    return std::vector<T>(list.Items.begin(), list.Items.begin() + list.Count);
}

} // namespace

TEST(CVListTest, CapacityGrowthSequences) {
    // An initial of -1 selects the default constructor. The first number in each row is the
    // capacity before any Add.
    const struct {
        int32_t initial;
        std::vector<int32_t> capacities; // after each growth
    } cases[] = {{-1, {0, 4, 8, 16, 32}}, {3, {3, 6, 12, 24}}, {0, {0, 4, 8}}};
    for (const auto& cs : cases) {
        CVList<int> list = cs.initial < 0 ? CVList<int>() : CVList<int>(cs.initial);
        std::vector<int32_t> seen{list.Capacity()};
        // Runs until enough different capacities were seen, not for a fixed number of items: from
        // 3, the 4th, 7th and 13th Add bring 6, 12 and 24.
        for (int i = 0; seen.size() < cs.capacities.size(); ++i) {
            list.Add(i);
            if (list.Capacity() != seen.back()) seen.push_back(list.Capacity());
        }
        EXPECT_EQ(seen, cs.capacities) << "initial " << cs.initial;
    }
    EXPECT_THROW(CVList<int>(-1), std::out_of_range);
}

// An item of the list's own added while the list grows is copied before the items move: under
// AddressSanitizer the old order read the freed array.
TEST(CVListTest, AnItemOfItsOwnAddedWhileGrowingKeepsItsValue) {
    CVList<std::string> names(4);
    for (const char* name : {"the first name, long enough for the heap", "second", "third", "fourth"}) names.Add(name);
    ASSERT_EQ(names.Count, names.Capacity());
    names.Add(names[0]);
    EXPECT_EQ(names.Capacity(), 8);
    EXPECT_EQ(Content(names), (std::vector<std::string>{"the first name, long enough for the heap", "second", "third", "fourth",
                                                         "the first name, long enough for the heap"}));
}

TEST(CVListTest, RemovalKeepsOrderAndEmptiesFreedSlot) {
    std::string a = "A", b = "B", c = "C";
    CVList<std::string*> list;
    for (auto* s : {&a, &b, &c}) list.Add(s);
    list.RemoveAt(0);
    EXPECT_EQ(Content(list), (std::vector<std::string*>{&b, &c}));
    EXPECT_EQ(list.Capacity(), 4);
    // Two items are left, so index 2 is the slot just vacated; it must not keep the old pointer to
    // C.
    EXPECT_EQ(list.Items[2], nullptr);

    list.Add(&a);
    list.Add(&b);                  // [B, C, A, B]
    EXPECT_TRUE(list.Remove(&b));  // the first B only
    EXPECT_EQ(Content(list), (std::vector<std::string*>{&c, &a, &b}));
    EXPECT_TRUE(list.Remove(&a));  // a middle item
    EXPECT_EQ(Content(list), (std::vector<std::string*>{&c, &b}));
    EXPECT_FALSE(list.Remove(&a));
    EXPECT_EQ(list.Count, 2);
    // Index 2 lies within the capacity of 4 but equals Count, so removal is bounded by Count,
    // unlike the indexer.
    EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
}

TEST(CVListTest, ContainsFindAndIndexOf) {
    std::string a = "A";
    CVList<std::string*> refs(4);
    refs.Add(&a);
    EXPECT_FALSE(refs.Contains(nullptr)); // the spare slots hold null but are not items
    refs.Add(nullptr);
    EXPECT_TRUE(refs.Contains(nullptr));
    EXPECT_EQ(refs.IndexOf(nullptr), 1);

    CVList<Scored> scored;
    scored.Add({1, 0.5f});
    scored.Add({2, 0.25f});
    scored.Add({2, 0.75f});
    EXPECT_TRUE(scored.Contains({2, 0.75f}));
    EXPECT_FALSE(scored.Contains({2, 0.5f}));
    // Two items have Target 2; the one added first is returned.
    EXPECT_EQ(scored.Find([](const Scored& s) { return s.Target == 2; }), (Scored{2, 0.25f}));
    // Without a match the result is a default-constructed value, not an exception.
    EXPECT_EQ(scored.Find([](const Scored& s) { return s.Target == 9; }), Scored{});
    EXPECT_EQ(scored.FindAll([](const Scored& s) { return s.Score > 0.3f; }).size(), 2u);
    EXPECT_EQ(scored.ToArray().size(), 3u);

    std::array<Scored, 5> out{};
    // Three items starting at index 2 exactly fill slots 2 to 4; starting at 3 would need a slot
    // 5.
    scored.CopyTo(out, 2);
    EXPECT_EQ(out[2], (Scored{1, 0.5f}));
    EXPECT_EQ(out[4], (Scored{2, 0.75f}));
    EXPECT_THROW(scored.CopyTo(out, 3), std::out_of_range);
}

TEST(CVListTest, IndexerChecksOnlyTheCapacity) {
    CVList<int> list(4);
    list.Add(1);
    list[3] = 7; // a spare slot: allowed, Count unchanged
    EXPECT_EQ(list.Count, 1);
    EXPECT_EQ(list[3], 7);
    EXPECT_THROW(list[4], std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
}

TEST(CVListTest, ClearKeepsCapacityAndTrimExcess) {
    CVList<int> list;
    for (int i = 1; i <= 5; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 8);
    list.Clear();
    EXPECT_EQ(list.Capacity(), 8);
    EXPECT_EQ(list.Count, 0);
    // Slot 0 held 1 before the clear. It can still be read because the capacity is still 8, and it
    // is back to the default value.
    EXPECT_EQ(list[0], 0);

    CVList<int> ten(10);
    for (int i = 0; i < 9; ++i) ten.Add(i);
    ten.TrimExcess();
    EXPECT_EQ(ten.Capacity(), 10); // 9 is not below 9
    // Count falls to 8, now below the limit of 9, so the trim cuts the capacity down to Count.
    ten.RemoveAt(8);
    ten.TrimExcess();
    EXPECT_EQ(ten.Capacity(), 8);
    EXPECT_EQ(Content(ten), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    ten.Clear();
    ten.TrimExcess();
    EXPECT_EQ(ten.Capacity(), 0);
    EXPECT_THROW(list.SetCapacity(-1), std::out_of_range);
}

TEST(CVStackTest, ReservesTwentyAndPopsLastInFirstOut) {
    CVStack<int> stack;
    EXPECT_EQ(stack.Count(), 0);
    // The reservation may be larger than asked for, so the pushes below are compared with the
    // capacity actually obtained.
    EXPECT_GE(stack.ReservedCapacity(), CVStack<int>::DefaultSize);
    const int reserved = stack.ReservedCapacity();
    for (int i = 0; i < 20; ++i) stack.Push(i);
    EXPECT_EQ(stack.ReservedCapacity(), reserved);
    EXPECT_EQ(stack.Peek(), 19);
    EXPECT_EQ(stack.Pop(), 19);
    EXPECT_EQ(stack.Count(), 19);
    stack.Clear();
    EXPECT_THROW(stack.Pop(), std::logic_error);
    stack.SetId(4);
    EXPECT_EQ(stack.Id(), 4);
}

TEST(IntListTest, RoundTripsThroughJson) {
    const IntList list{{3, -1, 7}};
    const nlohmann::json j = list;
    EXPECT_EQ(j.dump(), R"({"List":[3,-1,7]})");
    EXPECT_EQ(j.get<IntList>(), list);
    // An object without the "List" key reads as an empty list instead of throwing.
    EXPECT_TRUE(nlohmann::json::object().get<IntList>().List.empty());
}
