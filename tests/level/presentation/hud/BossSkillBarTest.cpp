#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/presentation/hud/BossSkillBarHandler.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TouchDriver.h"
#include "support/PresentationFixture.h"
#include "support/SkillBarSkill.h"
#include "units/core/skills/BossSkillCancelationType.h"

using namespace Corvane::Gameplay;
using UI::Ingame::BossSkillBarHandler;
using UI::Ingame::BossSkillBarWrapper;
using UI::Ingame::BossSkillInstance;
using UI::Ingame::BossSkillItem;

namespace {

using BarSkill = TestSupport::SkillBarSkill;

// The boss controller and catalogue as the bar sees them; icons arrive when the test delivers them.
struct FakeHost final : UI::Ingame::IBossSkillBarHost {
    std::vector<int> clicked;
    bool carrying = false;
    int throwId = 0;
    std::vector<int> dynamic;
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> pending;

    void SkillButtonClicked(BossSkillInstance& skill) override { clicked.push_back(skill.Definition->ActiveSkillId); }
    bool IsCarrying() const override { return carrying; }
    int ThrowSkillId() const override { return throwId; }
    std::string SkillSpriteName(int id) const override { return "icon" + std::to_string(id); }
    bool IsDynamicSkill(int id) const override {
        for (int d : dynamic) {
            if (d == id) return true;
        }
        return false;
    }
    void LoadIcon(const std::string& name, std::function<void(const std::string&)> done) override {
        pending.emplace_back(name, std::move(done));
    }
    void Deliver() {
        auto all = std::move(pending);
        pending.clear();
        for (auto& [name, done] : all) done(name + ".png");
    }
};

class BossSkillBarTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        hud = Platform::GameObject::Create("HUD");
        wrapper.FirstSkillItem = ItemTemplate("first");
        wrapper.MidSkillItem = ItemTemplate("mid");
        wrapper.FinalSkillItem = ItemTemplate("final");
        wrapper.SingleSkillItem = ItemTemplate("single");
        wrapper.SpecialSkillItem = ItemTemplate("special");
        wrapper.SkillContainer = Platform::GameObject::Create("row");
        wrapper.SkillContainer->SetActive(false);
        wrapper.SkillContainer->AddComponent<Platform::UI::Grid>();
        wrapper.SkillParent = hud;
        caster = std::make_unique<Unit::Components::BossSkillCasterComponent>();
        owner = Platform::GameObject::Create("boss");
    }
    void TearDown() override {
        BossSkillBarHandler::Release();
        caster.reset();
        skills.clear();
        PresentationFixture::TearDown();
    }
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
    BarSkill* AddSkill(int id, float cooldown, bool basic = false) {
        skills.push_back(std::make_unique<BarSkill>(id, cooldown, basic));
        caster->Skills.push_back(skills.back().get());
        return skills.back().get();
    }
    void BuildBar() {
        BossSkillBarHandler::Setup(wrapper, &host);
        BossSkillBarHandler::OnBossAdded(caster.get(), owner);
        Frame();
        host.Deliver();
        Frames(2);
        ASSERT_TRUE(BossSkillBarHandler::IsBuilt());
    }
    static const BossSkillInstance& Skill(int i) { return (*BossSkillBarHandler::Skills())[i]; }
    static float Fill(int i) { return Skill(i).UI->Sprite->FillAmount; }
    static std::string TemplateOf(int i) { return Skill(i).UI->GetGameObject()->Name(); }
    static float Y(int i) { return Skill(i).UI->GetGameObject()->GetTransform().LocalPosition().y; }

    Platform::GameObject* hud = nullptr;
    BossSkillBarWrapper wrapper;
    FakeHost host;
    // What the caster lives in (the boss); destroying it stands for the boss going.
    Platform::GameObject* owner = nullptr;
    std::unique_ptr<Unit::Components::BossSkillCasterComponent> caster;
    std::vector<std::unique_ptr<BarSkill>> skills;
};

TEST_F(BossSkillBarTest, ButtonsByPositionBasicAttacksLeftOut) {
    struct Row {
        std::vector<int> ids;  // negative: a basic attack
        std::vector<int> dynamic;
        std::vector<std::string> templates;
    };
    const Row rows[] = {
        {{7}, {}, {"single(Clone)"}},
        {{-1, 7}, {}, {"single(Clone)"}},
        {{1, 2}, {}, {"first(Clone)", "final(Clone)"}},
        {{1, -9, 2, 3, 4}, {3}, {"first(Clone)", "mid(Clone)", "special(Clone)", "final(Clone)"}},
    };
    for (const Row& row : rows) {
        caster->Skills.clear();
        for (int id : row.ids) AddSkill(id < 0 ? -id : id, 10.0f, id < 0);
        host.dynamic = row.dynamic;
        BuildBar();
        ASSERT_EQ(BossSkillBarHandler::Skills()->Count, static_cast<int>(row.templates.size()));
        for (int i = 0; i < BossSkillBarHandler::Skills()->Count; ++i) {
            EXPECT_EQ(TemplateOf(i).rfind(row.templates[i], 0), 0u) << "button " << i << " is " << TemplateOf(i);
            EXPECT_EQ(Skill(i).UI->Index, i);
            EXPECT_EQ(Skill(i).UI->Sprite->TextureName, "icon" + std::to_string(Skill(i).Definition->ActiveSkillId) + ".png");
            EXPECT_EQ(Skill(i).UI->CooldownSprite->TextureName, Skill(i).UI->Sprite->TextureName);
        }
        BossSkillBarHandler::Release();
    }
}

TEST_F(BossSkillBarTest, FillsByCooldown) {
    struct Row {
        float max;
        float left;
        float fill;
    };
    const Row rows[] = {{10.0f, 2.5f, 0.75f}, {10.0f, 0.0f, 1.0f}, {10.0f, -1.0f, 1.0f}, {10.0f, 10.0f, 0.0f},
                        {4.0f, 1.0f, 0.75f},  {0.0f, 0.0f, 1.0f},  {0.0f, 3.0f, 0.0f},   {2.0f, 5.0f, 0.0f}};
    for (const Row& row : rows) {
        EXPECT_FLOAT_EQ(BossSkillBarHandler::Readiness(row.left, row.max), row.fill) << row.left << " of " << row.max;
    }
    BarSkill* skill = AddSkill(3, 10.0f);
    BuildBar();
    skill->Left = 2.5f;
    Frame();
    EXPECT_FLOAT_EQ(Fill(0), 0.75f);
}

TEST_F(BossSkillBarTest, UncancellableCastEmptiesEveryButton) {
    BarSkill* a = AddSkill(1, 10.0f);
    AddSkill(2, 10.0f);
    BuildBar();
    caster->CurrentSkill = a;
    caster->Casting = true;
    a->Cancelation = Unit::Skills::BossSkillCancelationType::Nothing;
    Frame();
    EXPECT_EQ(Fill(0), 0.0f);
    EXPECT_EQ(Fill(1), 0.0f);
    a->Cancelation = Unit::Skills::BossSkillCancelationType::PlayerInput;
    Frame();
    EXPECT_EQ(Fill(0), 1.0f);
    caster->Casting = false;
    a->Cancelation = Unit::Skills::BossSkillCancelationType::Nothing;
    Frame();
    EXPECT_EQ(Fill(1), 1.0f);
}

// While carrying only the throw button is full and in view; it slides up 280 in 0.25 s and back down,
// always to the same two heights however often the carry starts and ends.
// A change kept for a fault: docs/status.md "Changed behaviours", the row "the skill bar's button moves".
TEST_F(BossSkillBarTest, ThrowButtonOnlyWhileCarryingAndNeverDrifts) {
    AddSkill(1, 10.0f);
    AddSkill(50, 10.0f);
    host.throwId = 50;
    BuildBar();
    const float shown = Skill(1).ShownY;
    Run(0.3f);
    EXPECT_TRUE(Skill(1).Hidden);
    EXPECT_FLOAT_EQ(Y(1), shown - 280.0f);
    for (int cycle = 0; cycle < 3; ++cycle) {
        host.carrying = true;
        Frame(0.01f);
        EXPECT_EQ(Fill(0), 0.0f);
        EXPECT_EQ(Fill(1), 1.0f);
        Run(0.25f);
        EXPECT_FLOAT_EQ(Y(1), shown) << "cycle " << cycle;
        host.carrying = false;
        Frame(0.01f);
        Frame(0.01f);
        // Ending the carry halfway through a hide and starting again completes the first move.
        host.carrying = true;
        Frame(0.01f);
        host.carrying = false;
        Frame(0.01f);
        Run(0.3f);
        EXPECT_FLOAT_EQ(Y(1), shown - 280.0f) << "cycle " << cycle;
    }
}

TEST_F(BossSkillBarTest, HideBeforeBuildAndClicks) {
    AddSkill(1, 10.0f);
    AddSkill(2, 10.0f);
    BossSkillBarHandler::ShowSkillBar();  // before the bar exists: nothing
    BossSkillBarHandler::Setup(wrapper, &host);
    BossSkillBarHandler::HideSkillBar();
    BossSkillBarHandler::OnBossAdded(caster.get(), owner);
    Frame();
    host.Deliver();
    Frames(2);
    EXPECT_TRUE(Skill(0).Hidden) << "hidden right after it is built";
    EXPECT_TRUE(Skill(1).Hidden);
    BossSkillBarHandler::ShowSkillBar();
    EXPECT_FALSE(Skill(0).Hidden);

    Skill(1).UI->Clicked();
    Skill(0).UI->OnClick();
    EXPECT_EQ(host.clicked, (std::vector<int>{2, 1}));
    BossSkillBarHandler::OnSkillClicked(5);  // an index the bar does not have
    BossSkillBarHandler::OnSkillClicked(-1);
    EXPECT_EQ(host.clicked.size(), 2u);
}

// Release while the icons are still loading: the build and the late icons find the bar gone; the
// buttons left in the scene no longer call into it.
TEST_F(BossSkillBarTest, ReleaseDuringBuildAndStaleButtons) {
    AddSkill(1, 10.0f);
    BossSkillBarHandler::Setup(wrapper, &host);
    BossSkillBarHandler::OnBossAdded(caster.get(), owner);
    Frame();
    ASSERT_EQ(host.pending.size(), 1u);
    BossSkillBarHandler::Release();
    host.Deliver();
    Frames(3);
    EXPECT_FALSE(BossSkillBarHandler::IsBuilt());

    BuildBar();
    Platform::ObjectRef<BossSkillItem> button = Skill(0).UI.Get();
    BossSkillBarHandler::Release();
    button->Clicked();
    EXPECT_TRUE(host.clicked.empty());
    Platform::Object::Destroy(button->GetGameObject());
    Frames(2);
}

// The boss destroyed mid-level takes its caster and skills with it: the next frames and a tap on a
// button read none of them (the caster and skills are freed here, as the boss's members are), and the
// buttons show nothing ready.
TEST_F(BossSkillBarTest, ABossDestroyedMidLevelIsNotReadByTheBarsFramesOrClicks) {
    AddSkill(1, 10.0f);
    AddSkill(2, 10.0f);
    BuildBar();
    Frames(2);
    EXPECT_FLOAT_EQ(Fill(0), 1.0f);
    Platform::Object::Destroy(owner);
    Frame();
    caster.reset();
    skills.clear();
    Frames(3);
    EXPECT_FLOAT_EQ(Fill(0), 0.0f);
    EXPECT_FLOAT_EQ(Fill(1), 0.0f);
    Skill(1).UI->Clicked();
    EXPECT_TRUE(host.clicked.empty()) << "a click names no skill of a boss that is gone";
}

// Destroyed while the bar waits for its icons, the boss is read neither by the rest of the build nor
// by the bar's frames.
TEST_F(BossSkillBarTest, ABossDestroyedWhileItsIconsLoadIsNotReadByTheBar) {
    AddSkill(1, 10.0f);
    BossSkillBarHandler::Setup(wrapper, &host);
    BossSkillBarHandler::OnBossAdded(caster.get(), owner);
    Platform::Object::Destroy(owner);
    Frame();
    caster.reset();
    skills.clear();
    host.Deliver();
    Frames(3);
    ASSERT_NE(BossSkillBarHandler::Skills(), nullptr);
    for (int i = 0; i < BossSkillBarHandler::Skills()->Count; ++i) EXPECT_FLOAT_EQ(Fill(i), 0.0f);
    EXPECT_TRUE(host.clicked.empty());
}

}  // namespace
