// The hired boss's frame in an end-of-level panel: hidden without a hired boss; the avatar and name
// of one; the panel's closing plays it out and leaves the panel's event; and a frame gone before its
// avatar or its panel's closing is never reached.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "items/bosses/HiredBossInformation.h"
#include "net/records/config/UnitTypeText.h"
#include "net/records/social/BossForHire.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "player/model/AvatarComponent.h"
#include "screens/map/results/HiredBossFeedbackFrame.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Input.h"
#include "ui/MultilineInputPopup.h"
#include "support/HeldTemplateContent.h"
#include "support/MapScreenFixture.h"
#include "ui/IInspectPopup.h"
#include "ui/IInspectPlayerRequest.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::GUI::Panels::HiredBossFeedbackFrame;
using Platform::GameObject;

// Avatar loads held until the test answers them.
class HeldAvatars : public Corvane::Players::IAvatarTextures {
public:
    // Each request is kept as one "bundle/asset" string, so a single comparison checks both
    // arguments and the number of loads.
    std::vector<std::string> Asked;
    std::vector<std::function<void(const std::string&)>> Waiting;
    // Nothing is answered here: the callback is only stored, which lets a test destroy objects
    // between the request and its answer.
    void LoadTexture(const std::string& bundleName, const std::string& assetName,
                     std::function<void(const std::string& texture)> loaded) override {
        Asked.push_back(bundleName + "/" + assetName);
        Waiting.push_back(std::move(loaded));
    }
    void Answer() {
        // The callbacks are moved out before they run, so a load requested from inside one lands
        // in the fresh list and cannot disturb the loop. The clear() is needed because a
        // moved-from vector has no guaranteed content.
        auto waiting = std::move(Waiting);
        Waiting.clear();
        // Every waiting callback gets the path of the latest request, so answer one load at a time
        // when the texture's name matters. With nothing waiting the loop body never runs, and
        // back() is not reached on an empty list.
        for (auto& loaded : waiting) loaded("texture:" + Asked.back());
    }
};

class HiredBossFeedbackFrameTest : public TestSupport::MapScreenFixture {
protected:
    // The base runs first because it provides the handler and the boss used below. The avatar slot
    // is filled before any frame exists, so a frame's very first load already reaches the held
    // avatars.
    void SetUp() override {
        MapScreenFixture::SetUp();
        avatarsSlot.emplace(Corvane::Players::IAvatarTextures::Current, &avatars);
        handler->Player->SetCurrentBoss(boss);
        panel = GameObject::Create("Success")->AddComponent<Corvane::UI::BasePanel>();
    }
    // Two tests install template content that lives on their own stack. Clearing it here covers a
    // test that returns early from a failed ASSERT, and it is the only clearing for the message
    // test.
    void TearDown() override {
        Corvane::UI::UIContent::Install(nullptr);
        avatarsSlot.reset();
        handler->HiredBoss.reset();
        MapScreenFixture::TearDown();
        Platform::Tweening::Tweens::Release();
    }
    // Fills both places that tell of a hire: the record in the handler (name, unit type, later the
    // owner's id) and the information on the current boss. Call it before NewFrame, because the
    // frame decides during that method's step whether it shows or hides.
    void Hire(const std::string& name = "Grim") {
        auto hired = std::make_shared<POCO::BossForHire>();
        hired->BossName = name;
        POCO::UnitType type;
        type.Race = POCO::UnitRace::Squid;
        type.Class = POCO::UnitClassNew::Mage;
        // The record holds race and class as text, so the pair goes through the formatter. Squid
        // and Mage set here come back in the tests as the asset name "Avatar-Squid-Mage".
        hired->UnitType = *POCO::UnitTypeText::Format(type);
        handler->HiredBoss = hired;
        boss->HiredBoss = std::make_shared<Corvane::Units::Items::HiredBossInformation>();
    }
    // Builds a frame and runs it for one step. The fields are assigned after AddComponent but
    // before Step, so the frame finds its texture, label and panel in place when it starts. Avatar
    // and name are objects of their own, not children, and outlive the frame.
    HiredBossFeedbackFrame* NewFrame() {
        GameObject* object = GameObject::Create("HiredBossFrame");
        auto* frame = object->AddComponent<HiredBossFeedbackFrame>();
        frame->BossAvatar = GameObject::Create("Avatar")->AddComponent<Platform::UI::Texture>();
        frame->BossName = GameObject::Create("Name")->AddComponent<Platform::UI::Label>();
        frame->VictoryPanel = panel;
        Step(1);
        return frame;
    }

    // Declared before the slot that points to it, so it is destroyed after the slot.
    HeldAvatars avatars;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IAvatarTextures*>> avatarsSlot;
    Corvane::UI::BasePanel* panel = nullptr;
};

// No Hire here, so neither the handler nor the boss tells of one. The frame must then do nothing
// beyond hiding: no avatar load and no listener on the panel.
TEST_F(HiredBossFeedbackFrameTest, WithoutAHiredBossTheFrameHides) {
    HiredBossFeedbackFrame* frame = NewFrame();
    EXPECT_FALSE(frame->ValidBoss());
    EXPECT_FALSE(frame->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(avatars.Asked.empty());
    EXPECT_FALSE(frame->Subscribed());
}

TEST_F(HiredBossFeedbackFrameTest, AHiredBossShowsItsAvatarAndNameUntilThePanelCloses) {
    Hire();
    HiredBossFeedbackFrame* frame = NewFrame();
    EXPECT_TRUE(frame->ValidBoss());
    EXPECT_FALSE(frame->GaveFeedback());
    EXPECT_EQ(frame->BossName->Text(), "Grim");
    EXPECT_EQ(avatars.Asked, (std::vector<std::string>{"sprites/bossavatars/Avatar-Squid-Mage"}));
    // The name is already shown while the avatar is still loading; the texture changes only with
    // this answer.
    avatars.Answer();
    EXPECT_EQ(frame->BossAvatar->TextureName, "texture:sprites/bossavatars/Avatar-Squid-Mage");
    EXPECT_TRUE(frame->Subscribed());
    // The event is raised by hand and checked without a step, so the frame has to unsubscribe
    // inside its own handler.
    panel->OnClosePanelStart.Call();
    EXPECT_FALSE(frame->Subscribed()) << "the frame leaves the panel's event when it closes";
}

// Another player typed the name: a "[" in it shows as itself and never opens markup.
TEST_F(HiredBossFeedbackFrameTest, TheOwnersBossNameIsShownAsTypedWithoutMarkup) {
    Hire("[ff0000]Grim[-]");
    HiredBossFeedbackFrame* frame = NewFrame();
    // The two checks belong together: the plain text equals what was typed, while the raw text
    // must differ from it because the brackets are escaped there.
    EXPECT_EQ(frame->BossName->PlainText(), "[ff0000]Grim[-]");
    EXPECT_NE(frame->BossName->Text(), "[ff0000]Grim[-]");
}

TEST_F(HiredBossFeedbackFrameTest, AFrameGoneBeforeItsAvatarOrItsPanelsClosingIsNotReached) {
    Hire();
    HiredBossFeedbackFrame* frame = NewFrame();
    ASSERT_TRUE(frame->Subscribed()) << "the frame listens to its panel's closing";
    // Taken while the frame is still alive, since the frame pointer must not be used after the
    // destruction below.
    const Platform::ObjectRef<GameObject> avatar(frame->BossAvatar->GetGameObject());
    Platform::Object::Destroy(frame->GetGameObject());
    Step(1);
    // Shows that a load was really pending before the frame went; without it the late answer would
    // run no callback and the test would prove nothing.
    ASSERT_EQ(avatars.Asked.size(), 1u);
    avatars.Answer();
    panel->OnClosePanelStart.Call();
    EXPECT_TRUE(Platform::Object::FindObjectsOfType<HiredBossFeedbackFrame>().empty());
    ASSERT_NE(avatar.Get(), nullptr);
    EXPECT_TRUE(avatar->GetComponent<Platform::UI::Texture>()->TextureName.empty())
        << "the late avatar was put on nothing";
}

// The server's answer about an inspected player, as a test gives it: whose it is.
class NamedPlayer final : public Corvane::UI::IInspectedPlayer {
public:
    explicit NamedPlayer(std::string id) : Id(std::move(id)) {}
    std::string Id;
};

// Asks nobody: each question is answered at once with the player asked for.
class AnsweringInspectRequest final : public Corvane::UI::IInspectPlayerRequest {
public:
    std::vector<std::string> Asked;
    // The answer comes before Inspect returns, so a caller sees its callback run within its own
    // call. The last callback is never used.
    void Inspect(const std::string& playerId, const Platform::Object*,
                 std::function<void(std::shared_ptr<const Corvane::UI::IInspectedPlayer>)> answered, std::function<void()>) override {
        Asked.push_back(playerId);
        answered(std::make_shared<NamedPlayer>(playerId));
    }
};

// An inspect popup that records whose profile it was asked to show.
class RecordingInspectPopup final : public Corvane::UI::GenericConfirmationPopup, public Corvane::UI::IInspectPopup {
public:
    // Static because the popup shown is made from the template and the test holds no pointer to
    // it.
    static inline std::vector<std::string> Shown;
    void Setup(const Corvane::UI::IInspectedPlayer& inspected, SourceInpect source, Corvane::UI::GenericConfirmationPopup*,
               int inspectBossId) override {
        // Only NamedPlayer carries an id, so any other implementation is recorded as "?". Player
        // "owner-7" with source 0 and boss 0 gives "owner-7 from 0 boss 0".
        const auto* named = dynamic_cast<const NamedPlayer*>(&inspected);
        Shown.push_back((named != nullptr ? named->Id : std::string("?")) + " from " + std::to_string(static_cast<int>(source)) +
                        " boss " + std::to_string(inspectBossId));
    }
};

TEST_F(HiredBossFeedbackFrameTest, InspectOpensTheOwnersProfileFromTheBossForHireScreen) {
    TestSupport::HeldTemplateContent content;
    Corvane::UI::UIContent::Install(&content);
    AnsweringInspectRequest requests;
    Corvane::Util::ScopedSlot<Corvane::UI::IInspectPlayerRequest*> requestsSlot(Corvane::UI::IInspectPlayerRequest::Current, &requests);
    auto* popups = GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
    GameObject* inspectTemplate = GameObject::Create("InspectPopup");
    inspectTemplate->SetActive(false);
    inspectTemplate->AddComponent<RecordingInspectPopup>();
    content.Templates["InspectPopup"] = inspectTemplate;
    // The list is static and outlasts a test, so a repeated run would otherwise start with the
    // earlier entry.
    RecordingInspectPopup::Shown.clear();
    Hire();
    handler->HiredBoss->PlayerId = std::string("owner-7");
    HiredBossFeedbackFrame* frame = NewFrame();
    Step(1);

    frame->InspectButton();
    // The request answers at once, so when InspectButton returns the popup's template has been
    // asked for too. The popup itself waits for Arrive.
    EXPECT_EQ(requests.Asked, (std::vector<std::string>{"owner-7"}));
    EXPECT_EQ(content.Asked, (std::vector<std::string>{"popups/inspect/InspectPopup"}));
    content.Arrive();
    EXPECT_EQ(RecordingInspectPopup::Shown, (std::vector<std::string>{"owner-7 from 0 boss 0"}));
    EXPECT_NE(popups->CurrentPopup(), nullptr);
    // The content is a local of this test and must not stay installed once it goes out of scope.
    Corvane::UI::UIContent::Install(nullptr);
}

// The message written to the hired boss's owner is checked and goes nowhere: no request carries it
// and the frame never counts as having given feedback.
TEST_F(HiredBossFeedbackFrameTest, AMessageToTheOwnerIsCheckedAndNeverSent) {
    TestSupport::HeldTemplateContent content;
    Corvane::UI::UIContent::Install(&content);
    GameObject* root = GameObject::Create("MultilineInputPopup");
    root->SetActive(false);
    auto* input = root->AddComponent<Corvane::UI::MultilineInputPopup>();
    input->PopupPanel = root->AddComponent<Platform::UI::Panel>();
    input->MessageInput = GameObject::Create("Message")->AddComponent<Platform::UI::Input>();
    content.Templates["MultilineInputPopup"] = root;
    auto* popups = GameObject::Create("Popups")->AddComponent<Corvane::UI::PopupHandler>();
    Hire();
    HiredBossFeedbackFrame* frame = NewFrame();
    // Counted after the frame has started, so only traffic caused by the feedback itself could
    // change the number.
    const std::size_t sent = transport->SentCount();
    frame->FeedbackButton();
    content.Arrive();
    // The steps let the popup become the current one before it is read; the cast then also proves
    // that it is the multiline popup and not another.
    Step(3);
    auto* open = dynamic_cast<Corvane::UI::MultilineInputPopup*>(popups->CurrentPopup());
    ASSERT_NE(open, nullptr);
    open->MessageInput->Type("Thanks for the help");
    open->Confirm();
    // Leaves time for the confirmed popup to close. An accepted message and a refused one differ
    // here: the popup has to be gone, while the sent count stays the same.
    Step(30);
    EXPECT_EQ(popups->CurrentPopup(), nullptr);
    EXPECT_EQ(transport->SentCount(), sent);
    EXPECT_FALSE(frame->GaveFeedback());
}

}  // namespace
