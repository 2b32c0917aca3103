/*
 * Checks how typed names and messages are trimmed, accepted or refused, and where a refusal is
 * shown. The helper writes the trimmed text back through its reference parameters, also when it
 * refuses. A refused boss name opens a popup through the handler, while an empty guild description
 * appears on the warning line. SetUp therefore creates both and fills the texts that the helper
 * looks up by key.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Label.h"
#include "ui/InputValidationHelper.h"
#include "ui/WarningHandler.h"

namespace {

using Corvane::UI::InputValidationHelper;

class InputValidationHelperTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        handler = Handler();
        // The length texts are filled with both bounds, {0} the lower and {1} the upper, so with 3
        // and 20 the long one reads "At most 20 letters".
        content.Texts = {{"BossNamePopupFeedbackInvalidTitle", "Invalid name"},
                         {"BossNamePopupFeedbackEmpty", "Type a name"},
                         {"BossNamePopupFeedbackShort", "At least {0} letters"},
                         {"BossNamePopupFeedbackLong", "At most {1} letters"},
                         {"CreateGuildWaningInvalidDescription", "Describe your guild"},
                         {"GenericOk", "OK"}};
        warnings = WarningLine();
    }
    bool Boss(std::string& name) {
        return InputValidationHelper::ValidateNameInput(
            name, 3, 20, "BossNamePopupFeedbackInvalidTitle", "BossNamePopupFeedbackEmpty", "BossNamePopupFeedbackShort",
            "BossNamePopupFeedbackLong", false, false, "BossNamePopupFeedbackProfanity",
            "BossNamePopupFeedbackProfanityBalloon");
    }
    std::string PopupText() {
        // An empty string stands for no open popup, which lets accepted rows share one comparison
        // with refused ones.
        auto* p = handler->CurrentPopup();
        return p != nullptr ? p->PopupDescription->Text() : std::string();
    }
    Corvane::UI::PopupHandler* handler = nullptr;
    Corvane::UI::WarningHandler* warnings = nullptr;
};

TEST_F(InputValidationHelperTest, BossNamesAreTrimmedAndCheckedForLength) {
    struct Case {
        const char* typed;
        bool accepted;
        const char* kept;
        const char* popup;
    };
    // An empty name gets "Type a name", but four spaces get the length message although they are
    // kept as "": emptiness is judged before trimming and length after it. Both bounds count as
    // allowed where tried, so 20 letters pass and 21 are refused.
    const Case cases[] = {
        {"", false, "", "Type a name"},
        {"  ab  ", false, "ab", "At least 3 letters"},
        {"    ", false, "", "At least 3 letters"},
        {"  Gorgath  ", true, "Gorgath", ""},
        {"abcdefghijklmnopqrst", true, "abcdefghijklmnopqrst", ""},
        {"abcdefghijklmnopqrstu", false, "abcdefghijklmnopqrstu", "At most 20 letters"},
        {"Ægirøðéü", true, "Ægirøðéü", ""},
    };
    for (const Case& c : cases) {
        // A refused row leaves its popup open, and PopupText would read it for the next row. The
        // steps before the close let the opening finish, and those after it let the close finish.
        while (handler->CurrentPopup() != nullptr) {
            Step(2);
            handler->ClosePopup();
            Step(2);
        }
        std::string name = c.typed;
        EXPECT_EQ(Boss(name), c.accepted) << c.typed;
        EXPECT_EQ(name, c.kept) << c.typed;
        EXPECT_EQ(PopupText(), c.popup) << c.typed;
    }
}

TEST_F(InputValidationHelperTest, AGuildWithAnEmptyDescriptionIsRefusedOnTheWarningLine) {
    std::string name;
    std::string description;
    // The typed texts come last and the trimmed ones go to the first two parameters, which are
    // filled even though the call returns false.
    EXPECT_FALSE(InputValidationHelper::CheckForGuildInputOnEditOrCreation(name, description, " Night Watch ", "   "));
    EXPECT_EQ(name, "Night Watch");
    EXPECT_EQ(description, "");
    EXPECT_EQ(warnings->CurrentText(), "Describe your guild");
    EXPECT_EQ(handler->CurrentPopup(), nullptr);
}

TEST_F(InputValidationHelperTest, AnEmptyMessageOfTheDayIsAccepted) {
    // Three spaces trim to an empty message, which is accepted here, unlike an empty guild
    // description.
    std::string message = "   ";
    EXPECT_TRUE(InputValidationHelper::ValidateGuildMessageOfTheDayInput(
        message, "GuildInvalidMessageOfTheDayPopupTitle", "", true, "BossNamePopupFeedbackProfanity",
        "BossNamePopupFeedbackProfanityBalloon"));
    EXPECT_EQ(message, "");
}

// The hired boss's feedback is written back trimmed and accepted, also when empty; an absent text
// counts as the empty one.
TEST_F(InputValidationHelperTest, AHiredBossesFeedbackIsTrimmedAndAnEmptyOneAccepted) {
    const struct {
        const char* typed;
        const char* kept;
    } rows[] = {{"  well fought \n", "well fought"}, {" \t ", ""}, {"", ""}};
    for (const auto& row : rows) {
        std::string message = row.typed;
        EXPECT_TRUE(InputValidationHelper::ValidateBossForHireFeedbackInput(
            message, "BossForHireMessagePopupProfanityTitle", "BossForHireMessagePopupProfanityDescription", true,
            "BossForHireMessagePopupProfanityDescription", "BossForHireMessagePopupProfanityBalloon"))
            << row.typed;
        EXPECT_EQ(message, row.kept) << row.typed;
    }
    EXPECT_EQ(handler->CurrentPopup(), nullptr) << "an accepted message opens no popup";
    const std::string some = "x";
    // The text is taken by pointer so that an absent one can be told apart; null gives the empty
    // string.
    EXPECT_EQ(InputValidationHelper::IsTextIsEmpty(nullptr), "");
    EXPECT_EQ(InputValidationHelper::IsTextIsEmpty(&some), "x");
}

}  // namespace
