/*
 * Drives a tooltip handler through shows, removals and template loads, and reads back the
 * followers it returns. The base fixture builds inactive templates by hand and assigns them before
 * the handler's object is activated. The derived fixture adds localised templates and replaces the
 * static loader with one that queues requests, so a test decides when a template arrives. Many
 * tests remove a tooltip at once and show another, because reuse of the freed object is part of
 * what they check. Time is advanced where setup, a fade or a destruction has to take effect.
 */
#include <gtest/gtest.h>

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizeLabel.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "platform/camera/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "support/PresentationFixture.h"

using Corvane::Followers::Tooltip::LocalizedSimpleTooltipFollower;
using Corvane::Followers::Tooltip::LocalizeTooltipFollower;
using Corvane::Followers::Tooltip::MultiplayerStatsTooltipFollower;
using Corvane::Followers::Tooltip::TooltipFollower;
using Corvane::Followers::Tooltip::TooltipShowRequest;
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
        // Half of the 720 pixel screen height, which makes one camera unit equal one pixel.
        ui->orthographicSize = 360.0f;
        GameObject* root = GameObject::Create("Tooltips");
        // Stays inactive until the camera, templates and container are assigned, so the handler
        // does not become active with half of its references unset.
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
    // Builds the smallest usable tooltip template: the widgets hang on the root and the labels
    // under the content object. Bake comes last because the links have to be in place by then.
    // With withStats false the StatsText link stays null, which a show has to tolerate.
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
    // Returns the new component, not its object, so a call can be assigned straight to a link
    // field.
    template <class C>
    static C* Part(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetParent(&parent->GetTransform(), false);
        return go->AddComponent<C>();
    }
    // Makes a new target on each call, so when two shows return the same tooltip, that cannot come
    // from a shared target.
    static GameObject* Element() { return GameObject::Create("slot"); }

    Platform::Camera* ui = nullptr;
    // A raw pointer, so once a test has destroyed the handler's object it has to ask Instance()
    // and leave this field alone.
    TooltipHandler* handler = nullptr;
};

// One component answers for two singleton accessors, the tooltip handler's own and that of the
// general follow handler. DestroyImmediate acts within the call, so the cleared instance is
// checked without running a frame.
TEST_F(TooltipTest, TheHandlerIsTheSceneSingletonOfBothKinds) {
    EXPECT_EQ(TooltipHandler::Instance(), handler);
    EXPECT_EQ(Corvane::Followers::UIFollowTargetHandler::Instance(), handler);
    Platform::Object::DestroyImmediate(handler->GetGameObject());
    EXPECT_EQ(TooltipHandler::Instance(), nullptr) << "a destroyed handler is never returned";
}

// The cases vary the type text and the level (-1 and 12) yet expect the same labels: a given type
// such as "Weapon" must still leave the type label empty.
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
        // The final true frees the tooltip at once; false would start a fade and keep the object
        // busy.
        handler->RemoveFollower(t, -1, true);
    }
    // The description goes into StatsText, the label that holds the stats in a default show, so
    // the description template has to be built with stats.
    TooltipFollower* d = handler->ShowDescriptionTooltip(Element(), "Boost", "Double gold for an hour", Vector3(), false);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->StatsText->Text(), "Double gold for an hour");
    EXPECT_EQ(handler->ShowTooltip(nullptr, "t", "s", "", Vector3(), -1, false), nullptr) << "no target, no tooltip";
}

TEST_F(TooltipTest, AReusedTooltipLosesItsOldTexts) {
    // Fills the stats label with "+5 defence" so that the later show, which passes empty stats,
    // has an old text to clear. An untouched label would pass that check without proving anything.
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
    // With false as the last argument the tooltip fades out first, and until that ends its object
    // must not serve another show.
    handler->RemoveFollower(first, -1, false);
    TooltipFollower* second = handler->ShowTooltip(Element(), "Amulet", "+2", "", Vector3(), -1, false);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "the first is still fading out";
    // Outlasts the 0.2 s fade by 0.1 s. The second tooltip's title is read afterwards to show that
    // the end of the first one's fade left it alone.
    Run(0.3f);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf()) << "free after its 0.2 s fade";
    EXPECT_EQ(second->TitleText->Text(), "Amulet");
}

// The replacement template is a proper follower but not a tooltip. The show has to notice this,
// log it and return null instead of handing back a follower of the wrong type.
TEST_F(TooltipTest, ATemplateWithoutATooltipShowsNothing) {
    GameObject* plain = GameObject::Create("plain");
    plain->SetActive(false);
    plain->AddComponent<Corvane::Followers::UIFollowTargetEnhanced>()->Bake();
    handler->SimpleTooltipTemplate = plain;
    EXPECT_EQ(handler->ShowSimpleTooltip(Element(), "x", Vector3(), false), nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains("carries no TooltipFollower"));
}

// The localised tooltips write through the localisation's labels; the multiplayer templates arrive
// through a loader that keeps each request until the test lets it arrive.
class LocalizedTooltipTest : public TooltipTest {
protected:
    // One captured loader call: what was asked for, and the callback that delivers the template
    // when the test chooses.
    struct Pending {
        std::string bundle;
        std::string asset;
        std::function<void(GameObject*)> arrived;
    };

    void SetUp() override {
        TooltipTest::SetUp();
        // The composition root installed the localisation's label writers; the loader is the test's.
        installedLoader = TooltipHandler::LoadTemplate;
        // LoadTemplate is static and this lambda captures the fixture, so it must not stay
        // installed beyond the test; TearDown puts the previous loader back.
        TooltipHandler::LoadTemplate = [this](const std::string& bundle, const std::string& asset,
                                              std::function<void(GameObject*)> arrived) {
            // The callback is stored and not run here, which lets a test release or destroy the
            // handler between request and arrival.
            loads.push_back({bundle, asset, std::move(arrived)});
        };
        handler->SimpleLocalizedTooltipTemplate = SimpleLocalized();
        // ArriveAll compares against the name "SkillTooltip" to choose which template to build, so
        // the two places must change together.
        handler->MultiplayerSkillTooltipAsset = "SkillTooltip";
        handler->MultiplayerStatsTooltipAsset = "StatsTooltip";
    }
    // The loader is restored before the base teardown, so nothing that runs there can reach this
    // fixture's queue.
    void TearDown() override {
        TooltipHandler::LoadTemplate = installedLoader;
        TooltipTest::TearDown();
    }
    // Puts the text label and its localising writer on the same object and returns the writer,
    // because that is what the tooltip's label fields link to.
    static Corvane::Localization::LocalizeLabel* Localized(GameObject* parent, const char* name) {
        auto* label = Part<Platform::UI::Label>(parent, name);
        auto* localized = label->GetGameObject()->AddComponent<Corvane::Localization::LocalizeLabel>();
        localized->Label = label;
        return localized;
    }
    // The tooltip holds these links as plain Component references. The unchecked cast is valid
    // because Localized() put a LocalizeLabel behind each of them.
    static Platform::UI::Label* TextOf(const Platform::ObjectRef<Platform::Component>& localized) {
        return static_cast<Corvane::Localization::LocalizeLabel*>(localized.Get())->Label.Get();
    }
    // Builds the frame shared by the localised templates: an inactive root, the two widgets and an
    // empty content object. It does not call Bake, since callers still have links to assign; each
    // of them bakes when done.
    template <class F>
    static std::pair<GameObject*, F*> Shell(const char* name) {
        GameObject* root = GameObject::Create(name);
        root->SetActive(false);
        auto* tooltip = root->AddComponent<F>();
        tooltip->MovementWidget = Part<Platform::UI::Widget>(root, "movement");
        GameObject* content = GameObject::Create("content");
        content->GetTransform().SetParent(&root->GetTransform(), false);
        tooltip->Content = content;
        tooltip->BoundingBoxWidget = Part<Platform::UI::Widget>(root, "box");
        return {root, tooltip};
    }
    // Mixes two kinds of text target: the title is a LabelGroup that feeds two labels, the
    // description a single plain Label.
    static GameObject* SimpleLocalized() {
        auto [root, tooltip] = Shell<LocalizedSimpleTooltipFollower>("simple localised");
        auto* group = Part<Corvane::Localization::LabelGroup>(tooltip->Content.Get(), "title");
        group->Labels = {Part<Platform::UI::Label>(group->GetGameObject(), "text"),
                         Part<Platform::UI::Label>(group->GetGameObject(), "outline")};
        tooltip->Title = group;
        tooltip->Description = Part<Platform::UI::Label>(tooltip->Content.Get(), "description");
        tooltip->Bake();
        return root;
    }
    // Both cooldown labels sit inside the cooldown container, so switching that one object shows
    // or hides them together. The two backgrounds are separate objects because a skill shows one
    // or the other.
    static GameObject* Skill() {
        auto [root, tooltip] = Shell<LocalizeTooltipFollower>("skill tooltip");
        GameObject* content = tooltip->Content.Get();
        tooltip->TitleLabel = Localized(content, "title");
        tooltip->TitleShadowLabel = Localized(content, "shadow");
        tooltip->DescriptionLabel = Localized(content, "description");
        tooltip->InnerContainerCooldown = GameObject::Create("cooldowns");
        tooltip->InnerContainerCooldown->GetTransform().SetParent(&content->GetTransform(), false);
        tooltip->ActiveSkillBackground = GameObject::Create("active");
        tooltip->ActiveSkillBackground->GetTransform().SetParent(&content->GetTransform(), false);
        tooltip->PassiveSkillBackground = GameObject::Create("passive");
        tooltip->PassiveSkillBackground->GetTransform().SetParent(&content->GetTransform(), false);
        tooltip->BaseCooldownLabel = Part<Platform::UI::Label>(tooltip->InnerContainerCooldown.Get(), "base");
        tooltip->InitialCooldownLabel = Part<Platform::UI::Label>(tooltip->InnerContainerCooldown.Get(), "initial");
        tooltip->Bake();
        return root;
    }
    // Has no text links beyond the shared frame, so it can be baked straight away.
    static GameObject* Stats() {
        auto [root, tooltip] = Shell<MultiplayerStatsTooltipFollower>("stats tooltip");
        tooltip->Bake();
        return root;
    }
    // Lets every pending load arrive with a fresh template of its asset.
    void ArriveAll() {
        std::vector<Pending> arriving;
        // The queue is emptied before the callbacks run, so a callback that asks for another load
        // would add to the fresh list and not to the one being looped over. It also means that
        // anything found in loads afterwards is a new request.
        arriving.swap(loads);
        for (Pending& p : arriving) p.arrived(p.asset == "SkillTooltip" ? Skill() : Stats());
    }

    // Requests that have not arrived yet, in the order they were made; the skill template is
    // expected at index 0 and the stats template at index 1.
    std::vector<Pending> loads;
    TooltipHandler::TemplateLoader installedLoader;
};

TEST_F(LocalizedTooltipTest, ASimpleLocalisedTooltipWritesItsTitleGroupAndDescription) {
    LocalizedSimpleTooltipFollower* t =
        handler->ShowSimpleLocalizedTooltip(Element(), "Crafting stone", "Used to forge runes", Vector3(), false);
    ASSERT_NE(t, nullptr);
    auto* group = static_cast<Corvane::Localization::LabelGroup*>(t->Title.Get());
    EXPECT_EQ(group->Labels[0]->Text(), "Crafting stone");
    EXPECT_EQ(group->Labels[1]->Text(), "Crafting stone") << "the group writes one text to all its labels";
    EXPECT_EQ(t->Description->Text(), "Used to forge runes");
    EXPECT_FALSE(t->HideIfInsideBounds);
    EXPECT_EQ(handler->ShowSimpleLocalizedTooltip(nullptr, "a", "b", Vector3(), false), nullptr);
}

// The skill type decides which parts are visible: an active skill gets its background and the
// cooldowns, a passive one the other background. The passive case passes the same "12" and "3",
// which shows that the type and not the cooldown values hides the container.
TEST_F(LocalizedTooltipTest, SkillTooltipsShowCooldownsForActiveSkillsOnly) {
    handler->InitializeMultiplayer();
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].bundle, "multiplayer/ui");
    EXPECT_EQ(loads[0].asset, "SkillTooltip");
    EXPECT_EQ(loads[1].asset, "StatsTooltip");
    ArriveAll();
    struct Case {
        const char* name;
        TooltipShowRequest::Type type;
        bool active;
    } cases[] = {{"active", TooltipShowRequest::Type::ACTIVE_SKILL, true},
                 {"passive", TooltipShowRequest::Type::PASSIVE_SKILL, false}};
    for (const Case& c : cases) {
        LocalizeTooltipFollower* t = handler->ShowMultiplayerSmallTooltip(Element(), "Fire Breath", "Burns the front row",
                                                                          Vector3(), false, c.type, "12", "3");
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(TextOf(t->TitleLabel)->Text(), "Fire Breath");
        EXPECT_EQ(TextOf(t->TitleShadowLabel)->Text(), "Fire Breath");
        EXPECT_EQ(TextOf(t->DescriptionLabel)->Text(), "Burns the front row");
        EXPECT_EQ(t->ActiveSkillBackground->ActiveSelf(), c.active) << c.name;
        EXPECT_EQ(t->InnerContainerCooldown->ActiveSelf(), c.active) << c.name;
        EXPECT_EQ(t->PassiveSkillBackground->ActiveSelf(), !c.active) << c.name;
        if (c.active) {
            // The caller passes the bare number and the show adds the unit, so "12" becomes "12s".
            EXPECT_EQ(t->BaseCooldownLabel->Text(), "12s");
            EXPECT_EQ(t->InitialCooldownLabel->Text(), "3s");
        }
        // Frees the object for the next show, so the passive case also has to switch off what the
        // active case left on.
        handler->RemoveFollower(t, -1, true);
    }
    // An empty value leaves a localised label's previous text.
    LocalizeTooltipFollower* t = handler->ShowMultiplayerSmallTooltip(Element(), "", "", Vector3(), false,
                                                                      TooltipShowRequest::Type::PASSIVE_SKILL, "", "");
    ASSERT_NE(t, nullptr);
    // "Fire Breath" can only come from the earlier shows, so this confirms both the reuse and the
    // kept text. It differs from the plain tooltip, where an empty stats text clears the label.
    EXPECT_EQ(TextOf(t->TitleLabel)->Text(), "Fire Breath");
    MultiplayerStatsTooltipFollower* stats = handler->ShowMultiplayerStatsTooltipFollower(Element(), Vector3(), false);
    ASSERT_NE(stats, nullptr);
    EXPECT_FALSE(stats->IsHidden());
}

// Covers the time before a template exists, where a show returns null and logs, and the
// bookkeeping of requests. Two calls in a row leave 2 requests and not 4, and a third call after
// the arrival adds none.
TEST_F(LocalizedTooltipTest, MultiplayerShowsBeforeTheirTemplatesShowNothing) {
    EXPECT_EQ(handler->ShowMultiplayerSmallTooltip(Element(), "t", "d", Vector3(), false,
                                                   TooltipShowRequest::Type::ACTIVE_SKILL, "1", "1"),
              nullptr);
    EXPECT_EQ(handler->ShowMultiplayerStatsTooltipFollower(Element(), Vector3(), false), nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains("has not arrived"));
    handler->InitializeMultiplayer();
    handler->InitializeMultiplayer();
    EXPECT_EQ(loads.size(), 2u) << "a template under way is not asked for again";
    ArriveAll();
    handler->InitializeMultiplayer();
    EXPECT_TRUE(loads.empty()) << "a template that arrived is kept";
}

TEST_F(LocalizedTooltipTest, ReusedMultiplayerTooltipsAreListedOnceAndDestroyedOnRelease) {
    handler->InitializeMultiplayer();
    ArriveAll();
    // Object references read as null once their object is destroyed, which the checks after the
    // release depend on; raw pointers would be left dangling.
    std::vector<Platform::ObjectRef<GameObject>> shown;
    for (int i = 0; i < 3; ++i) {
        LocalizeTooltipFollower* t = handler->ShowMultiplayerSmallTooltip(Element(), "t", "d", Vector3(), false,
                                                                          TooltipShowRequest::Type::ACTIVE_SKILL, "1", "1");
        ASSERT_NE(t, nullptr);
        shown.emplace_back(t->GetGameObject());
        handler->RemoveFollower(t, -1, true);
    }
    EXPECT_EQ(shown[0].Get(), shown[2].Get()) << "the pool hands out the same object";
    MultiplayerStatsTooltipFollower* stats = handler->ShowMultiplayerStatsTooltipFollower(Element(), Vector3(), false);
    ASSERT_NE(stats, nullptr);
    // Three skill shows used one object and the stats show another, so the list holds 2 entries.
    // Adding an entry for each show would have given 4.
    EXPECT_EQ(handler->multiplayerTooltips.size(), 2u) << "one skill tooltip object and one stats object";
    Platform::ObjectRef<GameObject> statsObject(stats->GetGameObject());
    handler->ReleaseMultiplayer();
    // One frame lets the destruction take effect before the references are read.
    Frames(1);
    EXPECT_EQ(shown[0].Get(), nullptr);
    EXPECT_EQ(statsObject.Get(), nullptr);
    EXPECT_TRUE(handler->multiplayerTooltips.empty());
    EXPECT_EQ(handler->MultiplayerSkillTooltipTemplate.Get(), nullptr);
    // The release drops the templates along with the tooltips, so a show is back to returning null
    // until they are loaded again.
    EXPECT_EQ(handler->ShowMultiplayerStatsTooltipFollower(Element(), Vector3(), false), nullptr);
}

// Two ways for a load to come too late: the handler still exists but has released its multiplayer
// state, or the handler itself is destroyed. In both the callback still runs and must have no
// effect.
TEST_F(LocalizedTooltipTest, ALoadArrivingAfterItsHandlerOrItsModeIsGoneIsDropped) {
    handler->InitializeMultiplayer();
    handler->ReleaseMultiplayer();
    ArriveAll();
    EXPECT_EQ(handler->MultiplayerSkillTooltipTemplate.Get(), nullptr) << "released while under way";
    handler->InitializeMultiplayer();
    // ArriveAll emptied the queue, so these 2 are new requests. The release must therefore have
    // cleared the mark that a load was under way, or the count would be 0.
    ASSERT_EQ(loads.size(), 2u) << "a release lets the next start ask again";
    Platform::Object::DestroyImmediate(handler->GetGameObject());
    ArriveAll();  // must not reach the destroyed handler
    EXPECT_EQ(TooltipHandler::Instance(), nullptr);
    // The next scene's handler starts without the templates that arrived for the gone one.
    auto* next = GameObject::Create("NextTooltips")->AddComponent<TooltipHandler>();
    EXPECT_EQ(next->MultiplayerSkillTooltipTemplate.Get(), nullptr);
    EXPECT_EQ(next->MultiplayerStatsTooltipTemplate.Get(), nullptr);
}

}  // namespace
