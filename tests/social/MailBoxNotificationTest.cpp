/*
 * Checks the mailbox badge against the player's count of new messages. A change of the count is
 * expected to show or hide the holder and rewrite its label at once, while the animation follows a
 * second later and is read from the animator's journal. Time moves only through Step, so the frame
 * counts decide what may have played. The last part makes sure that an inactive or destroyed
 * button no longer follows the player.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "social/MailBoxNotification.h"
#include "support/EngineFixture.h"

namespace {

using Platform::GameObject;

class MailBoxNotificationTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        handler = GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        button = GameObject::Create("MailBoxButton");
        // Kept inactive while it is put together, because the badge is added before its holder and
        // label are assigned. The test switches it on once everything is in place.
        button->SetActive(false);
        holder = GameObject::Create("Holder");
        holder->GetTransform().SetParent(&button->GetTransform());
        animator = holder->AddComponent<Platform::Animator>();
        badge = button->AddComponent<Corvane::Social::MailBoxNotification>();
        badge->MailNotificationHolder = holder;
        label = holder->AddComponent<Platform::UI::Label>();
        badge->MailLabel = label;
    }
    // The journal is not cleared during the test, so this is a running total and not the number of
    // plays since the last change.
    int Plays() const {
        return static_cast<int>(std::count_if(animator->Journal().begin(), animator->Journal().end(), [](const auto& call) {
            return call.Op == Platform::AnimatorCall::Kind::SetTrigger;
        }));
    }

    Corvane::Players::PlayerHandler* handler = nullptr;
    GameObject* button = nullptr;
    GameObject* holder = nullptr;
    Platform::Animator* animator = nullptr;
    Platform::UI::Label* label = nullptr;
    Corvane::Social::MailBoxNotification* badge = nullptr;
};

TEST_F(MailBoxNotificationTest, TheBadgeCountsTheNewMessagesAndPlaysASecondAfterEachChange) {
    handler->Player->SetNewMessages(0);
    button->SetActive(true);
    EXPECT_FALSE(holder->ActiveSelf());
    handler->Player->SetNewMessages(3);
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_EQ(label->Text(), "3");
    // At 60 frames a second, 50 frames fall short of the delay and the 15 after them pass it.
    Step(50);
    EXPECT_EQ(Plays(), 0);
    Step(15);
    EXPECT_EQ(Plays(), 1) << "the first play comes a second after the change";
    handler->Player->SetNewMessages(2);
    EXPECT_EQ(label->Text(), "2");
    Step(65);
    EXPECT_EQ(Plays(), 2) << "a change restarts the cycle";
    handler->Player->SetNewMessages(0);
    EXPECT_FALSE(holder->ActiveSelf());
    // Twenty seconds, long enough for a cycle that was not stopped to play again.
    Step(1200);
    EXPECT_EQ(Plays(), 2) << "no animation while nothing is new";
    // Inactive, it follows nothing: a change then, and the button gone, reach nothing.
    button->SetActive(false);
    handler->Player->SetNewMessages(4);
    EXPECT_FALSE(holder->ActiveSelf());
    Platform::Object::Destroy(button);
    Step(2);
    handler->Player->SetNewMessages(5);
}

}  // namespace
