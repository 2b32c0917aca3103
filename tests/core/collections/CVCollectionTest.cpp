#include "core/collections/CVCollection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using Corvane::Gameplay::Collections::CVCollection;
using Corvane::Gameplay::Collections::CVList;
using Corvane::Gameplay::Collections::PrimeHelper;
using Corvane::Gameplay::Collections::SlotMath;

namespace {

struct Unit {
    std::string Name;
};

// The values a walk hands out, by name.
std::vector<std::string> Walk(CVCollection<Unit*>& table) {
    std::vector<std::string> names;
    table.StartIterator();
    while (table.Next()) names.push_back(table.Current()->Name);
    return names;
}

class CVCollectionTest : public ::testing::Test {
protected:
    Unit a{"A"}, b{"B"}, c{"C"}, d{"D"}, e{"E"};

    // A to D under the ids 1 to 4, in that order.
    void AddAToD(CVCollection<Unit*>& table) {
        for (Unit* u : {&a, &b, &c, &d}) table.Add(table.Count() + 1, u);
    }
};

} // namespace

TEST(PrimeHelperTest, SizesAndGrowthSequences) {
    EXPECT_EQ(PrimeHelper::GetPrime(0), 3);
    EXPECT_EQ(PrimeHelper::GetPrime(10), 11);
    EXPECT_EQ(PrimeHelper::GetPrime(7199369), 7199369);
    // Beyond the table: the next prime p whose p - 1 is not a multiple of 101.
    EXPECT_EQ(PrimeHelper::GetPrime(7199370), 7199371);
    EXPECT_THROW(
        {
            try {
                PrimeHelper::GetPrime(-1);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "min < 0");
                throw;
            }
        },
        std::invalid_argument);

    const struct {
        int32_t capacity;
        std::vector<int32_t> sizes;
    } cases[] = {{0, {3, 7, 17, 37, 89, 197, 431}}, {10, {11, 23, 47, 107, 239, 521, 1103}}};
    for (const auto& cs : cases) {
        std::vector<int32_t> sizes{PrimeHelper::GetPrime(cs.capacity)};
        while (sizes.size() < cs.sizes.size()) sizes.push_back(PrimeHelper::ExpandPrime(sizes.back()));
        EXPECT_EQ(sizes, cs.sizes) << "capacity " << cs.capacity;
    }
    EXPECT_TRUE(PrimeHelper::IsPrime(1));
    EXPECT_TRUE(PrimeHelper::IsPrime(2));
    EXPECT_FALSE(PrimeHelper::IsPrime(9));
    // A negative odd candidate has no root to bound its divisors, so none is tried.
    EXPECT_TRUE(PrimeHelper::IsPrime(-3));
    EXPECT_FALSE(PrimeHelper::IsPrime(-4));
    EXPECT_FALSE(PrimeHelper::IsPrime(INT32_MIN));
    EXPECT_EQ(PrimeHelper::ExpandPrime(1200000000), PrimeHelper::MaxPrimeArrayLength);
}

TEST(SlotMathTest, BucketEqualsModulo) {
    std::mt19937 gen(7);
    std::uniform_int_distribution<int32_t> any(0, std::numeric_limits<int32_t>::max());
    for (int32_t size : PrimeHelper::Primes) {
        const uint64_t m = SlotMath::Multiplier(size);
        for (int32_t hash : {0, 1, size - 1, size, size + 1, std::numeric_limits<int32_t>::max()}) {
            ASSERT_EQ(SlotMath::Bucket(hash, size, m), hash % size) << hash << " % " << size;
        }
        for (int n = 0; n < 2000; ++n) {
            const int32_t hash = any(gen);
            ASSERT_EQ(SlotMath::Bucket(hash, size, m), hash % size) << hash << " % " << size;
        }
    }
}

TEST_F(CVCollectionTest, GrowsThroughPrimesKeepingWalkOrder) {
    CVCollection<Unit*> table(0);
    EXPECT_EQ(table.Size(), 3);
    table.Add(30, &a);
    table.Add(-4, &b);
    table.Add(12, &c);
    EXPECT_EQ(table.Size(), 3);
    table.Add(7, &d);
    EXPECT_EQ(table.Size(), 7);
    EXPECT_EQ(Walk(table), (std::vector<std::string>{"A", "B", "C", "D"}));
    for (int32_t key : {30, -4, 12, 7}) EXPECT_TRUE(table.Contains(key));
    EXPECT_EQ(table.Item(12), &c);
    EXPECT_THROW(CVCollection<Unit*>(-1), std::invalid_argument);
}

// Room made ahead takes the entries that fill it without growing again, and keeps what the table
// held: its values, their slots (so the walk's order) and a walk already started.
TEST_F(CVCollectionTest, RoomReservedAheadKeepsTheEntriesAndAWalkAndTakesItsFillWithoutGrowing) {
    CVCollection<Unit*> table(0);
    AddAToD(table);
    ASSERT_EQ(table.Size(), 7);
    table.StartIterator();
    ASSERT_TRUE(table.Next());
    ASSERT_EQ(table.Current(), &a);
    table.Reserve(5);
    EXPECT_EQ(table.Size(), 7) << "room it has already: nothing changes";
    table.Reserve(40);
    const int32_t reserved = table.Size();
    EXPECT_GE(reserved, 40);
    std::vector<std::string> rest;
    while (table.Next()) rest.push_back(table.Current()->Name);
    EXPECT_EQ(rest, (std::vector<std::string>{"B", "C", "D"})) << "the walk started before goes on";
    for (int32_t key = 5; key <= 40; ++key) table.Add(key, &e);
    EXPECT_EQ(table.Size(), reserved) << "the reserved room took its fill";
    EXPECT_EQ(table.Count(), 40);
    EXPECT_EQ(table.Item(3), &c);
    EXPECT_EQ(Walk(table).front(), "A") << "the entries keep their slots";
    table.Remove(2);
    EXPECT_FALSE(table.Contains(2));
    EXPECT_EQ(table.Item(4), &d) << "the chains were rebuilt for the larger table";

    // Room made while a slot is free: the freed slot stays free, and is the next one taken.
    CVCollection<Unit*> holed(0);
    AddAToD(holed);
    holed.Remove(2);
    holed.Reserve(30);
    EXPECT_GE(holed.Size(), 30);
    for (int32_t key : {1, 3, 4}) EXPECT_TRUE(holed.Contains(key)) << key;
    EXPECT_FALSE(holed.Contains(2));
    holed.Add(9, &e);
    holed.Add(10, &b);
    EXPECT_EQ(Walk(holed), (std::vector<std::string>{"A", "E", "C", "D", "B"}));
    EXPECT_EQ(holed.Count(), 5);
}

TEST_F(CVCollectionTest, AddOverwritesAndLookupsOfAbsentKeys) {
    CVCollection<Unit*> table(10);
    table.Add(1, &a);
    table.SetItem(1, &b);
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(table.Item(1), &b);
    EXPECT_EQ(table.Item(2), nullptr);
    EXPECT_EQ(table.Item(2, &e), &e);
    Unit* out = &a;
    EXPECT_FALSE(table.TryGetValue(2, out));
    EXPECT_EQ(out, nullptr);
    table.Remove(2); // absent: nothing happens
    EXPECT_EQ(table.Count(), 1);
}

// Taking an entry hands its value out and frees its slot for the next one, in a shared bucket too.
TEST_F(CVCollectionTest, TryTakeHandsTheValueOutAndFreesTheSlot) {
    CVCollection<Unit*> table(3);
    table.Add(-1, &a);
    table.Add(std::numeric_limits<int32_t>::max(), &b);  // same bucket as -1
    Unit* out = &e;
    EXPECT_FALSE(table.TryTake(2, out));
    EXPECT_EQ(out, nullptr);
    EXPECT_TRUE(table.TryTake(std::numeric_limits<int32_t>::max(), out));
    EXPECT_EQ(out, &b);
    EXPECT_FALSE(table.TryTake(std::numeric_limits<int32_t>::max(), out));
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(table.Item(-1), &a);
    table.Add(9, &c);
    EXPECT_EQ(table.UnderlayingArray()[1], &c);
    EXPECT_EQ(Walk(table), (std::vector<std::string>{"A", "C"}));
}

TEST_F(CVCollectionTest, KeysDifferingOnlyInSignBitShareABucketButStayDistinct) {
    CVCollection<Unit*> table(3);
    table.Add(-1, &a);
    table.Add(std::numeric_limits<int32_t>::max(), &b);
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Item(-1), &a);
    table.Remove(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(table.Item(-1), &a);
    EXPECT_FALSE(table.Contains(std::numeric_limits<int32_t>::max()));
}

TEST_F(CVCollectionTest, NewEntryTakesTheMostRecentlyFreedSlot) {
    CVCollection<Unit*> table(10);
    table.Add(1, &a);
    table.Add(2, &b);
    table.Add(3, &c);
    table.Remove(1);
    table.Remove(3);
    table.Add(4, &d); // slot of 3
    table.Add(5, &e); // slot of 1
    EXPECT_EQ(Walk(table), (std::vector<std::string>{"E", "B", "D"}));
    EXPECT_EQ(table.Ids()[0], 5);
    EXPECT_EQ(table.UnderlayingArray()[2], &d);
}

TEST_F(CVCollectionTest, NullValueCountsButIsSkippedByWalks) {
    CVCollection<Unit*> table(3);
    table.Add(1, &a);
    table.Add(2, nullptr);
    EXPECT_EQ(table.Count(), 2);
    EXPECT_TRUE(table.Contains(2));
    Unit* out = &b;
    EXPECT_TRUE(table.TryGetValue(2, out));
    EXPECT_EQ(out, nullptr);

    EXPECT_EQ(Walk(table), std::vector<std::string>{"A"});
    int calls = 0;
    table.ExecuteOnAll([&](Unit* u) { calls += u != nullptr ? 1 : 100; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(table.Any([](Unit* u) { return u == nullptr; }));
    EXPECT_TRUE(table.AnyWithParameter([](Unit* u, const std::string& n) { return u->Name == n; }, std::string("A")));

    CVList<std::string> names;
    names.Add("before");
    table.Select<std::string>([](Unit* u) { return u->Name; }, names);
    ASSERT_EQ(names.Count, 2);
    EXPECT_EQ(names[0], "before");
    EXPECT_EQ(names[1], "A");
}

TEST_F(CVCollectionTest, WalkHandsOutTheSnapshotTakenAtItsStart) {
    CVCollection<Unit*> table(0);
    table.Add(1, &a);
    table.Add(2, &b);
    table.Add(3, &c);
    std::vector<std::string> seen;
    table.StartIterator();
    while (table.Next()) {
        seen.push_back(table.Current()->Name);
        if (seen.size() == 1) {
            table.Remove(2);
            table.Add(4, &d); // takes 2's slot
            table.Add(5, &e); // grows the table
            table.SetItem(3, &a);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(table.Size(), 7);
    // A finished walk stays finished and keeps its last value.
    EXPECT_FALSE(table.Next());
    EXPECT_EQ(table.Current(), &c);
    EXPECT_EQ(Walk(table), (std::vector<std::string>{"A", "D", "A", "E"}));
}

TEST_F(CVCollectionTest, WalkEdgeCases) {
    CVCollection<Unit*> table(5);
    table.StartIterator();
    EXPECT_FALSE(table.Next());
    EXPECT_EQ(table.Current(), nullptr);

    table.Add(1, &a);
    table.Add(2, &b);
    table.Add(3, &c);
    table.StartIterator();
    ASSERT_TRUE(table.Next());
    table.ResetIterator();
    EXPECT_FALSE(table.Next());

    std::vector<Unit*> asked;
    table.StartConditionalIterator([&](Unit* u) {
        asked.push_back(u);
        return u != &b;
    });
    EXPECT_EQ(asked.size(), 3u); // asked once each at the start, never during the walk
    std::vector<Unit*> walked;
    while (table.Next()) walked.push_back(table.Current());
    EXPECT_EQ(walked, (std::vector<Unit*>{&a, &c}));
    EXPECT_EQ(asked.size(), 3u);

    table.StartConditionalIteratorWithParameter([](Unit* u, Unit* skip) { return u != skip; }, &a);
    walked.clear();
    while (table.Next()) walked.push_back(table.Current());
    EXPECT_EQ(walked, (std::vector<Unit*>{&b, &c}));

    // Clearing ends a walk in progress; slots are then reused from 0.
    table.StartIterator();
    ASSERT_TRUE(table.Next());
    table.Clear();
    EXPECT_FALSE(table.Next());
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.Size(), 7);
    table.Add(9, &d);
    EXPECT_EQ(table.Ids()[0], 9);
    EXPECT_FALSE(table.Contains(1));
}

// A walker that asks for what comes next reads the very values the walk will hand out, from its
// snapshot, and nothing past its ends: a look beyond the snapshot would name freed or foreign memory.
TEST_F(CVCollectionTest, LookAheadNamesTheSnapshotsLaterValues) {
    CVCollection<Unit*> table(0);
    AddAToD(table);
    table.Remove(2);  // a free slot inside the table is not in the snapshot
    table.StartIterator();
    ASSERT_TRUE(table.Next());
    table.Remove(3);  // the snapshot still holds it
    table.Add(5, &e);
    struct Case {
        int ahead;
        Unit* expected;
    };
    const Case cases[] = {{0, &a}, {1, &c}, {2, &d}, {3, nullptr}, {-1, nullptr}, {100, nullptr}};
    for (const Case& k : cases) EXPECT_EQ(table.Ahead(k.ahead), k.expected) << "ahead " << k.ahead;
    ASSERT_TRUE(table.Next());
    ASSERT_TRUE(table.Next());
    EXPECT_EQ(table.Current(), &d);
    EXPECT_EQ(table.Ahead(0), &d);
    EXPECT_EQ(table.Ahead(-2), &a);
    EXPECT_EQ(table.Ahead(1), nullptr);
    table.ResetIterator();
    EXPECT_EQ(table.Ahead(0), nullptr);
}

// The walk with a look-ahead calls the method exactly as the plain walk does, and hands the
// look-ahead only occupied values, each at most once, before its own turn.
TEST_F(CVCollectionTest, ExecuteOnAllWithLookAheadKeepsTheWalk) {
    CVCollection<Unit*> table(0);
    AddAToD(table);
    table.Add(5, nullptr);
    table.Remove(3);
    std::vector<std::string> plain;
    table.ExecuteOnAll([&](Unit* u) { plain.push_back(u->Name); });
    for (int distance : {0, 1, 2, 3, 10}) {
        std::vector<std::string> events;
        table.ExecuteOnAll([&](Unit* u) { events.push_back(u->Name); }, [&](const Unit* u) { events.push_back("ahead " + u->Name); },
                           distance);
        std::vector<std::string> walked;
        for (const std::string& ev : events) {
            if (ev.rfind("ahead ", 0) != 0) walked.push_back(ev);
        }
        EXPECT_EQ(walked, plain) << "distance " << distance;
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].rfind("ahead ", 0) != 0) continue;
            const std::string name = events[i].substr(6);
            if (distance > 0) {
                const auto later = std::find(events.begin() + static_cast<std::ptrdiff_t>(i), events.end(), name);
                EXPECT_NE(later, events.end()) << "distance " << distance << ": " << name << " looked at after its turn";
            }
            EXPECT_EQ(std::count(events.begin(), events.end(), events[i]), 1) << "distance " << distance << ": " << name;
        }
    }
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "a walk of a number-typed table".
TEST(CVCollectionNumbers, NumberTablesWalkOnlyTheirEntries) {
    CVCollection<int32_t> sizes(0);
    sizes.Add(10, 0);
    sizes.Add(20, 7);
    sizes.Add(30, 8);
    sizes.Remove(20);
    std::vector<int32_t> walked;
    sizes.StartIterator();
    while (sizes.Next()) walked.push_back(sizes.Current());
    EXPECT_EQ(walked, (std::vector<int32_t>{0, 8}));
    EXPECT_EQ(sizes.Item(20, -1), -1);
    EXPECT_EQ(sizes.Item(30), 8);
}

TEST(CVCollectionNumbers, ManyKeysSurviveGrowthAndChurn) {
    CVCollection<float> table(0);
    std::mt19937 gen(3);
    std::uniform_int_distribution<int32_t> any(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    std::vector<int32_t> keys;
    for (int i = 0; i < 3000; ++i) {
        keys.push_back(any(gen));
        table.Add(keys.back(), static_cast<float>(i));
    }
    for (std::size_t i = 0; i < keys.size(); i += 2) table.Remove(keys[i]);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        ASSERT_EQ(table.Contains(keys[i]), i % 2 == 1);
        if (i % 2 == 1) {
            ASSERT_EQ(table.Item(keys[i]), static_cast<float>(i));
        }
    }
    EXPECT_EQ(table.Count(), 1500);
}

// A value taken from the table itself (`At(i)`) and inserted while the table grows is read before
// the values move: under AddressSanitizer the old order read the freed array.
TEST(CVCollectionNumbers, AValueOfItsOwnInsertedWhileGrowingKeepsItsText) {
    CVCollection<std::string> table(0);
    for (int32_t key = 1; key <= table.Size(); ++key) table.Add(key, "value of " + std::to_string(key) + " long enough for the heap");
    const int32_t full = table.Size();
    table.Add(100, table.At(0));
    ASSERT_GT(table.Size(), full);
    EXPECT_EQ(table.Item(100), "value of 1 long enough for the heap");
    EXPECT_EQ(table.Item(1), "value of 1 long enough for the heap");
}
