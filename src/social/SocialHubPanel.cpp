/*
 * Switches the social hub between its guild and create-guild buttons. Enabling sets the right one
 * at once from the player's present guild, then registers for guild changes; a change while the
 * panel is open fades one button out and the other in. The two fade handles are shared by
 * successive changes, so both are ended before new fades are stored in them.
 */
#include "social/SocialHubPanel.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/WidgetTweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"

namespace Corvane::Social {

namespace {
Players::Player* HubPlayer() {
    auto* handler = Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}
// Emptying the handle after the kill leaves nothing for a later call to act on.
void KillHubTween(Platform::Tweening::TweenHandle& tween) {
    if (tween.IsActive()) tween.Kill(false);
    tween = {};
}
}  // namespace

void SocialHubPanel::RemapReferences(const Platform::CloneMap& map) {
    GuildButton = map.Map(GuildButton);
    CreateGuildButton = map.Map(CreateGuildButton);
    // The touch areas are cleared, not mapped; with the flag lowered, the copy's first enable
    // finds them on its own buttons.
    _guildHitArea = {};
    _createGuildHitArea = {};
    _hitAreasLooked = false;
    _listening = false;
    _guildFade = {};
    _createGuildFade = {};
}

void SocialHubPanel::SetShown(Platform::UI::Widget* button, Platform::UI::TouchArea* hitArea, bool shown) {
    if (hitArea != nullptr) hitArea->SetEnabled(shown);
    if (button != nullptr) button->GetGameObject()->SetActive(shown);
}

void SocialHubPanel::OnEnable() {
    // A flag records the search, and not the result, so a button without a touch area isn't
    // searched again at every enable.
    if (!_hitAreasLooked) {
        _hitAreasLooked = true;
        if (auto* guild = GuildButton.Get()) _guildHitArea = guild->GetGameObject()->GetComponent<Platform::UI::TouchArea>();
        if (auto* create = CreateGuildButton.Get()) _createGuildHitArea = create->GetGameObject()->GetComponent<Platform::UI::TouchArea>();
    }
    Players::Player* player = HubPlayer();
    const bool inGuild = player != nullptr && player->Guild() != nullptr;
    SetShown(GuildButton.Get(), _guildHitArea.Get(), inGuild);
    SetShown(CreateGuildButton.Get(), _createGuildHitArea.Get(), !inGuild);
    if (player != nullptr && !_listening) {
        player->OnGuildChange.Register({this, &SocialHubPanel::OnPlayerGuildIdChange});
        _listening = true;
    }
}

void SocialHubPanel::OnDisable() {
    // A panel that found no player when enabled never registered, so it has nothing to remove.
    if (!_listening) return;
    _listening = false;
    if (Players::Player* player = HubPlayer()) player->OnGuildChange.Unregister({this, &SocialHubPanel::OnPlayerGuildIdChange});
}

// Fades `out` away and `in` up side by side over 0.2 seconds. The handles come in by reference so
// that the panel's own members hold the running fades and the next guild change can end them.
void SocialHubPanel::CrossFade(Platform::UI::Widget* out, Platform::UI::TouchArea* outHit, Platform::Tweening::TweenHandle& outFade,
                               Platform::UI::Widget* in, Platform::UI::TouchArea* inHit, Platform::Tweening::TweenHandle& inFade) {
    if (outHit != nullptr) outHit->SetEnabled(false);
    if (out != nullptr) {
        // The button may be destroyed while it fades, so the end step holds it weakly. It is
        // switched off only there, since doing so sooner would cut the fade short.
        Platform::ObjectRef<Platform::UI::Widget> weak(out);
        outFade = Platform::UI::WidgetTweens::Alpha(out, 0.0f, FadeDuration).OnComplete([weak] {
            if (auto* button = weak.Get()) button->GetGameObject()->SetActive(false);
        });
    }
    if (in != nullptr) {
        // The incoming button has to be active to be seen fading in, and it takes touches from the
        // start of its fade.
        if (!in->GetGameObject()->ActiveSelf()) in->GetGameObject()->SetActive(true);
        if (inHit != nullptr) inHit->SetEnabled(true);
        inFade = Platform::UI::WidgetTweens::Alpha(in, 1.0f, FadeDuration);
    }
}

void SocialHubPanel::OnPlayerGuildIdChange(const std::shared_ptr<POCO::Guild::PlayerGuildModel>& guild) {
    // An earlier fade-out left running would switch its button off at its end, even if this change
    // is now fading that same button in.
    KillHubTween(_guildFade);
    KillHubTween(_createGuildFade);
    // A guild record alone isn't enough: one with no id, or with an empty id, counts as no guild
    // and brings up the create-guild button.
    const bool noGuild = guild == nullptr || !guild->GuildId.has_value() || guild->GuildId->empty();
    if (noGuild) {
        CrossFade(GuildButton.Get(), _guildHitArea.Get(), _guildFade, CreateGuildButton.Get(), _createGuildHitArea.Get(), _createGuildFade);
    } else {
        CrossFade(CreateGuildButton.Get(), _createGuildHitArea.Get(), _createGuildFade, GuildButton.Get(), _guildHitArea.Get(), _guildFade);
    }
}

}  // namespace Corvane::Social
