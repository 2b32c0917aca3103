#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace Platform::UI {

// Lays its active children out one below the other (Columns 0), or in columns, by their widget sizes,
// in their order under it or, sorted Alphabetic, by object name (byte order, so "a12" before "a9").
// A child that is itself a table and no widget takes the room its own last layout took, so tables
// inside a table (a strip of sections, each a row of items) stand side by side rather than on top of
// each other.
class Table : public Component {
public:
    enum class Sorting { None, Alphabetic };
    int Columns = 0;
    float Padding = 0.0f;
    Sorting Sort = Sorting::None;

    // The active children in layout order.
    std::vector<Transform*> LaidOut() const;

    void Reposition();
    bool RepositionNow = false;
    int Repositions() const { return repositions_; }
    // The room the last layout took, from the table's origin rightwards and downwards.
    float LaidWidth() const { return laidWidth_; }
    float LaidHeight() const { return laidHeight_; }

private:
    int repositions_ = 0;
    float laidWidth_ = 0.0f;
    float laidHeight_ = 0.0f;
};

}  // namespace Platform::UI
