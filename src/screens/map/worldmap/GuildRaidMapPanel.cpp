/*
 * Chooses a guild raid level, shows its details and takes the player from the play button into the
 * level. Opening picks an index into the flat list of raid levels and publishes that level through
 * `LevelManager`; the end of opening reads it back to fill the detail panel. The play button opens
 * the power-up popup, whose answer returns in `OnPowerUpPopupResult`, where the level is launched.
 * The current level is shared state that other screens can change, so each of these later steps
 * reads it again and stops unless it is a guild raid level.
 */
#include "screens/map/worldmap/GuildRaidMapPanel.h"

#include <algorithm>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/LocalPrefsUtils.h"
#include "level/flow/HolderAssetRows.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "screens/map/entry/ILevelEntryPopups.h"
#include "screens/map/entry/LevelLaunch.h"
#include "screens/map/ingame/ButtonBinding.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"

namespace Corvane::GUI::WorldMap {

// Flattens the locations into one list, so an index counts across locations: if the first
// contributes 3 levels and the second 2, index 3 is the second location's first level. The entries
// point into the holder's own assets and are not copies. Inactive levels take no index.
std::vector<GuildRaidMapPanel::RaidLevel> GuildRaidMapPanel::RaidLevels() {
    std::vector<RaidLevel> found;
    Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    const auto locations = holder != nullptr ? holder->Get<Level::Slots::GuildRaidLevels>() : nullptr;
    if (!locations) return found;
    for (Level::LocationAsset& location : *locations) {
        for (Level::Level& level : location.Levels) {
            // Only a level of the guild raid ids is started for a guild; another would be played as
            // the campaign's.
            if (level.IsActive && level.GetIsGuildRaidLevel()) found.push_back(RaidLevel{&location, &level});
        }
    }
    return found;
}

// With 3 levels, a stored 2 stays 2, while a stored 4 or a negative value gives 0. An empty list
// gives -1, which callers must test before indexing.
int GuildRaidMapPanel::ShownIndex(int lastPlayed, int count) {
    if (count <= 0) return -1;
    return lastPlayed >= 0 && lastPlayed < count ? lastPlayed : 0;
}

void GuildRaidMapPanel::Awake() {
    BasePanel::Awake();
    ButtonBinding::Bind(PlayButtonEnhanced, this, [](GuildRaidMapPanel& panel) { panel.PlayButton(); });
}

void GuildRaidMapPanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    // Each opening starts with the button usable, even if the popup of an earlier opening never
    // answered.
    _playPressed = false;
    const std::vector<RaidLevel> levels = RaidLevels();
    _current = ShownIndex(Utils::LocalPrefsUtils::GetLastGuildRaidLevel(), static_cast<int>(levels.size()));
    // With nothing to show, the method leaves `LevelManager` untouched, so whatever level was
    // current before stays current.
    if (_current < 0) {
        Platform::Debug::LogError("GuildRaidMapPanel: the holder has no guild raid level to show");
        return;
    }
    const RaidLevel& shown = levels[static_cast<std::size_t>(_current)];
    // Location and level are published together because `FinishOpeningPanel` needs both: the level
    // to describe and the location whose levels are listed around it.
    Level::LevelManager::CurrentLocation = shown.Location;
    Level::LevelManager::Setup(shown.Level);
}

void GuildRaidMapPanel::FinishOpeningPanel() {
    BasePanel::FinishOpeningPanel();
    // The detail panel is drawn once the screen has opened: its event balloon counts down on objects
    // that are only running from then on.
    MapNodeOpenPanel* information = InformationPanel.Get();
    Level::LocationAsset* location = Level::LevelManager::CurrentLocation;
    Level::Level* level = Level::LevelManager::CurrentLevel;
    if (information == nullptr || location == nullptr || level == nullptr || !level->GetIsGuildRaidLevel()) return;
    // The detail panel lists the location's levels of the raid's playthrough, as a world map node does.
    const std::vector<Level::Level*> available = location->GetAvailableLevelByPlaythroughIndex(
        level->PlayThroughIndex, [](const Level::Level& each) { return Players::Player::CanGoToLevel(each.Dependencies); });
    // The panel is given positions within the filtered list, not within the location. With 4
    // available levels and the current one third, it receives 3 as the last index and 2 as the
    // chosen one. A level that is not listed is passed as -1.
    const auto at = std::find(available.begin(), available.end(), level);
    const int chosen = at != available.end() ? static_cast<int>(at - available.begin()) : -1;
    information->OpenInformations(static_cast<int>(available.size()) - 1, chosen, level->PlayThroughIndex);
    // A raid level whose dependencies are not met is not listed, yet it is still the one shown.
    if (chosen < 0) Level::LevelManager::Setup(level);
}

void GuildRaidMapPanel::StartClosingPanel() {
    if (MapNodeOpenPanel* information = InformationPanel.Get()) information->CloseInformations();
    BasePanel::StartClosingPanel();
}

void GuildRaidMapPanel::PlayButton() {
    Level::Level* level = Level::LevelManager::CurrentLevel;
    // `_playPressed` stays set while the popup is open, so a second press cannot open another one.
    if (_playPressed || level == nullptr || !level->GetIsGuildRaidLevel()) return;
    auto* popups = Entry::ILevelEntryPopups::Current;
    if (popups == nullptr) {
        Platform::Debug::LogError("GuildRaidMapPanel: no level entry popups to choose power-ups in");
        return;
    }
    // Set after the popup check, so that a press which fails there does not leave the button
    // blocked.
    _playPressed = true;
    const Platform::ObjectRef<GuildRaidMapPanel> self(this);
    popups->OpenPowerUpPopup(*level, [self](bool confirmed, const Entry::ILevelEntryPopups::PowerUpChoice& choice) {
        if (GuildRaidMapPanel* panel = self.Get()) panel->OnPowerUpPopupResult(confirmed, choice.SelectedPowerUps);
    });
}

void GuildRaidMapPanel::OnPowerUpPopupResult(bool confirmed, const std::vector<const PowerUps::PowerUpAsset*>& powerUps) {
    // Cleared before any of the early returns, so the player can press play again after cancelling
    // or after a failed check.
    _playPressed = false;
    Level::Level* level = Level::LevelManager::CurrentLevel;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // The level is fetched anew instead of being carried over from the press, since the current
    // level may have changed while the popup was open.
    if (!confirmed || level == nullptr || !level->GetIsGuildRaidLevel()) return;
    if (boss == nullptr) {
        Platform::Debug::LogError("GuildRaidMapPanel: no current boss to play the guild raid level with");
        return;
    }
    // Reached after a confirmed choice with a boss available; cancelling the popup leaves the
    // remembered index as it was.
    Utils::LocalPrefsUtils::SetLastGuildRaidLevel(_current);
    Entry::LevelLaunch::ReportUsedPowerUps(boss, powerUps);
    const Platform::ObjectRef<GuildRaidMapPanel> self(this);
    Entry::LevelLaunch::OpenLevel(*level, *boss, powerUps, [self] { return self.Get() != nullptr; });
}

void GuildRaidMapPanel::RemapReferences(const Platform::CloneMap& map) {
    UI::BasePanel::RemapReferences(map);
    InformationPanel = map.Map(InformationPanel);
    PlayButtonEnhanced = map.Map(PlayButtonEnhanced);
}

}  // namespace Corvane::GUI::WorldMap
