/*
 * Drives the tutorial's skill bar through its life, with a host that holds back the icons until a
 * test delivers them. Setup hands over the templates, OnBossAdded starts a build from the boss's
 * skill list, and the build ends only after the icons arrive and further frames pass. From then on
 * ShowBar and HideBar slide containers in and out, while a frame step turns cooldowns into icon
 * fills. Other tests break into that order with an early show, a release, or the end of the bar or
 * boss. The skills belong to the fixture, so the bar has to go before them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/presentation/hud/BossSkillItem.h"
#include "platform/engine/Object.h"
#include "platform/ui/Texture.h"
#include "support/PresentationFixture.h"
#include "support/SkillBarSkill.h"
#include "tutorial/first_level/InGameSkillHandlerTutorial.h"
#include "units/boss/controllers/Boss.h"
#include "units/core/skills/BossSkillCancelationType.h"

namespace {

using namespace Corvane::Gameplay;
using Corvane::Tutorials::InGameSkillHandlerTutorial;
using UI::Ingame::BossSkillItem;
using Skill = InGameSkillHandlerTutorial::Skill;

using BarSkill = TestSupport::SkillBarSkill;

// The icons arrive when the test delivers them.
struct FakeIcons final : UI::Ingame::IBossSkillBarHost {
    // Requests in the order they were made. Tests also read it to make sure they interrupt a build
    // that is really waiting for icons.
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> pending;

    void SkillButtonClicked(UI::Ingame::BossSkillInstance&) override {}
    bool IsCarrying() const override { return false; }
    int ThrowSkillId() const override { return 0; }
    std::string SkillSpriteName(int id) const override { return "icon" + std::to_string(id); }
    bool IsDynamicSkill(int) const override { return false; }
    void LoadIcon(const std::string& name, std::function<void(const std::string&)> done) override { pending.emplace_back(name, std::move(done)); }
    void Deliver() {
        // The list is taken out before the callbacks run, so one that asks for another icon adds
        // to a fresh list instead of growing the one being walked. Such a request waits for the
        // next Deliver.
        auto all = std::move(pending);
        pending.clear();
        // Skill 101 asks for icon101 and gets icon101.png, so the texture checks can tell a
        // delivered icon from a name merely asked for.
        for (auto& [name, done] : all) done(name + ".png");
    }
};

class InGameSkillHandlerTutorialTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        hud = Platform::GameObject::Create("HUD");
        wrapper.FirstSkillItem = ItemTemplate("first");
        wrapper.MidSkillItem = ItemTemplate("mid");
        wrapper.FinalSkillItem = ItemTemplate("final");
        wrapper.SingleSkillItem = ItemTemplate("single");
        wrapper.SpecialSkillItem = ItemTemplate("special");
        wrapper.SkillContainer = Platform::GameObject::Create("container");
        wrapper.SkillContainer->SetActive(false);
        wrapper.SkillParent = hud;
        boss = Platform::GameObject::Create("Boss")->AddComponent<Unit::Bosses::Boss>();
        // Creation alone makes this the bar in play. It is given the address of icons, a fixture
        // member that outlasts it.
        bar = Platform::GameObject::Create("TutorialScript")->AddComponent<InGameSkillHandlerTutorial>(&icons);
    }
    void TearDown() override {
        // Destroyed at once, not at the end of a frame, because the skills it reads are freed two
        // lines further on. The pointer is null when a test has already destroyed the bar itself.
        if (bar != nullptr) Platform::Object::DestroyImmediate(bar->GetGameObject());
        bar = nullptr;
        skills.clear();
        PresentationFixture::TearDown();
    }
    // An inactive item for the bar to copy, with the two textures that receive the icon. The name
    // matters: a copy's name begins with it, which is how the tests tell the template a button
    // came from.
    static Platform::GameObject* ItemTemplate(const std::string& name) {
        Platform::GameObject* root = Platform::GameObject::Create(name);
        root->SetActive(false);
        auto* item = root->AddComponent<BossSkillItem>();
        item->Sprite = Part(root, "icon");
        item->CooldownSprite = Part(root, "back");
        return root;
    }
    static Platform::UI::Texture* Part(Platform::GameObject* parent, const char* name) {
        Platform::GameObject* go = Platform::GameObject::Create(name);
        go->GetTransform().SetParent(&parent->GetTransform(), false);
        return go->AddComponent<Platform::UI::Texture>();
    }
    // The fixture owns the skill and the caster lists a plain pointer to it. That pointer stays
    // good as the vector grows, since only the owning pointers move.
    BarSkill* AddSkill(int id, float cooldown, bool basic = false) {
        skills.push_back(std::make_unique<BarSkill>(id, cooldown, basic));
        boss->SkillCasterComponent.Skills.push_back(skills.back().get());
        return skills.back().get();
    }
    // The tutorial's four skills, with the basic attack first in the caster's list.
    void AddTutorialSkills() {
        AddSkill(1, 1.0f, true);
        for (int id : {101, 102, 103, 104}) AddSkill(id, 10.0f);
    }
    // The order is the one a build needs: templates, boss, a frame to reach the icon requests, the
    // icons, then two frames to finish. The last 0.3 s let movement settle before heights are
    // read.
    void BuildBar() {
        bar->Setup(wrapper);
        bar->OnBossAdded(boss);
        Frame();
        icons.Deliver();
        Frames(2);
        ASSERT_TRUE(bar->IsBuilt());
        Run(0.3f);
    }
    float Y(int container) const { return bar->Containers()[static_cast<std::size_t>(container)]->GetTransform().LocalPosition().y; }
    // Which containers are up.
    std::vector<int> Shown() const {
        std::vector<int> up;
        // A hidden container rests at -500 and a shown one near 0, so the limit of -1 leaves room
        // for a slide that ends slightly short.
        for (std::size_t i = 0; i < bar->Containers().size(); ++i) {
            if (Y(static_cast<int>(i)) > -1.0f) up.push_back(static_cast<int>(i));
        }
        return up;
    }
    // Skills is null after a release, so this may be called only between the start of a build and
    // the release.
    const Skill& SkillAt(int i) const { return (*bar->Skills())[i]; }
    float FillOf(int i, int button) const { return SkillAt(i).UI[static_cast<std::size_t>(button)]->Sprite->FillAmount; }

    Platform::GameObject* hud = nullptr;
    UI::Ingame::BossSkillBarWrapper wrapper;
    FakeIcons icons;
    Unit::Bosses::Boss* boss = nullptr;
    std::vector<std::unique_ptr<BarSkill>> skills;
    InGameSkillHandlerTutorial* bar = nullptr;
};

TEST_F(InGameSkillHandlerTutorialTest, ABuiltBarKeepsEveryContainerBelowTheScreenAndShowingZeroBringsUpTheFirstAlone) {
    AddTutorialSkills();
    BuildBar();
    ASSERT_EQ(bar->Skills()->Count, 4) << "the basic attack has no button";
    ASSERT_EQ(bar->Containers().size(), 5u) << "one per skill, then the whole row";
    // A finished build shows nothing of its own accord; a container comes up only when ShowBar
    // asks for it.
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Y(i), -500.0f) << i;
    bar->ShowBar(0);
    Run(0.3f);
    EXPECT_EQ(Shown(), std::vector<int>{0});
    EXPECT_EQ(bar->LastShownSkill(), 0);
}

TEST_F(InGameSkillHandlerTutorialTest, EachSkillHasItsLoneButtonAndItsPlaceInTheRow) {
    AddTutorialSkills();
    BuildBar();
    // The place in the row picks the template: the first skill, the last, and mid for those
    // between.
    const char* row[] = {"first", "mid", "mid", "final"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        BossSkillItem* lone = SkillAt(i).UI[Skill::SingleButton].Get();
        BossSkillItem* inRow = SkillAt(i).UI[Skill::RowButton].Get();
        ASSERT_NE(lone, nullptr);
        ASSERT_NE(inRow, nullptr);
        // True when the name starts with the template's, so whatever a copy adds to the end of its
        // name does not matter.
        EXPECT_EQ(lone->GetGameObject()->Name().rfind("single", 0), 0u);
        EXPECT_EQ(inRow->GetGameObject()->Name().rfind(row[i], 0), 0u);
        EXPECT_EQ(lone->GetGameObject()->GetTransform().Parent(), &bar->Containers()[static_cast<std::size_t>(i)]->GetTransform());
        EXPECT_EQ(inRow->GetGameObject()->GetTransform().Parent(), &bar->Containers()[4]->GetTransform());
        // Both buttons carry the skill's index in the bar, so a press on either can be traced to
        // the same skill.
        EXPECT_EQ(lone->Index, i);
        EXPECT_EQ(inRow->Index, i);
        EXPECT_EQ(lone->Sprite->TextureName, "icon" + std::to_string(101 + i) + ".png");
        EXPECT_EQ(inRow->CooldownSprite->TextureName, "icon" + std::to_string(101 + i) + ".png");
    }
}

// A lone skill is both first and last in the row, and the first template wins.
TEST_F(InGameSkillHandlerTutorialTest, ABossWithOneSkillHasItsRowButtonFromTheFirstTemplate) {
    AddSkill(7, 5.0f);
    BuildBar();
    ASSERT_EQ(bar->Skills()->Count, 1);
    EXPECT_EQ(SkillAt(0).UI[Skill::RowButton]->GetGameObject()->Name().rfind("first", 0), 0u);
}

TEST_F(InGameSkillHandlerTutorialTest, ShowingAndHidingMovesTheRightContainers) {
    AddTutorialSkills();
    BuildBar();
    struct Step {
        const char* What;
        std::function<void(InGameSkillHandlerTutorial&)> Do;
        std::vector<int> Up;
        int Last;
    };
    // The steps share one bar, so their order counts: each starts from what the one before left.
    // Hiding, by -1 or by HideBar, keeps the last shown index, and showing 3 while 3 is up must
    // not end with it hidden.
    const std::vector<Step> steps = {
        {"show 2", [](auto& b) { b.ShowBar(2); }, {2}, 2},
        {"-1 only hides", [](auto& b) { b.ShowBar(-1); }, {}, 2},
        {"3 after -1", [](auto& b) { b.ShowBar(3); }, {3}, 3},
        {"the same again ends shown", [](auto& b) { b.ShowBar(3); }, {3}, 3},
        {"hide keeps the last", [](auto& b) { b.HideBar(3); }, {}, 3},
        {"the whole row", [](auto& b) { b.ShowBar(4); }, {4}, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.What);
        step.Do(*bar);
        Run(0.3f);
        EXPECT_EQ(Shown(), step.Up);
        EXPECT_EQ(bar->LastShownSkill(), step.Last);
    }
}

TEST_F(InGameSkillHandlerTutorialTest, BothButtonsOfASkillShowItsCooldownAsTheirFill) {
    AddTutorialSkills();
    // The caster's list starts with the basic attack, which gets no button, so skills[1] is the
    // bar's skill 0 and skills[2] its skill 1.
    BarSkill* heroicLeap = skills[1].get();
    BarSkill* bloodThirst = skills[2].get();
    BuildBar();
    struct Case {
        float Left;
        float Fill;
    };
    // The fill is the share of the cooldown already served: 2.5 s left of 10 gives 1 - 0.25 =
    // 0.75. With -1 left the sum would be 1.1, and it is held at 1.
    for (const Case c : {Case{0.0f, 1.0f}, Case{2.5f, 0.75f}, Case{10.0f, 0.0f}, Case{-1.0f, 1.0f}}) {
        SCOPED_TRACE(c.Left);
        heroicLeap->Left = c.Left;
        Frame();
        EXPECT_FLOAT_EQ(FillOf(0, Skill::SingleButton), c.Fill);
        EXPECT_FLOAT_EQ(FillOf(0, Skill::RowButton), c.Fill);
    }
    // A cast that cannot be cancelled empties every icon.
    bloodThirst->Cancelation = Unit::Skills::BossSkillCancelationType::Nothing;
    // The cast overrides the cooldowns: skill 0 still has -1 left from the last case and would
    // otherwise show a full icon.
    boss->SkillCasterComponent.CurrentSkill = bloodThirst;
    boss->SkillCasterComponent.SetIsCasting(true);
    Frame();
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(FillOf(i, Skill::RowButton), 0.0f) << i;
}

TEST_F(InGameSkillHandlerTutorialTest, AFillStaysWithinZeroAndOne) {
    // A cooldown of zero cannot be divided by, so the time left alone decides: some left gives 0,
    // none gives 1. In the last case 1 - 15 / 10 would be -0.5, held at 0.
    EXPECT_FLOAT_EQ(InGameSkillHandlerTutorial::Fill(3.0f, 0.0f), 0.0f) << "no cooldown of its own, still waiting";
    EXPECT_FLOAT_EQ(InGameSkillHandlerTutorial::Fill(0.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(InGameSkillHandlerTutorial::Fill(15.0f, 10.0f), 0.0f) << "more left than the cooldown";
}

TEST_F(InGameSkillHandlerTutorialTest, AShowAskedForBeforeTheBuildIsAppliedOnceTheBarIsBuilt) {
    AddTutorialSkills();
    bar->Setup(wrapper);
    // There are no containers to move yet, so the bar has to remember the index and show it when
    // the build ends.
    bar->ShowBar(1);
    bar->OnBossAdded(boss);
    Frame();
    icons.Deliver();
    Frames(2);
    Run(0.3f);
    EXPECT_EQ(Shown(), std::vector<int>{1});
}

TEST_F(InGameSkillHandlerTutorialTest, AReleaseForgetsTheContainerShownLast) {
    AddTutorialSkills();
    BuildBar();
    bar->ShowBar(2);
    // A release has to leave the bar fit for use again: the same bar is set up and built a second
    // time below, with the same boss.
    bar->Release();
    EXPECT_EQ(bar->LastShownSkill(), -1);
    EXPECT_EQ(bar->Skills(), nullptr);
    // The next level's bar starts with nothing shown: its first show slides nothing of the last one.
    BuildBar();
    EXPECT_EQ(bar->LastShownSkill(), -1);
    bar->ShowBar(0);
    Run(0.3f);
    EXPECT_EQ(Shown(), std::vector<int>{0});
}

TEST_F(InGameSkillHandlerTutorialTest, AReleaseWhileTheIconsLoadStopsTheBuild) {
    AddTutorialSkills();
    bar->Setup(wrapper);
    bar->OnBossAdded(boss);
    Frame();
    ASSERT_FALSE(icons.pending.empty());
    // Released with requests outstanding, the bar still has its callbacks called by Deliver. They
    // must neither resume the build nor put the bar on the frame loop.
    bar->Release();
    icons.Deliver();
    Frames(3);
    EXPECT_FALSE(bar->IsBuilt());
    EXPECT_FALSE(bar->RegisteredOnUpdate());
}

TEST_F(InGameSkillHandlerTutorialTest, AnIconArrivingAfterTheBarIsGoneReachesNothing) {
    AddTutorialSkills();
    bar->Setup(wrapper);
    bar->OnBossAdded(boss);
    Frame();
    ASSERT_FALSE(icons.pending.empty());
    // Held as an ObjectRef, which reads null once its object is destroyed, so the later check
    // really tells whether the button outlived the bar.
    Platform::ObjectRef<BossSkillItem> lone = SkillAt(0).UI[Skill::SingleButton];
    ASSERT_NE(lone.Get(), nullptr);
    Platform::Object::DestroyImmediate(bar->GetGameObject());
    // Cleared so that TearDown does not destroy the bar a second time.
    bar = nullptr;
    // Under AddressSanitizer a callback that kept the bar would read freed memory here.
    icons.Deliver();
    Frames(2);
    ASSERT_NE(lone.Get(), nullptr) << "the button stays with its scene";
    EXPECT_EQ(lone->Sprite->TextureName, "") << "the icon of a bar that has gone is dropped";
}

TEST_F(InGameSkillHandlerTutorialTest, ABossGoneBeforeTheReleaseLeavesTheFrameStepIdle) {
    AddTutorialSkills();
    BuildBar();
    // Half of the 10 s cooldown is left, so the fill stands at 0.5 when the boss goes. Setting the
    // time left to 0 afterwards would raise it to 1 if the frame step still worked. The skill can
    // still be written to, as the fixture owns it and not the boss.
    skills[1]->Left = 5.0f;
    Frame();
    const float before = FillOf(0, Skill::RowButton);
    Platform::Object::Destroy(boss->GetGameObject());
    boss = nullptr;
    Frame();
    skills[1]->Left = 0.0f;
    Frames(2);
    EXPECT_FLOAT_EQ(FillOf(0, Skill::RowButton), before);
}

// The tutorial's script finds the bar the level brought: the one created, until its release or its end.
TEST_F(InGameSkillHandlerTutorialTest, TheBarInPlayIsTheOneCreatedUntilItIsReleasedOrGone) {
    EXPECT_EQ(InGameSkillHandlerTutorial::Instance(), bar);
    bar->Setup(wrapper);
    EXPECT_EQ(InGameSkillHandlerTutorial::Instance(), bar) << "set up, it stays the bar in play";
    bar->Release();
    EXPECT_EQ(InGameSkillHandlerTutorial::Instance(), nullptr) << "released";
    // The released bar still exists beside this one, so Instance has to follow creation and
    // release, not simply whichever bar is found in the scene.
    auto* next = Platform::GameObject::Create("NextScript")->AddComponent<InGameSkillHandlerTutorial>(&icons);
    EXPECT_EQ(InGameSkillHandlerTutorial::Instance(), next);
    next->Setup(wrapper);
    // Destroyed without a release first: the bar's own end must clear Instance, or the next level
    // would be handed a dead bar.
    Platform::Object::DestroyImmediate(next->GetGameObject());
    EXPECT_EQ(InGameSkillHandlerTutorial::Instance(), nullptr) << "gone with its level, set up or not";
}

}  // namespace
