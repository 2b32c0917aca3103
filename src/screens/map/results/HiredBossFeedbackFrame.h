#pragma once

#include "core/collections/Action.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "ui/BasePanel.h"
#include "ui/CVUIAnimation.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::Panels {

// The hired boss in an end-of-level panel: its avatar and name, an inspect button and a message
// button. Without a hired boss the frame hides itself. It plays its animation backwards when its
// panel starts closing, and leaves that panel's event when it does or when it goes. The message the
// player writes is checked and not sent: no request carries it.
class HiredBossFeedbackFrame : public Platform::Component {
public:
    static constexpr const char* AvatarBundle = "sprites/bossavatars";

    Platform::ObjectRef<Platform::UI::Texture> BossAvatar;
    Platform::ObjectRef<Platform::UI::Label> BossName;
    Platform::ObjectRef<UI::UIButtonEnhanced> ButtonFeedback;
    Platform::ObjectRef<UI::UIButtonEnhanced> ButtonInspectPlayer;
    Platform::ObjectRef<UI::BasePanel> VictoryPanel;
    Platform::ObjectRef<UI::CVUIAnimation> FrameAnimation;

    bool GaveFeedback() const { return _gaveFeedback; }
    bool ValidBoss() const { return _validBoss; }
    // Registered on its panel's closing.
    bool Subscribed() const { return _subscribed.Get() != nullptr; }

    void OnClosePanel();
    void InspectButton();
    void FeedbackButton();

    void Start() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    bool _gaveFeedback = false;
    bool _validBoss = false;
    Platform::ObjectRef<UI::BasePanel> _subscribed;
    Gameplay::Callbacks::Action<> _onClose;
};

}  // namespace Corvane::GUI::Panels
