// The error popups as the game installs them: the shipped error configuration reaches the error
// popups' special entries on the first business error, so a name already in use gets its own popup
// whose closing leaves the game running, the maintenance error its own popup that still quits, and
// any other error the generic popup.

#include <gtest/gtest.h>

#include "net/service/RequestServices.h"
#include "platform/device/Application.h"
#include "player/handler/ErrorUtil.h"
#include "support/GameFixture.h"
#include "support/RequestServicesRecorder.h"

namespace {

using Corvane::Network::Service::BusinessErrors;
using Corvane::Players::ErrorUtil;

class ErrorConfigInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::Application::Release();
        services.Install();
        services.Texts = {{"ErrorNameTakenTitle", "Name already taken"},
                          {"ErrorNameTakenDesc", "Choose another name."},
                          {"GenericOk", "OK"},
                          {"GenericErrorPopupTitle", "Oops"},
                          {"QuitGameConfirm", "Quit game"}};
    }
    void TearDown() override {
        Corvane::Network::Service::RequestServices::Release();
        Platform::Application::Release();
        GameFixture::TearDown();
    }
    const TestSupport::RequestServicesRecorder::Popup& Last() const { return services.Popups.back(); }

    TestSupport::RequestServicesRecorder services;
};

TEST_F(ErrorConfigInTheGameTest, TheShippedConfigurationGivesTheErrorsTheirPopupsAndSaysWhichQuit) {
    ASSERT_TRUE(ErrorUtil::SpecialErrors.empty()) << "read on first use, not before";
    const struct {
        int Error;
        bool Special;
        const char* Title;
        bool Quits;
    } rows[] = {
        {34, true, "Name taken", false},
        {152, true, "Maintenance", true},
        {9, false, "Error!", true},
        {162, false, "Error!", true},
    };
    std::size_t pressed = 0;
    for (const auto& row : rows) {
        const auto error = static_cast<BusinessErrors>(row.Error);
        EXPECT_EQ(ErrorUtil::IsSpecialBusinessError(error), row.Special) << row.Error;
        Platform::Application::Release();
        ErrorUtil::ShowBusinessErrorPopup(error, nullptr);
        ASSERT_EQ(services.Popups.size(), pressed + 1) << row.Error;
        EXPECT_EQ(Last().Title, row.Title) << row.Error << ": before the texts loaded, the plain texts";
        services.Press(pressed++);
        EXPECT_EQ(Platform::Application::QuitRequested(), row.Quits) << row.Error;
    }
}

TEST_F(ErrorConfigInTheGameTest, ANameInUseShowsItsLocalisedPopupOnceTheTextsLoaded) {
    services.TextsLoaded = true;
    ErrorUtil::ShowBusinessErrorPopup(static_cast<BusinessErrors>(34), nullptr);
    ASSERT_EQ(services.Popups.size(), 1u);
    EXPECT_EQ(Last().Title, "Name already taken");
    EXPECT_EQ(Last().Text, "Choose another name.");
    EXPECT_EQ(Last().Button, "OK");
    services.Press(0);
    EXPECT_FALSE(Platform::Application::QuitRequested());
    EXPECT_EQ(services.OpenPopups(), 0u);
}

}  // namespace
