#pragma once

#include "player/model/Player.h"
#include "tutorial/engine/TutorialManager.h"

namespace TestSupport {

// The game's tutorial manager as it stands after loading a player who has played the lair's
// tutorials: for whole-game tests of screens that stay locked until their tutorial is played.
inline void PlayTheLairsTutorials() {
    Corvane::Players::Player veteran;
    for (bool Corvane::Players::Player::*finished :
         {&Corvane::Players::Player::FinishedClassSkillTutorial, &Corvane::Players::Player::FinishedInventoryTutorial,
          &Corvane::Players::Player::FinishedCraftingTutorial, &Corvane::Players::Player::FinishedRaidTutorial,
          &Corvane::Players::Player::FinishedQuestsTutorial, &Corvane::Players::Player::FinishedOptionalObjectivesTutorial,
          &Corvane::Players::Player::FinishedMailTutorial, &Corvane::Players::Player::FinishedShopTutorial,
          &Corvane::Players::Player::FinishedBossForHireTutorial, &Corvane::Players::Player::FinishedGuildTutorial,
          &Corvane::Players::Player::FinishedPlaythroughTutorial}) {
        veteran.*finished = true;
    }
    if (Corvane::Tutorials::TutorialManager* manager = Corvane::Tutorials::TutorialManager::Current) manager->SetInitialFeatureStatus(veteran);
}

}  // namespace TestSupport
