/*
 * Exercises the helper functions for transforms, colours, attributes, lists, profanity, text
 * formatting and the server clock, mostly by passing small hand-made values and comparing exact
 * results. Several helpers report problems only through the log, so those tests read LogSink next
 * to the return value. The profanity, shuffle and clock tests also set process-wide state: word
 * lists, the configured languages, a random seed and the registered game manager. Such a test has
 * to set that state before the call, and the profanity and clock tests put their registrations
 * back afterwards.
 */
#include "core/util/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/IGameManager.h"
#include "app/config/MiscConfiguration.h"
#include "core/registry/Alias.h"
#include "units/core/attributes/Attribute.h"
#include "items/attributes/AttributeEffect.h"
#include "core/registry/IServerClock.h"
#include "core/util/ProfanityLanguages.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/text/ProfanityFilter.h"
#include "support/GameFixture.h"

using Corvane::Utils::ExtensionMethods;
using Corvane::Units::Attributes::Attribute;
using Corvane::Units::Attributes::AttributeEffect;
using Corvane::Units::Attributes::AttributeIndex;
using Platform::Color;
using Platform::DateTime;
using Platform::DayOfWeek;
using Platform::LogLevel;
using Platform::LogSink;
using Platform::Transform;
using Platform::Vector3;

namespace {

// Make builds a named object and hands out its transform as a plain pointer, which the tests use
// but do not delete. Children are attached in the order of the calls, and the search tests rely on
// that order.
class ExtensionMethodsTest : public TestSupport::GameFixture {
protected:
    static Transform* Make(const char* name, Transform* parent = nullptr) {
        auto* t = &Platform::GameObject::Create(name)->GetTransform();
        if (parent != nullptr) t->SetParent(parent, false);
        return t;
    }
};

TEST_F(ExtensionMethodsTest, ResetAndCopyToWorkOnTheLocalPose) {
    Transform* parent = Make("parent");
    // The parent is moved off the origin so that local and world positions differ. After Reset the
    // child's local position is zero while its world position is (10, 0, 0), which proves that the
    // pose was reset relative to the parent and that the parent was kept.
    parent->SetPosition({10, 0, 0});
    Transform* t = Make("child", parent);
    t->SetLocalPosition({1, 2, 3});
    t->SetLocalEulerAngles({0, 90, 0});
    t->SetLocalScale({2, 2, 2});
    EXPECT_EQ(ExtensionMethods::Reset(t), t);
    EXPECT_EQ(t->Parent(), parent);
    EXPECT_EQ(t->LocalPosition(), Vector3::zero);
    EXPECT_EQ(t->LocalScale(), Vector3::one);
    EXPECT_EQ(t->Position(), Vector3(10, 0, 0));

    t->SetLocalPosition({4, 5, 6});
    t->SetLocalScale({3, 3, 3});
    // The target starts without a parent. CopyTo must therefore attach it to the source's parent
    // as well as copy the pose, and the local values must come out unchanged under that parent.
    Transform* other = Make("other");
    ExtensionMethods::CopyTo(t, other);
    EXPECT_EQ(other->Parent(), parent);
    EXPECT_EQ(other->LocalPosition(), Vector3(4, 5, 6));
    EXPECT_EQ(other->LocalScale(), Vector3(3, 3, 3));
}

TEST_F(ExtensionMethodsTest, FindDeepChildren) {
    // root -> a -> (a1 -> target, hand), b -> target
    Transform* root = Make("root");
    // Subtree a is created before b, so the search enters it first and finds the target three
    // levels down before the one two levels down under b. Swapping the two would change the
    // expected result.
    Transform* a = Make("a", root);
    Transform* a1 = Make("a1", a);
    Transform* deepTarget = Make("target", a1);
    Make("hand", a);
    Transform* b = Make("b", root);
    Transform* shallowTarget = Make("target", b);

    EXPECT_EQ(ExtensionMethods::FindDeepChildren(root, "a1"), a1);  // a grandchild
    // The first subtree in child order wins, even over a shallower match further on.
    EXPECT_EQ(ExtensionMethods::FindDeepChildren(root, "target"), deepTarget);
    EXPECT_EQ(ExtensionMethods::FindDeepChildren(root, "b/target"), shallowTarget);  // a child path
    EXPECT_EQ(ExtensionMethods::FindDeepChildren(root, "missing"), nullptr);
    EXPECT_EQ(ExtensionMethods::FindDeepChildren(nullptr, "a"), nullptr);

    // The predicate form collects matches instead of stopping at the first. With a predicate that
    // accepts everything, the order shows the walk: a parent before its children, one subtree
    // finished before the next, and the root itself left out.
    const auto all = ExtensionMethods::FindDeepChildren(root, [](Transform*) { return true; });
    std::vector<std::string> names;
    for (Transform* t : all) names.push_back(t->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "a1", "target", "hand", "b", "target"}));
    EXPECT_EQ(ExtensionMethods::FindDeepChildren(root, [](Transform* t) { return t->Name() == "target"; }).size(), 2u);
}

TEST_F(ExtensionMethodsTest, ColourNormalizeAndClamp) {
    // The largest of red, green and blue is 2, so those three are halved, which keeps the hue.
    // Alpha is cut to 1 on its own: sharing the division would have given 0.75.
    EXPECT_EQ(ExtensionMethods::Clamp(Color(2, 1, 0.5f, 1.5f)), Color(1, 0.5f, 0.25f, 1));
    // No colour channel is above 1 here, so the whole colour is returned as it came, even with an
    // alpha above 1.
    const Color bright(0.5f, 0.5f, 0.5f, 1.5f);
    const Color kept = ExtensionMethods::Clamp(bright);
    EXPECT_FLOAT_EQ(kept.a, 1.5f);  // unchanged, alpha included
    EXPECT_EQ(kept, bright);
    // Red, green and blue are divided by their sum, 1 + 2 + 1 = 4, while the alpha of -3 is only
    // limited, to 0.
    EXPECT_EQ(ExtensionMethods::Normalize(Color(1, 2, 1, -3)), Color(0.25f, 0.5f, 0.25f, 0));
    const Color black = ExtensionMethods::Normalize(Color(0, 0, 0, 0.5f));
    EXPECT_EQ(black, Color(0, 0, 0, 0.5f));  // no division by zero
}

TEST_F(ExtensionMethodsTest, AttributeEffects) {
    const AttributeEffect power{AttributeIndex::AttackPower, 2.0f};
    const auto sum = ExtensionMethods::Plus(power, AttributeEffect{AttributeIndex::AttackPower, 3.0f});
    ASSERT_TRUE(sum.has_value());
    EXPECT_FLOAT_EQ(sum->Value, 5.0f);
    // Effects of different types have no sum, so the result is empty and the reason goes to the
    // log; callers must test the optional before reading it.
    EXPECT_FALSE(ExtensionMethods::Plus(power, AttributeEffect{AttributeIndex::Health, 3.0f}).has_value());
    EXPECT_TRUE(LogSink::Contains("Cannot add effects with different attribute indexes"));

    // The second list is in another order and holds a type the first lacks. The sum keeps the
    // first list's order, adds by type (10 + 5 and 1 + 2) and appends LifeSteal at the end.
    const std::vector<AttributeEffect> first{{AttributeIndex::Health, 10}, {AttributeIndex::Speed, 1}};
    const std::vector<AttributeEffect> second{{AttributeIndex::Speed, 2}, {AttributeIndex::LifeSteal, 4}, {AttributeIndex::Health, 5}};
    const auto merged = ExtensionMethods::Plus(first, second);
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_FLOAT_EQ(merged[0].Value, 15);
    EXPECT_FLOAT_EQ(merged[1].Value, 3);
    EXPECT_EQ(merged[2].Type, AttributeIndex::LifeSteal);
    // The sum works on copies where adding in place would raise the first list's effects: docs/status.md "Changed behaviours", the
    // row "the sum of two effect lists".
    EXPECT_FLOAT_EQ(first[0].Value, 10);  // the inputs (catalogue data) stay as they were
    EXPECT_FLOAT_EQ(first[1].Value, 1);

    // Messages from the sums above are removed, so the lines found next can only come from Has.
    LogSink::Clear();
    // Has returns a position, not a truth value: 1 is the index of Speed, and a match at the front
    // would be 0. Absence is -1, so the result must not be used as a bool.
    EXPECT_EQ(ExtensionMethods::Has(first, AttributeIndex::Speed), 1);
    EXPECT_TRUE(LogSink::Contains("Searching for Speed against Health"));
    EXPECT_TRUE(LogSink::Contains("Returned True"));
    LogSink::Clear();
    EXPECT_EQ(ExtensionMethods::Has(std::vector<AttributeEffect>{}, AttributeIndex::Speed), -1);
    EXPECT_TRUE(LogSink::Contains("Returned false"));
}

TEST_F(ExtensionMethodsTest, AttributeLists) {
    // Health appears twice to show which entry counts. Plus gives 1 + 5 = 6 and 10 + 50 = 60;
    // using the second entry too would give 7 and 61. The calls below build on one another's
    // results, so their order is part of the expected numbers.
    const std::vector<Attribute> other{{AttributeIndex::Health, 5, 50}, {AttributeIndex::Health, 1, 1}, {AttributeIndex::Speed, 2, 3}};
    std::vector<Attribute> a{{AttributeIndex::Health, 1, 10}, {AttributeIndex::AttackPower, 7, 7}};

    ExtensionMethods::Plus(a, other);  // the first match only
    EXPECT_FLOAT_EQ(a[0].CurrentValue, 6);
    EXPECT_FLOAT_EQ(a[0].DefaultValue, 60);
    EXPECT_FLOAT_EQ(a[1].CurrentValue, 7);
    ExtensionMethods::SetAs(a, other);
    EXPECT_FLOAT_EQ(a[0].CurrentValue, 5);
    EXPECT_FLOAT_EQ(a[0].DefaultValue, 50);
    ExtensionMethods::Multiply(a, 2);
    EXPECT_FLOAT_EQ(a[0].CurrentValue, 10);
    EXPECT_FLOAT_EQ(a[1].DefaultValue, 14);

    // The list has two attributes but only one multiplier. The first current value is halved, from
    // 10 to 5, the second stays at 14, and the mismatch is logged as an error instead of thrown.
    ExtensionMethods::MultiplyCurrentValues(a, {0.5f});  // one multiplier short
    EXPECT_FLOAT_EQ(a[0].CurrentValue, 5);
    EXPECT_FLOAT_EQ(a[1].CurrentValue, 14);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "multipliers"));

    // Copy replaces the whole list instead of matching by type, so it grows from two entries to
    // three, and the same list is returned for chaining.
    EXPECT_EQ(&ExtensionMethods::Copy(a, other), &a);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_FLOAT_EQ(a[2].DefaultValue, 3);
}

TEST_F(ExtensionMethodsTest, GenericLists) {
    const std::vector<int> numbers{1, 2, 3, 2};
    const std::vector<int> two{2};
    // Both 2s go, not just one for the one listed. A null exclusion list removes nothing and a
    // null source gives an empty list; the type is spelled out there because nullptr gives the
    // compiler nothing to deduce it from.
    EXPECT_EQ(ExtensionMethods::Except(&numbers, &two), (std::vector<int>{1, 3}));
    EXPECT_EQ(ExtensionMethods::Except<int>(&numbers, nullptr), numbers);
    EXPECT_TRUE(ExtensionMethods::Except<int>(nullptr, &two).empty());

    auto x = std::make_shared<std::string>("x"), y = std::make_shared<std::string>("y");
    const std::vector<std::shared_ptr<std::string>> a{x, nullptr, y};
    // This "y" is a separate object with the same text, so it removes the other one only if the
    // pointed-to values are compared, not the addresses.
    const std::vector<std::shared_ptr<std::string>> b{nullptr, std::make_shared<std::string>("y")};
    EXPECT_EQ(ExtensionMethods::Except(&a, &b), (std::vector<std::shared_ptr<std::string>>{x}));
    EXPECT_EQ(ExtensionMethods::Except<std::shared_ptr<std::string>>(&a, nullptr), a);  // absent items included

    EXPECT_EQ(ExtensionMethods::Find(numbers, [](int n) { return n > 1; }), 2);
    // The result is an optional, so "nothing found" cannot be confused with a found 0.
    EXPECT_FALSE(ExtensionMethods::Find(numbers, [](int n) { return n > 5; }).has_value());
    EXPECT_EQ(ExtensionMethods::Select(&numbers, [](int n) { return std::to_string(n * 10); }),
              (std::vector<std::string>{"10", "20", "30", "20"}));
    EXPECT_TRUE(ExtensionMethods::Select<int>(nullptr, [](int n) { return n; }).empty());

    std::vector<int> deck{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> again = deck;
    // The generator is shared and moves on with use, so it is seeded again before the second
    // shuffle; otherwise the two orders would differ. The sorted copy then shows that no card was
    // lost or doubled.
    ExtensionMethods::ShuffleRandom().SetSeed(99);
    ExtensionMethods::Shuffle(deck);
    ExtensionMethods::ShuffleRandom().SetSeed(99);
    ExtensionMethods::Shuffle(again);
    EXPECT_EQ(deck, again);
    EXPECT_NE(deck, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(ExtensionMethodsTest, ProfanityUsesTheConfiguredLanguages) {
    Platform::ProfanityFilter::LoadWordLists("[English]\nbad\n[Portuguese]\nfeio\n");
    // Before the configuration is loaded every known language counts.
    EXPECT_FALSE(ExtensionMethods::IsProfanityFree("so feio"));
    auto config = std::make_shared<Corvane::Configuration::MiscConfiguration>();
    config->ProfanityLanguagesList = {"English"};
    // The pointer refers to the list inside the configuration but shares ownership of the whole
    // object, so the list stays alive for as long as the pointer is held.
    Corvane::Util::Alias::Set<Corvane::Util::ProfanityLanguages>(
        std::shared_ptr<std::vector<std::string>>(config, &config->ProfanityLanguagesList));
    // The same text failed a few lines up; it passes now because Portuguese is no longer among the
    // languages checked.
    EXPECT_TRUE(ExtensionMethods::IsProfanityFree("so feio"));
    EXPECT_FALSE(ExtensionMethods::IsProfanityFree("so BAD"));
    EXPECT_EQ(ExtensionMethods::MasqueradeProfanity("a bad day"), "a *** day");
    EXPECT_EQ(Platform::ProfanityFilter::Requests().back().Languages, std::vector<std::string>{"English"});
    // The languages and word lists outlive the test, so both are cleared for the tests that
    // follow. The checks above are EXPECT, which carry on after a failure, so this still runs.
    Corvane::Util::Alias::Set<Corvane::Util::ProfanityLanguages>(nullptr);
    Platform::ProfanityFilter::Release();
}

TEST_F(ExtensionMethodsTest, FormatFillsNumberedPlaceholders) {
    EXPECT_EQ(ExtensionMethods::Format("{0} has {1} gold and {2}% luck, {3}", std::string("Ann"), 25, 0.5f, true),
              "Ann has 25 gold and 0.5% luck, True");
    EXPECT_EQ(ExtensionMethods::Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(ExtensionMethods::Format("{0:d2}:{1:d2}:{2:d2}", 1, 2, 30), "01:02:30");
    // A width after the comma pads to that many characters: a positive one aligns right, a
    // negative one left. N0 groups thousands and prints no decimals.
    EXPECT_EQ(ExtensionMethods::Format("{0,4}|{1,-6}|{2:N0}", 5, "ab", 1234567), "   5|ab    |1,234,567");
    // 1.3f * 3 is not exactly 3.9 in binary, so the default output has to round the stray digits
    // away.
    EXPECT_EQ(ExtensionMethods::Format("{0:F1}% and {1}", 12.345f, 1.3f * 3), "12.3% and 3.9");
    // The exception is caught by hand because its text matters: it must quote the format that
    // lacked a parameter.
    try {
        ExtensionMethods::Format("no {0}");
        ADD_FAILURE() << "a missing parameter formatted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"no {0}\""), std::string::npos) << e.what();
    }
}

// Deriving from Component lets a GameObject create it, and IGameManager lets it be registered as
// the server clock. The time it reports stands still at whatever the test stores in now.
struct FakeGameManager final : Platform::Component, Corvane::App::IGameManager {
    DateTime now;
    DateTime ServerDateSkewed() const override { return now; }
};

TEST_F(ExtensionMethodsTest, NextDayOfWeekAndHourOnTheServerClock) {
    const DateTime tuesday9(2024, 1, 2, 9, 0, 0);
    // The expected dates are counted from a Tuesday, so a wrong weekday here would make them
    // meaningless; ASSERT stops the test at once.
    ASSERT_EQ(tuesday9.DayOfWeek(), DayOfWeek::Tuesday);
    struct Case {
        DayOfWeek day;
        int hour;
        DateTime expected;
    };
    // The result lies strictly after now. At Tuesday 09:00, Tuesday 10:00 is still today, but
    // Tuesday 09:00 is a full week away, and Monday, already past this week, wraps to the 8th.
    const Case cases[] = {
        {DayOfWeek::Tuesday, 10, DateTime(2024, 1, 2, 10, 0, 0)},
        {DayOfWeek::Tuesday, 9, DateTime(2024, 1, 9, 9, 0, 0)},
        {DayOfWeek::Thursday, 18, DateTime(2024, 1, 4, 18, 0, 0)},
        {DayOfWeek::Monday, 0, DateTime(2024, 1, 8, 0, 0, 0)},
    };
    auto* manager = Platform::GameObject::Create("game")->AddComponent<FakeGameManager>();
    manager->now = tuesday9;
    Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(manager);
    for (const auto& c : cases) EXPECT_EQ(ExtensionMethods::GetNextDayOfWeekAndHour(c.day, c.hour), c.expected);

    Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Reset();
    // With no manager registered the call must still return. The date it gives is not checked,
    // only that the missing manager is logged as an error.
    ExtensionMethods::GetNextDayOfWeekAndHour(DayOfWeek::Friday, 12);
    EXPECT_TRUE(LogSink::Contains(LogLevel::Error, "no game manager"));
}

}  // namespace
