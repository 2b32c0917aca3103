/*
 * Shows a league's icon and tier label and, on request, attaches one effect object beneath the
 * holder. SetLeague records the league, switches the widgets and starts an asynchronous icon load,
 * then hands over to SetGfx for the effect. Both callbacks go through an object reference and
 * check the holder's current state before they touch it, because the league or the holder itself
 * may have changed while the load ran.
 */
#include "pvp/ui/LeagueIconHolder.h"

#include <string>

#include "app/assets/BundleTextures.h"
#include "app/assets/TooltipTemplates.h"
#include "core/registry/Alias.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/LeagueUtil.h"
#include "pvp/ui/MultiplayerUIUtils.h"

namespace Corvane::Multiplayer::GUI {

namespace {
// Without a registered configuration the count is 1, not 0.
int SkullsPerLeague() {
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    return config != nullptr ? config->MaxSkullsPerLeague : 1;
}
}  // namespace

void LeagueIconHolder::Awake() {
    if (auto* tier = LeagueTierLabel.Get()) tier->SetText("");
    if (auto* icon = LeagueIconTexture.Get()) icon->Clear();
}

void LeagueIconHolder::SetLeague(int league, bool gfxOn) {
    // Stored before the load starts, since the callback compares against it. Setting 3 and then 0
    // makes the picture for 3 arrive to a stored 0, and it is dropped.
    _league = league;
    Localization::LabelGroup* tier = LeagueTierLabel.Get();
    Platform::UI::Texture* icon = LeagueIconTexture.Get();
    const bool shown = league != 0;
    if (tier != nullptr) tier->GetGameObject()->SetActive(shown);
    if (icon != nullptr) icon->GetGameObject()->SetActive(shown);
    if (!shown) return;
    const int skulls = SkullsPerLeague();
    const std::string name = LeagueUtil::GetLeagueIconName(league, skulls);
    const Platform::ObjectRef<LeagueIconHolder> self(this);
    Assets::BundleTextures::Load(LeagueUtil::ASSETBUNDLE_PATH, name, [self, league, skulls](const std::string& texture) {
        LeagueIconHolder* holder = self.Get();
        // A later league asked for meanwhile keeps its own picture.
        if (holder == nullptr || holder->_league != league) return;
        if (auto* shownIcon = holder->LeagueIconTexture.Get()) shownIcon->TextureName = texture;
        // The tier text is set together with the icon, so the old tier stays beside the old
        // picture until the new one lands.
        if (auto* shownTier = holder->LeagueTierLabel.Get()) {
            shownTier->SetText(LeagueUtil::GetLeagueTier(league, skulls));
            MultiplayerUIUtils::SetupLeagueTierLabelGroup(*shownTier, league);
        }
    });
    SetGfx(league, gfxOn);
}

void LeagueIconHolder::SetGfx(int league, bool gfxOn) {
    if (!gfxOn || _gfxRequested || _leagueGfx.Get() != nullptr) return;
    // Covers the gap between request and arrival, when _leagueGfx is still empty and a second call
    // would load a second effect.
    _gfxRequested = true;
    const Platform::ObjectRef<LeagueIconHolder> self(this);
    Assets::TooltipTemplates::Load(LeagueUtil::GFX_GENERAL_ASSETBUNDLE_PATH, LeagueUtil::GetGFXLeagueName(league, SkullsPerLeague()),
                                   [self](Platform::GameObject* gfx) {
                                       LeagueIconHolder* holder = self.Get();
                                       if (holder == nullptr || holder->_leagueGfx.Get() != nullptr) {
                                           // The loaded object has no holder to go to here, so it
                                           // is destroyed rather than left in the scene.
                                           Platform::Object::Destroy(gfx);
                                           return;
                                       }
                                       gfx->GetTransform().SetParent(&holder->GetGameObject()->GetTransform(), false);
                                       gfx->SetActive(true);
                                       holder->_leagueGfx = gfx;
                                   });
}

void LeagueIconHolder::RemapReferences(const Platform::CloneMap& map) {
    LeagueTierLabel = map.Map(LeagueTierLabel);
    LeagueIconTexture = map.Map(LeagueIconTexture);
    // The clone starts with no league and no effect of its own, so its next SetLeague can request
    // one instead of pointing at the original's.
    _leagueGfx.Reset();
    _gfxRequested = false;
    _league = 0;
}

}  // namespace Corvane::Multiplayer::GUI
