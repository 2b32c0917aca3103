/*
 * Drives four popups that carry more than plain labels: a one-line input, a multi-line message, a
 * price confirmation and a profanity notice. The input popups are built by hand with Popup and
 * opened directly, with their input on an object of its own. The price and profanity popups are
 * registered as templates in the fixture's content and opened through the handler, so the tests
 * read the copy that was opened rather than the template. Steps between calls let openings,
 * closings and template loads finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "ui/InputPopup.h"
#include "ui/MultilineInputPopup.h"
#include "ui/PriceConfirmationPopup.h"
#include "ui/ProfanityPopup.h"
#include "platform/ui/Texture.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Platform::GameObject;

class InputPopupsTest : public UiTest::UiFixture {
protected:
    template <class P>
    P* Popup(const char* name) {
        GameObject* root = GameObject::Create(name);
        // The object stays inactive until the popup has its panel, so whatever runs on activation
        // finds PopupPanel already set.
        root->SetActive(false);
        auto* popup = root->AddComponent<P>();
        popup->PopupPanel = root->AddComponent<Platform::UI::Panel>();
        root->SetActive(true);
        return popup;
    }
    static Platform::UI::Input* InputOn(const char* name) {
        return GameObject::Create(name)->AddComponent<Platform::UI::Input>();
    }
};

TEST_F(InputPopupsTest, TheOneLineInputDropsLeadingSpaceAndConfirmsTheTrimmedText) {
    auto* popup = Popup<Corvane::UI::InputPopup>("InputPopup");
    auto* input = InputOn("Input");
    // Gives the opening something to clear; with an input that was empty from the start the check
    // below would prove nothing.
    input->SetValue("left over");
    popup->Input = input;
    std::vector<std::string> reported;
    popup->Callback = [&reported](bool confirmed, Corvane::UI::GenericConfirmationPopup* p) {
        if (confirmed) reported.push_back(static_cast<Corvane::UI::InputPopup*>(p)->Text);
    };
    popup->OpenPanel();
    EXPECT_EQ(input->Value(), "") << "opening empties the input";
    Step(3);
    // The two leading spaces go as soon as they are typed, while the trailing one stays in both
    // the input and the popup's Text, as more words may follow it. Only Confirm trims the end, so
    // "abc " is reported as "abc".
    input->Type("  abc ");
    EXPECT_EQ(input->Value(), "abc ");
    EXPECT_EQ(popup->Text, "abc ");
    popup->Confirm();
    EXPECT_EQ(reported, std::vector<std::string>{"abc"});
}

TEST_F(InputPopupsTest, AnInputPopupDestroyedBeforeItsInputIsNotReached) {
    auto* popup = Popup<Corvane::UI::InputPopup>("InputPopup");
    auto* input = InputOn("Input");
    popup->Input = input;
    popup->OpenPanel();
    Step(3);
    // The input sits on another object and outlives the popup, so text typed afterwards must not
    // be passed on to the destroyed popup.
    Platform::Object::Destroy(popup->GetGameObject());
    Step();
    input->Type("still here");
    EXPECT_EQ(input->Value(), "still here");
}

TEST_F(InputPopupsTest, ABlankMessageKeepsTheConfirmButtonOffWithItsWarning) {
    auto* popup = Popup<Corvane::UI::MultilineInputPopup>("MultilineInputPopup");
    auto* input = InputOn("Message");
    auto* confirm = GameObject::Create("Confirm")->AddComponent<Corvane::UI::UIButtonEnhanced>();
    popup->MessageInput = input;
    popup->ConfirmButtonBehaviour = confirm;
    popup->Setup(12, "Write something first");
    EXPECT_EQ(input->CharacterLimit, 12);
    // An empty message counts as blank, so the button is off from Setup on, before anything is
    // typed.
    EXPECT_FALSE(confirm->IsActive());
    input->Type("  \n ");
    EXPECT_FALSE(confirm->IsActive());
    input->Type("x");
    EXPECT_TRUE(confirm->IsActive());
    // A value set from code is judged like typed text: two line feeds replace the message and the
    // button goes off again.
    input->SetValue("\n\n");
    EXPECT_FALSE(confirm->IsActive());

    popup->OpenPanel();
    Step(3);
    input->Type("hello");
    popup->ClosePanel();
    Step(3);
    EXPECT_EQ(input->Value(), "") << "emptied once closed";
}

TEST_F(InputPopupsTest, APricePopupShowsItsPriceAndVipPoints) {
    Corvane::UI::PopupHandler* handler = Handler();
    content.Texts["GenericConfirm"] = "Buy";
    content.Texts["GenericCancel"] = "Back";
    GameObject* root = PopupTemplate("Price");
    root->SetActive(false);
    // The template's plain popup must be gone at once, so that the price popup is the only popup
    // component left when the handler copies the template.
    Platform::Object::DestroyImmediate(root->GetComponent<Corvane::UI::GenericConfirmationPopup>());
    auto* price = root->AddComponent<Corvane::UI::PriceConfirmationPopup>();
    price->PopupPanel = root->GetComponent<Platform::UI::Panel>();
    price->PopupTitle = root->GetTransform().GetChild(1)->GetGameObject()->GetComponent<Platform::UI::Label>();
    auto* priceLabel = GameObject::Create("PriceLabel");
    priceLabel->GetTransform().SetParent(&root->GetTransform());
    price->PopupPriceButtonLabel = priceLabel->AddComponent<Platform::UI::Label>();
    // Two labels show that the points text is written to each entry of the list, not just to the
    // first.
    for (const char* name : {"Vip1", "Vip2"}) {
        GameObject* vip = GameObject::Create(name);
        vip->GetTransform().SetParent(&root->GetTransform());
        price->PopupVipPointsLabels.emplace_back(vip->AddComponent<Platform::UI::Label>());
    }
    content.Templates["PricePopup"] = root;
    Corvane::UI::GenericConfirmationPopup* opened = nullptr;
    // The two button arguments are keys into content.Texts, while the price and the points are
    // texts shown as they are given.
    handler->OpenConfirmPricePopup(nullptr, "Unlock", "A new slot", "GenericConfirm", "GenericCancel", "50", "+5 VIP", {},
                                   [&opened](Corvane::UI::GenericConfirmationPopup* p) { opened = p; });
    EXPECT_EQ(opened, nullptr) << "its template arrives a frame later";
    Step();
    auto* shown = dynamic_cast<Corvane::UI::PriceConfirmationPopup*>(opened);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->PopupPriceButtonLabel->Text(), "50");
    ASSERT_EQ(shown->PopupVipPointsLabels.size(), 2u);
    EXPECT_EQ(shown->PopupVipPointsLabels[0]->Text(), "+5 VIP");
    EXPECT_EQ(shown->PopupVipPointsLabels[1]->Text(), "+5 VIP");
    // The text checks above would also pass if the copy still pointed at the template's labels, so
    // the label objects themselves are compared.
    EXPECT_NE(shown->PopupVipPointsLabels[0].Get(), price->PopupVipPointsLabels[0].Get()) << "the copy's own labels";
}

TEST_F(InputPopupsTest, AProfanityPopupShowsTheBalloonHidesTheSpeakerAndDropsItsPictureOnClose) {
    Corvane::UI::PopupHandler* handler = Handler();
    content.Texts["GenericOk"] = "OK";
    // Holds the callback handed to the loader, so the test decides when the picture arrives.
    std::function<void(const std::string&)> deliver;
    std::string pose;
    Corvane::UI::ProfanityPopup::LoadMinionTexture = [&deliver, &pose](const std::string& asked, auto loaded) {
        pose = asked;
        deliver = std::move(loaded);
    };
    GameObject* root = GameObject::Create("Profanity");
    root->SetActive(false);
    auto* popup = root->AddComponent<Corvane::UI::ProfanityPopup>();
    popup->PopupPanel = root->AddComponent<Platform::UI::Panel>();
    popup->TextureName = "Angry";
    auto child = [root](const char* name) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetParent(&root->GetTransform());
        return go;
    };
    popup->PopupTitle = child("Title")->AddComponent<Platform::UI::Label>();
    popup->PopupBalloonDescription = child("Balloon")->AddComponent<Platform::UI::Label>();
    popup->MinionTexture = child("Minion")->AddComponent<Platform::UI::Texture>();
    popup->SpeakerHolder = child("Speaker");
    content.Templates["ProfanityPopup"] = root;

    handler->OpenProfanityPopup(nullptr, "Not allowed", "Pick another", "Grr!", true, "GenericOk");
    Step();  // its template arrives a frame later
    auto* shown = dynamic_cast<Corvane::UI::ProfanityPopup*>(handler->CurrentPopup());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->PopupTitle->Text(), "Not allowed");
    EXPECT_EQ(shown->PopupBalloonDescription->Text(), "Grr!");
    EXPECT_FALSE(shown->SpeakerHolder->ActiveSelf());
    EXPECT_EQ(pose, "Angry");
    ASSERT_TRUE(deliver);
    deliver("Orc-Angry");
    EXPECT_EQ(shown->MinionTexture->TextureName, "Orc-Angry");
    Step(3);
    // Taken from the copy before it closes, because the popup's object may be gone by the time the
    // picture is checked. Either outcome is accepted: a destroyed texture object, or a living one
    // that no longer holds a picture.
    const Platform::ObjectRef<Platform::UI::Texture> minion = shown->MinionTexture;
    handler->ClosePopup(shown);
    Step(30);
    EXPECT_TRUE(minion.Get() == nullptr || !minion.Get()->HasTexture());

    // A picture that arrives after its popup is gone reaches nothing.
    handler->OpenProfanityPopup(nullptr, "Again", "", "", true, "GenericOk");
    Step();
    auto* second = handler->CurrentPopup();
    ASSERT_NE(second, nullptr);
    Platform::Object::Destroy(second->GetGameObject());
    Step();
    // Runs the callback the loader was last handed, after the second popup has been destroyed; it
    // must find nothing to write to.
    deliver("Orc-Angry");
    // The hook captures this test's local variables by reference, so it has to be cleared before
    // they go out of scope.
    Corvane::UI::ProfanityPopup::LoadMinionTexture = nullptr;
}

}  // namespace
