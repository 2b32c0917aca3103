#pragma once

namespace Corvane::Gameplay::Unit::Skills {

// A skill's cooldown seconds, held in the skill itself or, once lent, in a float its unit keeps
// beside the numbers a crowd's frame reads of every unit. The walk counts every unit's skills down
// every frame, and a float inside each skill cost it a line of each skill; lent, it costs none.
//
// The lender owns the float and the skill both (a unit's bundle and its own skills) and takes the
// float back before either goes, so a lent cooldown never outlives its float. The basic controller's
// record, which walks the unit every frame, lends such a cooldown a float of its own line in turn and
// lends it back its bundle's float as it lets the unit go, before the unit can go. A copy (a template's
// skill copied into a unit) holds the seconds in itself: the float it was lent belongs to the other
// unit.
class LendableCooldown {
public:
    LendableCooldown() = default;
    LendableCooldown(const LendableCooldown& other) : own_(other.Seconds()) {}
    LendableCooldown& operator=(const LendableCooldown&) = delete;

    float Seconds() const { return *at_; }
    void Set(float seconds) { *at_ = seconds; }
    // Where the seconds are now: the float the walk counts in place.
    float* Address() { return at_; }
    bool IsLent() const { return at_ != &own_; }
    bool IsLentTo(const float* cell) const { return at_ == cell; }

    // From here the seconds live in cell, which must stay until TakeBack (or another LendTo).
    void LendTo(float* cell) {
        if (cell == at_) return;
        *cell = Seconds();
        at_ = cell;
    }
    void TakeBack() {
        if (!IsLent()) return;
        own_ = *at_;
        at_ = &own_;
    }

private:
    float own_ = 0.0f;
    float* at_ = &own_;
};

}  // namespace Corvane::Gameplay::Unit::Skills
