#pragma once

#include "app/IPlayerLoader.h"

// The least player loading the boot needs: the development server does not keep players yet, so the
// runner asks it for its status (proof that it answers) and takes the player's tutorial progress from
// its --player option.
class RunnerPlayerLoader final : public Corvane::App::IPlayerLoader {
public:
    explicit RunnerPlayerLoader(bool newPlayer) : newPlayer_(newPlayer) {}
    void LoadPlayer(std::function<void(bool finishedInitialTutorial)> loaded) override;

private:
    bool newPlayer_;
};
