#pragma once

#include "app/localization/LabelGroup.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Texture.h"

namespace Corvane::Multiplayer::GUI {

// A league badge: the rank's icon with the league's tier in Roman numerals and, where asked, the
// rank's effect. The pictures come from bundles and land later; a holder gone by then takes nothing.
class LeagueIconHolder : public Platform::Component {
public:
    Platform::ObjectRef<Localization::LabelGroup> LeagueTierLabel;
    Platform::ObjectRef<Platform::UI::Texture> LeagueIconTexture;

    // League 0 hides the badge; any other shows it and asks for its icon (and its effect, once).
    void SetLeague(int league, bool gfxOn);
    // The first effect stays: a later league of another rank does not replace it.
    void SetGfx(int league, bool gfxOn);
    Platform::GameObject* LeagueGfx() const { return _leagueGfx.Get(); }
    int League() const { return _league; }

    void Awake() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::ObjectRef<Platform::GameObject> _leagueGfx;
    bool _gfxRequested = false;
    int _league = 0;
};

}  // namespace Corvane::Multiplayer::GUI
