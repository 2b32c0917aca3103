// The end of a tutorial the server records: the request goes for the current player (and boss, where
// it names one), the answer sets the player's flag and then ends the tutorial, the script still
// there; without the player or the boss the line given is logged and nothing is sent; and a script
// gone while its request is under way is not reached by the answer, which still sets the flag.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "items/bosses/BossInformation.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/TutorialScriptFixture.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/engine/TutorialFinishRecord.h"

namespace {

using Assets::Scripts::Service::PlayerService;
using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::InterfaceTutorialScript;
using Corvane::Tutorials::TutorialFinishRecord;
using Platform::GameObject;

// A script whose end is recorded the way the test asks; `Thens` counts what it does with the answer.
class RecordedTutorialScript final : public InterfaceTutorialScript {
public:
    // Set by the setup callback in `Finish`, before the script reaches its end, so
    // `FinishTutorial` already sees the value the test asked for.
    TutorialFinishRecord::For Who = TutorialFinishRecord::For::Player;
    // Stays 0 until an answer comes back, which lets a test tell "request sent" apart from "answer
    // handled".
    int Thens = 0;

protected:
    // Called when the script passes its last step. Either branch hands `Send` the same five
    // things: whom to record for, the line to log if that is missing, the service call, the
    // player's flag and what to do with the answer. The branches differ in the service call, the
    // flag and whether the boss id is used; the player branch leaves that parameter unnamed.
    void FinishTutorial() override {
        if (Who == TutorialFinishRecord::For::Player) {
            TutorialFinishRecord::Send(
                *this, Who, "RecordedTutorialScript: no player to record the guild tutorial for",
                [](PlayerService& service, const std::string& player, std::int32_t, TutorialFinishRecord::Done done) {
                    service.FinishGuildTutorial(player, std::move(done));
                },
                &Corvane::Players::Player::FinishedGuildTutorial, [](InterfaceTutorialScript& script) {
                    // The callback gets the base type, so it casts down; this holds because the
                    // script given to `Send` above is this class. The count goes up before
                    // `FinishCurrentTutorial`, since ending the tutorial leads to the script's
                    // removal.
                    ++static_cast<RecordedTutorialScript&>(script).Thens;
                    script.FinishCurrentTutorial();
                });
            return;
        }
        TutorialFinishRecord::Send(
            *this, Who, "RecordedTutorialScript: no player and boss to record the quests tutorial for",
            [](PlayerService& service, const std::string& player, std::int32_t bossId, TutorialFinishRecord::Done done) {
                service.FinishQuestsTutorial(player, bossId, std::move(done));
            },
            &Corvane::Players::Player::FinishedQuestsTutorial, [](InterfaceTutorialScript& script) {
                ++static_cast<RecordedTutorialScript&>(script).Thens;
                script.FinishCurrentTutorial();
            });
    }
};

class TutorialFinishRecordTest : public TestSupport::TutorialScriptFixture<TestSupport::ServicePipelineFixture> {
protected:
    void SetUp() override {
        // The base comes first, as the handler below is an object of the engine it sets up.
        TutorialScriptFixture::SetUp();
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        PlayerHandler::SetInstance(handler);
    }
    void TearDown() override {
        // The shared instance is cleared before the base tears down, so it does not go on naming a
        // handler from a test that is over.
        PlayerHandler::SetInstance(nullptr);
        TutorialScriptFixture::TearDown();
    }
    // Adds the boss to the player's list and makes it current. Only the first test calls this; the
    // others run with a player who has no boss.
    void GiveTheBoss() {
        auto boss = std::make_shared<Corvane::Units::Items::BossInformation>();
        boss->Id = 42;
        handler->Player->Bosses.push_back(boss);
        handler->Player->SetCurrentBoss(boss);
    }
    // The script on its last step, then finished.
    RecordedTutorialScript* Finish(TutorialFinishRecord::For who) {
        // One step only, so step 0 is also the last one and the single `NextStep` below takes the
        // script to its finish.
        RecordedTutorialScript* script = MakeScript<RecordedTutorialScript>("RecordedTutorial", 1, [who](RecordedTutorialScript& s, GameObject&) { s.Who = who; });
        To(script, 0);
        script->NextStep(0.2f);
        return script;
    }
    void Answer() {
        // Answers the first request since the transport was last cleared. The empty package is
        // enough for the answer to count as a success.
        transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
        Wait(0.2f);
    }

    // Not owned: the component belongs to the object made in `SetUp`. Kept here so that a test can
    // clear the shared instance and later put the same handler back.
    PlayerHandler* handler = nullptr;
};

TEST_F(TutorialFinishRecordTest, TheRequestGoesForThePlayerOrItsBossAndItsAnswerSetsTheFlagThenEndsTheTutorial) {
    struct Row {
        TutorialFinishRecord::For who;
        const char* url;
        bool Corvane::Players::Player::*flag;
    };
    // Each row has its own flag, so the one set by the first row's answer cannot make the second
    // row's check before its answer fail.
    const Row rows[] = {
        {TutorialFinishRecord::For::Player, "http://game.test/api/player/finish_guild_tutorial", &Corvane::Players::Player::FinishedGuildTutorial},
        {TutorialFinishRecord::For::PlayerAndBoss, "http://game.test/api/player/finish_quests_tutorial",
         &Corvane::Players::Player::FinishedQuestsTutorial},
    };
    GiveTheBoss();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        // Starts the count over, so the row's request is again number 0, the one `Answer` replies
        // to.
        transport->Clear();
        RecordedTutorialScript* script = Finish(row.who);
        ASSERT_TRUE(script->Finished());
        ASSERT_EQ(transport->SentCount(), 1u);
        EXPECT_EQ(transport->SentAt(0).Data().Url, row.url);
        EXPECT_FALSE((*handler->Player).*row.flag) << "only with the answer";
        EXPECT_EQ(script->Thens, 0);
        Answer();
        EXPECT_TRUE((*handler->Player).*row.flag);
        // Read before the longer wait below, after which the script is gone and the pointer must
        // not be used.
        EXPECT_EQ(script->Thens, 1);
        Wait(1.0f);
        EXPECT_EQ(Platform::Object::FindObjectOfType<RecordedTutorialScript>(), nullptr) << "the tutorial ended";
    }
}

TEST_F(TutorialFinishRecordTest, WithoutThePlayerOrTheBossTheLineIsLoggedNothingIsSentAndTheTutorialEnds) {
    struct Row {
        TutorialFinishRecord::For who;
        bool withPlayer;
        const char* line;
    };
    const Row rows[] = {
        {TutorialFinishRecord::For::Player, false, "RecordedTutorialScript: no player to record the guild tutorial for"},
        {TutorialFinishRecord::For::PlayerAndBoss, true, "RecordedTutorialScript: no player and boss to record the quests tutorial for"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        Platform::LogSink::Clear();
        // The first row takes the player away. The second puts the handler back, but its player
        // has no boss, so that request lacks only the boss.
        PlayerHandler::SetInstance(row.withPlayer ? handler : nullptr);
        RecordedTutorialScript* script = Finish(row.who);
        ASSERT_TRUE(script->Finished());
        EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, row.line));
        // The transport is not cleared between rows, so 0 here covers the earlier row as well.
        EXPECT_EQ(transport->SentCount(), 0u);
        Wait(1.0f);
        EXPECT_EQ(Platform::Object::FindObjectOfType<RecordedTutorialScript>(), nullptr) << "the tutorial ended unrecorded";
    }
}

TEST_F(TutorialFinishRecordTest, AScriptGoneWhileItsRequestIsUnderWayIsNotReachedAndTheFlagIsStillSet) {
    RecordedTutorialScript* script = Finish(TutorialFinishRecord::For::Player);
    ASSERT_EQ(transport->SentCount(), 1u);
    // The request is already out at this point. `Destroy` takes effect with the step below, and
    // the check after it makes sure the script is really gone before the answer comes.
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    ASSERT_EQ(Platform::Object::FindObjectOfType<RecordedTutorialScript>(), nullptr);
    Answer();
    // The flag belongs to the player, not to the script, so it can be set without the tutorial
    // that asked for it.
    EXPECT_TRUE(handler->Player->FinishedGuildTutorial);
}

}  // namespace
