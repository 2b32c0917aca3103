/*
 * Checks the bracket markup of labels from both sides: Strip removes tags to give the plain text,
 * and Escape rewrites typed text so that Strip gives it back unchanged. The label tests then
 * follow the same two paths through SetText and SetPlayerText, and look at where a label stores
 * its text.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "support/EngineFixture.h"

namespace {

using Platform::UI::Markup;

TEST(MarkupTest, PlainTextDropsTagsAndKeepsWhatIsNotATag) {
    struct Case {
        const char* raw;
        const char* plain;
    };
    // Brackets count as a tag only when their content is a known form: two hex digits are dropped,
    // while five digits, an unknown word or a lone bracket stay as text. The sequence [[] stands
    // for one literal bracket.
    const Case cases[] = {
        {"[c6ff1c]+25[-] attack", "+25 attack"},
        {"[ff000080]half[-]", "half"},
        {"[b]bold[/b] [i]it[/i] [u]u[/u] [s]s[/s] [sub]1[/sub][sup]2[/sup]", "bold it u s 12"},
        {"[url=shop]Shop[/url]", "Shop"},
        {"[80]faded", "faded"},
        {"[notatag] [12345] [", "[notatag] [12345] ["},
        {"a [[] b", "a [ b"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Markup::Strip(c.raw), c.plain) << c.raw;
}

TEST(MarkupTest, EscapedPlayerTextReadsAsTypedAndOpensNoTag) {
    const char* typed[] = {"[ff0000]Boss[-]", "[b]", "Bob[", "[url=evil]x[/url]", "plain"};
    for (const char* t : typed) {
        const std::string safe = Markup::Escape(t);
        EXPECT_EQ(Markup::Strip(safe), t) << t;
        for (std::size_t i = 0; i < safe.size(); ++i) {
            if (safe[i] != '[') continue;
            if (safe.compare(i, 3, "[[]") != 0) ADD_FAILURE() << "unescaped bracket in " << safe;
            // Together with the loop's own increment this skips the whole [[] triple; otherwise
            // its second bracket would be tested as an unescaped one.
            i += 2;
        }
    }
}

class LabelTest : public TestSupport::EngineFixture {};

TEST_F(LabelTest, KeepsMarkupRawAndShowsPlayerTextLiterally) {
    auto* label = Platform::GameObject::Create("L")->AddComponent<Platform::UI::Label>();
    label->SetText("[c6ff1c]12[-]");
    EXPECT_EQ(label->Text(), "[c6ff1c]12[-]");
    EXPECT_EQ(label->PlainText(), "12");
    label->SetPlayerText("[ff0000]Evil");
    EXPECT_EQ(label->PlainText(), "[ff0000]Evil");
}

// A label given room takes a copied text into that room (a bubble's line shown while a level plays
// asks nothing of the heap), and a moved text as it is.
TEST_F(LabelTest, ALabelGivenRoomTakesACopiedTextIntoItsRoom) {
    auto* label = Platform::GameObject::Create("L")->AddComponent<Platform::UI::Label>();
    label->ReserveText(160);
    // Taken after ReserveText, which may move the buffer; from here on the address must stay the
    // same for a copied text.
    const char* room = label->Text().data();
    const std::string line = "A line longer than the sixteen characters a string holds in place.";
    label->SetText(line);
    EXPECT_EQ(label->Text(), line);
    EXPECT_EQ(label->Text().data(), room) << "the copy went into the label's room";
    // A temporary is moved in and may bring its own buffer, so only the text is compared here, not
    // the address.
    label->SetText(std::string("Short"));
    EXPECT_EQ(label->Text(), "Short");
}

}  // namespace
