#pragma once

namespace Platform {

// Whether animators keep their journals at all. Tests read them; a run that never does switches them
// off for every animator at once, so that no unit's journal grows while a level plays.
class AnimatorJournals {
public:
    static bool Kept() { return kept_; }
    static void SetKept(bool kept) { kept_ = kept; }

private:
    static inline bool kept_ = true;
};

}  // namespace Platform
