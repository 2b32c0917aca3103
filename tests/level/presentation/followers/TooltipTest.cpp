#include <gtest/gtest.h>

#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "platform/camera/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "support/PresentationFixture.h"

using Corvane::Followers::Tooltip::TooltipFollower;
using Corvane::Followers::Tooltip::TooltipHandler;
using Platform::GameObject;
using Platform::Vector3;

namespace {

// An interface camera whose units are pixels (it both projects the pressed elements and places the
// panels) and a tooltip handler with a template per kind.
class TooltipTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        Platform::DeviceInfo::SetScreenSize(1280, 720);
        ui = GameObject::Create("UICamera")->AddComponent<Platform::Camera>();
        ui->orthographic = true;
        ui->orthographicSize = 360.0f;
        GameObject* root = GameObject::Create("Tooltips");
        root->SetActive(false);
        handler = root->AddComponent<TooltipHandler>();
        handler->UICameraReference = ui;
        handler->DefaultTooltipTemplate = Template("default", true);
        handler->SimpleTooltipTemplate = Template("simple", false);
        handler->DescriptionTooltipTemplate = Template("description", true);
        handler->Container = root;
        root->SetActive(true);
        Frames(2);
    }
    static GameObject* Template(const char* name, bool withStats) {
        GameObject* root = GameObject::Create(name);
        root->SetActive(false);
        auto* tooltip = root->AddComponent<TooltipFollower>();
        tooltip->MovementWidget = Part<Platform::UI::Widget>(root, "movement");
        GameObject* content = GameObject::Create("content");
        content->GetTransform().SetParent(&root->GetTransform(), false);
        tooltip->Content = content;
        tooltip->TitleText = Part<Platform::UI::Label>(content, "title");
        tooltip->TitleTextShadow = Part<Platform::UI::Label>(content, "shadow");
        tooltip->TypeText = Part<Platform::UI::Label>(content, "type");
        if (withStats) tooltip->StatsText = Part<Platform::UI::Label>(content, "stats");
        tooltip->BoundingBoxWidget = Part<Platform::UI::Widget>(root, "box");
        tooltip->BoundingBoxWidget->SetWidth(100);
        tooltip->BoundingBoxWidget->SetHeight(40);
        tooltip->Bake();
        return root;
    }
    template <class C>
    static C* Part(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetParent(&parent->GetTransform(), false);
        return go->AddComponent<C>();
    }
    static GameObject* Element() { return GameObject::Create("slot"); }

    Platform::Camera* ui = nullptr;
    TooltipHandler* handler = nullptr;
};

TEST_F(TooltipTest, TheHandlerIsTheSceneSingletonOfBothKinds) {
    EXPECT_EQ(TooltipHandler::Instance(), handler);
    EXPECT_EQ(Corvane::Followers::UIFollowTargetHandler::Instance(), handler);
    Platform::Object::DestroyImmediate(handler->GetGameObject());
    EXPECT_EQ(TooltipHandler::Instance(), nullptr) << "a destroyed handler is never returned";
}

TEST_F(TooltipTest, ShowsFillTheirLabelsAndNeverShowTheType) {
    struct Case {
        const char* name;
        int level;
        std::string type;
    } cases[] = {{"any type", -1, "Weapon"}, {"another type and a level", 12, "Rune"}};
    for (const Case& c : cases) {
        TooltipFollower* t = handler->ShowTooltip(Element(), "Iron Sword", "+12 attack", c.type, Vector3(0, 40, 0), c.level, false);
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->TitleText->Text(), "Iron Sword");
        EXPECT_EQ(t->TitleTextShadow->Text(), "Iron Sword");
        EXPECT_EQ(t->StatsText->Text(), "+12 attack");
        EXPECT_EQ(t->TypeText->Text(), "") << c.name;
        EXPECT_FALSE(t->HideIfInsideBounds);
        handler->RemoveFollower(t, -1, true);
    }
    TooltipFollower* d = handler->ShowDescriptionTooltip(Element(), "Boost", "Double gold for an hour", Vector3(), false);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->StatsText->Text(), "Double gold for an hour");
    EXPECT_EQ(handler->ShowTooltip(nullptr, "t", "s", "", Vector3(), -1, false), nullptr) << "no target, no tooltip";
}

TEST_F(TooltipTest, AReusedTooltipLosesItsOldTexts) {
    TooltipFollower* first = handler->ShowTooltip(Element(), "Helmet", "+5 defence", "", Vector3(), -1, false);
    ASSERT_NE(first, nullptr);
    handler->RemoveFollower(first, -1, true);
    // The default template's object comes back for the simple show only when it is the same template;
    // the simple template has no stats label, and a reused default one gets its stats cleared.
    TooltipFollower* again = handler->ShowTooltip(Element(), "Boots", "", "", Vector3(), -1, false);
    ASSERT_EQ(again, first) << "the freed object serves the next tooltip of its template";
    EXPECT_EQ(again->StatsText->Text(), "");
    TooltipFollower* simple = handler->ShowSimpleTooltip(Element(), "Locked", Vector3(), false);
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(simple->TitleText->Text(), "Locked");
    EXPECT_EQ(simple->StatsText.Get(), nullptr);
}

TEST_F(TooltipTest, AFadingTooltipIsNotHandedOutAgain) {
    TooltipFollower* first = handler->ShowTooltip(Element(), "Ring", "+1", "", Vector3(), -1, false);
    ASSERT_NE(first, nullptr);
    handler->RemoveFollower(first, -1, false);
    TooltipFollower* second = handler->ShowTooltip(Element(), "Amulet", "+2", "", Vector3(), -1, false);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "the first is still fading out";
    Run(0.3f);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf()) << "free after its 0.2 s fade";
    EXPECT_EQ(second->TitleText->Text(), "Amulet");
}

TEST_F(TooltipTest, ATemplateWithoutATooltipShowsNothing) {
    GameObject* plain = GameObject::Create("plain");
    plain->SetActive(false);
    plain->AddComponent<Corvane::Followers::UIFollowTargetEnhanced>()->Bake();
    handler->SimpleTooltipTemplate = plain;
    EXPECT_EQ(handler->ShowSimpleTooltip(Element(), "x", Vector3(), false), nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains("carries no TooltipFollower"));
}

}  // namespace
