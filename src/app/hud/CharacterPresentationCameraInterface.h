#pragma once

#include <optional>
#include <vector>

#include "level/presentation/cutscenes/CharacterPresentationInfo.h"
#include "level/presentation/cutscenes/ICharacterPresentationOverlay.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/CVUIAnimation.h"

// The overlay of a character presentation: the speaker's portrait and line, then the class title, the
// attack and defence bars filling to the entry's values, the description and two border strips
// scrolling in the entry's colour. Every wait is on real time and every tween ignores the time scale,
// so it plays while the game stands still.
class CharacterPresentationCameraInterface : public Platform::Component,
                                             public Corvane::Gameplay::Cutscenes::ICharacterPresentationOverlay {
public:
    using Animation = Platform::ObjectRef<Corvane::UI::CVUIAnimation>;

    std::vector<Platform::ObjectRef<Platform::Renderer>> Borders;
    Platform::ObjectRef<Platform::UI::Label> SpeakerLabel;
    Platform::ObjectRef<Platform::UI::Label> ClassTitleLabel;
    Platform::ObjectRef<Platform::UI::Label> ClassDescriptionLabel;
    Platform::ObjectRef<Platform::UI::Sprite> ClassDescriptionBackground;
    Platform::ObjectRef<Platform::Transform> AttackPowerBar;
    Platform::ObjectRef<Platform::Transform> HealthPowerBar;
    Animation SpeakerAnimation;
    Animation SpeakerChatAnimation;
    Platform::ObjectRef<Platform::Transform> SpeakerTransform;
    Animation TopBorderAnimation;
    Animation BotBorderAnimation;
    Animation ClassTitleAnimation;
    Animation AttackBarAnimation;
    Animation HealthBarAnimation;
    Animation DescriptionAnimation;

    // An id without an entry shows nothing and keeps the entry shown last.
    void ShowSpeaker(int infoId) override;
    void HideSpeaker() override;
    // An entry with a description shows the description part again after one without hid it.
    void ShowInterface(int infoId) override;
    void HideInterface() override;

    const std::optional<Corvane::Gameplay::Cutscenes::CharacterPresentationInfo>& CurrentInfo() const {
        return _currentPresentationInfo;
    }
    // How many times an entry was looked up in the configuration (the same id is looked up once).
    int Lookups() const { return _lookups; }

    void Start() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    bool Select(int infoId);
    Platform::Task SpeakerSequence();
    Platform::Task ShowSequence(float attack, float defense);
    Platform::Task HideSequence();

    std::optional<Corvane::Gameplay::Cutscenes::CharacterPresentationInfo> _currentPresentationInfo;
    Platform::Tweening::TweenHandle _speakerTweener;
    int _lookups = 0;
};
