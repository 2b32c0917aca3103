/*
 * Tests a handful of small value types and helpers: a country whose name comes from the text
 * table, a vector read from JSON, case-blind string comparison, deep copies of object graphs, and
 * a component that refers to its own children. Tests that touch engine or game state use a
 * fixture, and the others are plain. The structs Part, Loadout and NotMarked are there for the
 * copier, which tells a copyable type by its Serialize method.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/localization/LocalizationUtil.h"
#include "core/util/Country.h"
#include "core/util/ObjectCopier.h"
#include "core/util/PlaceholdersGroupReferences.h"
#include "core/util/StringEqualityComparer.h"
#include "core/util/Vector3Serializable.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/GameFixture.h"

using Assets::_Scripts::Util::ArgumentException;
using Assets::_Scripts::Util::GraphReader;
using Assets::_Scripts::Util::ObjectCopier;
using Assets::_Scripts::Util::SerializationException;
using Corvane::Util::StringEqualityComparer;

namespace {

// The name goes through the text lookup the composition root installs.
class CountryTest : public TestSupport::GameFixture {};

TEST_F(CountryTest, NameIsLookedUpOnEveryRead) {
    auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
    table->Data["CountryBrazil"] = "Brazil";
    // The table is shared, not copied, so the edit to its data further down is seen by the next
    // read of the name.
    Corvane::Localization::LocalizationUtil::Main = table;
    Corvane::GeographicLocation::Country country = nlohmann::json{{"Id", 76}, {"NameKey", "CountryBrazil"}};
    EXPECT_EQ(country.Id, 76);
    EXPECT_EQ(country.Name(), "Brazil");
    table->Data["CountryBrazil"] = "Brasil";  // the language changed
    EXPECT_EQ(country.Name(), "Brasil");
    // With no table installed the name is an empty text, not a failure. This also leaves the
    // static pointer clear for later tests.
    Corvane::Localization::LocalizationUtil::Main.reset();
    EXPECT_EQ(country.Name(), "");
}

TEST(Vector3SerializableTest, ConvertsBothWaysAndReadsConfiguration) {
    const Corvane::Util::Vector3Serializable v = Platform::Vector3(1, 2, 3);
    EXPECT_FLOAT_EQ(v.Y, 2);
    const Platform::Vector3 back = Corvane::Util::Vector3Serializable(4, 5, 6);
    EXPECT_EQ(back, Platform::Vector3(4, 5, 6));
    // Y is missing from this JSON and reads as 0, and the whole number -1 is accepted for a float
    // field.
    const auto read = nlohmann::json{{"X", 7.5}, {"Z", -1}}.get<Corvane::Util::Vector3Serializable>();
    EXPECT_EQ(static_cast<Platform::Vector3>(read), Platform::Vector3(7.5f, 0, -1));
}

TEST(StringEqualityComparerTest, IgnoresCaseAndHashesAlike) {
    // Strings are passed by pointer so that an absent one can be compared: two absent strings are
    // equal, an absent one never equals a present one, and its hash is -1.
    const StringEqualityComparer cmp;
    const std::string abc = "Abc", ABC = "aBC", other = "abd";
    EXPECT_TRUE(cmp.Equals(&abc, &ABC));
    EXPECT_EQ(cmp.GetHashCode(&abc), cmp.GetHashCode(&ABC));
    EXPECT_FALSE(cmp.Equals(&abc, &other));
    EXPECT_TRUE(cmp.Equals(nullptr, nullptr));
    EXPECT_FALSE(cmp.Equals(&abc, nullptr));
    EXPECT_FALSE(cmp.Equals(nullptr, &abc));
    EXPECT_EQ(cmp.GetHashCode(nullptr), -1);

    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // Case is folded beyond ASCII, in accented Latin, Greek and Cyrillic. The ß stands on both
    // sides of its pair, so nothing here relies on it matching SS.
    const Case cases[] = {
        {"ÉCOLE", "école", true},    {"straße", "STRAßE", true}, {"Ωμέγα", "ΩΜΈΓΑ", true}, {"привет", "ПРИВЕТ", true},
        {"abc", "abcd", false},      {"", "", true},           {"Łódź", "ŁÓDŹ", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringEqualityComparer::EqualsText(c.a, c.b), c.equal) << c.a << " / " << c.b;
        // Hashes are compared just for equal pairs, since different strings are allowed to share a
        // hash.
        if (c.equal) {
            EXPECT_EQ(StringEqualityComparer::HashText(c.a), StringEqualityComparer::HashText(c.b)) << c.a;
        }
    }

    // The comparer serves as both hash and equality. The two must agree, or a key in another case
    // would be searched for in the wrong bucket.
    std::unordered_map<std::string, int, StringEqualityComparer, StringEqualityComparer> byName;
    byName["Bundles/UI"] = 1;
    EXPECT_EQ(byName.count("bundles/ui"), 1u);
}

struct Part {
    std::string Name;
    int Level = 0;
    // Lists the fields that take part in a copy. A field added to the struct but not here is never
    // handed to the archive.
    template <class A>
    void Serialize(A& a) {
        a(Name, Level);
    }
};

// Mixes the kinds of field the copier has to handle: shared pointers, a list of them, an optional,
// a map and an enum.
struct Loadout {
    std::shared_ptr<Part> Left;
    std::shared_ptr<Part> Right;
    std::vector<std::shared_ptr<Part>> Spares;
    std::optional<float> Weight;
    std::map<int, std::string> Tags;
    enum class Kind : std::uint8_t { Light, Heavy } Type = Kind::Light;
    template <class A>
    void Serialize(A& a) {
        a(Left, Right, Spares, Weight, Tags, Type);
    }
};

// Has no Serialize, which is what makes the copier refuse it.
struct NotMarked {
    int value = 0;
};

TEST(ObjectCopierTest, DeepCopyKeepsSharedObjectsShared) {
    auto source = std::make_shared<Loadout>();
    source->Left = std::make_shared<Part>(Part{"sword", 3});
    source->Right = source->Left;  // two fields, one object
    // Includes an absent entry and a third reference to the sword, so the copy must keep both the
    // gap and the sharing.
    source->Spares = {std::make_shared<Part>(Part{"shield", 1}), nullptr, source->Left};
    source->Weight = 12.5f;
    source->Tags = {{1, "rare"}, {2, "old"}};
    source->Type = Loadout::Kind::Heavy;

    const std::shared_ptr<Loadout> copy = ObjectCopier::Clone(source);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, source);
    EXPECT_NE(copy->Left, source->Left);  // new objects...
    EXPECT_EQ(copy->Left, copy->Right);   // ...shared again
    EXPECT_EQ(copy->Spares[2], copy->Left);
    EXPECT_EQ(copy->Spares[1], nullptr);
    EXPECT_EQ(copy->Spares[0]->Name, "shield");
    EXPECT_EQ(copy->Left->Level, 3);
    EXPECT_EQ(copy->Weight, 12.5f);
    EXPECT_EQ(copy->Tags.at(2), "old");
    EXPECT_EQ(copy->Type, Loadout::Kind::Heavy);
    // A change to the copy must not reach the source, which proves that the parts were duplicated
    // and not just the outer object.
    copy->Left->Name = "axe";
    EXPECT_EQ(source->Left->Name, "sword");

    EXPECT_EQ(ObjectCopier::Clone(std::shared_ptr<Loadout>()), nullptr);
    EXPECT_EQ(ObjectCopier::Clone(Part{"ring", 9}).Level, 9);
}

TEST(ObjectCopierTest, RefusesUnmarkedTypesAndTruncatedGraphs) {
    try {
        ObjectCopier::Clone(NotMarked{});
        // FAIL records the failure and returns from the test, so it does not end up in the catch
        // below.
        FAIL() << "an unmarked type must be refused";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), "The type must be serializable.");
        EXPECT_EQ(e.ParamName(), "source");
    }
    // An absent Loadout above copies to null, while an absent NotMarked throws.
    EXPECT_THROW(ObjectCopier::Clone(std::shared_ptr<NotMarked>()), ArgumentException);  // checked before absence

    // Three bytes are too few for a whole Part, so the reader has to throw and not read past the
    // end.
    const std::vector<std::uint8_t> truncated{5, 0, 0};
    GraphReader reader(truncated);
    Part p;
    EXPECT_THROW(reader(p), SerializationException);
}

class PlaceholdersTest : public TestSupport::EngineFixture {};

TEST_F(PlaceholdersTest, ACloneUsesItsOwnPlaceholders) {
    auto* root = Platform::GameObject::Create("screen");
    auto* slot = Platform::GameObject::Create("slot");
    slot->GetTransform().SetParent(&root->GetTransform(), false);
    auto* group = root->AddComponent<Corvane::Utils::PlaceholdersGroupReferences>();
    group->Amount = 1;
    // The slot is a child of the object being cloned, so its copy exists within the clone and the
    // reference can be pointed at it.
    group->Placeholders.emplace_back(&slot->GetTransform());
    auto* clone = Platform::Object::Instantiate(group);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Amount, 1);
    ASSERT_EQ(clone->Placeholders.size(), 1u);
    EXPECT_EQ(clone->Placeholders[0]->Parent(), clone->GetTransform());
}

}  // namespace
