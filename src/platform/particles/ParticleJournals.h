#pragma once

namespace Platform {

// Whether particle systems keep their journals at all. Tests read them; a run that never does switches
// them off for every system at once, so that no pooled effect's journal grows while a level plays.
class ParticleJournals {
public:
    static bool Kept() { return kept_; }
    static void SetKept(bool kept) { kept_ = kept; }

private:
    static inline bool kept_ = true;
};

}  // namespace Platform
