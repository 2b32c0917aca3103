#pragma once

namespace Corvane::Game {

// The component types of the ranked top hundred's popup and its lines, as scene templates name them;
// registered once by the composition root.
class RankingTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Game
