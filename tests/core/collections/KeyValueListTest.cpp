/*
 * Exercises a key-value list that keeps its entries in two parallel vectors, one of keys and one
 * of values, which it can adopt from outside and then share. Writes by key replace or append,
 * while inserts refuse a key already present. Adopted vectors may hold repeated keys or too few
 * values, and the tests fix what lookup, walking, copying and removal do then. They also cover
 * changes made during a walk and values that refer into the list's own keys.
 */
#include "core/collections/KeyValueList.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using Corvane::Gameplay::Collections::KeyNotFoundError;

namespace {

using List = KeyValueList<std::string, int>;

// Keeps its own handles on the two vectors the list adopts, so a test can inspect the storage
// directly after writing through the list. The member order matters: list is initialised from keys
// and values, which must already be built.
struct Adopted {
    std::shared_ptr<std::vector<std::string>> keys;
    std::shared_ptr<std::vector<int>> values;
    List list;
    Adopted(std::vector<std::string> k, std::vector<int> v)
        : keys(std::make_shared<std::vector<std::string>>(std::move(k))),
          values(std::make_shared<std::vector<int>>(std::move(v))),
          list(keys, values) {}
};

// Collects the pairs through the list's iterators, so it shows what a walk yields, which can
// differ from the stored values when keys repeat.
std::vector<std::pair<std::string, int>> Pairs(const List& list) {
    std::vector<std::pair<std::string, int>> pairs;
    for (const auto& pair : list) pairs.push_back(pair);
    return pairs;
}

} // namespace

TEST(KeyValueListTest, AdoptedListsAreSharedAndWritesAppendOrReplace) {
    Adopted a({"A", "B"}, {1, 2});
    a.list.SetItem("C", 3);
    EXPECT_EQ(*a.keys, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(*a.values, (std::vector<int>{1, 2, 3}));
    // B is present at index 1, so only its value changes from 2 to 5 and the keys stay as they
    // are.
    a.list.SetItem("B", 5);
    EXPECT_EQ(*a.values, (std::vector<int>{1, 5, 3}));
    EXPECT_EQ(a.list.Item("B"), 5);
    EXPECT_EQ(a.list.IndexOf("C"), 2);
    EXPECT_TRUE(a.list.Contains(5));
    a.list.SetAt(0, 9);
    EXPECT_EQ(a.list.GetAt(0), 9);
}

TEST(KeyValueListTest, InsertRefusesPresentKeys) {
    Adopted a({"A", "B"}, {1, 2});
    a.list.Insert(0, "D", 4);
    EXPECT_EQ(*a.keys, (std::vector<std::string>{"D", "A", "B"}));
    EXPECT_EQ(*a.values, (std::vector<int>{4, 1, 2}));
    try {
        // A now sits at index 1 after the first insert. The refusal has to come before either
        // vector is touched, which the unchanged keys below confirm.
        a.list.Insert(0, std::make_pair(std::string("A"), 9));
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot insert duplicate key.");
    }
    EXPECT_EQ(*a.keys, (std::vector<std::string>{"D", "A", "B"}));
    EXPECT_THROW(a.list.Insert(4, "E", 5), std::out_of_range);
    EXPECT_EQ(a.list.Count(), 3);
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "a dictionary or key-value list whose stored
// keys and values differ in length".
TEST(KeyValueListTest, RepeatedAndMissingEntriesOfAdoptedLists) {
    Adopted repeated({"A", "B", "A"}, {1, 2, 3});
    // The third pair is A:1 and not A:3, since a walk takes the value of the first entry with that
    // key.
    EXPECT_EQ(Pairs(repeated.list), (std::vector<std::pair<std::string, int>>{{"A", 1}, {"B", 2}, {"A", 1}}));
    EXPECT_EQ(repeated.list.Count(), 3);
    EXPECT_EQ(repeated.list.ToString(), "[A:1, B:2, A:1]");

    Adopted missing({"A", "B"}, {1});
    // With two keys and one value, Count gives 1 while ContainsKey still finds B: the count does
    // not follow the keys here.
    EXPECT_EQ(missing.list.Count(), 1);
    EXPECT_THROW(missing.list.GetAt(1), std::out_of_range);
    EXPECT_TRUE(missing.list.ContainsKey("B"));
    // Present without a value: the list's out-of-range failure, never "absent".
    int value = -1;
    EXPECT_THROW(missing.list.TryGetValue("B", value), std::out_of_range);
    EXPECT_THROW(missing.list.Item("B"), std::out_of_range);
    EXPECT_TRUE(missing.list.TryGetValue("A", value));
    EXPECT_EQ(value, 1);
    // A missing key returns false and also overwrites the output, so the 1 read just before
    // becomes 0.
    EXPECT_FALSE(missing.list.TryGetValue("C", value));
    EXPECT_EQ(value, 0);
    // Refused before anything changes, so the two lists stay paired.
    EXPECT_THROW(missing.list.Remove("B"), std::out_of_range);
    EXPECT_THROW(missing.list.RemoveAt(1), std::out_of_range);
    EXPECT_EQ(missing.keys->size(), 2u);
    // Index 0 exists in both vectors, so both shrink, leaving B as a key that still has no value.
    missing.list.RemoveAt(0);
    EXPECT_EQ(*missing.keys, std::vector<std::string>{"B"});
    EXPECT_TRUE(missing.values->empty());
}

TEST(KeyValueListTest, AbsentKeysAndRefusedUntypedMembers) {
    List list;
    EXPECT_EQ(list.ToString(), "[]");
    EXPECT_THROW(list.Remove("X"), KeyNotFoundError);
    EXPECT_THROW(list.Item("X"), KeyNotFoundError);
    // Starts at a non-zero number so that the reset to 0 on a failed lookup is visible.
    int v = 7;
    EXPECT_FALSE(list.TryGetValue("X", v));
    EXPECT_EQ(v, 0);
    EXPECT_THROW(list.GetAt(0), std::out_of_range);
    EXPECT_THROW(list.GetAt(-1), std::out_of_range);

    // The exact text is compared because std::out_of_range is also a std::logic_error; catching
    // the type alone would accept a different failure.
    const struct {
        std::function<void()> call;
        const char* text;
    } refused[] = {
        {[&] { list.UntypedAdd(std::make_pair(std::string("A"), 1)); }, "Use KeyValueList[key] = value or insert"},
        {[&] { list.UntypedInsert(0, 1); }, "Use Insert(K key, V value) or Insert(KeyValuePair<K, V>)"},
        {[&] { list.UntypedRemove(std::string("A")); }, "Use Remove(K key)"},
    };
    for (const auto& r : refused) {
        try {
            r.call();
            ADD_FAILURE() << "no failure for " << r.text;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), r.text);
        }
    }
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.IsFixedSize());
    EXPECT_FALSE(list.IsReadOnly());
}

TEST(KeyValueListTest, CopyingWritesByKey) {
    Adopted source({"A", "B", "A"}, {1, 2, 3});
    List target;
    target.SetItem("B", 9);
    target.SetItem("Z", 0);
    // Copying writes each pair by key: A is appended with 1, B goes from 9 to 2 in its place, and
    // the repeated A writes 1 again. Z is left alone, and the index 7 has no effect on the result
    // even though the target holds only two entries.
    source.list.CopyTo(target, 7);
    EXPECT_EQ(Pairs(target), (std::vector<std::pair<std::string, int>>{{"B", 2}, {"Z", 0}, {"A", 1}}));

    List copy(source.list); // new lists, repeated keys folded
    EXPECT_EQ(copy.Count(), 2);
    copy.SetItem("C", 3);
    // The copy owns its vectors, so adding C to it leaves the source at three keys.
    EXPECT_EQ(source.keys->size(), 3u);

    List ranged;
    ranged.AddRange(source.list);
    EXPECT_EQ(ranged.ToString(), "[A:1, B:2]");

    std::array<int, 4> values{};
    // Copying into an array goes by position, so the 3 stored under the repeated A does arrive,
    // unlike in a copy by key. Starting at 2 would leave two places for three values, which is
    // refused.
    source.list.CopyTo(values, 1);
    EXPECT_EQ(values, (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_THROW(source.list.CopyTo(values, 2), std::out_of_range);

    // A is the first pair, so the list changes at the very start of the walk, and the loop must
    // end in a failure instead of going on over shifted entries.
    EXPECT_THROW(
        {
            for (const auto& pair : ranged) {
                if (pair.first == "A") ranged.Insert(0, "Q", 1);
            }
        },
        std::logic_error);
    ranged.Clear();
    EXPECT_EQ(ranged.Count(), 0);
}

// A value read from an adopted key list (keys and values of one type) is stored as it was, though the
// key's own write grows or shifts that list.
TEST(KeyValueListTest, AValueOfAnAdoptedKeyListsOwnKeepsItsTextWhileTheKeysGrowOrShift) {
    using Texts = KeyValueList<std::string, std::string>;
    // Text too long for a string's internal buffer lives on the heap, so a read through a stale
    // reference is more likely to show up as wrong text.
    const std::string first = "the first key, long enough for the heap";
    struct Case {
        const char* name;
        bool reserve;  // room left, so the insertion only shifts the keys
        void (*write)(Texts&, const std::string& value);
    };
    const Case cases[] = {
        {"a new key appended while the keys grow", false, [](Texts& list, const std::string& v) { list.SetItem("new", v); }},
        {"a key inserted first while the keys grow", false, [](Texts& list, const std::string& v) { list.Insert(0, "new", v); }},
        {"a key inserted first into room left", true, [](Texts& list, const std::string& v) { list.Insert(0, "new", v); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto keys = std::make_shared<std::vector<std::string>>(std::vector<std::string>{first, "second"});
        auto values = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"1", "2"});
        if (c.reserve) keys->reserve(8);
        // Confirms the premise of each case: a full vector must reallocate on the next insertion,
        // while one with room reserved only shifts its elements.
        ASSERT_EQ(keys->size() == keys->capacity(), !c.reserve);
        Texts list(keys, values);
        // The value is a reference into the key vector itself. After an insert at 0 that slot
        // holds "new", and after a reallocation the old storage is gone, so the list has to secure
        // the text before it writes the key.
        c.write(list, (*keys)[0]);
        EXPECT_EQ(list.Item("new"), first);
        EXPECT_EQ(list.Item(first), "1");
        EXPECT_EQ(list.Count(), 3);
    }
}
