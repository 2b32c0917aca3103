#pragma once

namespace Corvane::Gameplay::Cutscenes {

// The overlay of a character presentation (speaker line, class title, bars, description, borders),
// drawn by the interface above the level; the presentation controller drives it by entry id.
class ICharacterPresentationOverlay {
public:
    virtual ~ICharacterPresentationOverlay() = default;
    virtual void ShowSpeaker(int infoId) = 0;
    virtual void HideSpeaker() = 0;
    virtual void ShowInterface(int infoId) = 0;
    virtual void HideInterface() = 0;
};

}  // namespace Corvane::Gameplay::Cutscenes
