/*
 * Checks speech bubbles, from opening a single line up to conversations loaded from a scene
 * template. The lines end up in the one DialogueFollowerHandler the fixture builds: tests open
 * bubbles on it directly, queue lines for its sequence, let a conversation component queue them,
 * or go through DialogUtil's random chat. Time moves with Run, Frame and Frames, so the durations
 * in a test add up to points on its timeline. Static state, such as the boss spawn event and
 * DialogUtil's hooks, outlives a test object and is reset in TearDown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/CVRandom.h"
#include "level/presentation/followers/DialogUtil.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "level/presentation/followers/dialogue/DialogueSequenceBasic.h"
#include "level/presentation/followers/dialogue/DialogueSequenceHandler.h"
#include "level/presentation/followers/dialogue/DialogueSequenceOnBossSpawn.h"
#include "level/presentation/followers/dialogue/DialogueSequenceOnLevelFinish.h"
#include "level/presentation/followers/dialogue/DialogueSequenceOnUnitSpawn.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/scene/SpawnerTemplateTypes.h"
#include "level/flow/spawn/BossSpawnPoint.h"
#include "level/presentation/PresentationTemplateTypes.h"
#include "platform/assets/SceneTemplate.h"
#include "support/RecordingLevelSceneHost.h"
#include "support/TestBoss.h"
#include "units/boss/controllers/BossController.h"
#include <nlohmann/json.hpp>
#include "platform/audio/AudioManager.h"
#include "platform/camera/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Label.h"
#include "support/PresentationFixture.h"
#include "units/core/Entity.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/UnitComponent.h"

using namespace Corvane;
using Followers::Dialogue::DialogueFollower;
using Followers::Dialogue::DialogueFollowerHandler;
using Followers::Dialogue::DialogueSequence;
using Followers::Dialogue::DialogueSequenceBasic;
using Platform::Vector3;

namespace {

// Speakers are units with a drawn model and a dialogue anchor on it, seen by a game camera at
// (0, 0, -10); bubbles come from one template with a label and a tail.
class DialogueTest : public TestSupport::PresentationFixture {
protected:
    // What a test needs to reach of one unit. The entity and the anchor are scene objects held by
    // plain pointer, while the two unit components are owned here and handed to the entity by
    // MakeSpeaker.
    struct Speaker {
        Gameplay::Unit::Entity* entity = nullptr;
        Platform::GameObject* anchor = nullptr;
        std::unique_ptr<Gameplay::Unit::Components::DummyReferencesComponent> dummies;
        std::unique_ptr<Gameplay::Unit::Components::StatusComponent> status;
    };

    // Builds the cameras, the handler and its bubble template in the order they depend on one
    // another. The handler's fields are filled while its object is inactive, then it is activated,
    // and DialogueSetup follows because it clones bubbles from the template.
    void SetUp() override {
        PresentationFixture::SetUp();
        Platform::DeviceInfo::SetScreenSize(1280, 720);
        game = Platform::GameObject::Create("GameCamera")->AddComponent<Platform::Camera>();
        game->GetGameObject()->GetTransform().SetPosition(Vector3(0, 0, -10));
        Platform::Camera::SetMain(game);
        auto* ui = Platform::GameObject::Create("UICamera")->AddComponent<Platform::Camera>();
        ui->orthographic = true;
        // Half of the 720-pixel screen height, so one unit of the interface equals one pixel.
        ui->orthographicSize = 360.0f;
        Platform::GameObject* root = Platform::GameObject::Create("Dialogues");
        root->SetActive(false);
        handler = root->AddComponent<DialogueFollowerHandler>();
        // The handler's own object is also the parent of the bubbles, which is why a test can
        // count them among its children.
        handler->Container = root;
        handler->UICameraReference = ui;
        handler->BubbleTemplate = BubbleTemplate();
        handler->LimitToBoundingBox = false;
        root->SetActive(true);
        handler->DialogueSetup(game);
        for (const char* group : {"Orc-Growl", "Default-Voice"}) {
            Platform::Audio::AudioManager::CreateSoundGroup({group, {{group, 0.3f, 1.0f}}, false, "SFX"});
        }
        Frame();
    }
    void TearDown() override {
        speakers.clear();
        PresentationFixture::TearDown();
    }
    // Stays inactive, as a template that is cloned and not shown itself. The parts are wired to
    // the component's fields first and Bake comes after them, so that it finds them all.
    static Platform::GameObject* BubbleTemplate() {
        Platform::GameObject* root = Platform::GameObject::Create("bubble");
        root->SetActive(false);
        auto* bubble = root->AddComponent<DialogueFollower>();
        auto part = [root](const char* name) {
            Platform::GameObject* go = Platform::GameObject::Create(name);
            go->GetTransform().SetParent(&root->GetTransform(), false);
            return go;
        };
        bubble->MovementWidget = part("movement")->AddComponent<Platform::UI::Widget>();
        Platform::GameObject* content = part("content");
        bubble->Content = content;
        bubble->DialogueText = content->AddComponent<Platform::UI::Label>();
        bubble->BoundingBoxWidget = part("box")->AddComponent<Platform::UI::Widget>();
        bubble->PointerTransform = part("tail");
        bubble->PointerSprite = bubble->PointerTransform->AddComponent<Platform::UI::Widget>();
        bubble->Bake();
        return root;
    }
    // Builds the chain a bubble needs: a unit, a model with a renderer below it, and an anchor
    // below the model that the dummy references point to. The position is set on the unit, and the
    // anchor follows as a descendant. The returned reference stays valid while more speakers are
    // added, because the vector moves unique_ptrs and not the speakers.
    Speaker& MakeSpeaker(Vector3 at) {
        auto s = std::make_unique<Speaker>();
        s->entity = Platform::GameObject::Create("Unit")->AddComponent<Gameplay::Unit::Entity>();
        Platform::GameObject* model = Platform::GameObject::Create("model");
        model->GetTransform().SetParent(&s->entity->GetGameObject()->GetTransform(), false);
        model->AddComponent<Platform::MeshRenderer>();
        s->anchor = Platform::GameObject::Create("DummyDialogue");
        s->anchor->GetTransform().SetParent(&model->GetTransform(), false);
        s->entity->GetGameObject()->GetTransform().SetPosition(at);
        s->dummies = std::make_unique<Gameplay::Unit::Components::DummyReferencesComponent>();
        s->dummies->DummyReferences.push_back({Gameplay::Unit::DummyReferenceType::DummyDialogue, &s->anchor->GetTransform()});
        s->status = std::make_unique<Gameplay::Unit::Components::StatusComponent>();
        s->entity->AddEntityComponent(*s->dummies);
        s->entity->AddEntityComponent(*s->status);
        speakers.push_back(std::move(s));
        return *speakers.back();
    }
    // Opens a line straight on the anchor, past the conversation queue, and returns null when the
    // handler refuses it. With the default two seconds the bubble is gone after 2.2 s.
    DialogueFollower* Say(Speaker& s, const char* line, bool important = false, float duration = 2.0f) {
        return handler->OpenDialogue(s.anchor, line, important, duration, Vector3(), false);
    }
    static std::string Text(DialogueFollower* bubble) { return bubble->DialogueText->Text(); }

    Platform::Camera* game = nullptr;
    DialogueFollowerHandler* handler = nullptr;
    std::vector<std::unique_ptr<Speaker>> speakers;
};

// Shows that the limit of two holds for ordinary lines and bends for important ones. The line
// "important" pushes out "one", "important too" pushes out "two", and with two important bubbles
// left there is nothing to replace, so the next important line makes three. A replaced bubble
// leaves the count and the index at once, though it may still be fading.
TEST_F(DialogueTest, LimitsOfOpenBubbles) {
    Speaker& a = MakeSpeaker(Vector3(-2, 0, 0));
    Speaker& b = MakeSpeaker(Vector3(2, 0, 0));
    Speaker& far = MakeSpeaker(Vector3(0, 0, -30));  // behind the camera: not drawn
    DialogueFollower* first = Say(a, "one");
    DialogueFollower* second = Say(b, "two");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Text(first), "one");
    EXPECT_EQ(Say(a, "three"), nullptr) << "a third ordinary line is refused";
    DialogueFollower* loud = Say(a, "important", true);
    ASSERT_NE(loud, nullptr) << "an important line replaces the oldest ordinary bubble";
    EXPECT_EQ(handler->DialoguesOpen(), 2);
    EXPECT_EQ(handler->GetFollowerIndex(first), -1);
    EXPECT_NE(handler->GetFollowerIndex(second), -1);
    DialogueFollower* louder = Say(b, "important too", true);
    ASSERT_NE(louder, nullptr);
    EXPECT_NE(Say(a, "and a third important", true), nullptr) << "every open bubble is important: above the limit";
    EXPECT_EQ(handler->DialoguesOpen(), 3);
    EXPECT_EQ(Say(far, "unseen"), nullptr);
    EXPECT_EQ(handler->OpenDialogue(nullptr, "x", true, 1.0f, Vector3(), false), nullptr);
    handler->SetLock(true);
    EXPECT_EQ(Say(a, "locked", true), nullptr);
}

// Open for duration + 0.2 s: fading in, shown, fading out, closed once.
TEST_F(DialogueTest, BubbleLifeClosesOnce) {
    Speaker& a = MakeSpeaker(Vector3());
    DialogueFollower* bubble = Say(a, "hello", false, 1.0f);
    int closes = 0;
    struct Counter {
        int* n;
        void operator()(DialogueFollower*) { ++*n; }
    } counter{&closes};
    bubble->onFinishClose.Register(&counter);
    // The stops along a 1.2 s life: 0.1 s is half of the 0.2 s fade in, 1.05 s is still open, and
    // 1.25 s is past the end.
    Run(0.1f);
    EXPECT_NEAR(bubble->InnerWidgets()[0]->Alpha(), 0.5f, 0.06f) << "fading in";
    Run(0.95f);
    EXPECT_EQ(handler->DialoguesOpen(), 1);
    Run(0.2f);
    EXPECT_TRUE(bubble->IsClosed());
    EXPECT_EQ(handler->DialoguesOpen(), 0);
    Run(0.5f);
    EXPECT_EQ(closes, 1) << "the second removal does not close it again";
    EXPECT_FALSE(bubble->GetGameObject()->ActiveSelf());
}

// A bubble replaced at the limit and its object opened again for a new line: the old timers and
// fades never close the new line.
TEST_F(DialogueTest, OldTimersNeverReachAReusedBubble) {
    Speaker& a = MakeSpeaker(Vector3(-2, 0, 0));
    Speaker& b = MakeSpeaker(Vector3(2, 0, 0));
    DialogueFollower* first = Say(a, "first", false, 1.0f);
    Say(b, "second", false, 5.0f);
    Say(b, "shout", true, 5.0f);  // replaces "first", which fades out
    Run(0.3f);
    EXPECT_TRUE(first->IsClosed());
    // Takes away "second" and "shout" with a fade, so that the next line is alone and gets the
    // object freed first.
    handler->RemoveAllFollowers(false);
    Run(0.3f);
    DialogueFollower* reused = Say(a, "again", false, 3.0f);
    ASSERT_EQ(reused, first) << "the freed object shows the new line";
    // The reused bubble opens at 0.6 s, and the first line's timer would have ended at 1.2 s. This
    // run stops at 2.1 s, after that moment and before the new line's own end at 3.8 s.
    Run(1.5f);  // past the first line's own lifetime
    EXPECT_FALSE(reused->IsClosed());
    EXPECT_EQ(handler->GetFollowerIndex(reused), 0);
    EXPECT_EQ(Text(reused), "again");
}

// Times of the queue: the initial delay ends at 0.5 s, line one is held for 1 s plus its 0.5 s
// pause, line two starts at 2.0 s and ends at 3.0 s. The checks fall at 0.56, 2.06 and 3.16 s,
// close behind each change.
TEST_F(DialogueTest, ConversationPacingRefusesChatterAndEnds) {
    Speaker& a = MakeSpeaker(Vector3(-2, 0, 0));
    Speaker& off = MakeSpeaker(Vector3(0, 0, -30));
    handler->AddInitialDelay(0.5f);
    handler->AddDialogueToSequence(a.entity, "LINE_ONE", 1.0f, Vector3(), 0.5f, "");
    handler->AddDialogueToSequence(off.entity, "LINE_TWO", 1.0f, Vector3(), 0.0f, "Orc-Growl");
    handler->StartSequence();
    handler->StartSequence();  // one task plays the queue
    Frame(0.01f);
    EXPECT_TRUE(handler->IsSequenceRunning());
    EXPECT_EQ(Say(a, "chatter"), nullptr) << "refused while a conversation plays";
    Run(0.55f);
    ASSERT_EQ(handler->DialoguesOpen(), 1);
    EXPECT_EQ(Text(handler->LiveFollowers()[0]->GetGameObject()->GetComponent<DialogueFollower>()), "LINE_ONE")
        << "a key the text table lacks shows the key";
    Run(1.5f);
    EXPECT_EQ(handler->DialoguesOpen(), 1) << "the second line, over a speaker off screen";
    auto plays = Platform::Audio::AudioManager::JournalOf(Platform::Audio::AudioCall::Kind::Play3DAtPosition);
    // Line one has an empty sound name and plays nothing, while line two's group plays though its
    // speaker is off screen, which makes one entry.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].Name, "Orc-Growl");
    Run(1.1f);
    EXPECT_FALSE(handler->IsSequenceRunning());
    // The conversation is over while line two's bubble may still be fading, and one open bubble
    // leaves room below the limit of two.
    EXPECT_NE(Say(a, "chatter"), nullptr) << "chatter opens again";
}

// The lock stops the bubbles but not the clock of the queue: line two is taken at 1.0 s with
// nothing shown, and the task ends near 2.0 s.
TEST_F(DialogueTest, LockedHandlerShowsNothingButTheConversationAdvances) {
    Speaker& a = MakeSpeaker(Vector3());
    handler->SetLock(true);
    handler->AddDialogueToSequence(a.entity, "ONE", 1.0f, Vector3(), 0.0f, "");
    handler->AddDialogueToSequence(a.entity, "TWO", 1.0f, Vector3(), 0.0f, "");
    handler->StartSequence();
    Run(1.05f);
    EXPECT_EQ(handler->DialoguesOpen(), 0);
    EXPECT_EQ(handler->QueuedLines(), 0u);
    Run(1.0f);
    EXPECT_FALSE(handler->IsSequenceRunning());
}

// Instant removal must clear the open bubble, the waiting line, the running task and the record of
// bubbles in the same call, before a frame passes. Three rounds show that nothing left from one
// round disturbs the next.
TEST_F(DialogueTest, RemoveAllInstantlyEndsEverythingAndStartsCleanAgain) {
    Speaker& a = MakeSpeaker(Vector3());
    for (int round = 0; round < 3; ++round) {
        handler->AddDialogueToSequence(a.entity, "ONE", 1.0f, Vector3(), 0.0f, "");
        handler->AddDialogueToSequence(a.entity, "TWO", 1.0f, Vector3(), 0.0f, "");
        handler->StartSequence();
        Run(0.5f);
        ASSERT_EQ(handler->DialoguesOpen(), 1);
        handler->RemoveAllFollowers(true);
        EXPECT_EQ(handler->DialoguesOpen(), 0);
        EXPECT_EQ(handler->QueuedLines(), 0u);
        EXPECT_FALSE(handler->IsSequenceRunning());
        EXPECT_EQ(handler->RememberedBubbles(), 0u);
        Frames(2);
    }
    handler->AddDialogueToSequence(a.entity, "THREE", 1.0f, Vector3(), 0.0f, "");
    handler->StartSequence();
    Run(0.1f);
    EXPECT_EQ(handler->DialoguesOpen(), 1);
    // Reopening bubbles on the same pooled objects does not grow the record.
    for (int i = 0; i < 5; ++i) {
        // Each of these bubbles lives 0.7 s and the wait is 1.5 s, so they do not overlap and the
        // same few objects serve all five.
        Run(1.5f);
        Say(a, "again", false, 0.5f);
    }
    EXPECT_LE(handler->RememberedBubbles(), 2u);
}

// The set-up clones the bubbles the scene's lines take (the limit's two and one fading out while an
// important line takes a place), so lines opened mid-play clone nothing; a warmed bubble destroyed
// from outside is never reached, and the line that needed it gets a new clone.
TEST_F(DialogueTest, TheSetUpClonesTheBubblesLinesTakeAndADestroyedOneIsClonedAgain) {
    Platform::Transform& container = handler->GetGameObject()->GetTransform();
    // Bubbles are clones placed directly under the handler's object, so its children, filtered by
    // component, show the whole pool, hidden bubbles included.
    auto bubbles = [&container]() {
        std::vector<DialogueFollower*> found;
        for (std::size_t i = 0; i < container.ChildCount(); ++i) {
            if (auto* b = container.GetChild(i)->GetGameObject()->GetComponent<DialogueFollower>()) found.push_back(b);
        }
        return found;
    };
    const std::vector<DialogueFollower*> warmed = bubbles();
    ASSERT_EQ(warmed.size(), 3u);
    for (auto* b : warmed) EXPECT_FALSE(b->GetGameObject()->ActiveSelf()) << "a warmed bubble waits hidden";
    EXPECT_EQ(handler->DialoguesOpen(), 0);
    EXPECT_EQ(handler->LiveFollowers().size(), 0u);

    Speaker& a = MakeSpeaker(Vector3(-2, 0, 0));
    Speaker& b = MakeSpeaker(Vector3(2, 0, 0));
    EXPECT_EQ(Say(a, "one"), warmed[0]);
    EXPECT_EQ(Say(b, "two"), warmed[1]);
    // The line pushes out "one", whose object is still fading and cannot be taken yet. That is why
    // two open lines need three clones.
    EXPECT_EQ(Say(b, "shout", true), warmed[2]) << "the important line takes the third while the first fades";
    EXPECT_EQ(bubbles().size(), 3u);
    handler->RemoveAllFollowers(true);
    Frames(2);
    EXPECT_TRUE(bubbles().empty()) << "an instant removal of all still destroys every bubble shown";

    handler->DialogueSetup(game);
    const std::vector<DialogueFollower*> again = bubbles();
    ASSERT_EQ(again.size(), 3u) << "a new set-up warms the pool again";
    Platform::Object::Destroy(again[0]->GetGameObject());
    Frames(1);
    DialogueFollower* first = Say(a, "after");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again[1]) << "the destroyed bubble is skipped";
    DialogueFollower* second = Say(b, "then");
    ASSERT_NE(second, nullptr);
    // The first line took the second clone and the next line the third, so the pool is empty while
    // "after" fades, and this line has to make a new bubble. The two survivors and the new one
    // give the count of three below.
    DialogueFollower* third = Say(b, "and a shout", true);
    ASSERT_NE(third, nullptr) << "the pool short of one clones it";
    EXPECT_EQ(Text(third), "and a shout");
    EXPECT_EQ(bubbles().size(), 3u);
    Run(3.0f);
    EXPECT_EQ(handler->DialoguesOpen(), 0) << "every line closes on its own timer";
}

// Plays a conversation with two bad lines among five and reads the outcome from the queue length
// and the audio journal. Index 0 is a living unit, 1 is a dead one and 7 is outside the list.
TEST_F(DialogueTest, SequenceComponentSoundsSpeakersAndItsOwnLifetime) {
    Speaker& boss = MakeSpeaker(Vector3(-2, 0, 0));
    Speaker& dead = MakeSpeaker(Vector3(2, 0, 0));
    dead.status->Status = Gameplay::Unit::EntityStatus::Dead;
    auto* conversation = Platform::GameObject::Create("Conversation")->AddComponent<DialogueSequenceBasic>();
    conversation->DefaultSoundGroupToPlay = "Default-Voice";
    conversation->ActorUnits = {boss.entity, dead.entity};
    conversation->Sequence = {
        {0, "A", 0.5f, 0.0f, "none"},
        {1, "DEAD", 0.5f, 0.0f, ""},
        {7, "NO SUCH SPEAKER", 0.5f, 0.0f, ""},
        {0, "B", 0.5f, 0.0f, ""},
        {0, "C", 0.5f, 0.0f, "Orc-Growl"},
    };
    struct Row {
        std::string override;
        std::string sound;
    };
    // An empty override falls back to the component's default group, the word none silences the
    // line, and another name replaces the default.
    const Row rows[] = {{"none", ""}, {"", "Default-Voice"}, {"Orc-Growl", "Orc-Growl"}};
    for (const Row& row : rows) {
        EXPECT_EQ(conversation->SoundOf(DialogueSequence{0, "x", 1.0f, 0.0f, row.override}), row.sound) << row.override;
    }
    EXPECT_FALSE(conversation->CheckIfSpeakerIsValid(7));
    EXPECT_FALSE(conversation->CheckIfSpeakerIsValid(-1));

    conversation->StartSequence();
    Run(0.15f);
    // Five lines, less the two skipped and the one on screen, leave two waiting.
    EXPECT_EQ(handler->QueuedLines(), 2u) << "A is shown; the dead speaker and the bad index are skipped";
    // The three lines that play last 1.5 s in all, and this run ends at 1.75 s.
    Run(1.6f);
    EXPECT_FALSE(handler->IsSequenceRunning());
    std::vector<std::string> sounds;
    for (const auto& call : Platform::Audio::AudioManager::JournalOf(Platform::Audio::AudioCall::Kind::Play3DAtPosition)) {
        sounds.push_back(call.Name);
    }
    // Both skipped lines have an empty override, so a wrongly played one would show up here as a
    // further Default-Voice.
    EXPECT_EQ(sounds, (std::vector<std::string>{"Default-Voice", "Orc-Growl"}));

    // A run waiting for a speaker that never spawns ends with its component.
    conversation->ActorUnits = {Platform::ObjectRef<Gameplay::Unit::Entity>()};
    conversation->Sequence = {{0, "LATE", 0.5f, 0.0f, ""}};
    conversation->StartSequence();
    Run(0.3f);
    Platform::Object::Destroy(conversation->GetGameObject());
    Run(0.5f);
    EXPECT_EQ(handler->QueuedLines(), 0u);
}

// One actor makes index 3 invalid, and with the break flag set that drops the valid line too. The
// 1 s initial delay keeps line A from showing before the break is seen, and the second run passes
// the delay to show that nothing opens later.
TEST_F(DialogueTest, BreakOnInvalidSpeakerDropsTheQueue) {
    Speaker& boss = MakeSpeaker(Vector3());
    auto* conversation = Platform::GameObject::Create("Conversation")->AddComponent<DialogueSequenceBasic>();
    conversation->BreakSequenceIfSpeakerIsInvalid = true;
    conversation->InitialDelay = 1.0f;
    conversation->ActorUnits = {boss.entity};
    conversation->Sequence = {{0, "A", 0.5f, 0.0f, ""}, {3, "B", 0.5f, 0.0f, ""}};
    conversation->StartSequence();
    Run(0.15f);
    EXPECT_EQ(handler->QueuedLines(), 0u);
    EXPECT_FALSE(handler->IsSequenceRunning());
    Run(1.5f);
    EXPECT_EQ(handler->DialoguesOpen(), 0);
}

// Combat chatter through the same bubbles.
class ChatLineTest : public DialogueTest {
protected:
    using DialogUtil = Corvane::Dialogue::DialogUtil;
    using Collection = Corvane::Dialogue::DialogueCollection;
    using Action = Corvane::Dialogue::DialogueAction;
    using Group = Corvane::Dialogue::UnitGroup;

    // The fixed seed makes the draws repeat from run to run. The hook and the flag are static, so
    // both are set again for each test.
    void SetUp() override {
        DialogueTest::SetUp();
        Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(11);
        DialogUtil::ChatBubblesEnabled = [] { return enabled; };
        enabled = true;
    }
    // DialogUtil's asset and hooks are static and would reach into the next test, so they are
    // reset before the shared scene goes.
    void TearDown() override {
        DialogUtil::Release();
        DialogUtil::ChatBubblesEnabled = nullptr;
        DialogUtil::IsUnitOnGroup = nullptr;
        units.clear();
        DialogueTest::TearDown();
    }
    // A speaker with a unit component carrying the number that chat collections are matched
    // against. The fixture owns the component.
    Speaker& Chatty(int specific, Vector3 at = Vector3()) {
        Speaker& s = MakeSpeaker(at);
        units.push_back(std::make_unique<Gameplay::Unit::Components::UnitComponent>());
        units.back()->Specific = specific;
        s.entity->AddEntityComponent(*units.back());
        return s;
    }
    static inline bool enabled = true;
    std::vector<std::unique_ptr<Gameplay::Unit::Components::UnitComponent>> units;
};

// A nonzero Specific decides alone, so 7 with AllUnits still refuses unit 8. With Specific at 0
// the group decides: None refuses unit 7, AllUnits takes it, and a group such as Healers asks the
// IsUnitOnGroup hook, which here knows 40 as a healer and nothing else.
TEST_F(ChatLineTest, UnitKinds) {
    DialogUtil::IsUnitOnGroup = [](int specific, Group group) { return group == Group::Healers && specific == 40; };
    struct Row {
        int specific;
        Group group;
        int unit;
        bool matches;
    };
    const Row rows[] = {
        {0, Group::None, 7, false},     {0, Group::AllUnits, 7, true},  {7, Group::None, 7, true},
        {7, Group::AllUnits, 8, false}, {0, Group::Healers, 40, true},  {0, Group::Healers, 41, false},
        {0, Group::BasicHeroes, 40, false},
    };
    for (const Row& row : rows) {
        Collection c;
        c.Specific = row.specific;
        c.Group = row.group;
        EXPECT_EQ(DialogUtil::IsMatchingType(c, row.unit), row.matches) << row.specific << "/" << static_cast<int>(row.group) << "/" << row.unit;
    }
}

TEST_F(ChatLineTest, SwitchedOffOrInBattleDrawsNothing) {
    Corvane::Dialogue::DialogueScriptableObject asset;
    asset.Collections.push_back(Collection{1.0f, Action::Attack, {"HIT"}, Group::AllUnits, 0});
    DialogUtil::Setup(asset);
    Speaker& s = Chatty(5);
    enabled = false;
    // The first number after seed 11, provided nothing has drawn since SetUp. After seeding again,
    // the same number comes out below only if the refused call drew nothing.
    const int32_t before = Gameplay::Wrappers::CVRandom::GlobalRandom().Next();
    Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(11);
    EXPECT_FALSE(DialogUtil::TryShowDoDamageDialog(*s.entity));
    EXPECT_EQ(Gameplay::Wrappers::CVRandom::GlobalRandom().Next(), before) << "no number drawn";
    enabled = true;
    EXPECT_TRUE(DialogUtil::TryShowDoDamageDialog(*s.entity));
    EXPECT_EQ(handler->DialoguesOpen(), 1);
    DialogUtil::Release();
    EXPECT_FALSE(DialogUtil::TryShowDoDamageDialog(*s.entity)) << "nothing after the release";
}

// The first collection that passes its chance and its unit kind; a chance is drawn for each one tried,
// and a chosen collection counts as shown although the unit is off screen (the bubble is refused).
TEST_F(ChatLineTest, ChoiceByChanceAndKind) {
    Corvane::Dialogue::DialogueScriptableObject asset;
    asset.Collections.push_back(Collection{1.0f, Action::Kill, {"ORC_KILL"}, Group::None, 99});
    asset.Collections.push_back(Collection{0.0f, Action::Kill, {"NEVER"}, Group::AllUnits, 0});
    asset.Collections.push_back(Collection{1.0f, Action::Kill, {"ANY_KILL"}, Group::AllUnits, 0});
    asset.Collections.push_back(Collection{1.0f, Action::Die, {}, Group::AllUnits, 0});
    DialogUtil::Setup(asset);
    Speaker& orc = Chatty(99);
    Speaker& elf = Chatty(12);
    Speaker& away = Chatty(12, Vector3(0, 0, -30));
    // For the elf the first collection fails on kind and the second on its chance of 0, so the
    // third is reached. For the orc the first one already fits.
    const Collection* chosen = nullptr;
    ASSERT_TRUE(DialogUtil::TryGetDialog(Action::Kill, *orc.entity, chosen));
    EXPECT_EQ(chosen->Messages[0], "ORC_KILL");
    ASSERT_TRUE(DialogUtil::TryGetDialog(Action::Kill, *elf.entity, chosen));
    EXPECT_EQ(chosen->Messages[0], "ANY_KILL");
    EXPECT_FALSE(DialogUtil::TryGetDialog(Action::Attack, *elf.entity, chosen)) << "no collection for the action";
    EXPECT_TRUE(DialogUtil::TryShowKillDialog(*away.entity));
    EXPECT_EQ(handler->DialoguesOpen(), 0) << "chat draws for a unit it cannot show";
    EXPECT_TRUE(DialogUtil::TryShowDieDialog(*elf.entity)) << "a collection without lines is chosen";
    EXPECT_EQ(handler->DialoguesOpen(), 0) << "and says nothing";
    EXPECT_TRUE(DialogUtil::TryShowKillDialog(*elf.entity));
    ASSERT_EQ(handler->DialoguesOpen(), 1);
    auto* bubble = handler->LiveFollowers()[0]->GetGameObject()->GetComponent<DialogueFollower>();
    EXPECT_EQ(bubble->DialogueText->Text(), "ANY_KILL");
    EXPECT_FALSE(bubble->IsImportant());
    EXPECT_EQ(bubble->TargetOffset, Vector3(0, 50, 0));
}

// The chat line asset is authored by numbers: each field read as written, one left out at its
// default, and a number that names no action or unit group is an error of the asset rather than a
// collection that silently never applies.
TEST_F(ChatLineTest, TheAssetReadsItsAuthoredNumbersAndRefusesOnesThatNameNothing) {
    // The first entry gives numbers for action and group, while the second leaves out chance,
    // messages and group to fall back on defaults.
    const auto read = nlohmann::json::parse(R"({"Collections": [
        {"Chance": 0.25, "Action": 5, "Messages": ["A", "B"], "Group": 3},
        {"Action": 1, "Specific": 40}]})").get<Corvane::Dialogue::DialogueScriptableObject>();
    ASSERT_EQ(read.Collections.size(), 2u);
    EXPECT_EQ(read.Collections[0].Chance, 0.25f);
    EXPECT_EQ(read.Collections[0].Action, Action::Kill);
    EXPECT_EQ(read.Collections[0].Messages, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(read.Collections[0].Group, Group::Healers);
    EXPECT_EQ(read.Collections[1].Action, Action::RequestHeal);
    EXPECT_EQ(read.Collections[1].Chance, 0.0f);
    EXPECT_EQ(read.Collections[1].Group, Group::None);
    EXPECT_EQ(read.Collections[1].Specific, 40);
    // The bad assets are 7 and -1 for the action, 4 for the group, a name where a number belongs,
    // and two wrong container shapes. The check takes the library's base exception, so the kind of
    // error thrown may differ among them.
    for (const char* bad : {R"({"Collections": [{"Action": 7}]})", R"({"Collections": [{"Action": -1}]})",
                            R"({"Collections": [{"Group": 4}]})", R"({"Collections": [{"Action": "Kill"}]})",
                            R"({"Collections": {}})", R"([])"}) {
        EXPECT_THROW(nlohmann::json::parse(bad).get<Corvane::Dialogue::DialogueScriptableObject>(), nlohmann::json::exception) << bad;
    }
}

// The counts match what rounding an even draw from 0 to 2 would give: the end lines cover half a
// step each and the middle line a whole one, hence 1/4, 1/2 and 1/4. With 4000 draws the standard
// deviation of a share is at most 0.008, so the margin of 0.03 leaves room.
TEST_F(ChatLineTest, LinePositionsAndTheHealthBarAnchor) {
    Collection three{1.0f, Action::Attack, {"A", "B", "C"}, Group::AllUnits, 0};
    Speaker& s = Chatty(3);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 4000; ++i) {
        // Clearing first keeps the new bubble at index 0 and keeps the limit of two from refusing
        // it.
        handler->RemoveAllFollowers(true);
        ASSERT_TRUE(DialogUtil::ShowDialog(three, *s.entity));
        const std::string text = handler->LiveFollowers()[0]->GetGameObject()->GetComponent<DialogueFollower>()->DialogueText->Text();
        // Relies on a key showing as its own text, so that A, B and C map to 0, 1 and 2.
        ++counts[text[0] - 'A'];
    }
    EXPECT_NEAR(counts[1] / 4000.0, 0.5, 0.03) << "the middle line half the time";
    EXPECT_NEAR(counts[0] / 4000.0, 0.25, 0.03);
    EXPECT_NEAR(counts[2] / 4000.0, 0.25, 0.03);

    handler->RemoveAllFollowers(true);
    // With the dialogue anchor retyped, the unit has a health bar anchor alone, and the bubble
    // falls back to it.
    s.dummies->DummyReferences[0].Type = Gameplay::Unit::DummyReferenceType::DummyHealthBar;
    Platform::GameObject* anchor = nullptr;
    ASSERT_TRUE(DialogUtil::GetDialogDummy(*s.dummies, anchor));
    EXPECT_EQ(anchor, s.anchor);
    EXPECT_TRUE(DialogUtil::ShowDialog(*s.entity, "RegularThroneOfDarknessCutscene03", 6.0f, false));
    EXPECT_EQ(handler->DialoguesOpen(), 1);
    s.dummies->DummyReferences.clear();
    EXPECT_FALSE(DialogUtil::ShowDialog(*s.entity, "RegularThroneOfDarknessCutscene04", 6.0f, false));
}



// The level's conversations that start on a trigger: the boss's spawn, a spawn point's first unit,
// the level's end.
class DialogueTriggerTest : public DialogueTest {
protected:
    // The boss spawn event is static, so listeners left by this test must be dropped before their
    // objects go.
    void TearDown() override {
        Gameplay::Level::BossSpawnPoint::OnBossSpawn().Clear();
        DialogueTest::TearDown();
    }
    // Wires the conversation while its object is inactive, because activation is when it sizes
    // ActorUnits (one slot for the boss and one for each point) and starts listening. Fields that
    // a test sets afterwards, such as the trigger unit or PlayOnWin, are read when an event
    // arrives.
    template <class T>
    T* Conversation(std::vector<Gameplay::Level::SpawnPoint*> points = {}) {
        Platform::GameObject* go = Platform::GameObject::Create("Conversation");
        go->SetActive(false);
        auto* c = go->AddComponent<T>();
        for (auto* p : points) c->ActorSpawnPointList.emplace_back(p);
        // One half-second line for slot 0, the boss. Tests replace it when another slot should
        // speak.
        c->Sequence = {{0, "LINE", 0.5f, 0.0f, ""}};
        go->SetActive(true);
        return c;
    }
    static Gameplay::Level::SpawnPoint* Point(const char* name) {
        return Platform::GameObject::Create(name)->AddComponent<Gameplay::Level::SpawnPoint>();
    }
    // True when a conversation line went up within the next 0.15 s.
    bool Speaks() {
        Run(0.15f);
        const bool spoke = handler->IsSequenceRunning() && handler->DialoguesOpen() == 1;
        Run(1.0f);  // the line's time passes and the handler is idle again
        return spoke;
    }
};

// Each section sends the static spawn event by hand, so the same boss can spawn repeatedly.
// Conversations from earlier sections that have heard their spawn no longer listen, which lets
// Speaks judge the newest one alone.
TEST_F(DialogueTriggerTest, ABossSpawnConversationSpeaksWhenTheBossSpawnsOnce) {
    using Gameplay::Level::BossSpawnPoint;
    Speaker& boss = MakeSpeaker(Vector3());
    auto* conversation = Conversation<Followers::Dialogue::DialogueSequenceOnBossSpawn>();
    ASSERT_EQ(conversation->ActorUnits.size(), 1u) << "one slot, for the boss";
    EXPECT_TRUE(conversation->IsWaitingForBoss());
    EXPECT_FALSE(Speaks());
    BossSpawnPoint::OnBossSpawn().Call(boss.entity);
    EXPECT_EQ(conversation->ActorUnits[0].Get(), boss.entity);
    EXPECT_TRUE(Speaks());
    BossSpawnPoint::OnBossSpawn().Call(boss.entity);
    EXPECT_FALSE(Speaks()) << "only the first spawn is heard";

    // Another boss spawn point going (the loaded original of a copied spawner) leaves it listening.
    auto* waiting = Conversation<Followers::Dialogue::DialogueSequenceOnBossSpawn>();
    // The spawn event belongs to the class and not to one spawn point, so destroying a point must
    // leave the other listeners registered.
    Platform::Object::Destroy(Platform::GameObject::Create("OriginalBossSpawner")->AddComponent<BossSpawnPoint>()->GetGameObject());
    Frame();
    BossSpawnPoint::OnBossSpawn().Call(boss.entity);
    EXPECT_EQ(waiting->ActorUnits[0].Get(), boss.entity);
    EXPECT_TRUE(Speaks());

    // A copy of a waiting conversation made once the boss is in has its speaker and waits for nothing.
    auto* original = Conversation<Followers::Dialogue::DialogueSequenceOnBossSpawn>();
    ASSERT_TRUE(original->IsWaitingForBoss());
    // The controller exists from here to its Release below. The original was activated before it
    // and began to wait, while the copy wakes with the boss already registered.
    Gameplay::Unit::Controllers::BossController::Setup();
    auto* inPlay = TestSupport::MakeTestBoss({.Controller = Gameplay::Unit::Bosses::BossController::Player, .SetUp = false}, {});
    Gameplay::Unit::Controllers::BossController::Instance()->AddEntity(*inPlay);
    Frames(2);
    auto* copy = Platform::Object::Instantiate(original->GetGameObject())->GetComponent<Followers::Dialogue::DialogueSequenceOnBossSpawn>();
    EXPECT_FALSE(copy->IsWaitingForBoss());
    EXPECT_EQ(copy->ActorUnits[0].Get(), inPlay);
    Platform::Object::Destroy(original->GetGameObject());
    Platform::Object::Destroy(copy->GetGameObject());
    // Releasing the controller puts the scene back to having no boss, which the last section needs
    // for its conversation to wait.
    Gameplay::Unit::Controllers::BossController::Release();
    Frame();

    // A conversation that goes before the boss spawns is not reached by the spawn.
    auto* gone = Conversation<Followers::Dialogue::DialogueSequenceOnBossSpawn>();
    EXPECT_TRUE(gone->IsWaitingForBoss());
    Platform::Object::Destroy(gone->GetGameObject());
    Frame();
    BossSpawnPoint::OnBossSpawn().Call(boss.entity);
    EXPECT_FALSE(Speaks());
}

// The conversation looks for the player's boss on activation. When it finds one it fills slot 0
// and does not wait for the spawn, so the later event starts nothing and the queue stays empty.
TEST_F(DialogueTriggerTest, ABossSpawnConversationCreatedAfterTheBossIsInHasItsSpeakerAndNeverStarts) {
    using Gameplay::Level::BossSpawnPoint;
    using Gameplay::Unit::Controllers::BossController;
    BossController::Setup();
    auto* boss = TestSupport::MakeTestBoss({.Controller = Gameplay::Unit::Bosses::BossController::Player, .SetUp = false}, {});
    BossController::Instance()->AddEntity(*boss);
    Frames(2);
    ASSERT_EQ(BossController::PlayerControlledBoss(), boss);
    auto* conversation = Conversation<Followers::Dialogue::DialogueSequenceOnBossSpawn>();
    EXPECT_EQ(conversation->ActorUnits[0].Get(), boss);
    EXPECT_FALSE(conversation->IsWaitingForBoss());
    BossSpawnPoint::OnBossSpawn().Call(boss);
    EXPECT_EQ(handler->QueuedLines(), 0u);
    EXPECT_FALSE(handler->IsSequenceRunning());
    BossController::Release();
}

// Slots follow the list: 0 is the boss, 1 is gate and 2 is keep. Each point fills its slot once,
// and keep, being the trigger, also starts the sequence. The one line is given to slot 2, so the
// captain has to be stored before the line plays.
TEST_F(DialogueTriggerTest, AUnitSpawnConversationTakesEachListedPointsFirstUnitAndStartsOnItsTrigger) {
    Speaker& boss = MakeSpeaker(Vector3(-2, 0, 0));
    Speaker& guard = MakeSpeaker(Vector3(2, 0, 0));
    Speaker& captain = MakeSpeaker(Vector3(0, 1, 0));
    Speaker& late = MakeSpeaker(Vector3(0, -1, 0));
    auto* gate = Point("gate");
    auto* keep = Point("keep");
    auto* elsewhere = Point("elsewhere");
    auto* conversation = Conversation<Followers::Dialogue::DialogueSequenceOnUnitSpawn>({gate, keep});
    conversation->SequenceTriggerUnit = keep;
    conversation->Sequence = {{2, "CAPTAIN", 0.5f, 0.0f, ""}};
    Gameplay::Level::BossSpawnPoint::OnBossSpawn().Call(boss.entity);
    ASSERT_EQ(conversation->ActorUnits.size(), 3u);

    elsewhere->OnSpawn.Call(elsewhere, guard.entity);
    gate->OnSpawn.Call(gate, guard.entity);
    EXPECT_EQ(conversation->ActorUnits[1].Get(), guard.entity);
    EXPECT_FALSE(Speaks()) << "not the trigger";
    keep->OnSpawn.Call(keep, captain.entity);
    EXPECT_EQ(conversation->ActorUnits[2].Get(), captain.entity);
    EXPECT_TRUE(Speaks());
    keep->OnSpawn.Call(keep, late.entity);
    gate->OnSpawn.Call(gate, late.entity);
    EXPECT_EQ(conversation->ActorUnits[1].Get(), guard.entity) << "only the first unit of a point speaks";
    EXPECT_EQ(conversation->ActorUnits[2].Get(), captain.entity);
    EXPECT_FALSE(Speaks());
}

// Listing keep twice gives it two slots, and the line speaks from the first. The trigger must
// count one start for the first unit, and a later unit must neither replace that speaker nor start
// the line again.
TEST_F(DialogueTriggerTest, APointListedTwiceKeepsItsFirstUnitAsTheSpeakerAndStartsOnce) {
    Speaker& boss = MakeSpeaker(Vector3(-2, 0, 0));
    Speaker& first = MakeSpeaker(Vector3(2, 0, 0));
    Speaker& later = MakeSpeaker(Vector3(0, 1, 0));
    auto* keep = Point("keep");
    auto* conversation = Conversation<Followers::Dialogue::DialogueSequenceOnUnitSpawn>({keep, keep});
    conversation->SequenceTriggerUnit = keep;
    conversation->Sequence = {{1, "KEEPER", 0.5f, 0.0f, ""}};
    Gameplay::Level::BossSpawnPoint::OnBossSpawn().Call(boss.entity);
    keep->OnSpawn.Call(keep, first.entity);
    EXPECT_EQ(conversation->ActorUnits[1].Get(), first.entity);
    EXPECT_TRUE(Speaks());
    keep->OnSpawn.Call(keep, later.entity);
    EXPECT_EQ(conversation->ActorUnits[1].Get(), first.entity) << "the point's first unit stays the speaker";
    EXPECT_FALSE(Speaks()) << "the point's later units start nothing";
    Platform::Object::Destroy(conversation->GetGameObject());
    Frame();
    keep->OnSpawn.Call(keep, later.entity);
    EXPECT_FALSE(Speaks()) << "a conversation that is gone is not reached";
}

TEST_F(DialogueTriggerTest, AConversationDestroyedBeforeItsPointsSpawnIsNotReached) {
    auto* gate = Point("gate");
    Speaker& guard = MakeSpeaker(Vector3());
    auto* conversation = Conversation<Followers::Dialogue::DialogueSequenceOnUnitSpawn>({gate});
    conversation->SequenceTriggerUnit = gate;
    // An action equal to the one the conversation registers, built from the same object and
    // method, so the event can be asked about it. The cast gives the object the same class as the
    // method named beside it. After the destroy the action is used for comparison and is not
    // called.
    const Gameplay::Callbacks::Action<Gameplay::Level::SpawnPoint*, Gameplay::Unit::IEntity*> heard(
        static_cast<Followers::Dialogue::DialogueSequenceHandler*>(conversation), &Followers::Dialogue::DialogueSequenceHandler::ActorBorn);
    EXPECT_TRUE(gate->OnSpawn.IsRegisterd(heard));
    Platform::Object::Destroy(conversation->GetGameObject());
    Frame();
    EXPECT_FALSE(gate->OnSpawn.IsRegisterd(heard));
    gate->OnSpawn.Call(gate, guard.entity);
    EXPECT_FALSE(Speaks());

    // A point that goes first is simply no longer heard.
    auto* keep = Point("keep");
    auto* other = Conversation<Followers::Dialogue::DialogueSequenceOnUnitSpawn>({keep});
    // An ObjectRef reads as null once its object is destroyed, which a plain pointer cannot show.
    const Platform::ObjectRef<Followers::Dialogue::DialogueSequenceOnUnitSpawn> otherRef(other);
    Platform::Object::Destroy(keep->GetGameObject());
    Frame();
    ASSERT_NE(otherRef.Get(), nullptr) << "the conversation outlives its point";
    EXPECT_FALSE(Speaks());
    // Nothing is unregistered from the point that is gone: the conversation's teardown runs to its end.
    Platform::Object::Destroy(other->GetGameObject());
    Frame();
    EXPECT_EQ(otherRef.Get(), nullptr);
    EXPECT_FALSE(Speaks());
}

// The level-end events as the game manager holds them.
class LevelEvents : public Platform::Component {
public:
    ::Callback<bool> Complete{1, true};
    ::Callback<> Camera{1, true};
};

// Of the four pairs, two speak: a defeat conversation at once on a defeat, and a victory
// conversation on a victory after the camera event. The flag levelEnded turns true in all four, so
// it records the end of the level and not a match.
TEST_F(DialogueTriggerTest, ALevelFinishConversationSpeaksOnTheOutcomeItWasWrittenFor) {
    TestSupport::RecordingLevelSceneHost host;
    Speaker& boss = MakeSpeaker(Vector3());
    struct Case {
        bool playOnWin;
        bool won;
        bool speaksAtOnce;
        bool speaksAfterCamera;
    } cases[] = {{true, true, false, true}, {true, false, false, false}, {false, true, false, false}, {false, false, true, false}};
    for (const Case& c : cases) {
        auto* events = Platform::GameObject::Create("GameManager")->AddComponent<LevelEvents>();
        // The host must offer the events before the conversation activates, as that is when it
        // registers for them.
        host.Events = {events, &events->Complete, &events->Camera};
        auto* conversation = Conversation<Followers::Dialogue::DialogueSequenceOnLevelFinish>();
        conversation->PlayOnWin = c.playOnWin;
        Gameplay::Level::BossSpawnPoint::OnBossSpawn().Call(boss.entity);
        EXPECT_FALSE(Speaks());
        events->Complete.Call(c.won);
        EXPECT_TRUE(conversation->levelEnded);
        EXPECT_EQ(Speaks(), c.speaksAtOnce) << "play on win " << c.playOnWin << ", won " << c.won;
        events->Camera.Call();
        EXPECT_EQ(Speaks(), c.speaksAfterCamera) << "play on win " << c.playOnWin << ", won " << c.won;
        events->Complete.Call(c.won);
        events->Camera.Call();
        EXPECT_FALSE(Speaks()) << "each event is heard once";
        Platform::Object::Destroy(conversation->GetGameObject());
        Platform::Object::Destroy(events->GetGameObject());
        Frame();
    }
}

// Goes through the orders of destruction. One conversation goes while waiting for the camera, one
// before the outcome and one after the events have gone, and the last one wakes with no events
// offered.
TEST_F(DialogueTriggerTest, ALevelFinishConversationThatGoesFirstIsNotReachedAndOneThatOutlivesTheEventsLetsThemGo) {
    TestSupport::RecordingLevelSceneHost host;
    auto* events = Platform::GameObject::Create("GameManager")->AddComponent<LevelEvents>();
    host.Events = {events, &events->Complete, &events->Camera};
    // Destroyed while waiting for the victory camera.
    auto* waiting = Conversation<Followers::Dialogue::DialogueSequenceOnLevelFinish>();
    waiting->PlayOnWin = true;
    events->Complete.Call(true);
    Platform::Object::Destroy(waiting->GetGameObject());
    Frame();
    events->Camera.Call();
    EXPECT_FALSE(Speaks());
    // Destroyed before the level ends.
    auto* early = Conversation<Followers::Dialogue::DialogueSequenceOnLevelFinish>();
    Platform::Object::Destroy(early->GetGameObject());
    Frame();
    events->Complete.Call(false);
    EXPECT_FALSE(Speaks());
    // The game manager goes first: the conversation's own end touches nothing of it.
    auto* outliving = Conversation<Followers::Dialogue::DialogueSequenceOnLevelFinish>();
    // Once this object is gone, the host's pointers to the two events lead nowhere, so the
    // conversation's teardown has to notice the missing owner and leave them alone.
    Platform::Object::Destroy(events->GetGameObject());
    Frame();
    Platform::Object::Destroy(outliving->GetGameObject());
    Frame();
    // Without events to hear, it never starts.
    host.Events = {};
    auto* deaf = Conversation<Followers::Dialogue::DialogueSequenceOnLevelFinish>();
    deaf->PlayOnWin = true;
    EXPECT_FALSE(Speaks());
    EXPECT_FALSE(deaf->levelEnded);
}

TEST_F(DialogueTriggerTest, ASpawnerTemplateNamingEveryConversationLoadsWithItsLinesAndSpeakers) {
    // Both registrations come before Parse, which looks component types up by name.
    Gameplay::Level::SpawnerTemplateTypes::Register();
    Gameplay::UI::InGame::HealthBar::PresentationTemplateTypes::Register();
    auto parsed = Platform::SceneTemplate::Parse(nlohmann::json::parse(R"({"objects": [
        {"name": "Spawner", "components": [
            {"type": "DialogueSequenceHandler", "fields": {"InitialDelay": 1.5, "Play2DSounds": true,
                "Sequence": [{"SpeakerIndex": 1, "DialogueList": "GATE_1", "DialogueDuration": 2, "DelayUntilNextDialogue": 0.5,
                              "SoundGroupOverrideName": "none"}, {"DialogueList": "BOSS_1"}],
                "ActorSpawnPointList": [{"link": "Gate"}, {"link": "Keep"}]}},
            {"type": "DialogueSequenceOnBossSpawn", "fields": {"BreakOtherSequences": true, "DefaultSoundGroupToPlay": "Voice"}},
            {"type": "DialogueSequenceOnUnitSpawn", "fields": {"ActorSpawnPointList": [{"link": "Keep"}], "SequenceTriggerUnit": {"link": "Keep"}}},
            {"type": "DialogueSequenceOnLevelFinish", "fields": {"PlayOnWin": true, "BreakSequenceIfSpeakerIsInvalid": true}}]},
        {"name": "Gate", "parent": "Spawner", "components": [{"type": "SpawnPoint"}]},
        {"name": "Keep", "parent": "Spawner", "components": [{"type": "SpawnPoint"}]}]})"),
                                                 "spawners/Talking");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* spawner = parsed.Asset->Instantiate();
    auto* plain = spawner->GetComponent<Followers::Dialogue::DialogueSequenceHandler>();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->InitialDelay, 1.5f);
    EXPECT_TRUE(plain->Play2DSounds);
    ASSERT_EQ(plain->Sequence.size(), 2u);
    EXPECT_EQ(plain->Sequence[0].SpeakerIndex, 1);
    EXPECT_EQ(plain->Sequence[0].DialogueList, "GATE_1");
    EXPECT_EQ(plain->Sequence[0].DialogueDuration, 2.0f);
    EXPECT_EQ(plain->Sequence[0].DelayUntilNextDialogue, 0.5f);
    EXPECT_EQ(plain->Sequence[0].SoundGroupOverrideName, "none");
    EXPECT_EQ(plain->Sequence[1].SpeakerIndex, 0);
    ASSERT_EQ(plain->ActorSpawnPointList.size(), 2u);
    // The linked point hangs below this spawner, so the link was resolved to the instance and not
    // left on template data.
    EXPECT_EQ(plain->ActorSpawnPointList[1]->GetGameObject()->GetTransform().Parent(), &spawner->GetTransform());
    EXPECT_EQ(plain->ActorUnits.size(), 3u) << "the boss and one speaker per point";
    auto* onUnit = spawner->GetComponent<Followers::Dialogue::DialogueSequenceOnUnitSpawn>();
    ASSERT_NE(onUnit->SequenceTriggerUnit.Get(), nullptr);
    // Two components linking Keep get the same object, so a spawn from that point can be matched
    // to the trigger by identity.
    EXPECT_EQ(onUnit->SequenceTriggerUnit.Get(), plain->ActorSpawnPointList[1].Get());
    EXPECT_TRUE(spawner->GetComponent<Followers::Dialogue::DialogueSequenceOnBossSpawn>()->BreakOtherSequences);
    EXPECT_TRUE(spawner->GetComponent<Followers::Dialogue::DialogueSequenceOnLevelFinish>()->PlayOnWin);

    // The line names its speaker with Speaker where the field is SpeakerIndex. Parsing must fail
    // and name both the template and the field, so an author can find the mistake.
    auto bad = Platform::SceneTemplate::Parse(nlohmann::json::parse(R"({"objects": [{"name": "S", "components": [
        {"type": "DialogueSequenceHandler", "fields": {"Sequence": [{"Speaker": 1}]}}]}]})"),
                                              "spawners/BadLine");
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.Error.find("spawners/BadLine"), std::string::npos);
    EXPECT_NE(bad.Error.find("Speaker"), std::string::npos) << bad.Error;
}

}  // namespace
