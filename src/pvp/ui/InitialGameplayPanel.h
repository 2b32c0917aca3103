#pragma once

#include <memory>

#include "platform/tasks/Task.h"
#include "ui/BasePanel.h"

namespace POCO::Multiplayer {
struct Opponent;
}

namespace Corvane::Multiplayer {

// The battle scene's entry: it begins the match (its result then owed once), readies the mode's pool,
// decides what the choice screen offers (quick play: the skip and the slot buttons; the championship:
// the slots), asks the server for the opponent (quick play: the queue) and opens the mode's state that
// holds the choice screen; a tutorial's match fights the tutorial's authored opponent team. An answer that lands after the scene went is dropped; a quick-play answer
// with fewer than two opponents plays nothing and goes back to the mode's lair.
class InitialGameplayPanel : public UI::BasePanel {
public:
    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    bool OpponentLoaded() const { return _answer > 0; }

private:
    Platform::Task ChooseCorrectState();
    Platform::Task LoadOpponent();
    // The running mode tutorial's opponent team as an opponent record; none when the content lacks it.
    static std::shared_ptr<POCO::Multiplayer::Opponent> TutorialOpponent();

    // 0 while the opponent request is out, 1 once its answer was taken, -1 when it was refused.
    int _answer = 0;
};

}  // namespace Corvane::Multiplayer
