/*
 * Builds the settings popup by hand, taps it, and checks what reaches the stored preferences, the
 * audio manager, the level manager, the social network, the touch layers and the scripted server.
 * The fixture installs the process-wide objects the popup reads and takes them away again, so
 * tests do not inherit each other's state. Open wires a popup and lets it settle; Answer settles
 * and answers whichever popup it has raised on top. Work that finishes later needs a Step before
 * its result is read, and server or SDK answers arrive when a test delivers them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "app/config/LocalizationConfigurationAsset.h"
#include "app/config/MiscConfiguration.h"
#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "level/flow/scene/LevelManager.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/social/FeedbackTO.h"
#include "platform/audio/AudioManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleFetch.h"
#include "platform/device/Application.h"
#include "platform/engine/Object.h"
#include "platform/input/TouchLayer.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/services/SocialNetwork.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/ui/Input.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "player/platform/FacebookManager.h"
#include "SettingsPopupKit.h"
#include "core/registry/ScopedSlot.h"
#include "social/settings/DownloadProfilePopup.h"
#include "social/settings/GameSettingsPopup.h"
#include "social/settings/ILanguageFlagAtlas.h"
#include "support/ServicePipelineFixture.h"
#include "support/TempContent.h"
#include "support/UiStateTree.h"
#include "ui/CameraLayerHandler.h"
#include "ui/CVUIState.h"
#include "ui/MultilineInputPopup.h"
#include "ui/UiFixture.h"

namespace {

using Corvane::Social::Settings::GameSettingsPopup;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::GenericConfirmationPopup;
using Platform::GameObject;
using Platform::PlayerPrefs;
using Platform::SocialNetwork;
using Platform::Audio::AudioManager;
using SettingsTest::ChildOf;
using SettingsTest::TopTitle;

// The flag atlas: answers at once, or keeps the answer until the test lets it arrive.
class FakeFlagAtlas : public Corvane::Social::Settings::ILanguageFlagAtlas {
public:
    // Has to be set before Open, because the popup asks for the atlas while it opens.
    bool Hold = false;
    // Empty until a request arrives with Hold on; a second held request replaces the first.
    // Calling it by hand is the moment the atlas "loads".
    Loaded Held;
    void GetFlagLanguageIconAtlas(Loaded loaded) override {
        if (Hold) {
            Held = std::move(loaded);
        } else {
            loaded("Flags");
        }
    }
};

// The settings popup as its template lays it out, with the popup handler, the player, the texts and
// the configuration it reads, on a scripted server.
class GameSettingsPopupTest : public TestSupport::ServicePipelineFixture {
protected:
    // The base fixture comes first, then the statics are emptied, then this test's own objects are
    // installed. Statics outlive a fixture object, so a volume or login left by an earlier test
    // would otherwise show up here.
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        PlayerPrefs::SetStore(nullptr);
        AudioManager::Release();
        SocialNetwork::Release();
        Corvane::Social::FacebookManager::Release();
        Platform::Application::Release();
        Corvane::Level::LevelManager::EnabledChatBubbles = false;
        // The address of a fixture member goes into a static, so TearDown has to replace it with
        // null before the fixture is destroyed.
        Corvane::UI::UIContent::Install(&content);
        // The optional lets the slot begin here rather than when the fixture is constructed, and
        // end at a chosen point in TearDown.
        atlasSlot.emplace(Corvane::Social::Settings::ILanguageFlagAtlas::Current, &atlas);
        auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
        // The tests compare shown text with these values, so a changed word here changes the
        // expectations too. "Loading..." is what the Facebook label shows until the SDK is ready.
        table->Data = {{"SettingsPopupFacebookButtonIn", "Log in"}, {"SettingsPopupFacebookButtonOut", "Log out"},
                       {"GenericLoading", "Loading..."}, {"OpeningBrowserPopupTitle", "Community chat"},
                       {"OpeningBrowserPopupDescription", "Open it?"}, {"FeedbackPanelTitle", "Feedback"},
                       {"FeedbackPanelThanks", "Thank you!"}, {"FeedbackPanelMessage", "Sent."}, {"GenericOk", "OK"},
                       {"GenericEnglishKey", "English"}, {"GenericDefaultText", "..."}};
        Corvane::Localization::LocalizationUtil::Main = table;
        auto misc = std::make_shared<Corvane::Configuration::MiscConfiguration>();
        misc->MaxLengthFeedbackMessage = 280;
        misc->CommunityChatInvitationUrl = "https://chat.example/invite";
        Corvane::Util::Alias::Set<Corvane::Configuration::MiscConfiguration>(misc);
        players = GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(players);
        // The feedback test expects this id as the sender in the message that reaches the server.
        players->Player->Id = "me";
        handler = SettingsTest::MessageHandler();
        // Registered under the name of the form, so that the feedback button gets a
        // MultilineInputPopup to raise.
        content.Templates["MultilineInputPopup"] = FeedbackFormTemplate();
    }
    // The base is torn down first, while the texts, configuration and atlas are still installed.
    // After that, the statics that refer to this fixture's members are cleared before those
    // members die.
    void TearDown() override {
        ServicePipelineFixture::TearDown();
        Corvane::UI::CVUIState::ResetStatics();
        Corvane::UI::UIContent::Install(nullptr);
        atlasSlot.reset();
        Corvane::Localization::LocalizationUtil::Main.reset();
        Corvane::Util::Alias::Set<Corvane::Configuration::MiscConfiguration>(nullptr);
        Corvane::Social::FacebookManager::Release();
        SocialNetwork::Release();
        AudioManager::Release();
        Platform::Application::Release();
        PlayerPrefs::Release();
        Corvane::Level::LevelManager::EnabledChatBubbles = false;
    }

    // The root is switched off before the form is added, so the form is never active while its
    // panel, title or input is still unset.
    static GameObject* FeedbackFormTemplate() {
        GameObject* root = GameObject::Create("MultilineInputPopup");
        root->SetActive(false);
        auto* form = root->AddComponent<Corvane::UI::MultilineInputPopup>();
        form->PopupPanel = root->AddComponent<Platform::UI::Panel>();
        form->PopupTitle = ChildOf(root, "Title")->AddComponent<Platform::UI::Label>();
        form->MessageInput = ChildOf(root, "Message")->AddComponent<Platform::UI::Input>();
        return root;
    }

    // The popup is built directly instead of being raised through the handler, so
    // handler->OpenCount() does not count it. That is why the tests can expect 0 with the settings
    // still open: the count covers only what the settings raise on top. The returned pointer is
    // not the caller's to delete; it goes with its game object.
    GameSettingsPopup* Open() {
        GameObject* root = GameObject::Create("GameSettingsPopup");
        root->SetActive(false);
        auto* popup = root->AddComponent<GameSettingsPopup>();
        popup->MusicSlider = ChildOf(root, "Music")->AddComponent<Platform::UI::Slider>();
        popup->SFXSlider = ChildOf(root, "SFX")->AddComponent<Platform::UI::Slider>();
        popup->FacebookLabel = ChildOf(root, "Facebook")->AddComponent<Platform::UI::Label>();
        popup->ChatBubblesCheckmark = ChildOf(root, "Bubbles")->AddComponent<Platform::UI::Sprite>();
        popup->LanguageSprite = ChildOf(root, "Flag")->AddComponent<Platform::UI::Sprite>();
        GameObject* name = ChildOf(root, "Language");
        auto* label = name->AddComponent<Corvane::Localization::LocalizeLabel>();
        label->Label = name->AddComponent<Platform::UI::Label>();
        popup->LanguageLocalizeLabel = label;
        // Switched on only after every widget is wired, since opening reads and writes them.
        root->SetActive(true);
        // These tests do not look at the settings popup's own answer, so the callback does
        // nothing.
        popup->Callback = [](bool, GenericConfirmationPopup*) {};
        popup->OpenPanel();
        // Gives the work started by opening time to run, so callers can read labels, sliders and
        // the flag at once.
        Step(2);
        return popup;
    }
    void Close(GameSettingsPopup* popup) {
        popup->ClosePanel();
        Step(3);
    }
    // The top popup, settled, answered.
    void Answer(bool yes) {
        // A popup raised by the tap just before may not be the current one yet, so it settles
        // first.
        Step(2);
        GenericConfirmationPopup* top = handler->CurrentPopup();
        // A fatal assertion leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_NE(top, nullptr);
        if (yes) {
            top->Confirm();
        } else {
            top->Cancel();
        }
        // Closing and whatever the answer sets off take further steps; the callers read OpenCount
        // and the sent requests straight afterwards.
        Step(3);
    }
    // Gives positions in the transport's list in sending order, comparing the whole URL, so an
    // address that continues after the action does not match. Answered requests stay in the list:
    // after one answered feedback message, the next one is at Sent("feedback")[1].
    std::vector<std::size_t> Sent(const std::string& action) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (transport->SentAt(i).Data().Url == "http://game.test/api/player/" + action) found.push_back(i);
        }
        return found;
    }
    // The HTTP answer is Ok in both cases. A refusal travels inside the package as its Error, and
    // leaving the argument out means the server accepted the request.
    void AnswerPlain(std::size_t index, std::optional<std::string> error = std::nullopt) {
        POCO::Misc::ReturnPackage answer;
        answer.Error = std::move(error);
        transport->Answer(index, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(answer)));
        Step(3);
    }
    // Types a feedback text into the form and confirms it.
    void SendFeedback(GameSettingsPopup* popup, const std::string& text) {
        popup->OnFeedbackButton();
        Step(2);
        // The cast gives null when the top popup is of another kind or when none is open, and the
        // assertion then stops the helper before it types anything.
        auto* form = dynamic_cast<Corvane::UI::MultilineInputPopup*>(handler->CurrentPopup());
        ASSERT_NE(form, nullptr);
        // The text goes in exactly as given; trimming it is left to the code under test.
        form->MessageInput->SetValue(text);
        Answer(true);
    }
    // With answers given at once, Init has finished by the time it returns, so the login state is
    // set on an SDK that is already initialised and a popup opened next has nothing to wait for.
    static void InitialiseSdk(bool loggedIn) {
        SocialNetwork::AnswerInitAtOnce(true);
        SocialNetwork::Init([] {});
        SocialNetwork::SetLoggedIn(loggedIn);
    }

    UiTest::FakeContent content;
    FakeFlagAtlas atlas;
    // Declared after the atlas it points at, so it is also destroyed before it.
    std::optional<Corvane::Util::ScopedSlot<Corvane::Social::Settings::ILanguageFlagAtlas*>> atlasSlot;
    // Both pointers refer to components that belong to their game objects; the fixture does not
    // delete them.
    Corvane::Players::PlayerHandler* players = nullptr;
    Corvane::UI::PopupHandler* handler = nullptr;
};

// Every opening reads the owners again and writes what it read back: the volumes (1 when missing) to
// the audio manager and the store, the bubbles (on when missing) to the level manager and the store.
TEST_F(GameSettingsPopupTest, OpeningAppliesEveryStoredSettingToItsOwner) {
    struct Row {
        const char* what;
        // An empty optional leaves the key out of the store, which is different from storing 0.
        std::optional<float> music, sfx;
        std::optional<int> bubbles;
        // Each expected value is checked in three places: on the slider, in the store and at the
        // audio manager.
        float shownMusic, shownSfx;
        bool bubblesOn;
    };
    // The last row stores a music volume of 0 and expects 0 back, so a stored zero must not be
    // taken for a missing value, which would give 1.
    const Row rows[] = {
        {"nothing stored", std::nullopt, std::nullopt, std::nullopt, 1.0f, 1.0f, true},
        {"all stored", 0.25f, 0.5f, 0, 0.25f, 0.5f, false},
        {"bubbles stored on", 0.0f, 1.0f, 1, 0.0f, 1.0f, true},
    };
    for (const Row& row : rows) {
        // The previous row's opening wrote its values back to the store, so each row starts from
        // an empty one.
        PlayerPrefs::DeleteAll();
        if (row.music) PlayerPrefs::SetFloat("musicVolume", *row.music);
        if (row.sfx) PlayerPrefs::SetFloat("sfxVolume", *row.sfx);
        if (row.bubbles) PlayerPrefs::SetInt("ChatBubbles_Settings", *row.bubbles);
        // The owners start from values no row expects: 0.7 for both volumes and the opposite of
        // the wanted bubbles flag. A match after opening therefore shows that the popup wrote it.
        AudioManager::SetPlaylistMasterVolume(0.7f);
        AudioManager::SetBusVolume("SFX", 0.7f);
        Corvane::Level::LevelManager::EnabledChatBubbles = !row.bubblesOn;
        GameSettingsPopup* popup = Open();
        EXPECT_FLOAT_EQ(popup->MusicSlider->Value(), row.shownMusic) << row.what;
        EXPECT_FLOAT_EQ(popup->SFXSlider->Value(), row.shownSfx) << row.what;
        // A missing key would read as -1, which no row expects, so this also proves that the
        // default of 1 was written back.
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("musicVolume", -1.0f), row.shownMusic) << row.what;
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("sfxVolume", -1.0f), row.shownSfx) << row.what;
        EXPECT_FLOAT_EQ(AudioManager::PlaylistMasterVolume(), row.shownMusic) << row.what;
        EXPECT_FLOAT_EQ(AudioManager::GetBusVolume("SFX"), row.shownSfx) << row.what;
        EXPECT_EQ(Corvane::Level::LevelManager::EnabledChatBubbles, row.bubblesOn) << row.what;
        EXPECT_EQ(popup->ChatBubblesCheckmark->Enabled(), row.bubblesOn) << row.what;
        EXPECT_EQ(PlayerPrefs::GetInt("ChatBubbles_Settings", -1), row.bubblesOn ? 1 : 0) << row.what;
        // No row stores a language, so the English key and flag are expected each time. The atlas
        // name is the one the fake hands over at once.
        EXPECT_EQ(popup->LanguageLocalizeLabel->DesiredKey, "GenericEnglishKey") << row.what;
        EXPECT_EQ(popup->LanguageSprite->SpriteName, "English-Flag") << row.what;
        EXPECT_EQ(popup->LanguageSprite->AtlasName, "Flags") << row.what;
        // The popup goes before the next row changes the store and the owners, and the step lets
        // the destruction take effect.
        Platform::Object::Destroy(popup->GetGameObject());
        Step();
    }
}

TEST_F(GameSettingsPopupTest, TheVolumeButtonsAndTheBubblesToggleWriteTheirOwnersAtOnce) {
    GameSettingsPopup* popup = Open();
    popup->SetMusicToMinimum();
    EXPECT_FLOAT_EQ(AudioManager::PlaylistMasterVolume(), 0.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("musicVolume", -1.0f), 0.0f);
    // The effects volume is already 1 after opening with an empty store. Going to the minimum
    // first makes the maximum button do something that can be seen.
    popup->SetSFXToMinimum();
    popup->SetSFXToMaximum();
    EXPECT_FLOAT_EQ(AudioManager::GetBusVolume("SFX"), 1.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("sfxVolume", -1.0f), 1.0f);
    // Moving the slider itself must reach the owner as well, not just the buttons, and the music
    // slider must leave the effects bus at 1.
    popup->MusicSlider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(AudioManager::PlaylistMasterVolume(), 0.4f);
    EXPECT_FLOAT_EQ(AudioManager::GetBusVolume("SFX"), 1.0f);

    // Opening with nothing stored turned the bubbles on, so the first tap turns them off and
    // stores 0, and the second turns them on and stores 1.
    popup->OnChatBubblesToggle();
    EXPECT_FALSE(Corvane::Level::LevelManager::EnabledChatBubbles);
    EXPECT_FALSE(popup->ChatBubblesCheckmark->Enabled());
    EXPECT_EQ(PlayerPrefs::GetInt("ChatBubbles_Settings", -1), 0);
    popup->OnChatBubblesToggle();
    EXPECT_TRUE(Corvane::Level::LevelManager::EnabledChatBubbles);
    EXPECT_EQ(PlayerPrefs::GetInt("ChatBubbles_Settings", -1), 1);
}

TEST_F(GameSettingsPopupTest, TheFacebookLabelWaitsForTheSdkAndThenShowsWhatATapWouldDo) {
    GameSettingsPopup* popup = Open();
    EXPECT_EQ(popup->FacebookLabel->Text(), "Loading...");
    // Opening the popup starts one initialisation by itself, before anything is tapped.
    EXPECT_EQ(SocialNetwork::InitCalls(), 1);
    SocialNetwork::CompleteInit(false);
    Step();
    // A failed initialisation leaves the label waiting rather than trying again and again.
    EXPECT_EQ(popup->FacebookLabel->Text(), "Loading...");
    EXPECT_EQ(SocialNetwork::InitCalls(), 1);

    // From here the SDK is ready before each opening, so the label skips the waiting text. It
    // names the action and not the state: logged out shows "Log in", logged in shows "Log out".
    InitialiseSdk(false);
    GameSettingsPopup* second = Open();
    EXPECT_EQ(second->FacebookLabel->Text(), "Log in");
    SocialNetwork::SetLoggedIn(true);
    GameSettingsPopup* third = Open();
    EXPECT_EQ(third->FacebookLabel->Text(), "Log out");
}

// The button's choice by the SDK's state and the id known: which call it makes, and, for an unknown id,
// whether the toggle goes on to the logout once the lookup has answered.
TEST_F(GameSettingsPopupTest, TheFacebookButtonChoosesItsCallByTheSdkAndTheKnownId) {
    // The expected counts cover one tap. Initialisations are counted from after the popup has
    // opened, the other calls from the release at the start of the row.
    struct Row {
        const char* what;
        bool initialised, loggedIn;
        // An empty string stands for an id that is not known yet.
        const char* knownId;
        std::optional<std::string> lookup;  // the lookup's answer, when one is asked
        int inits, logins, queries, logouts;
    };
    // The last two rows differ only in the lookup's answer. With "42" the id becomes known and the
    // toggle goes on to one logout; with an empty id it stops after the single query instead of
    // asking again.
    const Row rows[] = {
        // The label's quiet initialisation is under way too.
        {"SDK not initialised: initialise and log in", false, false, "", std::nullopt, 1, 1, 0, 0},
        {"logged out: log in", true, false, "", std::nullopt, 0, 1, 0, 0},
        {"id known: log out", true, true, "42", std::nullopt, 0, 0, 0, 1},
        {"id unknown: learn it, then log out", true, true, "", R"({"id": "42"})", 0, 0, 1, 1},
        {"id unknown and the lookup succeeds without one: no repeat", true, true, "", R"({"id": ""})", 0, 0, 1, 0},
    };
    for (const Row& row : rows) {
        // A fresh SDK and manager for each row bring the call counts back to their start and
        // forget the id the previous row learned.
        SocialNetwork::Release();
        Corvane::Social::FacebookManager::Release();
        if (row.initialised) InitialiseSdk(row.loggedIn);
        // Cleared before the id is set, so SetFacebookId already runs with the flag off.
        Corvane::Social::FacebookManager::Instance().updateDatabase = false;
        Corvane::Social::FacebookManager::Instance().SetFacebookId(row.knownId);
        GameSettingsPopup* popup = Open();
        // Opening may have asked for an initialisation itself, and InitialiseSdk calls Init too.
        // Taking the difference leaves only what the tap added: in the first row, one more on top
        // of the label's own.
        const int initsBefore = SocialNetwork::InitCalls();
        popup->ToggleFacebookAccount();
        while (SocialNetwork::WaitingInits() > 0) SocialNetwork::CompleteInit(true);
        // Only the rows that expect a query carry an answer; it is delivered after the tap, as a
        // late reply would be.
        if (row.lookup) SocialNetwork::CompleteQuery({"", *row.lookup});
        Step(2);
        EXPECT_EQ(SocialNetwork::InitCalls() - initsBefore, row.inits) << row.what;
        EXPECT_EQ(SocialNetwork::LoginCalls(), row.logins) << row.what;
        EXPECT_EQ(static_cast<int>(SocialNetwork::Queries().size()), row.queries) << row.what;
        EXPECT_EQ(SocialNetwork::LogOutCalls(), row.logouts) << row.what;
        Platform::Object::Destroy(popup->GetGameObject());
        Step();
    }
}

TEST_F(GameSettingsPopupTest, TouchesGoToTheInterfaceWhileOpenAndBackToTheScreensCameraAfter) {
    // The layers are told apart by Name, which is set here along with the object's own name.
    auto layer = [](const char* name) {
        auto* l = GameObject::Create(name)->AddComponent<Platform::TouchLayer>();
        l->Name = name;
        return l;
    };
    Platform::TouchLayer* gui = layer("GUICamera");
    Platform::TouchLayer* map = layer("Map-Camera");
    Platform::TouchLayer* selection = layer("_Char-Selection-Camera");
    // Without a layer handler the layers stay as they are.
    GameSettingsPopup* bare = Open();
    Close(bare);
    EXPECT_TRUE(gui->Enabled && map->Enabled && selection->Enabled);

    // From here on a layer handler exists, so the same opening and closing now has to switch the
    // layers.
    GameObject::Create("Layers")->AddComponent<Corvane::UI::CameraLayerHandler>();
    struct Row {
        CVUIPanelType screen;
        bool mapAfter, selectionAfter;
    };
    // The screen underneath decides which camera gets touches back: character selection its own,
    // the lair hub the map's. The interface layer is off again after closing in both cases.
    for (const Row& row : {Row{CVUIPanelType::CharSelection, false, true}, Row{CVUIPanelType::LairHub, true, false}}) {
        // The screen has to be entered before the popup opens, so that there is a current screen
        // to go back to.
        TestSupport::UiStateTree::State(row.screen, nullptr)->EnterState(nullptr);
        Step();
        GameSettingsPopup* popup = Open();
        EXPECT_TRUE(gui->Enabled);
        EXPECT_FALSE(map->Enabled || selection->Enabled);
        Close(popup);
        EXPECT_FALSE(gui->Enabled) << Corvane::UI::ToString(row.screen);
        EXPECT_EQ(map->Enabled, row.mapAfter) << Corvane::UI::ToString(row.screen);
        EXPECT_EQ(selection->Enabled, row.selectionAfter) << Corvane::UI::ToString(row.screen);
    }
}

TEST_F(GameSettingsPopupTest, TheCommunityChatOpensOnlyOnYesAfterTheChoiceIsStored) {
    GameSettingsPopup* popup = Open();
    popup->OpenDiscord();
    EXPECT_EQ(TopTitle(), "Community chat");
    // After a no, the choice is not stored, no page opens and the question is gone, so the next
    // tap can ask again.
    Answer(false);
    EXPECT_EQ(PlayerPrefs::GetInt("openedDiscord", 0), 0);
    EXPECT_TRUE(Platform::Application::OpenedURLs().empty());
    EXPECT_EQ(handler->OpenCount(), 0u);

    popup->OpenDiscord();
    Answer(true);
    EXPECT_EQ(PlayerPrefs::GetInt("openedDiscord", 0), 1);
    // Comparing the whole list shows that the page was opened exactly once, with the address taken
    // from the configuration.
    EXPECT_EQ(Platform::Application::OpenedURLs(), std::vector<std::string>{"https://chat.example/invite"});
    EXPECT_EQ(handler->OpenCount(), 0u);
}

TEST_F(GameSettingsPopupTest, FeedbackIsSentTrimmedAndThankedOnlyWhenTheServerTakesIt) {
    GameSettingsPopup* popup = Open();
    // Nothing but white space trims down to an empty message: no request goes out, yet the form
    // still closes.
    SendFeedback(popup, "   \n ");
    EXPECT_TRUE(Sent("feedback").empty());
    EXPECT_EQ(handler->OpenCount(), 0u);

    // Spaces and line breaks go from both ends while the space between the words stays, so the
    // server receives "Great game".
    SendFeedback(popup, "  Great game \n");
    ASSERT_EQ(Sent("feedback").size(), 1u);
    const auto& body = transport->SentAt(Sent("feedback")[0]).Data().Body;
    const auto sent = Wire::MessagePackSerializer::Deserialize<Corvane::Network::TO::Feedback::FeedbackTO>(body);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->Message, "Great game");
    EXPECT_EQ(sent->PlayerId, "me");
    EXPECT_FALSE(sent->IsReply);
    AnswerPlain(Sent("feedback")[0]);
    EXPECT_EQ(TopTitle(), "Thank you!");
    // The thanks are closed here so that the count of 0 after the refusal below speaks for the
    // refusal alone.
    Answer(true);

    // A refusal is dropped without a word.
    SendFeedback(popup, "again");
    AnswerPlain(Sent("feedback")[1], "InvalidFeedbackMessage");
    EXPECT_EQ(handler->OpenCount(), 0u);
}

// The answers that come later hold the popup weakly: none reaches it once it is gone.
TEST_F(GameSettingsPopupTest, AnswersArrivingAfterThePopupIsGoneReachNothing) {
    atlas.Hold = true;
    GameSettingsPopup* popup = Open();
    SendFeedback(popup, "late");
    // These three checks make sure that the feedback, the atlas and the SDK initialisation are all
    // still unanswered. Without them the test could pass with nothing left to arrive late.
    ASSERT_EQ(Sent("feedback").size(), 1u);
    ASSERT_TRUE(atlas.Held);
    ASSERT_EQ(SocialNetwork::WaitingInits(), 1u);
    // Destroyed outright instead of closed, with a step so that it is really gone before the first
    // answer comes in.
    Platform::Object::Destroy(popup->GetGameObject());
    Step();
    atlas.Held("Flags");
    SocialNetwork::CompleteInit(true);
    AnswerPlain(Sent("feedback")[0]);
    // The server accepted the feedback, which would normally raise the thanks; with the popup gone
    // nothing may open, and no further initialisation may start.
    EXPECT_EQ(handler->OpenCount(), 0u);
    EXPECT_EQ(SocialNetwork::InitCalls(), 1);
}

TEST_F(GameSettingsPopupTest, TheLanguageListClosesWhateverItsAnswerAndTheSettingsShowTheLanguageThen) {
    auto config = std::make_shared<Corvane::Configuration::LocalizationConfigurationAsset>();
    config->AvailableLanguages = {10, 14};
    Corvane::Util::Alias::Set<Corvane::Configuration::LocalizationConfigurationAsset>(config);
    content.Templates["GameLanguagePopup"] = SettingsTest::LanguagePopupTemplate();
    GameSettingsPopup* popup = Open();
    popup->LanguageButton();
    Step(3);
    ASSERT_NE(dynamic_cast<Corvane::Social::Settings::GameLanguagesPopup*>(handler->CurrentPopup()), nullptr);
    // Confirms without picking another entry, so the settings are expected to keep the English
    // flag.
    Answer(true);
    EXPECT_EQ(handler->OpenCount(), 0u);
    EXPECT_EQ(popup->LanguageSprite->SpriteName, "English-Flag");
    // TearDown clears the alias of the other configuration only, so this one is cleared where it
    // was set.
    Corvane::Util::Alias::Set<Corvane::Configuration::LocalizationConfigurationAsset>(nullptr);
}

// The download profile chosen from the settings: the full download starts when its popup closes, the
// two other profiles start nothing.
TEST_F(GameSettingsPopupTest, ChoosingTheFullDownloadHereFetchesEveryBundleWhenTheChoiceCloses) {
    using Corvane::Assets::AssetBundleUtil;
    using Corvane::Social::Settings::DownloadProfilePopup;
    Platform::AssetBundleFetch::Reset();
    // This local hides the fixture's member of the same name for the rest of the test; the member
    // stays installed as the UI content.
    auto content = std::make_unique<TestSupport::TempContent>();
    // Has to be written before the manifest, which opens this bundle to put its content hash in
    // the entry.
    content->WriteBundleAsset("pack/a", "Asset", R"({"n": 1})");
    content->WriteBundleAsset("Android", "AssetBundleManifest",
                              R"({"Bundles": {"pack/a": {"Hash": ")" + Platform::AssetBundle::Open("pack/a")->ContentHash().ToString() + R"("}}})");
    content->WriteBundleAsset("scriptableobjects/assetbundletable", "AssetBundleTable", R"({"AndroidBundles": [{"Id": "pack/a", "Size": 10}]})");
    // Initialisation runs as a scheduled task, so it needs the steps that follow before the popup
    // relies on the bundle table.
    Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, AssetBundleUtil::Init());
    Step(4);
    GameObject* choice = GameObject::Create("DownloadProfilePopup");
    choice->SetActive(false);
    choice->AddComponent<DownloadProfilePopup>()->PopupPanel = choice->AddComponent<Platform::UI::Panel>();
    handler->DownloadProfilePopupTemplate = choice;

    GameSettingsPopup* popup = Open();
    struct Row {
        void (DownloadProfilePopup::*tap)();
        bool fetched;
    };
    // The profile that fetches nothing goes first. Once the full download has put the bundle in
    // memory, the check that it is absent could no longer hold.
    for (const Row& row : {Row{&DownloadProfilePopup::SetToBigAndInfrequent, false}, Row{&DownloadProfilePopup::SetToFullDownload, true}}) {
        popup->ChangeDownloadOption();
        Step(2);
        auto* opened = dynamic_cast<DownloadProfilePopup*>(handler->CurrentPopup());
        ASSERT_NE(opened, nullptr);
        (opened->*row.tap)();
        EXPECT_FALSE(AssetBundleUtil::IsAssetBundleOnMemory("pack/a")) << "nothing before the choice closes";
        Answer(true);
        // The test drives the bundle requests by hand, and gives both rows the same number of
        // rounds so that the absence in the first one means something.
        for (int i = 0; i < 5; ++i) AssetBundleUtil::UpdateRequests();
        EXPECT_EQ(AssetBundleUtil::IsAssetBundleOnMemory("pack/a"), row.fetched);
        EXPECT_EQ(handler->OpenCount(), 0u);
    }
    // The chosen profile is static and would stay at the full download for later tests.
    AssetBundleUtil::DownloadProfile = Corvane::Assets::AssetDownloadProfile::SmallAndFrequent;
    Corvane::Assets::CVAssetManager::Release();
}

}  // namespace
