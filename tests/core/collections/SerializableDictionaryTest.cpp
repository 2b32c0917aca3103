/*
 * Exercises two dictionaries that store themselves as a list of keys and a list of values. The
 * first works directly on the two vectors, so repeated keys and missing values can be loaded and
 * must be handled by every later call. The second is a map whose lists are filled by a hook before
 * storing and turned back into entries by a hook after loading, which rejects lists that do not
 * match. The tests cover lookups, failure texts, walking, JSON and the state left behind when a
 * call fails.
 */
#include "core/collections/SerializableDictionary.h"
#include "core/collections/structures/SerializableDictionary.h"
#include "units/core/attributes/AttributeValueByAttributeIndexDictionary.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

using Corvane::Gameplay::Collections::KeyNotFoundError;

namespace Sample {

enum class MineralType { None = 0, DPS = 1, Tank = 2 };
// The unnamed parameter only selects the overload. Standing in the enumeration's own namespace
// lets argument-dependent lookup find the function, and the names listed here appear in failure
// texts such as "Key Tank not found".
constexpr std::array<Corvane::Utils::EnumMember<MineralType>, 3> EnumMembers(MineralType) {
    return {{{MineralType::None, "None"}, {MineralType::DPS, "DPS"}, {MineralType::Tank, "Tank"}}};
}

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color&) const = default;
};
// The JSON library finds this pair of functions through the namespace of Color, so they must stay
// beside the type. Reading uses at(), so a missing channel throws instead of defaulting to 0.
void to_json(nlohmann::json& j, const Color& c) { j = {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }
void from_json(const nlohmann::json& j, Color& c) {
    c = {j.at("r").get<float>(), j.at("g").get<float>(), j.at("b").get<float>(), j.at("a").get<float>()};
}

} // namespace Sample

namespace {

using IntDict = SerializableDictionary<int32_t, int32_t>;

// Fills the lists through the setters because Add refuses a repeated key and could not build lists
// of different lengths.
IntDict Stored(std::vector<int32_t> keys, std::vector<int32_t> values) {
    IntDict d;
    d.SetKeys(std::move(keys));
    d.SetValues(std::move(values));
    return d;
}

// Returns the message of whatever standard exception the call throws. The fallback text turns a
// missing failure into a readable mismatch in the caller's comparison.
template <typename F>
std::string FailureText(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<no failure>";
}

constexpr int32_t A = 10, B = 20, C = 30;

} // namespace

// A change kept for a fault: docs/status.md "Changed behaviours", the row "the duplicate sweep of a dictionary with
// `UnitType` keys".
TEST(SerializableDictionaryTest, RepeatedStoredKeysUseTheFirstEntry) {
    auto d = Stored({A, B, A}, {1, 2, 3});
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(d.Item(A), 1);
    int32_t v = 0;
    EXPECT_TRUE(d.TryGetValue(A, v));
    EXPECT_EQ(v, 1);
    // Lookups tolerate the repeated key, but the conversion to a standard map does not.
    EXPECT_THROW(d.ToDictionary(), std::invalid_argument);

    // Each step works on a fresh copy of the same three entries. Remove takes out one entry only,
    // so key 10 is still present afterwards, now with the value 3.
    auto removed = d;
    EXPECT_TRUE(removed.Remove(A));
    EXPECT_EQ(removed.Keys(), (std::vector<int32_t>{B, A}));
    EXPECT_EQ(removed.Values(), (std::vector<int32_t>{2, 3}));

    auto swept = d;
    swept.Update();
    EXPECT_EQ(swept.Keys(), (std::vector<int32_t>{A, B}));
    EXPECT_EQ(swept.Values(), (std::vector<int32_t>{1, 2}));

    // Repeats in a row are the hard case for a sweep: erasing index 1 moves the next 10 into its
    // place, and stepping on without looking there again would leave it behind.
    auto many = Stored({A, A, A, B}, {1, 2, 3, 4});
    many.Update();
    EXPECT_EQ(many.Keys(), (std::vector<int32_t>{A, B}));
    EXPECT_EQ(many.Values(), (std::vector<int32_t>{1, 4}));

    // Index 2 only supplies the key, 10. The entry removed is the one at index 0, so the value 3
    // survives and 1 goes.
    auto at = d;
    EXPECT_TRUE(at.RemoveAt(2)); // removes the first entry with the key at 2
    EXPECT_EQ(at.Keys(), (std::vector<int32_t>{B, A}));
    EXPECT_EQ(at.Values(), (std::vector<int32_t>{2, 3}));
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "a dictionary or key-value list whose stored
// keys and values differ in length".
TEST(SerializableDictionaryTest, MissingValuesFailWithoutCorruptingTheLists) {
    auto d = Stored({A, B}, {1});
    // Count follows the keys here, so it includes B even though reading B fails.
    EXPECT_EQ(d.Count(), 2);
    EXPECT_TRUE(d.ContainsKey(B));
    EXPECT_THROW(d.Item(B), std::out_of_range);
    EXPECT_THROW(d.At(1), std::out_of_range);
    EXPECT_EQ(d.At(0), std::make_pair(A, 1));
    EXPECT_THROW(d.Remove(B), std::out_of_range);
    EXPECT_EQ(d.Keys().size(), 2u);

    // The repeated key at index 2 has no value to erase along with it. The sweep fails with both
    // lists exactly as they were, not with a key already gone.
    auto dup = Stored({A, B, A}, {1, 2});
    EXPECT_THROW(dup.Update(), std::out_of_range);
    EXPECT_EQ(dup.Keys(), (std::vector<int32_t>{A, B, A}));
    EXPECT_EQ(dup.Values(), (std::vector<int32_t>{1, 2}));
}

TEST(SerializableDictionaryTest, FailuresAndTheirTexts) {
    IntDict d{{A, 1}, {B, 2}, {C, 3}};
    EXPECT_EQ(FailureText([&] { d.At(3); }), "The index 3 is out of range");
    EXPECT_EQ(FailureText([&] { d.At(-1); }), "The index -1 is out of range");
    EXPECT_EQ(FailureText([&] { d.RemoveAt(3); }), "The index 3 is out of range");
    EXPECT_THROW(d.Item(12), KeyNotFoundError);
    EXPECT_EQ(FailureText([&] { d.Item(12); }), "Key 12 not found");
    EXPECT_EQ(FailureText([&] { d.Add(A, 9); }), "An element with the same key already exists");
    // The initialiser list refuses repeated keys, unlike the setters.
    EXPECT_THROW((IntDict{{A, 1}, {A, 2}}), std::invalid_argument);

    SerializableDictionary<Sample::MineralType, std::string> names;
    EXPECT_EQ(FailureText([&] { names.Item(Sample::MineralType::Tank); }), "Key Tank not found");

    // Writing by key never adds.
    EXPECT_THROW(names.SetItem(Sample::MineralType::DPS, "x"), std::out_of_range);
    EXPECT_EQ(names.Count(), 0);
    names.Add(Sample::MineralType::DPS, "x");
    names.SetItem(Sample::MineralType::DPS, "y");
    EXPECT_EQ(names.Item(Sample::MineralType::DPS), "y");

    IntDict empty;
    // Add without arguments appends the default key and value, 0 and 0. A second call would repeat
    // key 0 and is therefore refused.
    empty.Add();
    EXPECT_EQ(empty.At(0), std::make_pair(0, 0));
    EXPECT_EQ(FailureText([&] { empty.Add(); }), "An element with the same key already exists");
}

// The attribute table's header alone must be enough for its key texts to carry the attribute names.
TEST(SerializableDictionaryTest, AttributeKeysNameTheirAttribute) {
    Corvane::Units::Attributes::AttributeValueByAttributeIndexDictionary values;
    EXPECT_EQ(FailureText([&] { values.Item(Corvane::Units::Attributes::AttributeIndex::Health); }),
              "Key Health not found");
}

TEST(SerializableDictionaryTest, DefaultsListsAndWalk) {
    SerializableDictionary<Sample::MineralType, Sample::Color> colors;
    // Starts with all channels at 1 so that the reset to a default colour on a failed lookup can
    // be seen; the pointer below starts non-null for the same reason.
    Sample::Color c{1, 1, 1, 1};
    EXPECT_FALSE(colors.TryGetValue(Sample::MineralType::Tank, c));
    EXPECT_EQ(c, Sample::Color{});
    SerializableDictionary<int32_t, std::string*> refs;
    std::string s = "x";
    std::string* p = &s;
    EXPECT_FALSE(refs.TryGetValue(1, p));
    EXPECT_EQ(p, nullptr);

    IntDict d{{C, 3}, {A, 1}};
    EXPECT_TRUE(d.ContainsValue(1));
    EXPECT_FALSE(d.ContainsValue(2));
    EXPECT_EQ(d.ToList(), (std::vector<std::pair<int32_t, int32_t>>{{C, 3}, {A, 1}}));
    EXPECT_EQ(d.ToDictionary().at(A), 1);
    std::vector<int32_t> walked;
    for (int32_t key : d) walked.push_back(key);
    EXPECT_EQ(walked, (std::vector<int32_t>{C, A}));
    // Adding a key during a walk makes the loop fail, but the Add itself has taken effect: the
    // third value checked further down belongs to B.
    EXPECT_THROW(
        {
            for (int32_t key : d) {
                if (key == C) d.Add(B, 2);
            }
        },
        std::logic_error);
    // Writing a value is not a change of the key list.
    for (int32_t key : d) d.SetItem(key, 0);
    EXPECT_EQ(d.Values(), (std::vector<int32_t>{0, 0, 0}));
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
}

TEST(SerializableDictionaryTest, JsonHoldsTheTwoListsAsStored) {
    SerializableDictionary<Sample::MineralType, Sample::Color> colors{{Sample::MineralType::Tank, {1, 0, 0, 1}}};
    const nlohmann::json j = colors;
    // The enumeration key is written as its number 2, not as its name, and the channels come out
    // in alphabetical order because the library's default object type sorts its keys.
    EXPECT_EQ(j.dump(), R"({"keys":[2],"values":[{"a":1.0,"b":0.0,"g":0.0,"r":1.0}]})");
    const auto back = j.get<SerializableDictionary<Sample::MineralType, Sample::Color>>();
    EXPECT_EQ(back.Item(Sample::MineralType::Tank), (Sample::Color{1, 0, 0, 1}));

    // Loading does not compare the two lengths, so mismatched lists arrive as stored and fail only
    // when a missing value is needed.
    const auto loaded = nlohmann::json::parse(R"({"keys":[10,20,10],"values":[1]})").get<IntDict>();
    EXPECT_EQ(loaded.Keys(), (std::vector<int32_t>{A, B, A}));
    EXPECT_EQ(loaded.Values(), (std::vector<int32_t>{1}));
    // Absent lists simply give an empty dictionary, whereas a list of the wrong type is an error.
    EXPECT_EQ(nlohmann::json::object().get<IntDict>().Count(), 0);
    EXPECT_THROW(nlohmann::json::parse(R"({"keys":"x"})").get<IntDict>(), nlohmann::json::exception);
}

TEST(HashedSerializableDictionaryTest, HooksCopyAndRebuild) {
    using Hashed = Corvane::Util::Structures::SerializableDictionary<int32_t, std::string>;
    Hashed d;
    d.Keys = {A, B, C};
    d.Values = {"a", "b"};
    // An entry from before the load must not survive it: the hook empties the map even when the
    // lists turn out not to match.
    d[99] = "old";
    EXPECT_EQ(FailureText([&] { d.OnAfterLoad(); }),
              "there are 3 keys and 2 values after deserialization. Make sure that both key and value types are "
              "serializable.");
    EXPECT_TRUE(d.empty());

    d.Keys = {A, B, A};
    d.Values = {"a", "b", "c"};
    EXPECT_THROW(d.OnAfterLoad(), std::invalid_argument);
    // Keys 10 and 20 were already entered when the second 10 failed, and they stay in the map.
    EXPECT_EQ(d.size(), 2u);

    Hashed two;
    two[A] = "a";
    two[B] = "b";
    // Leftover lists of unequal length show that the hook rebuilds both from the map instead of
    // adding to them.
    two.Keys = {7, 8, 9};
    two.Values = {"x"};
    two.OnBeforeStore();
    ASSERT_EQ(two.Keys.size(), 2u);
    ASSERT_EQ(two.Values.size(), 2u);
    std::size_t i = 0;
    // The lists are compared with the map's own walk, so the test assumes no particular order of
    // entries.
    for (const auto& [key, value] : two) {
        EXPECT_EQ(two.Keys[i], key);
        EXPECT_EQ(two.Values[i], value);
        ++i;
    }

    const nlohmann::json j = two;
    EXPECT_EQ(j.at("Keys").size(), 2u);
    const auto back = j.get<Hashed>();
    EXPECT_EQ(back.at(A), "a");
    EXPECT_EQ(back.at(B), "b");
    EXPECT_THROW(nlohmann::json::parse(R"({"Keys":[1],"Values":[]})").get<Hashed>(), std::runtime_error);
}

// The live key list is open to callers: a value read from it is stored as it was, though the key's
// own write grows that list.
TEST(SerializableDictionaryTest, AValueOfItsOwnKeyListAddedWhileTheKeysGrowKeepsItsText) {
    SerializableDictionary<std::string, std::string> d;
    const std::string first = "the first key, long enough for the heap";
    d.SetKeys({first, "second"});
    d.SetValues({"1", "2"});
    // A full key vector guarantees that the Add below reallocates, which would leave the reference
    // passed as its value pointing at released storage.
    ASSERT_EQ(d.Keys().size(), d.Keys().capacity());
    d.Add("new", d.Keys()[0]);
    EXPECT_EQ(d.Item("new"), first);
    EXPECT_EQ(d.Item(first), "1");
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{first, "second", "new"}));
}
