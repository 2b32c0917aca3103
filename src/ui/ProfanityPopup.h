#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/Texture.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::UI {

// Tells the player that a typed name or text was refused, with a speaking minion beside the text.
// Opening asks for the minion's picture (through LoadMinionTexture, which the tutorials install);
// closing plays the speaker's animation backwards when it is shown and clears the picture at the end.
//
// Lifetime contract: a picture that arrives after the popup is gone reaches nothing.
class ProfanityPopup : public GenericConfirmationPopup {
public:
    static constexpr std::string_view kDefaultMsgKey = "BossNamePopupFeedbackProfanity";
    static constexpr std::string_view kDefaultBalloonMsgKey = "BossNamePopupFeedbackProfanityBalloon";

    Platform::ObjectRef<Platform::GameObject> SpeakerHolder;
    Platform::ObjectRef<Platform::UI::Texture> MinionTexture;
    Platform::ObjectRef<Platform::UI::Label> PopupBalloonDescription;
    std::string TextureName;

    // Loads the minion picture of a pose and hands its texture name on (possibly later).
    using TextureLoader = std::function<void(const std::string& pose, std::function<void(const std::string&)> loaded)>;
    static inline TextureLoader LoadMinionTexture;

    void StartOpeningPanel() override;
    void StartClosingPanel() override;
    void FinishClosingPanel() override;
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::UI
