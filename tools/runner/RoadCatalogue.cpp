/*
 * Turns a script's name into the stages of a road. Some names are handed whole to another class,
 * "rebooted" and "new" are put together here, and the remaining names share the first level before
 * they part. Stages run in the order they are added, so each block has to leave the interface
 * where the next block's first tap expects it. The closures keep a pointer to the road, which
 * therefore must stay where it was built until it is over. The roads put together here each close
 * with one EndsWith line, logged when the last stage is done.
 */
#include "RoadCatalogue.h"

#include <algorithm>
#include <memory>

#include "CampaignRoad.h"
#include "ClassSkillsTutorialRoad.h"
#include "CraftingTutorialRoad.h"
#include "FirstBossTutorialRoad.h"
#include "GuildRaidTutorialRoad.h"
#include "GuildTutorialRoad.h"
#include "InventoryTutorialRoad.h"
#include "ItemSkinsTutorialRoad.h"
#include "LairRoad.h"
#include "LairTutorialLevels.h"
#include "LevelsRoad.h"
#include "MailboxTutorialRoad.h"
#include "OptionalObjectivesTutorialRoad.h"
#include "PlayAgainTutorialRoad.h"
#include "PlaythroughTutorialRoad.h"
#include "PowerUpTutorialRoad.h"
#include "PvpRoad.h"
#include "PvpTutorialRoad.h"
#include "QuestsTutorialRoad.h"
#include "RaidTutorialRoad.h"
#include "RoadScripts.h"
#include "ShopEventRoad.h"
#include "ShopRoad.h"
#include "ShopTutorialRoad.h"
#include "SocialRoad.h"
#include "TutorialLog.h"
#include "TutorialRoad.h"
#include "WorldMapTutorialRoad.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Tutorial.h"
#include "net/service/PlayerService.h"
#include "player/handler/PlayerHandler.h"
#include "tutorial/engine/TutorialManager.h"
#include "ui/CVUIPanelType.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/InitialTutorialBossController.h"

using Corvane::UI::CVUIPanelType;

void RoadCatalogue::Build(const std::string& script, Road& road) {
    // Set before any branch, so that a failure names the interface's place whichever road is
    // built; Road::Fail leaves that part out when Where is empty.
    road.Where = &RoadScripts::CurrentState;
    // Each of these names is a road of its own. The return keeps the first level's stages, added
    // further down for the remaining names, from being appended to it.
    if (script == "lair") {
        LairRoad::Build(road);
        return;
    }
    if (script == "social") {
        SocialRoad::Build(road);
        return;
    }
    if (script == "shop") {
        ShopRoad::Build(road);
        return;
    }
    if (script == "shopevent") {
        ShopEventRoad::Build(road);
        return;
    }
    if (script == "campaign") {
        CampaignRoad::Build(road);
        return;
    }
    if (script == "levels") {
        LevelsRoad::Build(road);
        return;
    }
    if (script == "pvp") {
        PvpRoad::Build(road);
        return;
    }
    // Needs a device whose player has already finished the tutorials checked below. It plays none
    // of them and looks only at where the boot leads and at what the loaded player holds.
    if (script == "rebooted") {
        road.Add(RoadScripts::BootTo(CVUIPanelType::CharSceneState));
        RoadStage skipped;
        skipped.Name = "the finished tutorial is not played again";
        // No Begin is set, so this stage only looks. The 60 frames are there for the player to be
        // loaded; the checks themselves take a single poll.
        skipped.FrameBudget = 60;
        skipped.Done = [logging = &road](std::string& waiting) {
            waiting = "the loaded player";
            const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
            // No player yet means waiting. Once there is one, its flags are taken as final: a
            // missing flag fails the road at once instead of using up the budget.
            if (player == nullptr) return false;
            if (!player->FinishedInitialTutorial) {
                logging->Fail("the rebooted device's player has not finished the initial tutorial");
                // Returning false after Fail keeps Road::Step from logging this stage as done and
                // counting it. The next Step sees the failure and ends the run. The checks below
                // do the same.
                return false;
            }
            logging->Log().Line("tutorial", "the device's player has finished the initial tutorial; it boots into boss selection");
            // The lair's first tutorials, played on the first boot, are recorded too: neither plays again.
            if (!player->FinishedBossCreationTutorial || !player->FinishedWorldMapTutorial) {
                logging->Fail("the rebooted device's player has not finished the first boss's and the world map's tutorials");
                return false;
            }
            logging->Log().Line("tutorial", "the device's player has finished the first boss's and the world map's tutorials");
            // From here one flag is checked at a time and each pass is logged before the next
            // check, so the log of a failed run shows how far the record was good. With the
            // inventory flag missing, the last pass logged is the class skills' and the failure
            // names the inventory.
            if (!player->FinishedClassSkillTutorial) {
                logging->Fail("the rebooted device's player has not finished the class skills' tutorial");
                return false;
            }
            logging->Log().Line("tutorial", "the device's player has finished the class skills' tutorial");
            if (!player->FinishedInventoryTutorial) {
                logging->Fail("the rebooted device's player has not finished the inventory tutorial");
                return false;
            }
            logging->Log().Line("tutorial", "the device's player has finished the inventory tutorial");
            if (!player->FinishedCraftingTutorial) {
                logging->Fail("the rebooted device's player has not finished the crafting tutorial");
                return false;
            }
            logging->Log().Line("tutorial", "the device's player has finished the crafting tutorial");
            if (!player->FinishedRaidTutorial) {
                logging->Fail("the rebooted device's player has not finished the raid tutorial");
                return false;
            }
            logging->Log().Line("tutorial", "the device's player has finished the raid tutorial");
            if (!player->FinishedShopTutorial) {
                logging->Fail("the rebooted device's player has not finished the shop booster tutorial");
                return false;
            }
            logging->Log().Line("tutorial", "the device's player has finished the shop booster tutorial");
            // The flag is named after the boss for hire and the log line after the power-up. Both
            // mean the tutorial that the "new" road adds through PowerUpTutorialRoad, which passes
            // through the boss-for-hire popup.
            if (!player->FinishedBossForHireTutorial) {
                logging->Fail("the rebooted device's player has not finished the power-up tutorial");
                return false;
            }
            logging->Log().Line("tutorial", "the device's player has finished the power-up tutorial");
            if (!player->FinishedQuestsTutorial) {
                logging->Fail("the rebooted device's player has not finished the quests tutorial");
                return false;
            }
            logging->Log().Line("tutorial", "the device's player has finished the quests tutorial");
            if (!player->FinishedOptionalObjectivesTutorial) {
                logging->Fail("the rebooted device's player has not finished the optional objectives tutorial");
                return false;
            }
            logging->Log().Line("tutorial", "the device's player has finished the optional objectives tutorial");
            if (!player->FinishedMailTutorial) {
                logging->Fail("the rebooted device's player has not finished the mailbox tutorial");
                return false;
            }
            logging->Log().Line("tutorial", "the device's player has finished the mailbox tutorial");
            if (!player->FinishedGuildTutorial) {
                logging->Fail("the rebooted device's player has not finished the guild tutorial");
                return false;
            }
            logging->Log().Line("tutorial", "the device's player has finished the guild tutorial");
            // The mode keeps its finished tutorials as entries in a list, not as flags, and their
            // order does not matter. Absent mode data or an absent list counts as not introduced.
            // A list holding just Interface fails here as well, on the introduction.
            const auto& mode = player->MultiplayerData;
            const bool introduced = mode && mode->Tutorials &&
                                    std::find(mode->Tutorials->begin(), mode->Tutorials->end(), POCO::Multiplayer::Tutorial::Initial) != mode->Tutorials->end();
            if (!introduced) {
                logging->Fail("the rebooted device's player has not finished the mode's introduction");
                return false;
            }
            logging->Log().Line("tutorial", "the device's player has finished the mode's introduction");
            // The list is read without asking whether it exists, because introduced can be true
            // only when both the mode's data and its list are there. This check has to stay behind
            // the one above.
            if (std::find(mode->Tutorials->begin(), mode->Tutorials->end(), POCO::Multiplayer::Tutorial::Interface) == mode->Tutorials->end()) {
                logging->Fail("the rebooted device's player has not finished the mode's interface tutorial");
                return false;
            }
            logging->Log().Line("tutorial", "the device's player has finished the mode's interface tutorial");
            if (!player->FinishedItemSkinsTutorial) {
                logging->Fail("the rebooted device's player has not finished the item skins tutorial");
                return false;
            }
            logging->Log().Line("tutorial", "the device's player has finished the item skins tutorial");
            if (!player->FinishedGuildRaidTutorial) {
                logging->Fail("the rebooted device's player has not finished the guild raid tutorial");
                return false;
            }
            logging->Log().Line("tutorial", "the device's player has finished the guild raid tutorial");
            // Reached only when every check has passed within this one poll, so each of the lines
            // above is logged once.
            return true;
        };
        road.Add(std::move(skipped));
        road.EndsWith("the device whose player finished the initial tutorial booted into boss selection, not the tutorial level");
        return;
    }
    // A new player's road, from the initial tutorial to quick play's lose tutorial. The recurring
    // shape is a tutorial that ends in a started level, that level's results, the tap back to the
    // lair, and an advance to the level at which the next tutorial is due.
    if (script == "new") {
        TutorialLog::WatchOn(road);
        road.Add(RoadScripts::BootTo(CVUIPanelType::InitialTutorialSceneState));
        RoadStage warrior;
        warrior.Name = "the tutorial's warrior comes in";
        warrior.FrameBudget = 600;
        warrior.Done = [logging = &road](std::string& waiting) {
            waiting = "the tutorial level's boss";
            using Corvane::Gameplay::Unit::Controllers::InitialTutorialBossController;
            const auto* level = Corvane::Level::LevelManager::CurrentLevel.Get();
            // The controller has to be set up before it is asked for its boss. Any part still
            // missing just means another frame of waiting, until the stage's budget of 600 runs
            // out.
            if (level == nullptr || level->Id != -1 || !InitialTutorialBossController::IsSetup()) return false;
            auto* boss = InitialTutorialBossController::PlayerControlledBoss();
            if (boss == nullptr) return false;
            // The basic attack is part of the count: four skills besides it are logged as 5.
            logging->Log().Line("tutorial", "level -1 plays; the warrior has " + std::to_string(boss->SkillCasterComponent.Skills.size()) +
                                                " skills with its basic attack");
            return true;
        };
        road.Add(std::move(warrior));
        TutorialRoad::AddFirstSteps(road);
        TutorialRoad::AddLastSteps(road);
        RoadStage selection;
        selection.Name = "the tutorial is recorded and boss selection opens";
        selection.FrameBudget = 900;
        selection.Done = [logging = &road](std::string& waiting) {
            waiting = "\"finish_initial_tutorial\" to be answered and boss selection to open";
            const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
            // The flag and the scene may come in either order; the stage ends on the first poll
            // that finds both. The flag is read from the device's current player, so what the
            // server holds is asked separately in a later stage.
            if (player == nullptr || !player->FinishedInitialTutorial || !RoadScripts::SceneSettled(CVUIPanelType::CharSceneState)) return false;
            logging->Log().Line("tutorial", "the player has finished the initial tutorial; boss selection is open");
            return true;
        };
        road.Add(std::move(selection));
        // The first boss's tutorial is added in two parts, with the question to the server between
        // them. Both parts are given the same name, so a change of it has to be made here and in
        // AddSelection.
        FirstBossTutorialRoad::AddCreation(road, "Mira");
        // The flags are the server's: the next boot of this device goes to boss selection, and its
        // first boss's tutorial is not played again. Asked once the naming has switched the mock off.
        RoadStage held;
        held.Name = "the server holds the finished tutorial";
        held.FrameBudget = 600;
        // Shared by Begin, the service's callback and Done; the shared pointer keeps it alive for
        // whichever of them runs last. Answered is kept apart from the two results so that Done
        // can tell no answer yet from an answer of not finished.
        struct Asked {
            bool Answered = false;
            bool Finished = false;
            bool FirstBoss = false;
        };
        auto asked = std::make_shared<Asked>();
        held.Begin = [asked] {
            *asked = Asked{};
            // A text returned from Begin fails the road at once, so a missing service is named
            // here and does not show up later as a stage that ran out of frames.
            auto* service = Assets::Scripts::Service::PlayerService::Instance();
            if (service == nullptr) return std::string("no player service to ask");
            // Begin does not wait for the answer: the callback stores it and Done polls for it. A
            // null record counts as answered with neither tutorial finished, so the road fails
            // with a reason. If the callback never runs, Answered stays false and the stage's
            // budget of 600 frames ends the road.
            service->RetrieveByUniqueDeviceId(Corvane::Players::PlayerHandler::UniqueDeviceId(), [asked](const std::shared_ptr<POCO::PlayerModel>& record) {
                asked->Answered = true;
                asked->Finished = record != nullptr && record->FinishedInitialTutorial;
                asked->FirstBoss = record != nullptr && record->FinishedBossCreationTutorial;
            }, nullptr);
            return std::string();
        };
        held.Done = [asked, logging = &road](std::string& waiting) {
            waiting = "\"retrieve_by_unique_device_id\" to be answered";
            // This comes before the two results are read, because until the answer is in, their
            // false only means unknown.
            if (!asked->Answered) return false;
            if (!asked->Finished) {
                logging->Fail("the server's record of the player has not finished the initial tutorial");
                return false;
            }
            logging->Log().Line("tutorial", "the server's record of the player has finished the initial tutorial");
            if (!asked->FirstBoss) {
                logging->Fail("the server's record of the player has not finished the first boss's tutorial");
                return false;
            }
            logging->Log().Line("tutorial", "the server's record of the player has finished the first boss's tutorial");
            return true;
        };
        road.Add(std::move(held));
        FirstBossTutorialRoad::AddSelection(road, "Mira");
        // AddSelection leaves the lair on its news board, so the road returns to the hub before
        // the world map's tutorial is added.
        road.Add(RoadScripts::Tap("back to the hub from the news board", "HubButton", 300, [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); }, "the lair's hub"));
        WorldMapTutorialRoad::Add(road);
        // The lair's tutorials by level, each from a started level: won, back in the lair, advanced.
        RoadScripts::AddLevelResults(road);
        // MenuButton leaves the level for the lair's scene, so this tap waits on SceneSettled and
        // passes 1200. HubButton only changes the panel inside the lair, so it waits on
        // LairStateSettled and passes 300. The later taps on these two buttons follow the same
        // rule.
        road.Add(RoadScripts::Tap("back to the lair from the level", "MenuButton", 1200, [] { return RoadScripts::SceneSettled(CVUIPanelType::LairSceneState); },
                         "the lair to open again"));
        road.Add(RoadScripts::Tap("back to the hub from the lair's first screen", "HubButton", 300, [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); },
                         "the lair's hub"));
        // The first level won, the lair's entry starts the class skills' tutorial, which ends in the
        // second location's level.
        ClassSkillsTutorialRoad::Add(road);
        RoadScripts::AddLevelResults(road);
        road.Add(RoadScripts::Tap("back to the lair from the class skills' level", "MenuButton", 1200, [] { return RoadScripts::SceneSettled(CVUIPanelType::LairSceneState); },
                         "the lair to open again"));
        // The tutorials are due by level, so the road raises the level between them. The numbers
        // only go up along the road: 2, 3, 4, 5, 6, 7, 9 and then the mode's requirement. A
        // tutorial that is moved needs its advance moved with it.
        LairTutorialLevels::AdvanceTo(road, 2);
        InventoryTutorialRoad::Add(road);
        RoadScripts::AddLevelResults(road);
        road.Add(RoadScripts::Tap("back to the lair from the inventory tutorial's level", "MenuButton", 1200, [] { return RoadScripts::SceneSettled(CVUIPanelType::LairSceneState); },
                         "the lair to open again"));
        LairTutorialLevels::AdvanceTo(road, 3);
        CraftingTutorialRoad::Add(road);
        RoadScripts::AddLevelResults(road);
        road.Add(RoadScripts::Tap("back to the lair from the crafting tutorial's level", "MenuButton", 1200, [] { return RoadScripts::SceneSettled(CVUIPanelType::LairSceneState); },
                         "the lair to open again"));
        // The crafting tutorial's level is the first location's last, the ninth: the lair's entry
        // chose the playthroughs' tutorial.
        PlaythroughTutorialRoad::Add(road);
        // The playthroughs' tutorial switches the world map and starts no level, so neither
        // results nor a tap back stand between it and this advance.
        LairTutorialLevels::AdvanceTo(road, 4);
        RaidTutorialRoad::Add(road);
        RoadScripts::AddLevelResults(road);
        road.Add(RoadScripts::Tap("back to the lair from the raid tutorial's level", "MenuButton", 1200, [] { return RoadScripts::SceneSettled(CVUIPanelType::LairSceneState); },
                         "the lair to open again"));
        // Nothing else due at this entry, and the playthroughs' tutorial ran on the device: the
        // play-again tutorial leads back to the Wailing Caverns, whose level is won in its turn.
        PlayAgainTutorialRoad::Add(road);
        RoadScripts::AddLevelResults(road);
        road.Add(RoadScripts::Tap("back to the lair from the play-again tutorial's level", "MenuButton", 1200, [] { return RoadScripts::SceneSettled(CVUIPanelType::LairSceneState); },
                         "the lair to open again"));
        // This advance has to stay behind the play-again tutorial, which needs a lair entry with
        // nothing else due: the fifth level makes the shop booster tutorial due.
        LairTutorialLevels::AdvanceTo(road, 5);
        // The shop's tutorial ends back on the world map and the power-up tutorial goes on from
        // there, so the two are added without a tap between them.
        ShopTutorialRoad::Add(road);
        PowerUpTutorialRoad::Add(road);
        // AddLevelResults is not called for this level, nor for the barrels further down. The tap
        // on MenuButton follows the tutorial's own stages directly, so those have to end with that
        // button ready to be pressed.
        road.Add(RoadScripts::Tap("back to the lair from the power-up tutorial's level", "MenuButton", 1200, [] { return RoadScripts::SceneSettled(CVUIPanelType::LairSceneState); },
                         "the lair to open again"));
        road.Add(RoadScripts::Tap("back to the hub after the power-up tutorial's level", "HubButton", 300, [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); },
                         "the lair's hub"));
        LairTutorialLevels::AdvanceTo(road, 6);
        QuestsTutorialRoad::Add(road);
        RoadScripts::AddLevelResults(road);
        road.Add(RoadScripts::Tap("back to the lair from the quests tutorial's level", "MenuButton", 1200, [] { return RoadScripts::SceneSettled(CVUIPanelType::LairSceneState); },
                         "the lair to open again"));
        road.Add(RoadScripts::Tap("back to the hub after the quests tutorial's level", "HubButton", 300, [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); },
                         "the lair's hub"));
        // Level 8 gets no advance of its own, since playing the barrels brings the player past it.
        // That is why the next number asked for is 9.
        LairTutorialLevels::AdvanceTo(road, 7);
        OptionalObjectivesTutorialRoad::Add(road);
        road.Add(RoadScripts::Tap("back to the lair from the barrels", "MenuButton", 1200, [] { return RoadScripts::SceneSettled(CVUIPanelType::LairSceneState); },
                         "the lair to open again"));
        road.Add(RoadScripts::Tap("back to the hub after the barrels", "HubButton", 300, [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); },
                         "the lair's hub"));
        // The barrels cleared the eighth level: the lair's entry chose the guild tutorial.
        GuildTutorialRoad::Add(road);
        MailboxTutorialRoad::Add(road);
        road.Add(RoadScripts::Tap("back to the hub from the mailbox", "HubButton", 300, [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); },
                         "the lair's hub"));
        GuildRaidTutorialRoad::Add(road);
        LairTutorialLevels::AdvanceTo(road, 9);
        ItemSkinsTutorialRoad::Add(road);
        // The level is taken from the game's own constant, so the road follows a change to it. The
        // closing line does not, because it says "tenth level" as plain text.
        LairTutorialLevels::AdvanceTo(road, Corvane::Tutorials::TutorialManager::MultiplayerRequirement);
        // These three depend on their order. The introduction opens the mode's lair, the interface
        // tutorial runs from there, and the lose tutorial starts when that lair opens again after
        // the interface tutorial has been recorded.
        PvpTutorialRoad::AddIntroduction(road);
        PvpTutorialRoad::AddInterface(road);
        PvpTutorialRoad::AddLoseTutorial(road);
        // Logged only once the last stage is done, so a failed road does not claim these steps.
        // The text is written by hand and checks nothing: stages that are added, moved or taken
        // out need it changed as well. Neighbouring literals are joined without a gap, so each
        // piece that runs on carries its own space at the end.
        road.EndsWith("the tutorial's boss walked its places, felled its dummies and levers, fought the cages, the Blood Thirst, Charge and Bladestorm waves "
                      "and fell to the last wave under auto fight; the release recorded the tutorial, boss selection opened and the first boss's tutorial led the "
                      "player's first boss through its creation into the lair, where the world-map tutorial led it to the first location and started its first level; "
                      "won, the class skills' tutorial led it through its skill tree, two points and an active skill spent, into the second location's level; "
                      "won, and advanced to the second level, the inventory tutorial led it through a piece worn, a cell bought and three pieces of junk sold into "
                      "the location's next level; won, and advanced to the third level, the crafting tutorial led it through the recipe it gave, its set and the two minerals it gave "
                      "into a crafted piece and the rings, whose lit rings it repeated; won, and back in the lair with the ninth level so cleared, the playthroughs' tutorial opened the world map and switched it to the next playthrough from the strip, was recorded, and the strip took the map back to the campaign; advanced to the fourth level, the raid tutorial led it through a level raided on the mock, its chests opened and its rewards collected, "
                      "into the next location's level; won, and back in the lair, the play-again tutorial, due since the playthroughs' tutorial, led it through the world map to the Wailing Caverns' node, its quest and its play control, stored its end on the device and started the node's level, which it won; advanced to the fifth level, the shop booster tutorial led it through a booster bought, the offers and the VIP screen back to the world map; "
                      "the power-up tutorial paid for the throne's power-ups, followed the player into the boss-for-hire popup and started the level, which it won; "
                      "advanced to the sixth level, the quests tutorial led it through the daily quests, a login reward collected on the mock and the achievements "
                      "to the world map's Dead Mines and the rings again, won; advanced to the seventh level, the optional objectives tutorial centred the world map on the Cursed Chapel, chose the barrels for its node, read their objectives "
                      "and played them; back in the lair, the guild tutorial led it to the guilds and back, and the social hub's mailbox button ran the mailbox tutorial, "
                      "which collected its message; the player joined a guild found by its name, and on the guild screen the guild raid tutorial led it to the guild raid map; "
                      "advanced to the ninth level, the item skins tutorial switched the inventory to the skins; "
                      "advanced to the tenth level, the mode's introduction played its first match from the lair's mode button and opened the mode's lair, "
                      "where the interface tutorial's cage was opened, a formation equipped, a minion picked, its first skill held and the minion put on the party; "
                      "the team editor's back button led to quick play, whose tutorial match was fought from its choice screen to its end, the interface tutorial "
                      "was recorded and the mode's lair, opened again, started the next tutorial: quick play's lose tutorial, whose match was fought from the lifted "
                      "fight button and its choice screen, lost as authored and read on to its record, and the mode's lair, opened again, started the next tutorial");
        return;
    }
    // The names that got this far all begin with the first level played, so a stage added here
    // lands in the "replay", the "returning" and the default road alike.
    RoadScripts::AddFirstLevelPlayed(road);
    if (script == "replay") {
        // The replay parts from the others before the win is added, because it needs the level
        // lost; its return keeps AddFirstLevelWon out of this road.
        RoadScripts::AddLostLevelReplay(road);
        road.EndsWith("the lost level was replayed: \"level_failed\" reported it, \"replay_level\" was answered and the "
                      "level started again");
        return;
    }
    // Shared by "returning" and the default road, which differ only in what follows: the returning
    // player goes on to the ranked level, the default road ends with the win.
    RoadScripts::AddFirstLevelWon(road);
    if (script == "returning") {
        // A returning player's session goes on to the ranked level, whose score counts on the display
        // and then stands on the ranked screen as the server's ranking keeps it.
        LevelsRoad::AddRankedLevelPlayed(road);
        // The part before the semicolon says the same as the default road's closing line, so a
        // change to what AddFirstLevelWon plays concerns both texts.
        road.EndsWith(
            "the first level is won: \"level_complete\" paid its rewards, the chests were opened, the success panel "
            "shows the rewards, the loot was doubled once and the lair opened again with what the server holds; then the "
            "ranked level, from the ranked screen the news board's ranked report opens, fought until the boss fell, its "
            "score counted on the display and then shown on the ranked screen");
        return;
    }
    // The default: a name that matches none of the tests above also gets this road, the first
    // level played and won.
    road.EndsWith(
        "the first level is won: \"level_complete\" paid its rewards, the chests were opened, the success panel "
        "shows the rewards, the loot was doubled once and the lair opened again with what the server holds");
}

