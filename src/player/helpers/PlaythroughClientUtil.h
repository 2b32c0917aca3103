#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/collections/Callback.h"
#include "net/records/config/PlaythroughInfo.h"
#include "platform/tasks/Task.h"
#include "platform/time/DateTime.h"
#include "player/helpers/Playthrough.h"
#include "player/helpers/PlaythroughConfigurationAsset.h"

namespace Corvane::Players {

// The client's playthrough state, asked with the server clock and the loaded player: the
// playthroughs offered now, the current one (its index kept in the local preferences), and the
// watcher that tells the world map when the offered list changed. Static state for the run; main
// thread only. Every look-up answers null (or index 0) when nothing is there, never reads a missing
// playthrough.
class PlaythroughClientUtil {
public:
    using PlaythroughList = std::vector<Playthrough>;
    // A level as the playthroughs know it: which one, and the playthrough it belongs to.
    struct ChosenLevel {
        int Id = 0;
        int PlayThroughIndex = 0;
    };

    // The playthrough configuration: the time windows and the presentation entries.
    static inline std::shared_ptr<const POCO::Playthrough::PlaythroughInfo> PlaythroughInfo;
    static inline std::vector<Playthrough> Playthroughs;
    // Whether the playthroughs tutorial has been played; installed by the tutorials.
    static inline bool (*PlaythroughTutorialPlayed)() = nullptr;

    static inline Callback<const PlaythroughList&> OnPlaythroughsChanged{1, false};
    static inline Callback<> OnChangePlayThroughIndex{1, false};

    // Takes the configuration asset's windows and entries (with none, a warning, and what was set
    // stays) and rebuilds the offered list; the game calls it once the player is loaded.
    static void Configure(const PlaythroughConfigurationAsset* asset);
    static void Setup() { SetupAvailablePlaythroughs(); }
    static const PlaythroughList& SetupAvailablePlaythroughs();
    static const PlaythroughList& GetAvailablePlaythroughs() { return _available; }
    static const Playthrough* GetPlaythrough(int index);
    static const POCO::Playthrough::PlaythroughConfig* GetConfig(int index);
    static bool IsUnlockedPlaythrough(int index);
    static bool IsPlaythroughAvailable(int playthroughIndex);
    // The current playthrough's index; the stored one when it is offered, else 0.
    static int GetCurrentPlaythroughIndex();
    static const Playthrough* CurrentPlaythrough() { return _current ? &*_current : nullptr; }
    static void ChangePlaythrough(int index);
    // The level another screen chose for the world map to open on; it switches to that level's
    // playthrough. None forgets it. It stays until replaced or forgotten.
    static void SetPrechoosenLevel(std::optional<ChosenLevel> level);
    // The chosen level, true while one is remembered.
    static bool TryGetPreChoosenLevel(ChosenLevel& level);

    static void StartWatcher();
    static void StopWatcher();
    static bool ArePlaythroughsDifferent(const PlaythroughList& lastKnown, const PlaythroughList& current);
    static void CompareTwoPlaythroughsAndAct(const PlaythroughList& a, const PlaythroughList& b,
                                             const std::function<void(const Playthrough&)>& act);
    static bool CheckForHeroicPlaythrough(int index);

    // The slots of a timed level, on the server clock and the network configuration's weekly
    // maintenance; the loaded player's played levels tell whether its current slot is used.
    static Platform::DateTime GetNextMaintenanceDate();
    static Platform::DateTime GetNextPlaythroughLevelTime(int timeInterval);
    static Platform::DateTime GetLastPlaythroughLevelTime(int timeInterval);
    static bool HasAlreadyPlayedPlaythroughLevel(int levelId, int timeInterval);
    // A location replayed in slots: it holds exactly one level and that level's interval is above 0.
    // Any location with a `Levels` list of levels with a `TimeInterval` (the level layer's locations
    // sit above this layer).
    template <class Location>
    static bool IsTimedLocation(const Location& location) {
        return location.Levels.size() == 1 && location.Levels.front().TimeInterval > 0;
    }

    static void Release();

private:
    static Platform::Task WatchIncomingPlaythroughs();

    static inline PlaythroughList _available;
    static inline std::optional<Playthrough> _current;
    static inline std::optional<PlaythroughList> _lastAvailable;
    static inline std::optional<ChosenLevel> _preChoosenLevel;
    static inline Platform::TaskHandle _watcher{};
};

}  // namespace Corvane::Players
