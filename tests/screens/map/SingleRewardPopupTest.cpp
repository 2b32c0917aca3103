// The single reward popup: its texts by key, the reward's first widget growing in while its quantity
// fades out, and the collect button confirming.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "player/helpers/RewardItemGui.h"
#include "screens/map/rewards/SingleRewardPopup.h"
#include "screens/map/rewards/SingleRewardPopups.h"
#include "support/HeldTemplateContent.h"
#include "ui/PopupHandler.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::GUI::Panels::SingleRewardPopup;
using Corvane::Players::RewardItemGui;
using Platform::GameObject;

// These tests build a popup by hand from labels, a holder and two currency templates, call Setup
// on it and step frames to sample its animation at chosen times. MakePopup starts the texts and
// the holder transparent, so that a rise in alpha can be measured. Later tests go through
// Instantiate and through the opener with its popup handler, where the popup under test is a copy
// of the one built here. Tweens are shared between tests, so TearDown releases them after the
// engine has been torn down.
class SingleRewardPopupTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        EngineFixture::TearDown();
        Platform::Tweening::Tweens::Release();
    }
    // A template is an inactive object whose widget, quantity label and icon sit on the same
    // object. Its name matters, because the widget made from it carries that name at its end.
    static GameObject* Template(const char* name) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        auto* widget = object->AddComponent<RewardItemGui>();
        widget->QuantityLabel = object->AddComponent<Platform::UI::Label>();
        widget->IconSprite = object->AddComponent<Platform::UI::Sprite>();
        return object;
    }
    // The label and its localizing component share one object, and the popup is given the
    // localizing component. Alpha reads the fade back through that component's Label reference.
    static Corvane::Localization::LocalizeLabel* Localized(GameObject* parent, const char* name) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetParent(&parent->GetTransform());
        auto* label = object->AddComponent<Platform::UI::Label>();
        label->SetAlpha(0.0f);
        auto* localized = object->AddComponent<Corvane::Localization::LocalizeLabel>();
        localized->Label = label;
        return localized;
    }
    SingleRewardPopup* MakePopup() {
        GameObject* root = GameObject::Create("SingleRewardPopup");
        auto* popup = root->AddComponent<SingleRewardPopup>();
        popup->TitleLocalizeLabel = Localized(root, "Title");
        popup->SubtitleLocalizeLabel = Localized(root, "Subtitle");
        popup->CollectButtonLocalizeLabel = Localized(root, "Collect");
        GameObject* holder = GameObject::Create("Holder");
        holder->GetTransform().SetParent(&root->GetTransform());
        popup->RewardHolder = holder->AddComponent<Platform::UI::Panel>();
        // Starting at 0 makes the later check for 1 meaningful: it can hold only if Setup has
        // shown the holder.
        popup->RewardHolder->Alpha = 0.0f;
        popup->IconCreator.RewardsParent = holder;
        popup->IconCreator.SoftCurrencyRewardPrefab = Template("Gold");
        popup->IconCreator.HardCurrencyRewardPrefab = Template("Ruby");
        return popup;
    }
    static float Alpha(const Platform::ObjectRef<Corvane::Localization::LocalizeLabel>& label) {
        return label->Label->Alpha();
    }
};

TEST_F(SingleRewardPopupTest, TheTextsFadeInAndTheFirstRewardGrowsInWhileItsQuantityFades) {
    SingleRewardPopup* popup = MakePopup();
    auto reward = std::make_shared<POCO::RewardInfo>();
    // Two currencies give two widgets. Both are made, but just the first in RewardObjects is
    // presented.
    reward->SoftCurrency = 300;
    reward->HardCurrency = 4;
    popup->Setup(reward, "OpenRaidRewardPopupTitle", "OpenRaidRewardPopupDescription", "GenericCollect",
                 Corvane::GUI::Rewards::IconsToCreate::All);
    ASSERT_EQ(popup->IconCreator.RewardObjects.size(), 2u);
    GameObject* presented = popup->PresentedReward();
    ASSERT_NE(presented, nullptr);
    EXPECT_EQ(presented, popup->IconCreator.RewardObjects.front().Get());
    EXPECT_FALSE(presented->GetComponent<RewardItemGui>()->QuantityLabelsShown());
    EXPECT_FLOAT_EQ(popup->RewardHolder->Alpha, 1.0f);
    // Setup puts the scale to 0 at once, before any frame runs, so the widget is not seen at full
    // size ahead of its growth.
    EXPECT_FLOAT_EQ(presented->GetTransform().LocalScale().x, 0.0f);

    // 0.3 s: the title is on its way, the subtitle has started, the reward has not.
    Step(18, 1.0f / 60.0f);
    EXPECT_GT(Alpha(popup->TitleLocalizeLabel), 0.5f);
    // The subtitle starts after the title, so at 0.3 s it must be the fainter of the two.
    EXPECT_LT(Alpha(popup->SubtitleLocalizeLabel), Alpha(popup->TitleLocalizeLabel));
    EXPECT_FLOAT_EQ(presented->GetTransform().LocalScale().x, 0.0f);
    // 0.8 s: everything is in place, the reward at twice its size.
    Step(30, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Alpha(popup->TitleLocalizeLabel), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(popup->SubtitleLocalizeLabel), 1.0f);
    // The growth ends at 2 and not at 1. 18 and 30 frames of 1/60 s make 0.8 s, which is past the
    // growth's end at 0.7 s.
    EXPECT_FLOAT_EQ(presented->GetTransform().LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(presented->GetTransform().LocalScale().z, 2.0f);

    std::vector<bool> answers;
    popup->Callback = [&answers](bool confirmed, Corvane::UI::GenericConfirmationPopup*) { answers.push_back(confirmed); };
    // No popup handler exists here, so the button's answer goes straight to the callback assigned
    // above.
    popup->OnCollectButton();
    EXPECT_EQ(answers, std::vector<bool>{true});
}

// A reward without a widget shows its texts and presents nothing; a popup destroyed while its widget
// grows stops the animation with it.
TEST_F(SingleRewardPopupTest, NothingToPresentAndAPopupGoneInMidAnimation) {
    SingleRewardPopup* popup = MakePopup();
    // An empty reward makes no widget. The frames stepped below show that the text fades run
    // without one.
    popup->Setup(std::make_shared<POCO::RewardInfo>(), "T", "S", "C", Corvane::GUI::Rewards::IconsToCreate::All);
    EXPECT_EQ(popup->PresentedReward(), nullptr);
    Step(6, 1.0f / 60.0f);

    SingleRewardPopup* second = MakePopup();
    auto reward = std::make_shared<POCO::RewardInfo>();
    reward->SoftCurrency = 10;
    second->Setup(reward, "T", "S", "C", Corvane::GUI::Rewards::IconsToCreate::All);
    // 36 frames of 1/60 s are 0.6 s, late enough for the growth to have started and 0.1 s before
    // it ends.
    Step(36, 1.0f / 60.0f);
    GameObject* growing = second->PresentedReward();
    ASSERT_NE(growing, nullptr);
    // The transform's address serves as the key of its tween. It is kept as a plain pointer
    // because it is still looked up, though not dereferenced, once the transform is gone.
    const void* growth = &growing->GetTransform();
    ASSERT_TRUE(Platform::Tweening::Tweens::IsTweening(growth)) << "0.6 s: the reward is growing";
    Platform::Object::Destroy(second->GetGameObject());
    // The destruction takes effect at the frame's end: 0.65 s, before the growth's end at 0.7 s.
    Step(3, 1.0f / 60.0f);
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(growth)) << "the growth went with the popup";
    Step(60, 1.0f / 60.0f);
    // This count covers both popups. The first one's fades have had 6 + 36 + 3 + 60 frames, 1.75
    // s, to run out.
    EXPECT_EQ(Platform::Tweening::Tweens::ActiveCount(), 0u);
}

// A copied popup makes its widget from the templates it carries, into its own holder, also once the
// popup it was copied from is gone.
TEST_F(SingleRewardPopupTest, ACopyPresentsItsRewardFromItsOwnTemplatesInItsOwnHolder) {
    SingleRewardPopup* original = MakePopup();
    GameObject* templates = GameObject::Create("RewardTemplates");
    templates->GetTransform().SetParent(&original->GetGameObject()->GetTransform());
    templates->SetActive(false);
    // Instantiate copies a hierarchy and points references within it at the copied objects. Moving
    // the templates under the popup's root is what gives the copy templates of its own.
    original->IconCreator.SoftCurrencyRewardPrefab->GetTransform().SetParent(&templates->GetTransform());
    original->IconCreator.HardCurrencyRewardPrefab->GetTransform().SetParent(&templates->GetTransform());
    auto* copy = Platform::Object::Instantiate(original->GetGameObject(), nullptr)->GetComponent<SingleRewardPopup>();
    ASSERT_NE(copy, nullptr);
    Platform::Object::Destroy(original->GetGameObject());
    // Destroy takes effect at the end of the frame. After this step a reference that still pointed
    // at the original's templates would read as null in the loop below.
    Step(1);
    // The list holds pointers to the copy's own reference fields, so Get looks at the target of
    // each field and the second dereference reaches the prefab.
    for (const auto* prefab : {&copy->IconCreator.SoftCurrencyRewardPrefab, &copy->IconCreator.HardCurrencyRewardPrefab}) {
        ASSERT_NE(prefab->Get(), nullptr);
        EXPECT_TRUE((*prefab)->GetTransform().IsChildOf(copy->GetTransform())) << (*prefab)->Name();
    }
    auto reward = std::make_shared<POCO::RewardInfo>();
    reward->HardCurrency = 4;
    copy->Setup(reward, "T", "S", "C", Corvane::GUI::Rewards::IconsToCreate::All);
    GameObject* presented = copy->PresentedReward();
    ASSERT_NE(presented, nullptr) << "the copy's own ruby template makes the widget";
    // The name ends in that of the hard currency template, which shows which of the two templates
    // was used.
    EXPECT_EQ(presented->Name(), "AAAAARuby");
    ASSERT_NE(copy->RewardHolder.Get(), nullptr);
    // The holder was a child of the original's root, so it was copied too; a widget placed in the
    // original's holder would have a different parent.
    EXPECT_EQ(presented->GetTransform().Parent(), copy->RewardHolder->GetTransform()) << "in the copy's own holder";
}

// The opener loads the popup's template, fills the copy with the reward and its texts, and closes it
// when the collect button reports, telling the caller once.
TEST_F(SingleRewardPopupTest, TheOpenerFillsThePopupFromItsTemplateAndClosesItOnCollect) {
    TestSupport::HeldTemplateContent content;
    Corvane::UI::UIContent::Install(&content);
    SingleRewardPopup* templ = MakePopup();
    templ->PopupPanel = templ->GetGameObject()->AddComponent<Platform::UI::Panel>();
    // The template stays inactive in the scene. The popup that the handler shows is a separate
    // copy, which the comparison with templ checks further down.
    templ->GetGameObject()->SetActive(false);
    content.Templates["SingleRewardPopup"] = templ->GetGameObject();
    auto* handler = GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
    auto reward = std::make_shared<POCO::RewardInfo>();
    reward->SoftCurrency = 300;
    std::vector<bool> closed;
    Corvane::GUI::Panels::SingleRewardPopups::Open(reward, "OpenRaidRewardPopupTitle", "OpenRaidRewardPopupDescription",
                                                   "GenericCollect", Corvane::GUI::Rewards::IconsToCreate::All,
                                                   [&closed](bool collected) { closed.push_back(collected); });
    ASSERT_EQ(content.Asked, std::vector<std::string>{"popups/singlereward/SingleRewardPopup"});
    // The opener has only asked for the template so far. Handing it over lets the popup be made,
    // and the frames after it let the handler make it current.
    content.Arrive();
    Step(3);
    auto* popup = dynamic_cast<SingleRewardPopup*>(handler->CurrentPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup, templ);
    EXPECT_EQ(popup->RewardInfo(), reward);
    ASSERT_NE(popup->PresentedReward(), nullptr);
    // No localization data is installed in this test, so the key given to the label is checked and
    // not a translated text.
    EXPECT_EQ(popup->TitleLocalizeLabel->DesiredKey, "OpenRaidRewardPopupTitle");
    popup->OnCollectButton();
    // The second press comes before any frame has passed, while the popup is still closing. The
    // caller must still be told just once.
    popup->OnCollectButton();
    Step(60);
    EXPECT_EQ(closed, std::vector<bool>{true});
    EXPECT_EQ(handler->OpenCount(), 0u);
    // The installed content is a local of this test, so the global pointer to it must be cleared
    // before it goes out of scope.
    Corvane::UI::UIContent::Install(nullptr);
}

}  // namespace
