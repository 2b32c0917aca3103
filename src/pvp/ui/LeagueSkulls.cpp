/*
 * Turns a league into a row of skulls and applies it to sprites built beforehand. For computes the
 * count, scale and cell width without touching any widget; Build makes the sprites, and Set
 * applies a layout to them. Build has to run first, as Set only changes the sprites and grid that
 * it stored.
 */
#include "pvp/ui/LeagueSkulls.h"
#include "pvp/ui/MultiplayerUIUtils.h"

#include "core/registry/Alias.h"
#include "net/shared/SharedLeagueUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "pvp/config/MultiplayerConfiguration.h"

namespace Corvane::Multiplayer {

LeagueSkulls::Layout LeagueSkulls::For(int league, int maxSkullsPerLeague) {
    Layout layout;
    // A configuration without ranks has no step to show.
    if (league <= 0 || maxSkullsPerLeague <= 0) return layout;
    layout.Skulls = SharedUtil::Multiplayer::SharedLeagueUtil::GetSkullsByLeague(league, maxSkullsPerLeague);
    // One skull gives t = 0, scale 1 and width 55.5; three give 0.5, 0.85 and 43; five give 1, 0.7
    // and 30.5. The clamp holds the last values for higher counts.
    const float t = Platform::Mathf::Clamp01(static_cast<float>(layout.Skulls - 1) * 0.25f);
    layout.Scale = 1.0f + (0.7f - 1.0f) * t;
    layout.CellWidth = 55.5f + (30.5f - 55.5f) * t;
    return layout;
}

void LeagueSkulls::Build(Platform::GameObject* skullTemplate, Platform::UI::Grid* grid) {
    SkullsGrid = grid;
    // Sprites already present mean an earlier call did the work; going on would add five more.
    if (skullTemplate == nullptr || grid == nullptr || !Sprites.empty()) return;
    for (int i = 0; i < Count; ++i) {
        Platform::GameObject* copy = Platform::Object::Instantiate(skullTemplate, grid->GetTransform());
        copy->SetActive(true);
        Sprites.emplace_back(copy->GetComponent<Platform::UI::Sprite>());
    }
    Platform::Object::Destroy(skullTemplate);
}

void LeagueSkulls::Set(int league) {
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    // A maximum of 0 makes For return its default layout, which has no skulls.
    Set(league, config ? config->MaxSkullsPerLeague : 0);
}

void LeagueSkulls::Set(int league, int maxSkullsPerLeague) {
    const Layout layout = For(league, maxSkullsPerLeague);
    // League 0 shows no skull, so it asks for no colour.
    const Platform::Color colour = layout.Skulls > 0 ? MultiplayerUIUtils::GetSkullColor(league) : Platform::Color::white;
    for (std::size_t i = 0; i < Sprites.size(); ++i) {
        Platform::UI::Sprite* skull = Sprites[i].Get();
        if (skull == nullptr) continue;
        // With two skulls the test is i >= 3, so sprites 3 and 4 show and 0 to 2 are hidden.
        skull->GetGameObject()->SetActive(static_cast<int>(i) >= Count - layout.Skulls);
        skull->SetColor(colour);
        skull->GetTransform()->SetLocalScale(Platform::Vector3(layout.Scale, layout.Scale, layout.Scale));
    }
    if (Platform::UI::Grid* grid = SkullsGrid.Get()) {
        grid->CellWidth = layout.CellWidth;
        if (layout.Skulls != _previousSkulls) grid->RepositionNow = true;
    }
    _previousSkulls = layout.Skulls;
}

}  // namespace Corvane::Multiplayer
