#pragma once

namespace Corvane::Game {

// The battle's template types: the unit "MultiplayerUnit" (the NPC unit fields), a minion model's
// "MultiplayerModelInfo", the arena's "DomeController" and "MultiplayerConditionManager".
class MultiplayerTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Game
