/*
 * Connects the settings controls to the systems that hold the values: opening copies the current
 * state into the widgets, and each control then writes straight through to the audio manager, the
 * preferences or the level flag. Slider movement arrives through subscriptions made in OnEnable
 * and dropped in OnDisable. Callbacks into this popup that may run later capture an ObjectRef and
 * resolve it on arrival, while a nested popup is closed through the pointer its callback receives.
 * The Facebook label and toggle work as a small state machine over initialised, logged in and id
 * known, and its answers end in SetFacebookLabel.
 */
#include "social/settings/GameSettingsPopup.h"

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "app/config/MiscConfiguration.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/LocalPrefsUtils.h"
#include "core/util/TextFormat.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/sound/SoundUtil.h"
#include "net/service/PlayerService.h"
#include "platform/audio/AudioManager.h"
#include "platform/device/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"
#include "platform/services/SocialNetwork.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "player/platform/FacebookManager.h"
#include "social/settings/ILanguageFlagAtlas.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CameraLayerHandler.h"
#include "ui/InputValidationHelper.h"
#include "ui/MultilineInputPopup.h"
#include "ui/PopupHandler.h"

namespace Corvane::Social::Settings {

namespace {

using Localization::LocalizationUtil;
using UI::GenericConfirmationPopup;
using UI::PopupHandler;

// Bus that the effects slider drives; music goes through the playlist master volume instead, so
// the two sliders use different audio calls.
constexpr std::string_view SfxBus = "SFX";

// Looks the handler up at call time rather than capturing it, because the result callbacks run
// later than the code that opened the popup. Without a handler it does nothing.
void Close(GenericConfirmationPopup* popup) {
    if (PopupHandler* handler = PopupHandler::Instance()) handler->ClosePopup(popup);
}

}  // namespace

// The widgets are filled as the opening starts, not when it finishes, so the values are set before
// the panel is fully open.
void GameSettingsPopup::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    Setup();
}

// Release waits for the end of the closing, so the interface layer chosen in Setup stays active
// while the panel is still on its way out.
void GameSettingsPopup::FinishClosingPanel() {
    GenericConfirmationPopup::FinishClosingPanel();
    Release();
}

// Reading and writing are mixed here. SetChatBubblesToggle stores the preference it was just given
// and copies it into the level manager's flag, so opening the popup also brings that flag into
// line with the preference. SetFacebookLabel runs with its default argument and may therefore
// start the social network's initialisation.
void GameSettingsPopup::Setup() {
    if (UI::CameraLayerHandler* layers = UI::CameraLayerHandler::Instance()) layers->ActivateLayer(UI::CameraLayerHandler::GuiLayer);
    OnChangeLanguage(LocalizationUtil::CurrentLanguage);
    SetChatBubblesToggle(Utils::LocalPrefsUtils::GetChatBubbles());
    Gameplay::Sound::SoundUtil::UpdateSoundSliders(MusicSlider.Get(), SFXSlider.Get());
    SetFacebookLabel();
}

// Undoes the layer change of Setup by deriving the layer from the current state instead of
// remembering the earlier one: character selection gets its own layer, and every other state, as
// well as no state at all, gets the map layer.
void GameSettingsPopup::Release() {
    UI::CameraLayerHandler* layers = UI::CameraLayerHandler::Instance();
    if (layers == nullptr) return;
    const UI::CVUIState* state = UI::CVUIState::CurrentState();
    const bool selection = state != nullptr && state->Type == UI::CVUIPanelType::CharSelection;
    layers->ActivateLayer(selection ? UI::CameraLayerHandler::CharacterSelectionLayer : UI::CameraLayerHandler::MapLayer);
}

// Only shows a language; it does not switch to it. A name of "English" gives the label key
// "GenericEnglishKey" and the sprite name "English-Flag", so a new language needs a text and a
// flag that follow these two patterns.
void GameSettingsPopup::OnChangeLanguage(Localization::SystemLanguage language) {
    const std::string name = Localization::ToString(language);
    if (ILanguageFlagAtlas* atlas = ILanguageFlagAtlas::Current) {
        Platform::ObjectRef<GameSettingsPopup> self(this);
        // The answer may come during this call or much later, so both the popup and its sprite are
        // resolved inside the callback. It writes only the atlas name, which keeps it independent
        // of the sprite name set below.
        atlas->GetFlagLanguageIconAtlas([self](const std::string& atlasName) {
            GameSettingsPopup* popup = self.Get();
            if (popup == nullptr) return;
            if (Platform::UI::Sprite* sprite = popup->LanguageSprite.Get()) sprite->AtlasName = atlasName;
        });
    }
    if (Localization::LocalizeLabel* label = LanguageLocalizeLabel.Get()) {
        label->SetLabelKey(Util::TextFormat::Format(LOCALIZED_LANGUAGE_KEY_FORMAT, {name}), "{0}");
    }
    // Set outside the atlas callback, so the flag's name is right even while the atlas is still
    // loading or when no provider is installed.
    if (Platform::UI::Sprite* sprite = LanguageSprite.Get()) sprite->SpriteName = Util::TextFormat::Format(SPRITE_FLAG_NAME_FORMAT, {name});
}

// The result flag is ignored because the language popup reports itself cancelled even after a
// confirmed change. Reading CurrentLanguage again covers both outcomes: a new language is shown,
// and an unchanged one is simply shown once more.
void GameSettingsPopup::LanguageButton() {
    PopupHandler* handler = PopupHandler::Instance();
    if (handler == nullptr) return;
    Platform::ObjectRef<GameSettingsPopup> self(this);
    handler->OpenGameLanguagePopup([self](bool, GenericConfirmationPopup* popup) {
        Close(popup);
        if (GameSettingsPopup* settings = self.Get()) settings->OnChangeLanguage(LocalizationUtil::CurrentLanguage);
    });
}

// Flips the level manager's flag rather than the checkmark's state, so the widget is never the
// source of the value.
void GameSettingsPopup::OnChatBubblesToggle() { SetChatBubblesToggle(!Level::LevelManager::EnabledChatBubbles); }

// The one place that changes the setting, keeping the checkmark, the live flag and the stored
// preference equal. A missing checkmark skips only the display; the other two are still written.
void GameSettingsPopup::SetChatBubblesToggle(bool value) {
    if (Platform::UI::Sprite* checkmark = ChatBubblesCheckmark.Get()) checkmark->SetEnabled(value);
    Level::LevelManager::EnabledChatBubbles = value;
    Utils::LocalPrefsUtils::SetChatBubbles(value);
}

// Sends one number to both the live volume and the preference: a slider at 0.5 gives 0.5 to each,
// with no scaling between. With the slider gone nothing is written, so the stored volume survives.
void GameSettingsPopup::OnMusicSliderValueChange() {
    const Platform::UI::Slider* slider = MusicSlider.Get();
    if (slider == nullptr) return;
    Platform::Audio::AudioManager::SetPlaylistMasterVolume(slider->Value());
    Platform::PlayerPrefs::SetFloat(Gameplay::Sound::SoundUtil::MusicVolumeKey, slider->Value());
}

// Moves the slider and nothing else. Applying and storing the volume is the work of
// OnMusicSliderValueChange, which is reached through the slider's OnChange subscription.
void GameSettingsPopup::SetMusicToMinimum() {
    if (Platform::UI::Slider* slider = MusicSlider.Get()) slider->SetValue(0.0f);
}

void GameSettingsPopup::SetMusicToMaximum() {
    if (Platform::UI::Slider* slider = MusicSlider.Get()) slider->SetValue(1.0f);
}

// Same scheme as for music, but on the effects bus and under its own preference key; mixing up the
// keys would make one slider overwrite the other's stored volume.
void GameSettingsPopup::OnSFXSliderValueChange() {
    const Platform::UI::Slider* slider = SFXSlider.Get();
    if (slider == nullptr) return;
    Platform::Audio::AudioManager::SetBusVolume(SfxBus, slider->Value());
    Platform::PlayerPrefs::SetFloat(Gameplay::Sound::SoundUtil::SfxVolumeKey, slider->Value());
}

void GameSettingsPopup::SetSFXToMinimum() {
    if (Platform::UI::Slider* slider = SFXSlider.Get()) slider->SetValue(0.0f);
}

void GameSettingsPopup::SetSFXToMaximum() {
    if (Platform::UI::Slider* slider = SFXSlider.Get()) slider->SetValue(1.0f);
}

// Takes the text from the network's state at the moment of the call, never from a callback's
// result, so it can be called after any outcome. If an initialisation ends without success, the
// call with false puts the loading text back and stops there, which prevents an endless loop of
// attempts. A missing label does not keep the initialisation from starting.
void GameSettingsPopup::SetFacebookLabel(bool startInitialization) {
    Platform::UI::Label* label = FacebookLabel.Get();
    if (Platform::SocialNetwork::IsInitialized()) {
        if (label != nullptr) {
            label->SetText(LocalizationUtil::MainTableText(Platform::SocialNetwork::IsLoggedIn() ? "SettingsPopupFacebookButtonOut"
                                                                                                : "SettingsPopupFacebookButtonIn"));
        }
        return;
    }
    if (label != nullptr) label->SetText(LocalizationUtil::MainTableText("GenericLoading"));
    if (!startInitialization) return;
    Platform::ObjectRef<GameSettingsPopup> self(this);
    Social::FacebookManager::Instance().Initialize(
        [self](bool) {
            if (GameSettingsPopup* popup = self.Get()) popup->SetFacebookLabel(false);
        },
        false);
}

// One button serves each account state, and the order of the tests matters: the login state is
// asked only after initialisation, and the id only after login. Logging out requires a known id.
// For a logged-in player with an empty id, the first pass looks the id up, and the second, started
// by the callback, finds it and reaches Logout.
void GameSettingsPopup::ToggleFacebookAccount() {
    Social::FacebookManager& facebook = Social::FacebookManager::Instance();
    Platform::ObjectRef<GameSettingsPopup> self(this);
    // Shared by initialisation, login and logout. It ignores the success flag because the label
    // reads the real state, and passes false so that a failed initialisation is not started again
    // from here.
    auto refresh = [self](bool) {
        if (GameSettingsPopup* popup = self.Get()) popup->SetFacebookLabel(false);
    };
    if (!Platform::SocialNetwork::IsInitialized()) {
        facebook.Initialize(refresh, true);
    } else if (!Platform::SocialNetwork::IsLoggedIn()) {
        facebook.Login(refresh);
    } else if (facebook.FacebookId().empty()) {
        // A lookup that reports success without an id would only ask again: the toggle repeats only
        // once the id is known.
        facebook.GetFacebookId([self](bool succeeded) {
            GameSettingsPopup* popup = self.Get();
            if (popup == nullptr) return;
            if (succeeded && !Social::FacebookManager::Instance().FacebookId().empty()) {
                popup->ToggleFacebookAccount();
            } else {
                // When the lookup fails or brings no id, Logout is not reached; the label is just
                // refreshed from the unchanged login state.
                popup->SetFacebookLabel(false);
            }
        });
    } else {
        facebook.Logout(refresh);
    }
}

void GameSettingsPopup::OpenAccountLinkPopup() {
    if (PopupHandler* handler = PopupHandler::Instance()) handler->OpenAccountLinkConfigPopup(nullptr, nullptr);
}

void GameSettingsPopup::ToggleCredits() {
    if (PopupHandler* handler = PopupHandler::Instance()) handler->OpenGameCreditPopup([](bool, GenericConfirmationPopup* popup) { Close(popup); });
}

// The result flag plays no part: after the popup closes, the profile in force decides. If that is
// FullAtStartup, loading all bundles begins right away instead of waiting for the next start, even
// if the profile was the same before. The empty callback means that nothing here waits for the
// bundles.
void GameSettingsPopup::ChangeDownloadOption() {
    PopupHandler* handler = PopupHandler::Instance();
    if (handler == nullptr) return;
    handler->OpenDownloadProfilePopup(
        [](bool, GenericConfirmationPopup* popup) {
            Close(popup);
            if (Assets::AssetBundleUtil::DownloadProfile == Assets::AssetDownloadProfile::FullAtStartup) {
                Assets::CVAssetManager::LoadAllBundles([](const std::vector<Assets::LoadedBundle>&) {});
            }
        },
        LocalizationUtil::GetLocalizedText("DownloadProfileTitle"), LocalizationUtil::GetLocalizedText("DownloadProfileDescription"),
        LocalizationUtil::GetLocalizedText("DownloadProfileButton"));
}

void GameSettingsPopup::OpenDiscord() {
    PopupHandler* handler = PopupHandler::Instance();
    if (handler == nullptr) return;
    handler->OpenConfirmPopup(
        [](bool confirmed, GenericConfirmationPopup* popup) {
            Close(popup);
            if (!confirmed) return;
            // Stored as soon as the player agrees and before the address is looked up, so the mark
            // records the yes, not that a page was opened.
            Platform::PlayerPrefs::SetInt(OpenedDiscordKey, 1);
            // The address is the game's own setting, never a text from outside.
            const auto misc = Util::Alias::Get<Configuration::MiscConfiguration>();
            if (misc == nullptr || misc->CommunityChatInvitationUrl.empty()) {
                Platform::Debug::LogError("GameSettingsPopup: no community chat address is configured");
                return;
            }
            Platform::Application::OpenURL(misc->CommunityChatInvitationUrl);
        },
        LocalizationUtil::MainTableText("OpeningBrowserPopupTitle"), LocalizationUtil::MainTableText("OpeningBrowserPopupDescription"),
        "GenericYes", "GenericNo");
}

// Opens the form and passes its trimmed text to SendFeedback, but only after a confirmation and
// only while this popup still exists.
void GameSettingsPopup::OnFeedbackButton() {
    PopupHandler* handler = PopupHandler::Instance();
    if (handler == nullptr) return;
    const auto misc = Util::Alias::Get<Configuration::MiscConfiguration>();
    const int limit = misc != nullptr ? misc->MaxLengthFeedbackMessage : 0;
    Platform::ObjectRef<GameSettingsPopup> self(this);
    handler->OpenMultilineInputPopup(
        [self](bool confirmed, GenericConfirmationPopup* popup) {
            // The text is copied into a string before Close, because the input field belongs to
            // the popup being closed. A popup of another type or a missing field gives an empty
            // text, and so does a message of blanks once trimmed; either way nothing is sent.
            const auto* input = dynamic_cast<UI::MultilineInputPopup*>(popup);
            const Platform::UI::Input* field = input != nullptr ? input->MessageInput.Get() : nullptr;
            const std::string text = field != nullptr ? UI::InputValidationHelper::Trim(field->Value()) : std::string();
            Close(popup);
            if (!confirmed || text.empty()) return;
            if (GameSettingsPopup* settings = self.Get()) settings->SendFeedback(text);
        },
        limit, LocalizationUtil::MainTableText("FeedbackPanelTitle"), "FeedbackPanelSendButton", "GenericCancel", "GenericEmptyMessage");
}

// Needs the service, the player handler and a loaded player, since the request carries the
// player's id; if one is absent, the message is logged as unsendable and not kept. The success
// callback captures nothing and uses only the popup handler, so it touches no member of this
// popup.
void GameSettingsPopup::SendFeedback(const std::string& text) {
    auto* service = ::Assets::Scripts::Service::PlayerService::Instance();
    const Players::PlayerHandler* players = Players::PlayerHandler::Instance();
    if (service == nullptr || players == nullptr || players->Player == nullptr) {
        Platform::Debug::LogError("GameSettingsPopup: no player service or player to send the feedback with");
        return;
    }
    service->SendFeedback(
        players->Player->Id, text,
        Network::Service::RequestCallback<>(this,
                                            [] {
                                                PopupHandler* handler = PopupHandler::Instance();
                                                if (handler == nullptr) return;
                                                handler->OpenSimplePopup([](bool, GenericConfirmationPopup* popup) { Close(popup); },
                                                                         LocalizationUtil::MainTableText("FeedbackPanelThanks"),
                                                                         LocalizationUtil::MainTableText("FeedbackPanelMessage"),
                                                                         LocalizationUtil::MainTableText("GenericOk"));
                                            }),
        // A refused feedback is dropped without a word: the player goes on.
        Network::Service::RequestCallback<Network::Service::BusinessErrors>(this, [](Network::Service::BusinessErrors) {}));
}

// A subscription number of 0 means not listening, and the test for it keeps a repeated OnEnable
// from subscribing twice and handling each change twice. The slider listened to is remembered
// apart from the public field, so OnDisable can unsubscribe from the same object even if that
// field has been reassigned since.
void GameSettingsPopup::OnEnable() {
    GenericConfirmationPopup::OnEnable();
    Platform::ObjectRef<GameSettingsPopup> self(this);
    if (Platform::UI::Slider* music = MusicSlider.Get(); music != nullptr && _musicSubscription == 0) {
        _listenedMusic = Platform::ObjectRef<Platform::UI::Slider>(music);
        _musicSubscription = music->OnChange.Subscribe([self] {
            if (GameSettingsPopup* popup = self.Get()) popup->OnMusicSliderValueChange();
        });
    }
    if (Platform::UI::Slider* sfx = SFXSlider.Get(); sfx != nullptr && _sfxSubscription == 0) {
        _listenedSfx = Platform::ObjectRef<Platform::UI::Slider>(sfx);
        _sfxSubscription = sfx->OnChange.Subscribe([self] {
            if (GameSettingsPopup* popup = self.Get()) popup->OnSFXSliderValueChange();
        });
    }
}

// The numbers are cleared even when a slider has already gone, otherwise the next OnEnable would
// take the stale number for a live subscription and never listen again.
void GameSettingsPopup::OnDisable() {
    if (Platform::UI::Slider* music = _listenedMusic.Get(); music != nullptr && _musicSubscription != 0) music->OnChange.Unsubscribe(_musicSubscription);
    if (Platform::UI::Slider* sfx = _listenedSfx.Get(); sfx != nullptr && _sfxSubscription != 0) sfx->OnChange.Unsubscribe(_sfxSubscription);
    _listenedMusic = {};
    _listenedSfx = {};
    _musicSubscription = 0;
    _sfxSubscription = 0;
    GenericConfirmationPopup::OnDisable();
}

// Points a copy at its own widgets instead of those of the popup it was cloned from.
void GameSettingsPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    MusicSlider = map.Map(MusicSlider);
    SFXSlider = map.Map(SFXSlider);
    FacebookLabel = map.Map(FacebookLabel);
    ChatBubblesCheckmark = map.Map(ChatBubblesCheckmark);
    LanguageSprite = map.Map(LanguageSprite);
    LanguageLocalizeLabel = map.Map(LanguageLocalizeLabel);
    // These subscriptions belong to the source popup, so they are forgotten here without
    // unsubscribing, which would silence the source. Keeping the numbers would make OnEnable
    // believe the copy is already listening.
    _listenedMusic = {};
    _listenedSfx = {};
    _musicSubscription = 0;
    _sfxSubscription = 0;
}

}  // namespace Corvane::Social::Settings
