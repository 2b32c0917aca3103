// The error popups: the business-error and generic decision tables, special errors, the appended
// error code, quitting on close.

#include <gtest/gtest.h>

#include <stdexcept>

#include "net/service/RequestServices.h"
#include "platform/device/Application.h"
#include "player/handler/ErrorUtil.h"
#include "support/RequestServicesRecorder.h"

using Corvane::Network::Service::BusinessErrors;
using Corvane::Players::ErrorUtil;

namespace {

// Popups go to a recorder, which keeps them in the order they were opened, so a test can read
// their texts and press their buttons by index. TextsLoaded chooses between the texts below and
// the ones built into ErrorUtil; a test that leaves it alone gets the built-in ones.
class ErrorUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The quit request is kept statically, so it is cleared on both sides of a test; a quit
        // left over would break the checks that none was asked for.
        Platform::Application::Release();
        services.Install();
        // ServerOnMaintenance has no entry here, which the test of an untranslated name relies on.
        services.Texts = {{"GenericErrorPopupTitle", "Oops"},
                          {"GenericErrorPopupDescription", "Something broke."},
                          {"QuitGameConfirm", "Quit game"},
                          {"ErrorPopupErrorCode", "Code:"},
                          {"ExistingPlayer", "That name is taken."},
                          {"SpecialTitle", "Special title"},
                          {"SpecialDesc", "Special text"},
                          {"SpecialButton", "Fine"},
                          {"GenericOk", "Okay"}};
    }
    void TearDown() override {
        Corvane::Network::Service::RequestServices::Release();
        // The list is static: entries left behind would change the popups of the same errors in
        // later tests.
        ErrorUtil::SpecialErrors.clear();
        Platform::Application::Release();
    }
    // Needs at least one popup to have been opened, as back() on an empty list is undefined.
    const TestSupport::RequestServicesRecorder::Popup& Last() const { return services.Popups.back(); }

    TestSupport::RequestServicesRecorder services;
};

TEST_F(ErrorUtilTest, ABusinessErrorShowsItsLocalisedNameOnceTheBundlesLoaded) {
    services.TextsLoaded = true;
    int called = 0;
    ErrorUtil::ShowBusinessErrorPopup(BusinessErrors::ExistingPlayer, [&] { ++called; });
    EXPECT_EQ(Last().Title, "Oops");
    EXPECT_EQ(Last().Text, "That name is taken.");
    EXPECT_EQ(Last().Button, "Quit game");
    EXPECT_EQ(Last().SoundGroup, "UIError");
    EXPECT_TRUE(Last().ForceAboveAll);
    EXPECT_FALSE(Last().CheckCanOpen);
    // The callback takes the place of the quit: closing runs it once and the application stays
    // open.
    services.Press(0);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(Platform::Application::QuitRequested());
    EXPECT_EQ(services.OpenPopups(), 0u);

    // A name the table lacks is shown as it is, and without a callback closing quits.
    ErrorUtil::ShowBusinessErrorPopup(BusinessErrors::ServerOnMaintenance, nullptr);
    EXPECT_EQ(Last().Text, "ServerOnMaintenance");
    services.Press(1);
    EXPECT_TRUE(Platform::Application::QuitRequested());
}

// Without the loaded texts the specific error is lost: ExistingPlayer gives the general message,
// and closing quits although a callback was passed.
TEST_F(ErrorUtilTest, BeforeTheBundlesABusinessErrorIsTheBuiltInGenericPopupAndQuitsWhateverTheCallback) {
    int called = 0;
    ErrorUtil::ShowBusinessErrorPopup(BusinessErrors::ExistingPlayer, [&] { ++called; });
    EXPECT_EQ(Last().Title, "Error!");
    EXPECT_EQ(Last().Text, "An unhandled error occurred. Please restart the game.");
    EXPECT_EQ(Last().Button, "Quit");
    services.Press(0);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Platform::Application::QuitCount(), 1);
}

// A code is appended only if the whole of it, less the spaces around it, reads as an integer. So "
// -12 " becomes -12, while "12x" is dropped for its tail and 99999999999 because it exceeds a
// 32-bit integer. The label before the number comes from the loaded texts or the built-in ones,
// like the message.
TEST_F(ErrorUtilTest, TheGenericPopupAppendsOnlyWholeNumberCodes) {
    struct Row {
        const char* Code;
        bool Loaded;
        const char* Message;
    };
    const Row rows[] = {
        {"999", false, "An unhandled error occurred. Please restart the game.\nError code: 999"},
        {" -12 ", false, "An unhandled error occurred. Please restart the game.\nError code: -12"},
        {"RID", false, "An unhandled error occurred. Please restart the game."},
        {"EPRP", true, "Something broke."},
        {"999", true, "Something broke.\nCode: 999"},
        {"99999999999", true, "Something broke."},
        {"12x", true, "Something broke."},
    };
    for (const Row& row : rows) {
        services.TextsLoaded = row.Loaded;
        ErrorUtil::ShowGenericErrorPopup(row.Code, nullptr);
        EXPECT_EQ(Last().Text, row.Message) << "code \"" << row.Code << "\"";
        EXPECT_EQ(Last().Title, row.Loaded ? "Oops" : "Error!") << row.Code;
    }
}

// The generic error of a step the game can step back from: before and after the bundles, its button
// says OK and runs the way back, never the quit.
TEST_F(ErrorUtilTest, TheGoBackPopupSaysOkAndRunsItsWayBackInsteadOfQuitting) {
    const struct Row {
        bool Loaded;
        const char* Title;
        const char* Text;
        const char* Button;
    } rows[] = {{false, "Error!", "Something went wrong. Please try again.", "OK"}, {true, "Oops", "Something broke.", "Okay"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Loaded);
        services.TextsLoaded = row.Loaded;
        int back = 0;
        // An empty code is no number, so the text stays without a code line.
        ErrorUtil::ShowGenericErrorPopupAndGoBack("", [&] { ++back; });
        EXPECT_EQ(Last().Title, row.Title);
        EXPECT_EQ(Last().Text, row.Text);
        EXPECT_EQ(Last().Button, row.Button);
        // Popups pile up over the rows, so the newest one is at the last index.
        services.Press(services.Popups.size() - 1);
        EXPECT_EQ(back, 1);
        EXPECT_FALSE(Platform::Application::QuitRequested());
    }
}

TEST_F(ErrorUtilTest, SpecialErrorsUseTheirOwnTextsAndMayNotQuit) {
    // Two entries for the same error: the first one found decides, so the texts "second" must not
    // appear. An entry holds the keys of its loaded texts first, then the plain texts used before
    // loading, then the flag that holds back the quit.
    ErrorUtil::SpecialErrors = {{static_cast<int>(BusinessErrors::ServerOnMaintenance), "SpecialTitle", "SpecialDesc",
                                 "SpecialButton", "Plain title", "Plain text", "Plain button", true},
                                {static_cast<int>(BusinessErrors::ServerOnMaintenance), "x", "x", "x", "second",
                                 "second", "second", false}};
    // The texts are not loaded yet, so the plain ones are shown.
    ErrorUtil().ShowBusinessErrorPopupAndQuit(BusinessErrors::ServerOnMaintenance);
    EXPECT_EQ(Last().Title, "Plain title");
    EXPECT_EQ(Last().Button, "Plain button");
    services.TextsLoaded = true;
    int called = 0;
    ErrorUtil::ShowBusinessErrorPopup(BusinessErrors::ServerOnMaintenance, [&] { ++called; });
    EXPECT_EQ(Last().Title, "Special title");
    EXPECT_EQ(Last().Text, "Special text");
    EXPECT_EQ(Last().Button, "Fine");
    services.Press(0);
    services.Press(1);
    // With the flag set, closing does nothing more: even the callback given to the second popup is
    // not run.
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(Platform::Application::QuitRequested());

    ErrorUtil::SpecialErrors[0].SurpressQuit = false;
    ErrorUtil::ShowBusinessErrorPopup(BusinessErrors::ServerOnMaintenance, nullptr);
    // Index 2 is the third popup, opened after the flag was cleared, so closing it quits.
    services.Press(2);
    EXPECT_TRUE(Platform::Application::QuitRequested());
}

// An error with no entry in SpecialErrors falls back to the general popup. No code line follows
// the text, and closing quits.
TEST_F(ErrorUtilTest, AMissingSpecialEntryIsTheGenericPopupWithItsOwnCode) {
    ErrorUtil::HandleSpecialBusinessError(BusinessErrors::ExistingPlayer);
    EXPECT_EQ(Last().Text, "An unhandled error occurred. Please restart the game.");
    services.Press(0);
    EXPECT_TRUE(Platform::Application::QuitRequested());
}

TEST_F(ErrorUtilTest, AMissingObjectRaisesAnErrorNamingItsTypeAndAPresentOneNothing) {
    try {
        ErrorUtil::CheckIfObjectsIsNull(nullptr, "Player");
        // Without this line the test would pass when nothing is thrown, since the checks are in
        // the catch block.
        ADD_FAILURE() << "a missing object raised nothing";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Player is null");
    }
    // Zero on purpose: what counts is the pointer, not the value behind it.
    const int present = 0;
    EXPECT_NO_THROW(ErrorUtil::CheckIfObjectsIsNull(&present, "Player"));
    EXPECT_FALSE(Platform::Application::QuitRequested());
}

}  // namespace
