#pragma once

#include <string>

#include "player/handler/IPlayerNamePanel.h"

namespace TestSupport {

// The first-start name panel as a test drives it: records opening, closing and clearing, and
// Confirm plays the player pressing the confirm button with a valid name.
class RecordingNamePanel final : public Corvane::Players::IPlayerNamePanel {
public:
    void Open() override {
        ++Opens;
        IsOpen = true;
    }
    void Close() override {
        ++Closes;
        IsOpen = false;
    }
    void ClearNameInput() override { ++Clears; }
    void Confirm(const std::string& name) { OnConfirm.Call(name); }

    int Opens = 0;
    int Closes = 0;
    int Clears = 0;
    bool IsOpen = false;
};

}  // namespace TestSupport
