#pragma once

#include "Road.h"

// The player-against-player mode's introduction, met in the lair once it is due, played by touch as
// it asks: its greetings' next buttons, the lifted mode button (which plays the scripted first match
// instead of opening the mode), the match fought to its end by the minions alone, and the closing
// step's next button; its finish records the tutorial on the server and opens the mode's lair.
class PvpTutorialRoad {
public:
    static void AddIntroduction(Road& road);
    // The mode lair's interface tutorial, met as the mode's lair opens after the introduction, played
    // by touch as far as the mode's screens take it: its greeting, the tutorial's cage opened (the
    // server's chest shown through its opening and rewards), the home's edit button, the formation
    // dragged onto the team editor's board and the minion's card tapped; it then waits at its skill
    // step, for the mode has no minion panel with its skills yet.
    static void AddInterface(Road& road);
    // Quick play's lose tutorial, which the mode's lair starts after the interface tutorial: its
    // opening read, the lifted quick play fight button pressed, the tutorial match fought from its
    // choice screen and lost as authored, its closing lines read to its record.
    static void AddLoseTutorial(Road& road);
};
