#pragma once

#include <string>
#include <string_view>

#include "app/localization/LocalizeLabel.h"
#include "app/localization/SystemLanguage.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Social::Settings {

// The device settings of the game: the language (shown here, chosen in the language popup), the music
// and effect volumes, the units' chat bubbles, the social network login, and the ways to the account
// links, the credits, the download profile, the community chat and the feedback form. It keeps no
// setting of its own: each change goes to its owner at once (the audio manager and the preference
// store, the level manager's chat bubbles flag, the social network manager), and each opening reads
// the owners again. While it is open only the interface camera takes touches.
//
// Lifetime contract: it listens to its sliders from OnEnable to OnDisable; every answer that comes
// later (the flag atlas, the social network, the server) holds it weakly and is dropped once it is
// gone. The nested popups it opens are closed by their own result callbacks, whether or not this
// popup still lives.
class GameSettingsPopup : public UI::GenericConfirmationPopup {
public:
    static constexpr std::string_view LOCALIZED_LANGUAGE_KEY_FORMAT = "Generic{0}Key";
    static constexpr std::string_view SPRITE_FLAG_NAME_FORMAT = "{0}-Flag";
    static constexpr std::string_view OpenedDiscordKey = "openedDiscord";

    Platform::ObjectRef<Platform::UI::Slider> MusicSlider;
    Platform::ObjectRef<Platform::UI::Slider> SFXSlider;
    Platform::ObjectRef<Platform::UI::Label> FacebookLabel;
    Platform::ObjectRef<Platform::UI::Sprite> ChatBubblesCheckmark;
    Platform::ObjectRef<Platform::UI::Sprite> LanguageSprite;
    Platform::ObjectRef<Localization::LocalizeLabel> LanguageLocalizeLabel;

    void StartOpeningPanel() override;
    void FinishClosingPanel() override;

    void Setup();
    void Release();

    void LanguageButton();
    void OnChatBubblesToggle();
    void OnMusicSliderValueChange();
    void SetMusicToMinimum();
    void SetMusicToMaximum();
    void OnSFXSliderValueChange();
    void SetSFXToMinimum();
    void SetSFXToMaximum();
    void ToggleFacebookAccount();
    void OpenAccountLinkPopup();
    void ToggleCredits();
    void ChangeDownloadOption();
    void OpenDiscord();
    void OnFeedbackButton();

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void OnChangeLanguage(Localization::SystemLanguage language);
    void SetChatBubblesToggle(bool value);
    // startInitialization: a label asked while the SDK is not initialised starts its initialisation;
    // the answer of that initialisation refreshes the label without starting another.
    void SetFacebookLabel(bool startInitialization = true);
    void SendFeedback(const std::string& text);

    Platform::ObjectRef<Platform::UI::Slider> _listenedMusic;
    Platform::ObjectRef<Platform::UI::Slider> _listenedSfx;
    int _musicSubscription = 0;
    int _sfxSubscription = 0;
};

}  // namespace Corvane::Social::Settings
