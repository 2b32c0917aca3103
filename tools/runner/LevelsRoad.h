#pragma once

#include "Road.h"

// The 'levels' road: a returning player plays several levels of different kinds in one session, each
// from the world map to its result screen and back to the lair, casting from the skill bar on each:
// the first level's waves, won and its loot doubled; its class's passive skills learned in the lair,
// the acting one carried into the next level; then the outpost, whose boss hurls fire bombs
// from its tower until the tower falls, then jumps down and fights on the ground, where the player
// leads the boss onto it by taps; the outpost caps its booster drops; then the ambush, whose first
// heroes come in with a cutscene; then the evil boss's throne, with the loot power-up bought for
// rubies, whose first kill drops a booster; then the stronger waves, lost, and the way back to the
// lair from the defeat panel; then the first level twice more by the bar's casts, with the Warrior's
// summon unlocked, then with its totem switched in for rubies; last a Mage and an Archer, each
// created in the next empty boss slot, win the first level by their skill bars' casts; then the
// ranked level, from the ranked screen (opened by the news board's ranked report) and its level panel,
// fought until the boss falls, its score kept in the server's ranking; then the soccer pitch, its ball
// kicked into the heroes' goal from the bar; then a Hammer Time level, its moles hammered from the bar
// until its clock runs out; last the first level raided from the world map. Each level is chosen by its id among the level list's buttons, as a player picks it by
// its title.
class LevelsRoad {
public:
    static void Build(Road& road);
    // From the lair hub: the world map, its first location, the level of that id from the shown list,
    // Play, the preparation popups (with the loot power-up bought for rubies when asked) and the level's
    // start.
    static void AddLevelChosen(Road& road, int levelId, bool withLootPowerUp = false, bool hire = false);
    // From the lair hub: the world map, its first location and the level of that id from the shown list.
    static void AddLevelShown(Road& road, int levelId);
    // From the lair hub: the level of that id shown on the world map, raided from its Raid button, the
    // raid's rewards collected from their popup, and back to the hub.
    static void AddLevelRaided(Road& road, int levelId);
    // From the lair hub: the level of that id chosen and fought by the skill bar's casts to its win,
    // its result screens, and back to the lair with what the server holds.
    static void AddLevelWonByTheBar(Road& road, int levelId);
    // From the lair hub: the ranked screen, its level panel, the preparation popups, the ranked level
    // fought with the bar's casts until the boss falls, its result screens and back to the lair.
    static void AddRankedLevelPlayed(Road& road);
    // In an Explosion Barrels level: the boss led by taps to each pick-up until the cannons fell it.
    static RoadStage BarrelsPlayed(Road& road);
    // The Genius level started: its lit rings repeated with the shot the level lends the boss until
    // the level ends.
    static RoadStage RingsRepeated(Road& road);
    // One cast from the level's skill bar: done once the skill has begun.
    static RoadStage BarCast(Road& road);
    // The level fought to its end by taps on the floor under the nearest enemy whenever the boss has
    // none of the player's choosing.
    static RoadStage BossLed(Road& road);
    // In the lair, from the hub: the class skill tree's two passive skills learned, and back to the hub.
    static void AddClassPassivesLearned(Road& road);
    // In a level: the boss carries an object for each learned passive that acts in a level.
    static RoadStage PassivesCarriedInTheLevel(Road& road);
    // The first heroes of a level coming in with their cutscene, and the level's interface back.
    static RoadStage HeroesCutscene(Road& road);
};
