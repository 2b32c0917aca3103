/*
 * Checks whole-word profanity matching, masking, request recording and list loading through the
 * filter's static interface. The word lists are shared state: the fixture loads a small
 * two-language text before each test and releases it afterwards, so a test that loads or adds
 * words leaves nothing for the next one. Most checks ask with the English list alone, which makes
 * a Portuguese word count as harmless unless its language is named.
 */
#include "platform/text/ProfanityFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/LogSink.h"

using Platform::ProfanityFilter;

namespace {

class ProfanityFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::LogSink::Clear();
        // The text names English twice in different case, and "worse" from the second section must
        // join the first list rather than replace it.
        ASSERT_TRUE(ProfanityFilter::LoadWordLists(
            "# test lists\n[English]\nbad\nson of a gun\n\n[Portuguese]\nfeio\n[english]\nworse\n"));
    }
    void TearDown() override { ProfanityFilter::Release(); }

    const std::vector<std::string> english{"English"};
};

TEST_F(ProfanityFilterTest, MatchesWholeWordsIgnoringCase) {
    struct Case {
        const char* text;
        bool clean;
    };
    // A match may not touch a letter or digit, so "bad1" and "badge" pass while "bad_" and
    // "so.bad!" are caught. In a phrase, any run of blanks counts as one gap. The accented case
    // shows that a letter of several bytes also blocks a match.
    const Case cases[] = {
        {"bad", false},         {"BaD guy", false},      {"so.bad!", false},   {"badge", true},
        {"abad", true},         {"bad_", false},         {"WORSE", false},     {"son of a gun", false},
        {"son  OF a\tgun", false}, {"son of a", true},   {"feio", true},       {"", true},
        {"b4d", true},          {"ébad", true},           {"bad1", true},
    };
    for (const auto& c : cases) EXPECT_EQ(!ProfanityFilter::ContainsProfanity(c.text, english), c.clean) << c.text;
    EXPECT_TRUE(ProfanityFilter::ContainsProfanity("muito feio", {"portuguese"}));
    EXPECT_FALSE(ProfanityFilter::ContainsProfanity("bad", {"Klingon"}));  // no list: nothing to find
    EXPECT_FALSE(ProfanityFilter::ContainsProfanity("bad", {}));
}

TEST_F(ProfanityFilterTest, MasksEveryCharacterOfEveryBadWordAndKeepsTheRest) {
    // Spaces inside a matched phrase survive, so "son of a gun" becomes "*** ** * ***".
    EXPECT_EQ(ProfanityFilter::Mask("You BAD, bad son of a gun!", english), "You ***, *** *** ** * ***!");
    EXPECT_EQ(ProfanityFilter::Mask("Olá feio", {"English", "Portuguese"}), "Olá ****");
    EXPECT_EQ(ProfanityFilter::Mask("badge", english), "badge");
    EXPECT_EQ(ProfanityFilter::FindProfanity("a Bad son of a gun", english),
              (std::vector<std::string>{"Bad", "son of a gun"}));
    ProfanityFilter::AddWords("English", {"çava"});
    EXPECT_EQ(ProfanityFilter::Mask("x çava", english), "x ****");  // one mask per character, not per byte
}

TEST_F(ProfanityFilterTest, RecordsRequestsAndRejectsWordsOutsideASection) {
    ProfanityFilter::ContainsProfanity("hello", english);
    ProfanityFilter::Mask("bad", {"English", "Portuguese"});
    const auto& r = ProfanityFilter::Requests();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Operation, "Contains");
    EXPECT_EQ(r[1].Text, "bad");
    EXPECT_EQ(r[1].Languages, (std::vector<std::string>{"English", "Portuguese"}));

    // The word before any section header spoils the whole text, yet the lists loaded by the
    // fixture stay in place, as the last check shows.
    EXPECT_FALSE(ProfanityFilter::LoadWordLists("stray\n[French]\nmot\n"));
    EXPECT_FALSE(ProfanityFilter::HasLanguage("French"));  // nothing of a bad text is taken
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "line 1"));
    EXPECT_EQ(ProfanityFilter::Languages(), (std::vector<std::string>{"english", "portuguese"}));
}

TEST_F(ProfanityFilterTest, TheShippedListLoads) {
    // Dropping the fixture's lists first means that the match below can come only from the file.
    ProfanityFilter::Release();
    ASSERT_TRUE(ProfanityFilter::LoadFile(std::string(TF_CONTENT_DIR) + "/text/profanity.txt"));
    EXPECT_TRUE(ProfanityFilter::ContainsProfanity("what the Fuck", english));
    EXPECT_FALSE(ProfanityFilter::ContainsProfanity("Scunthorpe Dickens", english));
    EXPECT_FALSE(ProfanityFilter::LoadFile("/no/such/file.txt"));
}

}  // namespace
