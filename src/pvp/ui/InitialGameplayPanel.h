#pragma once

#include "platform/tasks/Task.h"
#include "ui/BasePanel.h"

namespace Corvane::Multiplayer {

// The battle scene's entry: it begins the match (its result then owed once), readies the mode's pool,
// decides what the choice screen offers (quick play: the skip and the slot buttons; the championship:
// the slots), asks the server for the opponent (quick play: the queue) and opens the mode's state that
// holds the choice screen. An answer that lands after the scene went is dropped; a quick-play answer
// with fewer than two opponents plays nothing and goes back to the mode's lair.
class InitialGameplayPanel : public UI::BasePanel {
public:
    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    bool OpponentLoaded() const { return _answer > 0; }

private:
    Platform::Task ChooseCorrectState();
    Platform::Task LoadOpponent();

    // 0 while the opponent request is out, 1 once its answer was taken, -1 when it was refused.
    int _answer = 0;
};

}  // namespace Corvane::Multiplayer
