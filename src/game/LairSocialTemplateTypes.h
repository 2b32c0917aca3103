#pragma once

namespace Corvane::Game {

// The template types and click actions of the game's own parts of the lair's social screens and news:
// the lair's news poll, the home screen's offer icon with the board's opening, and the guild screen's
// key of the fragment request badge; the social hub's mailbox button, the mail tutorial first; the
// guild raid map's panel.
class LairSocialTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Game
