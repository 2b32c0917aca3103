#pragma once

#include <vector>

#include "level/flow/Level.h"
#include "level/flow/LocationAsset.h"
#include "meta/powerups/PowerUpAsset.h"
#include "platform/engine/ObjectRef.h"
#include "ui/BasePanel.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::WorldMap {

class MapNodeOpenPanel;

// The guild raid map (the lair state LairGuildRaidWorldMap, opened from the guild screen): the guild
// raid locations' levels, the current one described by the world map's own level detail panel, and
// its play button, which goes the world map's way into a level (the power-up popup, then the level's
// start for the player's guild) and remembers the level as the last guild raid played.
//
// Lifetime: the power-up popup's answer and the guild's start of the level reach the panel through a
// weak handle; a panel gone before either arrives starts nothing.
class GuildRaidMapPanel : public UI::BasePanel {
public:
    Platform::ObjectRef<MapNodeOpenPanel> InformationPanel;
    Platform::ObjectRef<UI::UIButtonEnhanced> PlayButtonEnhanced;

    // The guild raid levels of the holder's guild raid locations, in their order, each with its
    // location; none without a holder.
    struct RaidLevel {
        Level::LocationAsset* Location = nullptr;
        Level::Level* Level = nullptr;
    };
    static std::vector<RaidLevel> RaidLevels();
    // The raid level shown first among `count`: the last one played while it is among them, else the
    // first.
    static int ShownIndex(int lastPlayed, int count);

    int CurrentIndex() const { return _current; }
    // Opening makes the raid level shown the current level; once open, the level detail panel draws it.
    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;
    void PlayButton();
    void OnPowerUpPopupResult(bool confirmed, const std::vector<const PowerUps::PowerUpAsset*>& powerUps);

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;

private:
    int _current = -1;
    bool _playPressed = false;
};

}  // namespace Corvane::GUI::WorldMap
