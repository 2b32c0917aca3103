// The special offer: confirming asks the server once however often it is tapped, its answer ends the
// offer and adds the exclusive minion; its cancel does nothing; its closing sounds as a closing.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/GuiSoundType.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/pvp/ChestContent.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/net/FakeHttpTransport.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/PlayerHandler.h"
#include "pvp/ui/MultiplayerSpecialOfferPopup.h"
#include "support/ServicePipelineFixture.h"

namespace {

using Corvane::Multiplayer::GUI::Panels::MultiplayerSpecialOfferPopup;

// Keeps one entry for each content handed over: the number of its minions, or 0 if it has no list.
// The length of Added therefore tells how many times content was added, and its values how much.
class RecordingRewards : public Corvane::Players::IMultiplayerRewards {
public:
    std::vector<std::size_t> Added;
    void AddNewContent(const POCO::Multiplayer::ChestContent& content) override {
        Added.push_back(content.Minions ? content.Minions->size() : 0);
    }
    // The interface requires this and the inventory getter, but the tests read nothing from
    // either.
    void AddNewUpgradeBoxes(const std::vector<std::shared_ptr<POCO::Multiplayer::UpgradeBox>>&) override {}
    std::shared_ptr<Corvane::Multiplayer::MultiplayerInventory> GetMultiplayerMinions(
        const std::shared_ptr<POCO::Multiplayer::MultiplayerData>&) override {
        return nullptr;
    }
};

class MultiplayerSpecialOfferPopupTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        // The sounds counted are this test's own, not those an earlier test's popups played.
        Platform::Audio::AudioManager::ClearJournal();
        players = Platform::GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        // The player handler and the rewards are reached through static pointers, so both are in
        // place before the popup is created.
        Corvane::Players::PlayerHandler::SetInstance(players);
        players->Player->Id = "p1";
        players->Player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        // True means the offer is still open. The tests watch for it to turn false.
        players->Player->MultiplayerData->MinionSkinToCollect = true;
        Corvane::Players::IMultiplayerRewards::Current = &rewards;
        popup = Platform::GameObject::Create("Offer")->AddComponent<MultiplayerSpecialOfferPopup>();
    }
    void TearDown() override {
        // The pointer refers to a member of this fixture, which is destroyed after the test. Left
        // set, it would dangle into the next one.
        Corvane::Players::IMultiplayerRewards::Current = nullptr;
        ServicePipelineFixture::TearDown();
    }
    // Counts since the journal was cleared in SetUp. The tests compare it with an earlier reading,
    // so they check the change and not the total.
    static int Disappears() {
        return Platform::Audio::AudioManager::CountOf(Corvane::Sound::GuiSoundGroupName(Corvane::Sound::GuiSoundType::MultCagePopUpDisappear));
    }
    Corvane::Players::PlayerHandler* players = nullptr;
    RecordingRewards rewards;
    MultiplayerSpecialOfferPopup* popup = nullptr;
};

TEST_F(MultiplayerSpecialOfferPopupTest, ADoubleTapAsksOnceAndTheAnswerEndsTheOffer) {
    const int before = Disappears();
    popup->Confirm();
    popup->Confirm();
    // Closing follows a confirmation that has already played the sound. Two confirms and one
    // closing must together raise the count by exactly one.
    popup->StartClosingPanel();
    EXPECT_EQ(Disappears(), before + 1) << "the confirmed offer sounds its going once, not again as it closes";
    // Asserted because the next line reads request 0, and Answer replies to that same request.
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/multiplayer/give_exclusive_minion");
    EXPECT_TRUE(players->Player->MultiplayerData->MinionSkinToCollect) << "nothing changes before the answer";

    POCO::Multiplayer::ChestContent content;
    content.Minions.emplace();
    content.Minions->push_back(std::make_shared<POCO::Multiplayer::Minion>());
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(content)));
    // The answer is not handled on the spot; these frames let it travel through the services to
    // the popup.
    Step(5);
    EXPECT_FALSE(players->Player->MultiplayerData->MinionSkinToCollect);
    // One entry with the value 1: the content was added once, and it held one minion.
    EXPECT_EQ(rewards.Added, std::vector<std::size_t>{1});
}

// The server's refusal (it has given the minion already) reaches the popup's own path: the offer ends
// for the run, no error popup opens, and nothing is added.
TEST_F(MultiplayerSpecialOfferPopupTest, ARefusalEndsTheOfferWithoutTheQuittingPopup) {
    popup->Confirm();
    ASSERT_EQ(transport->SentCount(), 1u);
    POCO::Multiplayer::ChestContent refusal;
    refusal.Error = std::string("162");
    // The refusal arrives as a successful answer whose record carries an error, so it is the
    // record and not the transport that tells the two outcomes apart.
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(refusal)));
    Step(5);
    // An empty list shows that the general error popup was not asked for.
    EXPECT_TRUE(env.Services.BusinessErrorPopups.empty());
    EXPECT_FALSE(players->Player->MultiplayerData->MinionSkinToCollect);
    EXPECT_TRUE(rewards.Added.empty());
}

TEST_F(MultiplayerSpecialOfferPopupTest, ItsCancelDoesNothingAndItsClosingSoundsAsAClosing) {
    popup->Cancel();
    EXPECT_EQ(transport->SentCount(), 0u);
    // Since Cancel leaves no request behind, the closing below still has its sound to play, unlike
    // the closing after a confirmation.
    EXPECT_FALSE(popup->Requested());
    const int before = Disappears();
    popup->StartClosingPanel();
    EXPECT_EQ(Disappears(), before + 1);
    // An absolute count works here because SetUp cleared the journal.
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf(Corvane::Sound::GuiSoundGroupName(Corvane::Sound::GuiSoundType::MultCagePopUpAppear)), 0);
    Step(3);
}

}  // namespace
