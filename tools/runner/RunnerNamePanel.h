#pragma once

#include <string>

// The runner's finger on the boot scene's first-start name panel: when the game opens the panel, the
// next frame types the runner's name and confirms it, as a player would; a name the server refuses as
// taken is cleared by the game and the runner types the same name with a number after it.
class RunnerNamePanel final {
public:
    explicit RunnerNamePanel(std::string name) : name_(std::move(name)) {}

    // Called once per frame by the runner.
    void Step();

private:
    std::string name_;
    int attempts_ = 0;
    bool open_ = false;
};
