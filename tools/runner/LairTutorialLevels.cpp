/*
 * Adds four stages that bring the player to a campaign level: advance on the server, load the
 * player again, leave for boss selection, and enter the lair anew. The first is a small state
 * machine polled through Done, which retrieves the record, posts an advance while the level is
 * missing, and then records the earlier tutorials one by one. Its lambdas and network callbacks
 * share a single progress object that Begin resets. The order matters: the load must follow the
 * server's changes to pick them up, and the lair must be entered after the load.
 */
#include "LairTutorialLevels.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RoadScripts.h"
#include "items/bosses/BossInformation.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/WireTypes.h"
#include "net/records/player/PlayerModel.h"
#include "net/service/RequestCallback.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/net/Http.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "player/helpers/CampaignLevel.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateMachine.h"

namespace {

using Assets::Scripts::Service::PlayerService;
using Corvane::Players::PlayerHandler;
using Corvane::Players::CampaignLevel;
using Corvane::UI::CVUIPanelType;

// An absent progression counts as holding no level. This is a test for membership, so the order of
// the ids does not matter.
bool ProgressionHolds(const std::optional<std::vector<std::int32_t>>& progression, int levelId) {
    return progression && std::find(progression->begin(), progression->end(), levelId) != progression->end();
}

// The lair tutorials due by level, with the place each falls due at: those below the level the road
// goes to and still unrecorded are recorded, so the lair's entry chooses the level's own tutorial.
struct Due {
    const char* Name;
    int Level;
    // The member pointer does two jobs: it reads the flag from the retrieved record, and it is the
    // key by which Record picks the service call.
    bool POCO::PlayerModel::* Flag;
};
// For level number 4, the rows at 1, 2 and 3 are candidates for recording, while the raid row at 4
// and those after it are left alone.
constexpr Due LairTutorials[] = {
    {"class skills", 1, &POCO::PlayerModel::FinishedClassSkillTutorial},
    {"inventory", 2, &POCO::PlayerModel::FinishedInventoryTutorial},
    {"crafting", 3, &POCO::PlayerModel::FinishedCraftingTutorial},
    {"raid", 4, &POCO::PlayerModel::FinishedRaidTutorial},
    {"quests", 6, &POCO::PlayerModel::FinishedQuestsTutorial},
    {"optional objectives", 7, &POCO::PlayerModel::FinishedOptionalObjectivesTutorial},
    {"guild", 8, &POCO::PlayerModel::FinishedGuildTutorial},
};

// The flags in the table differ, so at most one branch matches and `done` is moved from only once.
// A new table row needs its own branch here: without one, `done` would be dropped uncalled and the
// advance stage would wait until its frames run out.
void Record(PlayerService& service, const Due& due, const std::string& player, int boss, Corvane::Network::Service::RequestCallback<> done) {
    if (due.Flag == &POCO::PlayerModel::FinishedClassSkillTutorial) service.FinishClassSkillTutorial(player, std::move(done));
    if (due.Flag == &POCO::PlayerModel::FinishedInventoryTutorial) service.FinishInventoryTutorial(player, boss, std::move(done));
    if (due.Flag == &POCO::PlayerModel::FinishedCraftingTutorial) service.FinishCraftingTutorial(player, boss, std::move(done));
    if (due.Flag == &POCO::PlayerModel::FinishedRaidTutorial) service.FinishRaidTutorial(player, boss, std::move(done));
    if (due.Flag == &POCO::PlayerModel::FinishedQuestsTutorial) service.FinishQuestsTutorial(player, boss, std::move(done));
    if (due.Flag == &POCO::PlayerModel::FinishedOptionalObjectivesTutorial) service.FinishOptionalObjectivesTutorial(player, std::move(done));
    if (due.Flag == &POCO::PlayerModel::FinishedGuildTutorial) service.FinishGuildTutorial(player, std::move(done));
}

bool TutorialLevelSettled(CVUIPanelType type) {
    const auto* machine = Corvane::UI::CVUIStateMachine::Instance();
    // A state that has been entered but is still animating does not count as settled, so the next
    // tap is not made during the transition.
    return machine != nullptr && machine->CurrentState && machine->CurrentState->State == type && !machine->IsAnimating();
}

}  // namespace

void LairTutorialLevels::AdvanceTo(Road& road, int levelNumber) {
    // The id is what the progression lists hold; the place in the campaign is what the tutorial
    // table is compared with. The two must not be swapped below.
    const int levelId = CampaignLevel::Id(levelNumber);
    RoadStage advance;
    advance.Name = "the server advances the player to level " + std::to_string(levelId);
    advance.FrameBudget = 1200;
    struct Progress {
        // Set while an advance request is under way, and released once it was answered with status
        // 200.
        std::shared_ptr<Platform::HttpRequest> Posted;
        bool Asking = false;
        // False from the sending of a retrieval until its callback. Done leaves Record alone
        // meanwhile, so it cannot post again on the strength of an outdated record.
        bool Answered = false;
        std::shared_ptr<POCO::PlayerModel> Record;
        int Posts = 0;
        // Index of the next table row. It moves on before the row is examined, so no row is
        // handled twice, although the record with its flags is not retrieved again between rows.
        std::size_t Recording = 0;
        // Starts true because no recording is pending yet; false here would block the first
        // tutorial for good.
        bool RecordAnswered = true;
        std::vector<std::string> Recorded;
    };
    auto progress = std::make_shared<Progress>();
    const auto ask = [progress] {
        progress->Asking = true;
        progress->Answered = false;
        // The callback holds the progress by shared pointer, so an answer that comes late still
        // has a place to write to. A null record also counts as an answer and is reported as a
        // failure in Done.
        PlayerService::Instance()->RetrieveByUniqueDeviceId(PlayerHandler::UniqueDeviceId(), [progress](const std::shared_ptr<POCO::PlayerModel>& record) {
            progress->Answered = true;
            progress->Record = record;
        }, nullptr);
    };
    // The reset assigns into the shared object and does not replace the pointer, as `ask` and Done
    // hold that same pointer.
    advance.Begin = [progress, ask] {
        *progress = Progress{};
        if (PlayerService::Instance() == nullptr || PlayerHandler::UniqueDeviceId().empty()) return std::string("no player to advance");
        // A lair tutorial the road does not play may have started on the lair's entry and put the
        // player service on its mock copy; the road reads and records on the server itself, and the
        // lair's next entry (through boss selection) ends that tutorial with its scene.
        PlayerService::Instance()->UseMock(false, false);
        ask();
        return std::string();
    };
    // Polled until it returns true. Each call starts at most one request and returns false after
    // it, so the checks follow the order of the states: post pending, record pending, level
    // missing, tutorials to record, finished.
    advance.Done = [progress, ask, levelId, levelNumber, logging = &road](std::string& waiting) {
        waiting = "the server's record of the player to hold level " + std::to_string(levelId);
        if (progress->Posted) {
            if (!progress->Posted->IsDone()) return false;
            if (progress->Posted->Status() != 200) {
                logging->Fail("the server refused to advance the player: status " + std::to_string(progress->Posted->Status()));
                return false;
            }
            progress->Posted.reset();
            // The reply to the post is not read for the new progression; the record is retrieved
            // afresh, so the check below works on what the server has stored.
            ask();
            return false;
        }
        if (!progress->Answered) return false;
        const auto& record = progress->Record;
        if (!record || !record->Id) {
            logging->Fail("the server holds no player for the device");
            return false;
        }
        // With one level added per post, a player who holds level 1 and is sent to level 3 goes
        // through ask, post, ask, post, ask, and the log then counts two posts.
        if (!ProgressionHolds(record->Progression, levelId)) {
            // The body is the device id alone. The wanted level is not sent, which is why the post
            // is repeated until the level turns up in the record.
            const auto body = Wire::MessagePackSerializer::Serialize<Wire::Text>(Wire::Text(PlayerHandler::UniqueDeviceId()));
            auto data = Platform::HttpRequestData::Post(Corvane::Network::Service::RequestHandler::UrlPrefix + "api/dev/advance_player", body,
                                                        {{"Content-Type", "application/x-msgpack"}});
            data.TimeoutSeconds = 10;
            progress->Posted = Platform::Http::Send(std::move(data));
            ++progress->Posts;
            return false;
        }
        // The tutorials below the level that the road has not played: recorded one at a time.
        if (!progress->RecordAnswered) return false;
        // Rows that need nothing are passed over within one call, while a row that is recorded
        // ends the call. For level number 4 with the inventory flag already set, class skills is
        // recorded, inventory skipped and crafting recorded on a later call.
        while (progress->Recording < std::size(LairTutorials)) {
            const Due& due = LairTutorials[progress->Recording++];
            if (due.Level >= levelNumber || (*record).*due.Flag) continue;
            const PlayerHandler* handler = PlayerHandler::Instance();
            const auto* boss = handler != nullptr && handler->Player ? handler->Player->CurrentBoss() : nullptr;
            // A boss is required for each row to be recorded, even for the tutorials whose service
            // call takes only the player.
            if (boss == nullptr) {
                logging->Fail("the player has no boss to record the " + std::string(due.Name) + " tutorial with");
                return false;
            }
            // Cleared before the request is made: if the callback ran at once, clearing it
            // afterwards would wipe out the answer and the stage would never go on.
            progress->RecordAnswered = false;
            progress->Recorded.emplace_back(due.Name);
            Record(*PlayerService::Instance(), due, *record->Id, boss->Id, [progress] { progress->RecordAnswered = true; });
            return false;
        }
        // The count is 0 when the record held the level from the start.
        logging->Log().Line("tutorial", "the server advanced the player by " + std::to_string(progress->Posts) + " levels to level " +
                                            std::to_string(levelId));
        for (const std::string& name : progress->Recorded) {
            logging->Log().Line("tutorial", "the " + name + " tutorial, which this road does not play, is recorded on the server");
        }
        return true;
    };
    road.Add(std::move(advance));

    RoadStage reload;
    reload.Name = "the player is loaded again with level " + std::to_string(levelId) + " cleared";
    reload.FrameBudget = 600;
    // The address of the player object before the load. It is only compared, not dereferenced, so
    // it does not matter whether that object still exists.
    auto before = std::make_shared<const void*>(nullptr);
    reload.Begin = [before] {
        PlayerHandler* handler = PlayerHandler::Instance();
        if (handler == nullptr || !handler->Player) return std::string("no player handler to load the player again");
        *before = handler->Player.get();
        handler->LoadPlayer();
        return std::string();
    };
    reload.Done = [before, levelId, logging = &road](std::string& waiting) {
        waiting = "the player's record to load again";
        const PlayerHandler* handler = PlayerHandler::Instance();
        // A different player object is the sign that the load is over; a player that is null in
        // the meantime counts as still loading.
        if (handler == nullptr || !handler->Player || handler->Player.get() == *before) return false;
        const auto& cleared = handler->Player->Progression;
        // The new object must also carry the level; this catches a load that did not bring the
        // server's advance with it.
        if (std::find(cleared.begin(), cleared.end(), levelId) == cleared.end()) {
            logging->Fail("the loaded player has not cleared level " + std::to_string(levelId));
            return false;
        }
        logging->Log().Line("tutorial", "the loaded player has cleared " + std::to_string(cleared.size()) + " levels");
        return true;
    };
    road.Add(std::move(reload));
    road.Add(RoadScripts::Tap("to boss selection from the lair", "BossSelectionButton", 900, [] { return TutorialLevelSettled(CVUIPanelType::CharSceneState); },
                              "boss selection to open"));
    // This tap relies on the stage before it having settled in boss selection, where the select
    // button is.
    road.Add(RoadScripts::Tap("back to the lair with the selected boss", "SelectButton", 900, [] { return TutorialLevelSettled(CVUIPanelType::LairSceneState); },
                              "the lair to open"));
}
