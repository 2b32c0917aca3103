// The guild's and the player-against-player mode's popups as the game ships them: each shipped
// template, loaded from its bundle in content/, carries the class the composition root registered, and
// the popup handler's operation sets it up as a player would see it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "guild/DonationQuantityPopup.h"
#include "net/records/guild/FragmentRequestModel.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/PrestigeChestConfig.h"
#include "net/records/pvp/TimedChest.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchDriver.h"
#include "pvp/ui/BuyRemainingCurrencyPopup.h"
#include "pvp/ui/CurrencyIconUI.h"
#include "pvp/ui/MinionSkillUI.h"
#include "pvp/ui/MultiplayerGenericConfirmationPopup.h"
#include "pvp/ui/MultiplayerRewardPopup.h"
#include "pvp/ui/PrestigeUpPopup.h"
#include "pvp/ui/PrestigeWarningPopup.h"
#include "pvp/ui/TimedChestInfoPopup.h"
#include "support/GameFixture.h"
#include "support/HeldTemplateContent.h"
#include "ui/IUIContent.h"
#include "ui/PopupFill.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::UI::GenericConfirmationPopup;
using Corvane::UI::PopupFill;
using Corvane::UI::PopupHandler;
using namespace Corvane::Multiplayer::GUI::Panels;

class ScreenPopupsInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (auto [bundle, name] : {std::pair{"popups/donationquantity", "DonationQuantityPopup"},
                                    std::pair{"popups/multiplayergenericconfirmation", "MultiplayerGenericConfirmationPopup"},
                                    std::pair{"popups/buyremainingcurrency", "BuyRemainingCurrencyPopup"},
                                    std::pair{"popups/multiplayerrewards", "MultiplayerRewardsPopup"},
                                    std::pair{"popups/timedchestinfo", "TimedChestInfoPopup"},
                                    std::pair{"popups/prestigewarning", "PrestigeWarningPopup"},
                                    std::pair{"popups/prestigeup", "PrestigeUpPopup"}}) {
            auto loaded = Platform::SceneTemplate::Load(std::string("bundles/") + bundle, name);
            ASSERT_TRUE(loaded) << loaded.Error;
            templates.push_back(loaded.Asset);
            content.Templates[name] = loaded.Asset->Prototype();
        }
        Corvane::UI::UIContent::Install(&content);
        popups = Platform::GameObject::Create("PopupHandler")->AddComponent<PopupHandler>();
    }
    void TearDown() override {
        Corvane::UI::UIContent::Install(nullptr);
        GameFixture::TearDown();
    }
    // The asked template arrives and the popup finishes opening; the popup on top.
    GenericConfirmationPopup* Arrive() {
        content.Arrive();
        Step(3);
        return popups->CurrentPopup();
    }
    TestSupport::HeldTemplateContent content;
    std::vector<std::shared_ptr<Platform::SceneTemplate>> templates;
    PopupHandler* popups = nullptr;
};

// Soul stones short, offered for 7 rubies: the confirm button shows 7 beside the ruby icon, and the
// popup, opened without a result callback, closes on its cancel button all the same.
TEST_F(ScreenPopupsInTheGameTest, TheBuyTheRestPopupShowsThePriceBesideTheCurrencysIcon) {
    popups->OpenBuyRemainingCurrencyPopup(nullptr, "Not enough soul stones", "Buy 3 soul stones?", "Cancel", 7, 2);
    auto* buy = dynamic_cast<BuyRemainingCurrencyPopup*>(Arrive());
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->ConfirmationButtonLabel->Text(), "7");
    EXPECT_EQ(buy->CurrencyIcon->SpriteName, "RUBY_STROKE");
    EXPECT_EQ(buy->TitleLabel->Text(), "Not enough soul stones");
    EXPECT_EQ(buy->InformationLabel->Text(), "\nBuy 3 soul stones?\n");
    EXPECT_EQ(buy->CancelButtonLabel->Text(), "Cancel");
    buy->Cancel();
    Step(4);
    EXPECT_EQ(popups->OpenCount(), 0u);
}

// The information popup shows one button, labelled with the given text, at the narrow width; the
// confirmation keeps both at its own width. Either closes itself on its answer, which it reports.
TEST_F(ScreenPopupsInTheGameTest, TheModesConfirmationAndInformationPopupsShowTheirButtonsAndWidth) {
    struct Case {
        bool information;
        PopupHandler::PopupWidth width;
        int labelWidth;
    };
    for (const Case& c : {Case{true, PopupHandler::PopupWidth::SMALL, 540}, Case{false, PopupHandler::PopupWidth::LARGE, 1280}}) {
        std::vector<bool> answers;
        auto result = [&answers](bool confirmed, GenericConfirmationPopup*) { answers.push_back(confirmed); };
        if (c.information) {
            popups->OpenMultiplayerInformationPopup(result, "Last one", "You cannot merge your last minion", "Ok", {}, nullptr, c.width);
        } else {
            popups->OpenMultiplayerConfirmationPopup(result, "Leave?", "The match is lost", "Yes", "No", {}, nullptr, c.width);
        }
        auto* popup = dynamic_cast<MultiplayerGenericConfirmationPopup*>(Arrive());
        ASSERT_NE(popup, nullptr) << c.information;
        EXPECT_EQ(popup->ConfirmationButton->GetGameObject()->ActiveSelf(), !c.information);
        EXPECT_EQ(popup->CancelButtonLabel->Text(), c.information ? "Ok" : "No");
        EXPECT_EQ(popup->InformationLabel->Width(), c.labelWidth);
        if (c.information) {
            popup->Cancel();
        } else {
            popup->Confirm();
        }
        Step(4);
        EXPECT_EQ(answers, std::vector<bool>{!c.information});
        EXPECT_EQ(popups->OpenCount(), 0u);
    }
}

// The shipped information text is drawn with its outline and shadow copies: every copy shows the text
// and wraps at the popup's width, so none breaks its lines elsewhere.
TEST_F(ScreenPopupsInTheGameTest, TheInformationTextsCopiesShowItAndTakeThePopupsWidth) {
    for (auto [width, pixels] : {std::pair{PopupHandler::PopupWidth::SMALL, 540}, std::pair{PopupHandler::PopupWidth::MEDIUM, 810},
                                 std::pair{PopupHandler::PopupWidth::LARGE, 1280}}) {
        popups->OpenMultiplayerConfirmationPopup(nullptr, "Leave?", "The match is lost", "Yes", "No", {}, nullptr, width);
        auto* popup = dynamic_cast<MultiplayerGenericConfirmationPopup*>(Arrive());
        ASSERT_NE(popup, nullptr) << pixels;
        Platform::Transform& information = popup->InformationLabel->GetGameObject()->GetTransform();
        for (const char* copy : {"", "InformationOutline", "InformationShadow"}) {
            Platform::Transform* shown = *copy == '\0' ? &information : information.Find(copy);
            ASSERT_NE(shown, nullptr) << copy;
            auto* label = shown->GetGameObject()->GetComponent<Platform::UI::Label>();
            ASSERT_NE(label, nullptr) << copy;
            EXPECT_EQ(label->Width(), pixels) << copy;
            EXPECT_EQ(label->Text(), "\nThe match is lost\n") << copy;
        }
        popup->Cancel();
        Step(4);
        ASSERT_EQ(popups->OpenCount(), 0u);
    }
}

// Only the information text and its copies take the width, and only for its three values: the title
// and the buttons' labels keep theirs, a width of no known value changes nothing, and neither does any
// width once the popup has no information text.
TEST_F(ScreenPopupsInTheGameTest, TheWidthReachesOnlyTheInformationTextAndOnlyForItsThreeValues) {
    using Width = PopupHandler::PopupWidth;
    popups->OpenMultiplayerConfirmationPopup(nullptr, "Leave?", "The match is lost", "Yes", "No", {}, nullptr, Width::MEDIUM);
    auto* popup = dynamic_cast<MultiplayerGenericConfirmationPopup*>(Arrive());
    ASSERT_NE(popup, nullptr);
    Platform::Transform& information = popup->InformationLabel->GetGameObject()->GetTransform();
    std::vector<Platform::UI::Label*> copies{popup->InformationLabel.Get()};
    for (const char* copy : {"InformationOutline", "InformationShadow"}) {
        Platform::Transform* shown = information.Find(copy);
        ASSERT_NE(shown, nullptr) << copy;
        copies.push_back(shown->GetGameObject()->GetComponent<Platform::UI::Label>());
        ASSERT_NE(copies.back(), nullptr) << copy;
    }
    const std::vector<Platform::UI::Label*> others{popup->TitleLabel.Get(), popup->ConfirmationButtonLabel.Get(), popup->CancelButtonLabel.Get()};
    for (const auto* label : others) ASSERT_NE(label, nullptr);
    const auto widths = [](const std::vector<Platform::UI::Label*>& labels) {
        std::vector<int> result;
        for (const auto* label : labels) result.push_back(label->Width());
        return result;
    };
    const std::vector<int> othersAsOpened = widths(others);
    struct Row {
        const char* what;
        Width width;
        bool withInformation;
        int expected;
    };
    for (const Row& row : {Row{"large", Width::LARGE, true, 1280}, Row{"small", Width::SMALL, true, 540}, Row{"no known value", static_cast<Width>(3), true, 540},
                           Row{"medium, without the information text", Width::MEDIUM, false, 540}}) {
        if (!row.withInformation) popup->InformationLabel = nullptr;
        popup->ResizePanel(row.width);
        EXPECT_EQ(widths(copies), std::vector<int>(3, row.expected)) << row.what;
        EXPECT_EQ(widths(others), othersAsOpened) << row.what;
    }
    popup->Cancel();
    Step(4);
    EXPECT_EQ(popups->OpenCount(), 0u);
}

// The prestige popups: the warning at the medium width with the reset's reward, the level reached shown
// as a number.
TEST_F(ScreenPopupsInTheGameTest, ThePrestigePopupsShowTheRewardAndTheLevel) {
    POCO::Multiplayer::PrestigeChestConfig reward;
    reward.HardCurrency = 150;
    popups->OpenPrestigeWarningPopup(nullptr, 3,
                                     PopupFill::For<PrestigeWarningPopup>([reward](PrestigeWarningPopup& p) { p.SetInfo(3, &reward); }));
    auto* warning = dynamic_cast<PrestigeWarningPopup*>(Arrive());
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->InformationLabel->Width(), 810);
    ASSERT_TRUE(warning->Reward().has_value());
    EXPECT_EQ(warning->Reward()->HardCurrency, 150);
    warning->Confirm();
    Step(4);
    popups->OpenPrestigeUpPopup(nullptr, PopupFill::For<PrestigeUpPopup>([](PrestigeUpPopup& p) { p.Setup(4); }));
    auto* up = dynamic_cast<PrestigeUpPopup*>(Arrive());
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->Prestige->Text(), "4");
}

// The warning lists the reward's rubies first ("+50"), then one icon per active skill in order, each
// marked active with its skill's tooltip request; a reward without rubies shows no currency, and no
// reward shows nothing.
TEST_F(ScreenPopupsInTheGameTest, ThePrestigeWarningListsTheRewardsRubiesThenItsSkills) {
    struct Case {
        bool reward;
        int rubies;
        std::vector<std::string> skills;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {true, 0, {"MinionFireball", "MinionTurret"}, {"MinionFireball-Icon", "MinionTurret-Icon"}},
        {true, 50, {"MinionFireball"}, {"+50", "MinionFireball-Icon"}},
        {false, 0, {}, {}},
    };
    for (const Case& c : cases) {
        POCO::Multiplayer::PrestigeChestConfig reward;
        reward.HardCurrency = c.rubies;
        reward.ActiveSkills.emplace();
        for (const auto& skill : c.skills) reward.ActiveSkills->push_back(skill);
        const bool given = c.reward;
        popups->OpenPrestigeWarningPopup(nullptr, 3, PopupFill::For<PrestigeWarningPopup>([reward, given](PrestigeWarningPopup& p) {
                                             p.SetInfo(3, given ? &reward : nullptr);
                                         }));
        auto* warning = dynamic_cast<PrestigeWarningPopup*>(Arrive());
        ASSERT_NE(warning, nullptr);
        ASSERT_NE(warning->RewardsContainer.Get(), nullptr);
        std::vector<std::string> shown;
        Platform::Transform& list = warning->RewardsContainer.Get()->GetGameObject()->GetTransform();
        Platform::UI::ScrollView* view = warning->ScrollView.Get();
        ASSERT_NE(view, nullptr);
        for (std::size_t i = 0; i < list.ChildCount(); ++i) {
            Platform::GameObject* widget = list.GetChild(i)->GetGameObject();
            // A finger sliding on any reward icon drags the rewards' list.
            const float before = view->ScrollY;
            EXPECT_TRUE(Platform::UI::TouchDriver::Swipe(widget, {0.0f, 40.0f, 0.0f}).Reached) << "a finger lands on reward " << i;
            EXPECT_FLOAT_EQ(view->ScrollY, before + 40.0f) << "the slide on reward " << i << " drags the list";
            if (auto* currency = widget->GetComponent<Corvane::Multiplayer::GUI::CurrencyIconUI>()) {
                // The amount in each label of its group (the text and its outline), beside the shipped ruby.
                shown.push_back(currency->Amount->GetLabel(0)->Text());
                EXPECT_EQ(currency->Amount->GetLabel(1)->Text(), currency->Amount->GetLabel(0)->Text());
                EXPECT_EQ(currency->Sprite->SpriteName, "Icon-Ruby");
                EXPECT_EQ(currency->DragScrollView.Get(), warning->ScrollView.Get());
            } else if (auto* skill = widget->GetComponent<Corvane::Multiplayer::GUI::MinionSkillUI>()) {
                shown.push_back(skill->SpriteName());
                EXPECT_TRUE(skill->IsActiveSkill);
                EXPECT_EQ(skill->Widget->Depth, 1) << "an enabled skill icon draws over its neighbours";
                EXPECT_EQ(skill->Request.Target.Get(), widget);
                EXPECT_EQ(skill->Request.NameKey, skill->Request.AssetName + "NameKey");
                EXPECT_EQ(skill->Request.DescriptionKey, skill->Request.AssetName + "DescKey");
                EXPECT_FLOAT_EQ(widget->GetTransform().LocalScale().x, 1.25f);
            }
        }
        EXPECT_EQ(shown, c.shown) << c.rubies;
        // Letting go of a long press with no tooltip shown changes nothing.
        warning->Handle_SkillLongClickEnd({});
        EXPECT_EQ(warning->Tooltip(), nullptr);
        warning->Cancel();
        Step(4);
        EXPECT_EQ(popups->OpenCount(), 0u);
    }
}

// The level reached plays both animations' "Show"; closed towards the home's badge, the emblem
// shrinks and lands on it, the caller hears once and the emblem is gone. A badge gone mid-flight
// leaves the flight to end where it was aimed.
TEST_F(ScreenPopupsInTheGameTest, ThePrestigeUpEmblemFliesIntoTheBadgeAndGoes) {
    for (const bool badgeStays : {true, false}) {
        popups->OpenPrestigeUpPopup(nullptr, PopupFill::For<PrestigeUpPopup>([](PrestigeUpPopup& p) { p.Setup(2); }));
        auto* up = dynamic_cast<PrestigeUpPopup*>(Arrive());
        ASSERT_NE(up, nullptr);
        ASSERT_TRUE(up->PopupAnimator.Get() != nullptr && up->CircleAnimator.Get() != nullptr);
        EXPECT_EQ(up->PopupAnimator->CurrentState(), "Show");
        EXPECT_EQ(up->CircleAnimator->CurrentState(), "Show");
        Platform::GameObject* badge = Platform::GameObject::Create("PrestigeBadge");
        badge->GetTransform().SetPosition(Platform::Vector3(300.0f, -200.0f, 0.0f));
        const Platform::ObjectRef<Platform::GameObject> emblem(up->PrestigeContainer.Get());
        ASSERT_NE(emblem.Get(), nullptr);
        int landed = 0;
        up->Close(&badge->GetTransform(), [&landed] { ++landed; });
        EXPECT_EQ(up->CircleAnimator->CurrentState(), "Hide");
        if (!badgeStays) Platform::Object::DestroyImmediate(badge);
        Step(10);
        if (badgeStays) {
            ASSERT_NE(emblem.Get(), nullptr);
            EXPECT_LT(emblem.Get()->GetTransform().LocalScale().x, 1.0f) << "it shrinks on its way";
        }
        Step(20);
        EXPECT_EQ(landed, 1);
        EXPECT_EQ(emblem.Get(), nullptr) << "the emblem goes when it lands";
        popups->ClosePopup(up);
        Step(4);
        if (badgeStays) Platform::Object::DestroyImmediate(badge);
    }
}

// Closed at once after its emblem took off, the popup goes while the emblem still lands: the reset
// waiting for it goes on.
TEST_F(ScreenPopupsInTheGameTest, ThePrestigeUpEmblemLandsThoughThePopupClosesAsItTakesOff) {
    popups->OpenPrestigeUpPopup(nullptr, PopupFill::For<PrestigeUpPopup>([](PrestigeUpPopup& p) { p.Setup(1); }));
    auto* up = dynamic_cast<PrestigeUpPopup*>(Arrive());
    ASSERT_NE(up, nullptr);
    Platform::GameObject* badge = Platform::GameObject::Create("PrestigeBadge");
    const Platform::ObjectRef<PrestigeUpPopup> popup(up);
    int landed = 0;
    up->Close(&badge->GetTransform(), [&landed] { ++landed; });
    popups->ClosePopup(up);
    Step(40);
    EXPECT_EQ(popup.Get(), nullptr) << "the popup went";
    EXPECT_EQ(landed, 1) << "the emblem landed all the same";
    Platform::Object::DestroyImmediate(badge);
}

// The donation form, a timed chest's information and a chest's rewards each keep what they were
// opened for; the requester's name is shown as plain text.
TEST_F(ScreenPopupsInTheGameTest, TheDonationChestAndRewardPopupsKeepWhatTheyShow) {
    auto request = std::make_shared<POCO::Guild::FragmentRequestModel>();
    request->PlayerName = std::string("Orla");
    popups->OpenDonationQuantityPopup(nullptr, PopupFill::For<Corvane::Guild::DonationQuantityPopup>(
                                                   [request](Corvane::Guild::DonationQuantityPopup& p) { p.Setup(request); }));
    auto* donation = dynamic_cast<Corvane::Guild::DonationQuantityPopup*>(Arrive());
    ASSERT_NE(donation, nullptr);
    EXPECT_EQ(donation->RequesterLabel->Text(), "Orla");
    popups->ClosePopup(donation);
    Step(4);

    auto chest = std::make_shared<POCO::Multiplayer::TimedChest>();
    chest->SlotIndex = 2;
    popups->OpenTimedChestInfoPopup(nullptr, PopupFill::For<TimedChestInfoPopup>([chest](TimedChestInfoPopup& p) { p.Setup(chest); }));
    auto* info = dynamic_cast<TimedChestInfoPopup*>(Arrive());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->SelectedTimedChest(), chest.get());
    popups->ClosePopup(info);
    Step(4);

    auto held = std::make_shared<POCO::Multiplayer::ChestContent>();
    popups->OpenMultiplayerRewardsPopup(nullptr, PopupFill::For<MultiplayerRewardPopup>([held](MultiplayerRewardPopup& p) { p.Setup(held); }));
    auto* rewards = dynamic_cast<MultiplayerRewardPopup*>(Arrive());
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->Content(), held.get());
    EXPECT_EQ(content.Asked, (std::vector<std::string>{"popups/donationquantity/DonationQuantityPopup",
                                                       "popups/timedchestinfo/TimedChestInfoPopup",
                                                       "popups/multiplayerrewards/MultiplayerRewardsPopup"}));
}

}  // namespace
