#include "platform/audio/AudioManager.h"

namespace Platform {

void AudioManager::PlaySound(const std::string& soundGroup, float volume) {
    if (played_.size() >= MaxKept) played_.erase(played_.begin());
    played_.push_back(Played{soundGroup, volume});
}

void AudioManager::StopBus(const std::string& busName) {
    if (stopped_.size() >= MaxKept) stopped_.erase(stopped_.begin());
    stopped_.push_back(busName);
}

int AudioManager::CountOf(const std::string& soundGroup) {
    int n = 0;
    for (const auto& p : played_) n += p.SoundGroup == soundGroup ? 1 : 0;
    return n;
}

void AudioManager::Reset() {
    played_.clear();
    stopped_.clear();
}

}  // namespace Platform
