#pragma once

#include <string>

#include "player/handler/IPlayerNamePanel.h"

// The first-start name panel as the runner plays it: when the game opens it, the next frame types
// the runner's name and confirms it, as a player would; a name the server refuses as taken is
// cleared by the game and the runner types the same name with a number after it.
class RunnerNamePanel final : public Corvane::Players::IPlayerNamePanel {
public:
    explicit RunnerNamePanel(std::string name) : name_(std::move(name)) {}

    void Open() override;
    void Close() override;
    void ClearNameInput() override;
    // Called once per frame by the runner.
    void Step();

private:
    std::string name_;
    int attempts_ = 0;
    bool open_ = false;
    bool typed_ = false;
};
