/*
 * Appends the stages that play the shop booster tutorial from its first step on the lair's entry
 * to its close over the world map. They are handed to the road in step order, 0 to 16, and their
 * lambdas run later, when the road reaches them. The Read and Obey stages come from one shared
 * step helper that is given a function to find the script. Step 6, the chests, has no such stage
 * and is covered by the two stages after the purchase. One shared number carries the gold seen at
 * step 4 to later log lines.
 */
#include "ShopTutorialRoad.h"

#include <memory>
#include <string>

#include "InterfaceTutorialSteps.h"
#include "ShopRoad.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/ShopBoosterTutorialScript.h"

namespace {

using Corvane::Tutorials::ShopBoosterTutorialScript;

ShopBoosterTutorialScript* ShopScript() { return Platform::Object::FindObjectOfType<ShopBoosterTutorialScript>(); }

// The upcast keeps a null pointer null, so the result can be tested while the tutorial's script
// does not exist yet.
Corvane::Tutorials::InterfaceTutorialScript* ShopScriptAsInterface() { return ShopScript(); }

const InterfaceTutorialSteps ShopSteps{"shop booster", &ShopScriptAsInterface};

// Without a player this reads 0, the same as an empty purse; the number goes into log lines and
// decides no stage.
int ShopTutorialGold() {
    const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
    return player != nullptr ? player->SoftCurrency() : 0;
}

}  // namespace

void ShopTutorialRoad::Add(Road& road) {
    RoadStage begins;
    begins.Name = "the shop booster tutorial begins on the lair's entry";
    begins.FrameBudget = 900;
    begins.Done = [logging = &road](std::string& waiting) {
        waiting = "the shop booster tutorial's template to arrive and its first step to show";
        // The right tutorial type alone is not enough: step 0 must be ready too, since the next
        // stage reads it.
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        if (manager == nullptr || manager->SingleCurrentTutorial != Corvane::Tutorials::TutorialType::Shop ||
            InterfaceTutorialSteps::ReadyAt(&ShopScriptAsInterface, 0) == nullptr) {
            return false;
        }
        logging->Log().Line("tutorial", "the tutorial \"" + manager->LoadingAsset() + "\" started on the lair's entry");
        return true;
    };
    road.Add(std::move(begins));
    road.Add(ShopSteps.Read(road, "read the shop tutorial's greeting", 0));
    road.Add(ShopSteps.Obey(road, "open the shop from its lifted button", 1, "ShopButton"));
    road.Add(ShopSteps.Read(road, "read about the shop", 2));
    road.Add(ShopSteps.Obey(road, "open the boosters from their lifted tab", 3, "ShopBoostersTab"));
    // Lives on the heap because the lambdas that share it run after Add has returned, when a local
    // int would be gone.
    auto gold = std::make_shared<int>(0);
    RoadStage given = ShopSteps.Read(road, "read about the booster the tutorial pays for", 4);
    // The stage's own Begin is copied into the capture before the assignment replaces it, and its
    // result still decides the start. The gold has to be read here, before step 5 gives its gift.
    given.Begin = [gold, begin = given.Begin] {
        *gold = ShopTutorialGold();
        return begin();
    };
    road.Add(std::move(given));
    RoadStage purchase = ShopSteps.Obey(road, "buy the booster with the tutorial's purchase control", 5, "PurchaseButton");
    // The checks run once the step's own condition holds. From then on a missing script, player,
    // player flag or stored value of 1 fails the road at once instead of being waited for.
    purchase.Done = [gold, done = purchase.Done, logging = &road](std::string& waiting) {
        if (!done(waiting)) return false;
        const ShopBoosterTutorialScript* script = ShopScript();
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        if (script == nullptr || player == nullptr || !player->FinishedShopTutorial || Platform::PlayerPrefs::GetInt("finishedShopTutorial", 0) != 1) {
            logging->Fail("the purchase's answer did not record the shop tutorial");
            return false;
        }
        logging->Log().Line("tutorial", "the purchase step gave " + std::to_string(script->GrantedSoft()) + " gold (" + std::to_string(*gold) +
                                            " before) and " + std::to_string(script->GrantedHard()) +
                                            " rubies; \"finish_shop_tutorial\" recorded the shop tutorial, which goes on");
        return true;
    };
    road.Add(std::move(purchase));
    RoadStage chests = ShopRoad::OpenTheChests(road);
    chests.Done = [gold, done = chests.Done, logging = &road](std::string& waiting) {
        if (!done(waiting)) return false;
        logging->Log().Line("tutorial", "after the chests the gold is " + std::to_string(ShopTutorialGold()) + " (" + std::to_string(*gold) + " before the gift)");
        return true;
    };
    road.Add(std::move(chests));
    // The closed chests may have moved the tutorial on already; otherwise its next button does.
    RoadStage chestsRead;
    chestsRead.Name = "past the chests' step";
    chestsRead.FrameBudget = 600;
    chestsRead.Done = [logging = &road](std::string& waiting) {
        waiting = "the shop booster tutorial to move past step 6";
        const ShopBoosterTutorialScript* script = ShopScript();
        // A script that is gone counts as past the step too. At step 7 the stage ends without a
        // tap; at step 6 it taps the next button and still answers false, so a later check has to
        // see the step change before the road goes on.
        if (script == nullptr || script->GetCurrentStep() > 6) return true;
        if (InterfaceTutorialSteps::ReadyAt(&ShopScriptAsInterface, 6) == nullptr) return false;
        Platform::GameObject* next = script->NextButton.Get();
        if (next != nullptr && next->ActiveInHierarchy() && Platform::UI::TouchDriver::Tap(next).Reached) {
            logging->Log().Line("tutorial", "shop booster, step 6: 'the tutorial's next button' is tapped");
        }
        return false;
    };
    road.Add(std::move(chestsRead));
    road.Add(ShopSteps.Obey(road, "open the offers from their lifted tab", 7, "ShopOffersTab"));
    road.Add(ShopSteps.Read(road, "read about the offers", 8));
    road.Add(ShopSteps.Obey(road, "close the shop from the lifted hub button", 9, "HubButton"));
    road.Add(ShopSteps.Obey(road, "open the VIP screen from its button, lifted a second into its step", 10, "VIPButton"));
    road.Add(ShopSteps.Read(road, "read the VIP bar", 11));
    road.Add(ShopSteps.Read(road, "read the VIP daily reward", 12));
    road.Add(ShopSteps.Read(road, "read the VIP benefits", 13));
    road.Add(ShopSteps.Obey(road, "back to the lair's hub from the lifted back button", 14, "HubButton"));
    road.Add(ShopSteps.Obey(road, "open the world map from its lifted button", 15, "WorldMapButton"));
    road.Add(ShopSteps.Obey(road, "tap the first location's lifted node", 16, "Node0Marker"));
    RoadStage recorded;
    recorded.Name = "the shop booster tutorial ends";
    recorded.FrameBudget = 600;
    recorded.Done = [logging = &road](std::string& waiting) {
        waiting = "the shop booster tutorial to close";
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        // The manager must have stopped and the script must be gone; either one alone keeps the
        // stage waiting.
        if (manager == nullptr || manager->Running() || ShopScript() != nullptr) return false;
        logging->Log().Line("tutorial", "the shop booster tutorial finished; the world map shows the first location");
        return true;
    };
    road.Add(std::move(recorded));
}
