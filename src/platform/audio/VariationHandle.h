#pragma once

#include <string>

#include "platform/math/Vector3.h"

namespace Platform::Audio {

// A weak handle to one playing variation of a sound group. Once the variation has ended (played
// out, stopped, or the audio manager released) every query reads as not playing and every request
// does nothing, so a handle kept across frames is always safe to use.
class VariationHandle {
public:
    VariationHandle() = default;
    explicit VariationHandle(int id) : id_(id) {}

    int Id() const { return id_; }
    bool IsValid() const { return id_ != 0; }
    explicit operator bool() const { return IsPlaying(); }

    bool IsPlaying() const;
    // Moves the variation's volume to `volume` over `seconds` of real time (at once for 0 or less).
    void FadeToVolume(float volume, float seconds) const;
    // Fades out with the variation's own fade time (0.5 s), then stops it.
    void FadeOutNow() const;
    void Stop() const;

    float Volume() const;
    // The pitch it plays at (0 once ended); a new pitch takes at once, a variation that ended ignores it.
    float Pitch() const;
    void SetPitch(float pitch) const;
    Vector3 Position() const;
    std::string GroupName() const;

    friend bool operator==(const VariationHandle& a, const VariationHandle& b) { return a.id_ == b.id_; }

private:
    int id_ = 0;
};

}  // namespace Platform::Audio
