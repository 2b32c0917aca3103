/*
 * Drives the start-up permission check against settable platform permissions and a popup handler,
 * and watches three outcomes: the permissions requested, the popup shown and the number of player
 * loads. SetUp builds a popup template, a text table and an inactive boot object with two required
 * permissions, which the tests leave ungranted, grant or record as refused for good. The tests
 * then call CheckPermissions themselves, confirm the popup where there is one and step frames
 * through the waits. The platform and localization state is static, so it is cleared around each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/IPlayerLoader.h"
#include "app/PreloadSceneStarter.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/LocalPrefsUtils.h"
#include "platform/device/AndroidPermissions.h"
#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "support/EngineFixture.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::App::PreloadSceneStarter;
using Platform::AndroidPermissions;
using Platform::GameObject;
using Platform::PermissionOutcome;

class CountingLoader : public Corvane::App::IPlayerLoader {
public:
    int loads = 0;
    // The callback is dropped, so a test sees that a load began and nothing that would follow from
    // its result.
    void LoadPlayer(std::function<void(bool)>) override { ++loads; }
};

class PermissionDialogueTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        // Reset leaves an SDK level at which nothing is asked, so the tests that want a question
        // set 23 themselves.
        AndroidPermissions::Reset();
        Platform::Application::Release();
        auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
        table->Data = {{"StoragePermissionPermanentlyDeniedTitle", "Storage"},
                       {"LocationPermissionPermanentlyDeniedTitle", "Location"},
                       {"RequestAllPermissionsTitle", "Permissions"},
                       {"GenericDefaultText", "?"}};
        Corvane::Localization::LocalizationUtil::Main = table;
        auto* handler = GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
        GameObject* t = GameObject::Create("Popup");
        t->SetActive(false);
        auto* popup = t->AddComponent<Corvane::UI::GenericConfirmationPopup>();
        popup->PopupPanel = t->AddComponent<Platform::UI::Panel>();
        GameObject* title = GameObject::Create("Title");
        title->GetTransform().SetParent(&t->GetTransform());
        popup->PopupTitle = title->AddComponent<Platform::UI::Label>();
        handler->SimplePopupTemplate = t;
        GameObject* bootObject = GameObject::Create("Boot");
        bootObject->SetActive(false);
        boot = bootObject->AddComponent<PreloadSceneStarter>();
        // The order matters to the tests: the check requests from the back of this list, and of
        // two refused for good it reports the last.
        boot->_requiredPermissions = {"ACCESS_FINE_LOCATION", "WRITE_EXTERNAL_STORAGE"};
        // The static loader points at a fixture member, so TearDown has to clear it before the
        // fixture is gone.
        PreloadSceneStarter::PlayerLoader = &loader;
        popups = handler;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        PreloadSceneStarter::PlayerLoader = nullptr;
        Corvane::Localization::LocalizationUtil::Main.reset();
        AndroidPermissions::Reset();
        Platform::Application::Release();
        Platform::PlayerPrefs::Release();
    }
    std::string PopupTitle() {
        auto* p = popups->CurrentPopup();
        return p != nullptr ? p->PopupTitle->Text() : std::string();
    }

    CountingLoader loader;
    PreloadSceneStarter* boot = nullptr;
    Corvane::UI::PopupHandler* popups = nullptr;
};

TEST_F(PermissionDialogueTest, NothingIsAskedAtLowSdkLevelsOrWhenEverythingIsGranted) {
    // Nothing is granted yet, but at the level left by Reset the player is loaded within this
    // call, with no frame stepped.
    boot->CheckPermissions();
    EXPECT_EQ(loader.loads, 1);
    AndroidPermissions::SdkLevel = 23;
    AndroidPermissions::SetGranted("ACCESS_FINE_LOCATION", true);
    AndroidPermissions::SetGranted("WRITE_EXTERNAL_STORAGE", true);
    boot->CheckPermissions();
    EXPECT_EQ(loader.loads, 2);
    EXPECT_TRUE(AndroidPermissions::Requests().empty());
    EXPECT_EQ(popups->CurrentPopup(), nullptr);
}

TEST_F(PermissionDialogueTest, MissingPermissionsAreAskedOneByOneHalfASecondApart) {
    AndroidPermissions::SdkLevel = 23;
    boot->CheckPermissions();
    EXPECT_EQ(PopupTitle(), "Permissions");
    Step(2);
    popups->CurrentPopup()->Confirm();
    EXPECT_EQ(AndroidPermissions::Requests(), std::vector<std::string>{"WRITE_EXTERNAL_STORAGE"});
    // 25 frames after the confirm the half second is not over; 10 more, 35 in all, take it past
    // the end and the second request goes out.
    Step(25);
    EXPECT_EQ(AndroidPermissions::Requests().size(), 1u);
    Step(10);
    EXPECT_EQ(AndroidPermissions::Requests().size(), 2u);
    EXPECT_TRUE(Corvane::Utils::LocalPrefsUtils::GetPermissionRequested("ACCESS_FINE_LOCATION"));
    // The second grant has a wait of its own, after which no permission is left to ask and the
    // player is loaded once.
    Step(35);
    EXPECT_EQ(loader.loads, 1);
}

// The half-second wait after a granted permission holds the boot weakly: a boot gone during it asks
// nothing more and loads no player.
TEST_F(PermissionDialogueTest, ABootGoneDuringTheWaitAfterAGrantIsNotReached) {
    AndroidPermissions::SdkLevel = 23;
    boot->CheckPermissions();
    Step(2);
    popups->CurrentPopup()->Confirm();
    ASSERT_EQ(AndroidPermissions::Requests(), std::vector<std::string>{"WRITE_EXTERNAL_STORAGE"});
    // Ten frames are well inside the wait, so the boot goes while the second request is still due.
    Step(10);
    Platform::Object::DestroyImmediate(boot->GetGameObject());
    boot = nullptr;
    Step(60);
    EXPECT_EQ(AndroidPermissions::Requests().size(), 1u) << "the next permission is not asked for a boot that is gone";
    EXPECT_EQ(loader.loads, 0);
}

TEST_F(PermissionDialogueTest, OfSeveralRefusedForGoodTheLastIsReportedAndItsPopupQuits) {
    AndroidPermissions::SdkLevel = 23;
    for (const char* p : {"ACCESS_FINE_LOCATION", "WRITE_EXTERNAL_STORAGE"}) {
        // Having been asked and having been refused for good are two separate records, so both are
        // written for each permission.
        Corvane::Utils::LocalPrefsUtils::SavePermissionRequested(p);
        Corvane::Utils::LocalPrefsUtils::SavePermissionPermanentlyDenyed(p);
    }
    boot->CheckPermissions();
    // WRITE_EXTERNAL_STORAGE is last in the required list, so the storage title shows and the
    // location one does not.
    EXPECT_EQ(PopupTitle(), "Storage");
    Step(2);
    popups->CurrentPopup()->Confirm();
    EXPECT_TRUE(Platform::Application::QuitRequested());
    EXPECT_EQ(loader.loads, 0);
}

TEST_F(PermissionDialogueTest, APermissionRefusedForGoodButGrantedSinceIsNotAsked) {
    AndroidPermissions::SdkLevel = 23;
    Corvane::Utils::LocalPrefsUtils::SavePermissionRequested("ACCESS_FINE_LOCATION");
    Corvane::Utils::LocalPrefsUtils::SavePermissionPermanentlyDenyed("ACCESS_FINE_LOCATION");
    // The present grant outweighs the stored refusal, so the check goes straight on to the load
    // without a popup.
    AndroidPermissions::SetGranted("ACCESS_FINE_LOCATION", true);
    AndroidPermissions::SetGranted("WRITE_EXTERNAL_STORAGE", true);
    boot->CheckPermissions();
    EXPECT_EQ(popups->CurrentPopup(), nullptr);
    EXPECT_EQ(loader.loads, 1);
}

}  // namespace
