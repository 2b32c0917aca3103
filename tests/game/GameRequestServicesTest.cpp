/*
 * Checks the adapter through which the server connection reaches the game: its texts, language
 * name, device identity and loading overlay, and that installing the game fills the connection's
 * service slots. Most of what the adapter answers comes from process-wide state, namely the
 * current text table, the language, the bundles' loaded flag and the player's device identity.
 * Each test sets that state directly and then asks the adapter, so the fixture saves it before a
 * test and puts it back afterwards. The overlay test instead builds a loader in the scene and
 * counts its shows and hides.
 */
#include "game/GameRequestServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/GameManager.h"
#include "app/LoaderHandler.h"
#include "app/assets/CVAssetManager.h"
#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "net/service/RequestServices.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Panel.h"
#include "player/handler/PlayerHandler.h"
#include "support/GameFixture.h"

namespace {

using Corvane::Game::GameRequestServices;
using Corvane::Localization::LocalizationManager;
using Corvane::Localization::LocalizationUtil;
using Corvane::Localization::SystemLanguage;
using Corvane::Network::Service::RequestServices;

class GameRequestServicesTest : public TestSupport::GameFixture {
protected:
    // The base set-up runs first, so the saved values are those it leaves behind; TearDown mirrors
    // this by restoring them before the base teardown runs. A test that changes another static
    // must add it to both.
    void SetUp() override {
        GameFixture::SetUp();
        savedTable = LocalizationUtil::Main;
        savedLanguage = LocalizationUtil::CurrentLanguage;
        savedLoaded = Corvane::Assets::CVAssetManager::LoadedCorrectly;
        savedIdentity = Corvane::Players::PlayerHandler::UniqueDeviceId();
    }
    void TearDown() override {
        LocalizationUtil::Main = savedTable;
        LocalizationUtil::CurrentLanguage = savedLanguage;
        Corvane::Assets::CVAssetManager::LoadedCorrectly = savedLoaded;
        Corvane::Players::PlayerHandler::SetUniqueDeviceId(savedIdentity);
        GameFixture::TearDown();
        Platform::Tweening::Tweens::Release();
    }
    // Installs a new manager instead of editing the current one, so the table kept in savedTable
    // keeps its entries for TearDown to put back.
    static void Table(std::initializer_list<std::pair<const std::string, std::string>> entries) {
        auto table = std::make_shared<LocalizationManager>();
        table->Data = entries;
        LocalizationUtil::Main = table;
    }

    GameRequestServices services;
    std::shared_ptr<LocalizationManager> savedTable;
    SystemLanguage savedLanguage = SystemLanguage::English;
    bool savedLoaded = false;
    std::string savedIdentity;
};

// The game installs every service the server connection reaches, and the maintenance popup; they go
// with the uninstall.
TEST_F(GameRequestServicesTest, TheGameInstallsEveryRequestServiceAndTheMaintenancePopup) {
    // Nothing in this test installs the services first: they must already be in place when the
    // fixture's set-up ends.
    EXPECT_NE(RequestServices::ServerClock, nullptr);
    EXPECT_NE(RequestServices::LoadingOverlay, nullptr);
    EXPECT_NE(RequestServices::Popups, nullptr);
    EXPECT_NE(RequestServices::ErrorPopups, nullptr);
    EXPECT_NE(RequestServices::Analytics, nullptr);
    EXPECT_NE(RequestServices::Texts, nullptr);
    EXPECT_NE(RequestServices::DeviceIdentity, nullptr);
    // Only tests that a handler is set; it is not called, so no popup opens.
    EXPECT_TRUE(Corvane::App::GameManager::ShowMaintenanceError);
    Corvane::Game::CompositionRoot::Uninstall();
    EXPECT_EQ(RequestServices::LoadingOverlay, nullptr);
    EXPECT_EQ(RequestServices::Popups, nullptr);
    EXPECT_EQ(RequestServices::ErrorPopups, nullptr);
    EXPECT_EQ(RequestServices::Texts, nullptr);
    EXPECT_EQ(RequestServices::DeviceIdentity, nullptr);
    EXPECT_FALSE(Corvane::App::GameManager::ShowMaintenanceError);
    // Returns to the installed state the test began with, before the fixture tears down.
    Corvane::Game::CompositionRoot::Install();
}

// A key of the current table answers its text; a key it lacks answers nothing, not the table's
// default text, so that the caller's own words stand.
TEST_F(GameRequestServicesTest, AMainTextIsTheTablesEntryOrNothing) {
    // The default entry is there on purpose: a lookup falling back to it would answer "..." for
    // "Missing" and fail the check.
    Table({{"ErrorTitle", "Oops"}, {"GenericDefaultText", "..."}});
    EXPECT_EQ(services.MainText("ErrorTitle"), std::optional<std::string>("Oops"));
    EXPECT_EQ(services.MainText("Missing"), std::nullopt);
    LocalizationUtil::Main = nullptr;
    EXPECT_EQ(services.MainText("ErrorTitle"), std::nullopt) << "no table, no text";
}

TEST_F(GameRequestServicesTest, TheTextsCountAsLoadedOnlyOnceTheBundlesStartedAndTheTableHoldsTexts) {
    // Each false row switches off one condition and keeps the other, so neither alone can make the
    // texts count as loaded.
    struct Case {
        const char* name;
        bool bundles;
        bool texts;
        bool loaded;
    } cases[] = {{"both", true, true, true}, {"no bundles", false, true, false}, {"an empty table", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Corvane::Assets::CVAssetManager::LoadedCorrectly = c.bundles;
        if (c.texts) {
            Table({{"A", "a"}});
        } else {
            // A table that exists but has no entries, unlike the null table of the test above.
            Table({});
        }
        EXPECT_EQ(services.LoadedCorrectly(), c.loaded);
    }
}

TEST_F(GameRequestServicesTest, TheLanguageIsNamedAsThePlatformSpellsIt) {
    struct Case {
        SystemLanguage language;
        const char* name;
    } cases[] = {{SystemLanguage::English, "English"}, {SystemLanguage::French, "French"},
                 {SystemLanguage::ChineseSimplified, "ChineseSimplified"}};
    for (const Case& c : cases) {
        LocalizationUtil::CurrentLanguage = c.language;
        EXPECT_EQ(services.CurrentLanguageName(), c.name);
    }
}

TEST_F(GameRequestServicesTest, TheDeviceIdentityIsThePlayersOnceSignedInAndTheDevicesBefore) {
    Corvane::Players::PlayerHandler::SetUniqueDeviceId("");
    EXPECT_EQ(services.UniqueDeviceId(), Platform::DeviceInfo::deviceUniqueIdentifier());
    Corvane::Players::PlayerHandler::SetUniqueDeviceId("signed-in-device");
    // The same adapter object now gives another answer, so the identity must be read at each call
    // and not kept from the first.
    EXPECT_EQ(services.UniqueDeviceId(), "signed-in-device");
}

// A request's overlay is the interface's: shows nest, so the overlay stays until each has its hide.
TEST_F(GameRequestServicesTest, TheLoadingOverlayIsTheInterfacesAndStaysUntilEveryShowHasItsHide) {
    services.Show();
    services.Hide();
    EXPECT_EQ(Corvane::App::LoaderHandler::Instance(), nullptr) << "with no overlay in the scene, nothing shows";

    Platform::GameObject* root = Platform::GameObject::Create("Loader");
    Platform::GameObject* overlay = Platform::GameObject::Create("Overlay");
    overlay->AddComponent<Platform::UI::Panel>();
    // The root stays inactive until the loader has its panel, so the loader never becomes active
    // without one.
    root->SetActive(false);
    auto* loader = root->AddComponent<Corvane::App::LoaderHandler>();
    loader->LoadingPanelObject = overlay;
    root->SetActive(true);
    services.Show();
    services.Show();
    // Two shows count 2; the first hide leaves 1, so the overlay stays, and the second brings it
    // to 0.
    EXPECT_EQ(loader->Shows(), 2);
    services.Hide();
    EXPECT_TRUE(loader->IsShowingLoader()) << "the second request still runs";
    services.Hide();
    EXPECT_EQ(loader->Shows(), 0);
}

}  // namespace
