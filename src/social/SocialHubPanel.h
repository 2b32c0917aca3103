#pragma once

#include <memory>

#include "net/records/guild/PlayerGuildModel.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "ui/BasePanel.h"

namespace Corvane::Social {

// The lair's social hub (the state LairSocial): it shows the guild button to a player in a guild and
// the create-guild button otherwise, and cross-fades the two when the player's guild changes while it
// is open. A button stops taking touches as soon as its fade-out starts.
//
// Lifetime: it follows the player's guild changes while active; without a player handler or player
// it shows the create-guild button and follows nothing.
class SocialHubPanel : public UI::BasePanel {
public:
    Platform::ObjectRef<Platform::UI::Widget> GuildButton;
    Platform::ObjectRef<Platform::UI::Widget> CreateGuildButton;

    static constexpr float FadeDuration = 0.2f;

    void OnPlayerGuildIdChange(const std::shared_ptr<POCO::Guild::PlayerGuildModel>& guild);
    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void SetShown(Platform::UI::Widget* button, Platform::UI::TouchArea* hitArea, bool shown);
    void CrossFade(Platform::UI::Widget* out, Platform::UI::TouchArea* outHit, Platform::Tweening::TweenHandle& outFade,
                   Platform::UI::Widget* in, Platform::UI::TouchArea* inHit, Platform::Tweening::TweenHandle& inFade);

    Platform::Tweening::TweenHandle _guildFade;
    Platform::Tweening::TweenHandle _createGuildFade;
    Platform::ObjectRef<Platform::UI::TouchArea> _guildHitArea;
    Platform::ObjectRef<Platform::UI::TouchArea> _createGuildHitArea;
    bool _hitAreasLooked = false;
    bool _listening = false;
};

}  // namespace Corvane::Social
