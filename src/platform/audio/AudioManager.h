#pragma once

#include <string>
#include <vector>

namespace Platform {

// The audio manager stand-in: nothing is heard; every request is recorded so tests can read what the
// game asked to play or stop.
class AudioManager {
public:
    struct Played {
        std::string SoundGroup;
        float Volume = 1.0f;
    };

    static void PlaySound(const std::string& soundGroup, float volume = 1.0f);
    static void StopBus(const std::string& busName);

    static const std::vector<Played>& PlayedSounds() { return played_; }
    static const std::vector<std::string>& StoppedBuses() { return stopped_; }
    static int CountOf(const std::string& soundGroup);
    // Forgets the record (tests call it in set-up).
    static void Reset();

    // Bounded: a long run keeps only the latest requests.
    static constexpr std::size_t MaxKept = 1000;

private:
    static inline std::vector<Played> played_;
    static inline std::vector<std::string> stopped_;
};

}  // namespace Platform
