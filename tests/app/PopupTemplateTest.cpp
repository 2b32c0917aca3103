/*
 * Takes a popup from a scene template in an asset bundle to live objects on screen. Each test
 * writes its bundles into temporary content through Boot, which also loads the manifest and the
 * bundle table, and then asks the popup handler or the UI content itself for a template. Answers
 * come in later frames, so a request is followed by Step before its result is looked at. The
 * installed UI content, the component registry, the asset manager and the preferences are static
 * state, so TearDown gives them back after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppUIContent.h"
#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleFetch.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/ui/Label.h"
#include "platform/ui/UITemplateTypes.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"
#include "ui/UITemplateTypes.h"

namespace {

using Corvane::Assets::AssetBundleUtil;
using Corvane::Assets::CVAssetManager;
using Corvane::UI::PopupHandler;

// The profanity popup as a bundle's scene template: a title, a text, one button row.
constexpr const char* ProfanityTemplate = R"({"objects": [
    {"name": "ProfanityPopup", "active": false, "components": [{"type": "Panel"}, {"type": "ProfanityPopup", "fields": {
        "PopupTitle": {"link": "Title"}, "PopupDescription": {"link": "Text"}, "PopupOkButtonLabel": {"link": "OkLabel"},
        "SingleButtonHolder": {"link": "Single"}, "OkButtonBehaviour": {"link": "Ok"}}}]},
    {"name": "Title", "parent": "ProfanityPopup", "components": [{"type": "Label"}]},
    {"name": "Text", "parent": "ProfanityPopup", "components": [{"type": "Label"}]},
    {"name": "Single", "parent": "ProfanityPopup"},
    {"name": "Ok", "parent": "Single", "components": [{"type": "TouchArea"}, {"type": "UIButtonEnhanced"}]},
    {"name": "OkLabel", "parent": "Ok", "components": [{"type": "Label", "fields": {"Text": "OK"}}]}]})";

// Every test calls Boot before anything else: until then no UI content is installed and handler is
// null.
class PopupTemplateTest : public TestSupport::EngineFixture {
protected:
    // Templates name their components by text, such as "Panel" or "ProfanityPopup", so both sets
    // of types are registered before a template is read. This is repeated for each test because
    // TearDown releases the registry.
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        Platform::AssetBundleFetch::Reset();
        Platform::UI::UITemplateTypes::Register();
        Corvane::UI::UITemplateTypes::Register();
        content = std::make_unique<TestSupport::TempContent>();
    }
    // The engine goes down first, while the UI content and the bundles are still in place. The
    // installed pointer to uiContent is then taken back before that member dies with the fixture,
    // and the temporary content is removed only after the asset manager has been released.
    void TearDown() override {
        EngineFixture::TearDown();
        Corvane::UI::UIContent::Install(nullptr);
        CVAssetManager::Release();
        Platform::ComponentTypeRegistry::Release();
        content.reset();
        Platform::PlayerPrefs::Release();
    }
    void Boot(const std::string& popupJson) {
        content->WriteBundleAsset("popups/profanity", "ProfanityPopup", popupJson);
        // The manifest has to name the hash of the bundle as written, so the popup bundle is
        // written and opened first and its hash is spliced into the manifest's JSON. Any other
        // popupJson gets a matching manifest the same way.
        const std::string hash = Platform::AssetBundle::Open("popups/profanity")->ContentHash().ToString();
        content->WriteBundleAsset("Android", "AssetBundleManifest", R"({"Bundles": {"popups/profanity": {"Hash": ")" + hash + R"("}}})");
        content->WriteBundleAsset("scriptableobjects/assetbundletable", "AssetBundleTable",
                            R"({"AndroidBundles": [{"Id": "popups/profanity", "Size": 100}]})");
        // Init runs as a task spread over frames; the four steps let it finish, and the assertion
        // below checks that the manifest was read before any popup is asked for.
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, AssetBundleUtil::Init());
        Step(4);
        ASSERT_TRUE(AssetBundleUtil::LoadedManifestCorrectly);
        // Only the address is handed over, so uiContent must outlive its installation.
        Corvane::UI::UIContent::Install(&uiContent);
        handler = Platform::GameObject::Create("Popups")->AddComponent<PopupHandler>();
    }

    std::unique_ptr<TestSupport::TempContent> content;
    Corvane::App::AppUIContent uiContent;
    // Belongs to the "Popups" object that Boot creates, not to the fixture; it is never deleted
    // here.
    PopupHandler* handler = nullptr;
};

TEST_F(PopupTemplateTest, APopupComesFromItsBundlesTemplate) {
    Boot(ProfanityTemplate);
    // The template's Title and Text labels carry no text of their own, so the words checked below
    // can only have come from this call.
    handler->OpenProfanityPopup(nullptr, "Not allowed", "Choose another name", "", false, "GenericOk");
    EXPECT_EQ(handler->CurrentPopup(), nullptr);  // the bundle arrives in a later frame
    Step(3);
    Corvane::UI::GenericConfirmationPopup* popup = handler->CurrentPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->PopupTitle.Get(), nullptr);
    EXPECT_EQ(popup->PopupTitle.Get()->Text(), "Not allowed");
    EXPECT_EQ(popup->PopupDescription.Get()->Text(), "Choose another name");
    // The links point into the popup itself, not into the kept template.
    EXPECT_EQ(popup->PopupTitle.Get()->GetGameObject()->GetTransform().Parent(), &popup->GetGameObject()->GetTransform());
    EXPECT_TRUE(popup->SingleButtonHolder.Get()->ActiveSelf());

    // A second popup of the same template is made from the kept template.
    handler->ClosePopup(popup);
    // Frames for the closed popup to go, so that the next request is not met by the first popup
    // still being open.
    Step(30);
    handler->OpenProfanityPopup(nullptr, "Again", "", "", false, "GenericOk");
    Step(3);
    ASSERT_NE(handler->CurrentPopup(), nullptr);
    EXPECT_EQ(handler->CurrentPopup()->PopupTitle.Get()->Text(), "Again");
}

// "NoSuchWidget" is not a registered component type, so the template cannot be built. The failed
// load must also end the request: a handler still waiting for it would refuse every later popup,
// which the CanOpenPopup check would show.
TEST_F(PopupTemplateTest, ATemplateThatDoesNotLoadOpensNothingAndBlocksNothing) {
    Boot(R"({"objects": [{"name": "ProfanityPopup", "components": [{"type": "NoSuchWidget"}]}]})");
    handler->OpenProfanityPopup(nullptr, "Not allowed", "", "", false, "GenericOk");
    Step(3);
    EXPECT_EQ(handler->CurrentPopup(), nullptr);
    EXPECT_TRUE(handler->CanOpenPopup());
}


// A template kept with its scene is read in the scene that asks for it and goes when that scene
// unloads (the live objects back to what they were before it was read); the next scene reads it anew.
TEST_F(PopupTemplateTest, ATemplateKeptWithItsSceneGoesWithItAndTheNextSceneReadsItAgain) {
    Boot(ProfanityTemplate);
    // Said before the first request, so that the template is already marked when it is read in
    // "Lair".
    uiContent.KeepWithItsScene("popups/profanity", "ProfanityPopup");
    // Both builders are empty, so the scenes add no objects and the count taken in "Lair" can be
    // compared with the one in "Level".
    Platform::SceneManager::RegisterSceneBuilder("Lair", [](Platform::Scene&) {});
    Platform::SceneManager::RegisterSceneBuilder("Level", [](Platform::Scene&) {});
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Lair"));
    Step(1);
    // Counted one frame after the scene was loaded, when the objects that left with the scene
    // before are no longer in the number.
    const std::size_t before = Platform::Engine::LiveObjectCount();
    int answers = 0;
    Platform::GameObject* first = nullptr;
    // The callback writes to locals by reference, so it has to run before the test returns. The
    // counter shows that one request gets exactly one answer.
    uiContent.LoadTemplate("popups/profanity", "ProfanityPopup", [&](Platform::GameObject* t) {
        ++answers;
        first = t;
    });
    Step(3);
    ASSERT_EQ(answers, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(Platform::Engine::LiveObjectCount(), before) << "the template and its instance";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Level"));
    Step(2);
    EXPECT_EQ(Platform::Engine::LiveObjectCount(), before) << "nothing of it outlives the scene that read it";
    // The first pointer is not compared with this one: its object went with "Lair", and a new
    // object may be given the same address.
    Platform::GameObject* again = nullptr;
    uiContent.LoadTemplate("popups/profanity", "ProfanityPopup", [&](Platform::GameObject* t) {
        ++answers;
        again = t;
    });
    Step(3);
    ASSERT_EQ(answers, 2);
    ASSERT_NE(again, nullptr) << "read anew from its bundle";
    EXPECT_NE(again->GetComponent<Corvane::UI::GenericConfirmationPopup>(), nullptr);
}
}  // namespace
