/*
 * Checks how a shop currency is drawn: which sprite stands for each currency, and when the amount
 * beside it is shown. The first test asks the sprite lookup directly, while the second builds a
 * renderer by hand and draws through it several times. Because that renderer is reused, each draw
 * starts from the visibility and text the previous one left, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include "app/localization/LabelGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "pvp/shop/CurrencyRenderer.h"
#include "pvp/shop/MultiplayerShopGUIUtil.h"
#include "support/EngineFixture.h"

using Corvane::Multiplayer::CurrencyRenderer;
using Corvane::Multiplayer::MultiplayerShopGUIUtil;
using Corvane::Players::CurrencyType;
using Platform::GameObject;

namespace {

class CurrencyRendererTest : public TestSupport::EngineFixture {};

TEST_F(CurrencyRendererTest, IconsByCurrency) {
    // Currencies without an icon give an empty name, and so does 40, a value cast in to stand
    // outside the listed currencies.
    const struct {
        CurrencyType type;
        const char* sprite;
    } cases[] = {
        {CurrencyType::Soft, "GOLD_STROKE"},  {CurrencyType::Hard, "RUBY_STROKE"},
        {CurrencyType::Money, "$"},           {CurrencyType::SoulStone, "Icon-SoulStone"},
        {CurrencyType::None, ""},             {CurrencyType::Evilness, ""},
        {CurrencyType::VipPoints, ""},        {static_cast<CurrencyType>(40), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MultiplayerShopGUIUtil::CurrencyTextureByType(c.type), c.sprite) << static_cast<int>(c.type);
    }
}

TEST_F(CurrencyRendererTest, QuantityShowsOnlyAboveOne) {
    GameObject* root = GameObject::Create("reward");
    auto* renderer = root->AddComponent<CurrencyRenderer>();
    // The icon sits on an object of its own, so hiding the labels object leaves it untouched.
    renderer->Icon = GameObject::Create("icon")->AddComponent<Platform::UI::Sprite>();
    GameObject* labels = GameObject::Create("labels");
    auto* label = labels->AddComponent<Platform::UI::Label>();
    auto* group = labels->AddComponent<Corvane::Localization::LabelGroup>();
    // The label must be in the group's list for the group's text to reach it, which the check on
    // both texts confirms.
    group->Labels.push_back(label);
    renderer->Labelgroup = group;

    renderer->RenderCurrency(CurrencyType::Hard, 250);
    EXPECT_EQ(renderer->Icon->SpriteName, "RUBY_STROKE");
    EXPECT_TRUE(labels->ActiveSelf());
    EXPECT_EQ(group->text(), "x250");
    EXPECT_EQ(label->Text(), "x250");

    // An amount of 1 hides the labels but still changes the icon.
    renderer->RenderCurrency(CurrencyType::Soft, 1);
    EXPECT_EQ(renderer->Icon->SpriteName, "GOLD_STROKE");
    EXPECT_FALSE(labels->ActiveSelf());
    renderer->RenderCurrency(CurrencyType::Soft, 0);
    EXPECT_FALSE(labels->ActiveSelf());
    // Shows that hiding is reversible: 2 is the smallest amount that brings the labels back.
    renderer->RenderCurrency(CurrencyType::Soft, 2);
    EXPECT_TRUE(labels->ActiveSelf());
    EXPECT_EQ(group->text(), "x2");

    // A renderer whose parts are gone changes nothing and does not fail.
    Platform::Object::DestroyImmediate(labels);
    renderer->RenderCurrency(CurrencyType::Soft, 5);
}

}  // namespace
