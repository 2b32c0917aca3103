#include <gtest/gtest.h>

#include "core/pools/scene/ScenePool.h"
#include "game/CompositionRoot.h"
#include "items/bosses/BossInformation.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "level/presentation/effects/CvEffectObject.h"
#include "level/presentation/services/BossSkillPresentation.h"
#include "platform/engine/Transform.h"
#include "support/PresentationFixture.h"
#include "support/TestBoss.h"
#include "units/core/placeables/Bomb.h"

using namespace Corvane::Gameplay;
using Gfx::BossSkillPresentation;
using Platform::GameObject;
using Platform::Vector3;
using Pool::Scene::ScenePool;

namespace {

class BossSkillPresentationTest : public TestSupport::PresentationFixture {
protected:
    void TearDown() override {
        BossSkillPresentation::SetHandLookup(nullptr);
        BossSkillPresentation::SetWeaponToggle(nullptr);
        TestSupport::PresentationFixture::TearDown();
    }
    // A pooled effect that plays for a second.
    Handler* Effect(int32_t id, int capacity) {
        Handler* h = EffectTemplate("fx" + std::to_string(id), id);
        Child<Gfx::CvEffectObject>(h->GetGameObject(), "part")->StartDelay = 1.0f;
        RegisterScenePool(h, capacity);
        return h;
    }
    static EffectPool* PoolOf(int32_t id) { return SceneEffectPools()->Item(id, nullptr); }
    static TestSupport::TestBoss* Boss(Vector3 at = {}) { return TestSupport::MakeTestBoss({.Position = at, .SetUp = false}, {}); }
};

// The follower's effect travels with its caster: each move reaches the copy of that use only, and a
// use whose copy went back to its pool (and serves another caller) or is gone reaches nothing.
TEST_F(BossSkillPresentationTest, AnEffectUseMovesAndStopsOnlyItsOwnCopyWhileItPlays) {
    Effect(7001, 1);
    BossSkillPresentation skills;
    const auto first = skills.PlayPooledGfxAtPosition(7001, Vector3(1, 0, 1), Vector3(1, 1, 1), 1.0f);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.GfxId, 7001);
    EXPECT_EQ(PoolOf(7001)->FreeCount(), 0);
    Handler* copy = nullptr;
    for (auto* h : Platform::Object::FindObjectsOfType<Handler>()) {
        if (h->GetGameObject()->ActiveSelf()) copy = h;
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform()->Position(), Vector3(1, 0, 1));
    skills.MoveGfx(first, Vector3(4, 0, 2));
    EXPECT_EQ(copy->GetTransform()->Position(), Vector3(4, 0, 2)) << "the copy follows its caster";

    skills.StopGfx(first, true);
    Frame();
    ASSERT_EQ(PoolOf(7001)->FreeCount(), 1) << "stopped at once and back in its pool";
    const auto second = skills.PlayPooledGfxAtPosition(7001, Vector3(-3, 0, 0), Vector3(1, 1, 1), 1.0f);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second.Instance == first.Instance && second.Serial == first.Serial) << "the next use is told from the last";
    skills.MoveGfx(first, Vector3(9, 0, 9));
    skills.StopGfx(first, true);
    Frame();
    EXPECT_EQ(copy->GetTransform()->Position(), Vector3(-3, 0, 0)) << "a stale use moves nothing";
    EXPECT_EQ(PoolOf(7001)->FreeCount(), 0) << "a stale use stops nothing";

    // The copy is destroyed while its use is still held.
    Platform::Object::Destroy(copy->GetGameObject());
    Frame();
    skills.MoveGfx(second, Vector3(1, 1, 1));
    skills.StopGfx(second, false);
    Frame();

    // A parented copy and a line; an id without a pool and the empty use give and do nothing.
    Effect(7002, 1);
    GameObject* caster = GameObject::Create("caster");
    const auto attached = skills.PlayPooledGfxAndReparent(7002, caster->GetTransform(), 1.0f);
    EXPECT_TRUE(attached);
    Platform::Object::Destroy(caster);
    Frame();
    skills.MoveGfx(attached, Vector3(2, 0, 2));
    skills.StopGfx(attached, true);
    EXPECT_FALSE(skills.PlayPooledGfxAtPosition(7999, Vector3(), Vector3(1, 1, 1), 1.0f));
    skills.MoveGfx({}, Vector3(1, 0, 0));
    skills.StopGfx({}, true);
}

TEST_F(BossSkillPresentationTest, AWeaponCopyIsTheBossesOwnInactiveCopyAtItsPlaceAndTurn) {
    BossSkillPresentation skills;
    GameObject* model = GameObject::Create("Bow");
    model->SetActive(false);
    for (const char* point : {"ShotPoint", "LoopPoint"}) GameObject::Create(point)->GetTransform().SetParent(&model->GetTransform(), false);
    skills.AddTemplate(7700, *model);
    auto* boss = Boss(Vector3(3, 0, 5));
    const Platform::Quaternion turn = Platform::Quaternion::Euler(0, 90, 0);
    boss->GetTransform()->SetRotation(turn);

    GameObject* copy = skills.CreateWeaponCopy(7700, *boss);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, model);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetTransform().Position(), Vector3(3, 0, 5));
    EXPECT_NEAR(Platform::Quaternion::Angle(copy->GetTransform().Rotation(), turn), 0.0f, 1e-3f);
    ASSERT_EQ(copy->GetTransform().ChildCount(), 2u);
    EXPECT_EQ(copy->GetTransform().GetChild(0)->GetGameObject()->Name(), "ShotPoint");
    GameObject* other = skills.CreateWeaponCopy(7700, *boss);
    EXPECT_NE(other, copy) << "each skill raises a copy of its own";

    // An unknown id, and a template gone with its scene, give none with an error.
    Platform::LogSink::Clear();
    EXPECT_EQ(skills.CreateWeaponCopy(7701, *boss), nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains("no weapon model of template id 7701"));
    Platform::Object::Destroy(model);
    Frame();
    EXPECT_EQ(skills.CreateWeaponCopy(7700, *boss), nullptr);
}

TEST_F(BossSkillPresentationTest, ABombIsPooledWithItsTriggerAndBlastEffects) {
    BossSkillPresentation skills;
    Handler* trigger = Effect(7110, 1);
    Handler* blast = Effect(7111, 1);
    GameObject* bombObject = GameObject::Create("Bomb");
    bombObject->SetActive(false);
    auto* bomb = bombObject->AddComponent<Placeables::Bomb>();
    bomb->SetUniqueId(7620);
    bomb->TriggerGFX = trigger;
    bomb->ExplosionGFX = blast;
    skills.AddTemplate(7620, *bombObject);

    skills.AddBombToBeBaked(7620, 5);
    auto* pools = ScenePool::Pools<Placeables::Bomb>();
    ASSERT_NE(pools, nullptr);
    auto* pool = pools->Item(7620, nullptr);
    ASSERT_NE(pool, nullptr);
    EXPECT_GE(pool->Capacity, 5);
    EXPECT_GE(PoolOf(7110)->Capacity, 6) << "the trigger effect grows with it";
    EXPECT_GE(PoolOf(7111)->Capacity, 6) << "the blast effect grows with it";
    skills.AddBombToBeBaked(7620, 3);
    EXPECT_GE(pool->Capacity, 8);

    // No such bomb, or a template gone with its scene: an error, nothing pooled.
    Platform::LogSink::Clear();
    skills.AddBombToBeBaked(7621, 2);
    EXPECT_TRUE(Platform::LogSink::Contains("no bomb of unique id 7621"));
    EXPECT_EQ(pools->Item(7621, nullptr), nullptr);
    Platform::Object::Destroy(bombObject);
    Frame();
    Platform::LogSink::Clear();
    skills.AddBombToBeBaked(7620, 2);
    EXPECT_TRUE(Platform::LogSink::Contains("no bomb of unique id 7620"));
}

// An effect a skill bakes by id comes from the level's template of that id, also when the template
// holds it below its root (a bomb's template holds its effects beside the bomb); a template of
// another unique id, a gone template or no count pools nothing.
TEST_F(BossSkillPresentationTest, AnEffectIsPooledFromItsTemplateOfThatIdWhereverItSitsInIt) {
    BossSkillPresentation skills;
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    Handler* loop = EffectTemplate("loop", 7619);
    loop->GetGameObject()->GetTransform().SetParent(&holder->GetTransform(), false);
    skills.AddTemplate(7619, *holder);
    Handler* stray = EffectTemplate("stray", 7001);
    skills.AddTemplate(7002, *stray->GetGameObject());

    skills.AddGFXToBeBaked(7619, 2);
    skills.AddGFXToBeBaked(7002, 2);
    skills.AddGFXToBeBaked(7619, 0);
    ASSERT_NE(PoolOf(7619), nullptr);
    EXPECT_GE(PoolOf(7619)->Capacity, 2);
    EXPECT_EQ(PoolOf(7002), nullptr) << "the template's own id differs";
    EXPECT_EQ(PoolOf(7001), nullptr);

    Platform::Object::Destroy(holder);
    Frame();
    const int capacity = PoolOf(7619) != nullptr ? PoolOf(7619)->Capacity : 0;
    skills.AddGFXToBeBaked(7619, 3);
    EXPECT_EQ(PoolOf(7619) != nullptr ? PoolOf(7619)->Capacity : 0, capacity) << "a gone template pools nothing more";
}

// An effect a skill's settings hold as a template (a team or slow effect's visual) is pooled from
// that template by its own id; a template without a pooled effect, or no count, pools nothing.
TEST_F(BossSkillPresentationTest, AnEffectHeldAsATemplateIsPooledFromIt) {
    BossSkillPresentation skills;
    Handler* team = EffectTemplate("team", 7650);
    skills.AddGfxTemplateToBeBaked(*team->GetGameObject(), 3);
    ASSERT_NE(PoolOf(7650), nullptr);
    EXPECT_GE(PoolOf(7650)->Capacity, 3);
    Handler* none = EffectTemplate("none", 7651);
    skills.AddGfxTemplateToBeBaked(*none->GetGameObject(), 0);
    EXPECT_EQ(PoolOf(7651), nullptr);
}

Platform::Transform* HandNamedRight(Unit::Bosses::Boss& boss) {
    Platform::Transform* t = boss.GetTransform();
    for (std::size_t i = 0; t != nullptr && i < t->ChildCount(); ++i) {
        if (t->GetChild(i)->GetGameObject()->Name() == "RightHand") return t->GetChild(i);
    }
    return nullptr;
}

TEST_F(BossSkillPresentationTest, TheRightHandComesFromTheInstalledLookup) {
    BossSkillPresentation skills;
    auto* boss = Boss();
    EXPECT_EQ(skills.RightHandDummy(*boss), nullptr) << "no lookup: no hand";
    GameObject* hand = GameObject::Create("RightHand");
    hand->GetTransform().SetParent(boss->GetTransform(), false);
    BossSkillPresentation::SetHandLookup(&HandNamedRight);
    EXPECT_EQ(skills.RightHandDummy(*boss), &hand->GetTransform());
    Platform::Object::Destroy(hand);
    Frame();
    EXPECT_EQ(skills.RightHandDummy(*boss), nullptr);
}

// A skill that carries or volleys hides the weapons of the dressed model's class and specialisation,
// then shows them again; without a model nothing happens.
TEST_F(BossSkillPresentationTest, TheGamesBossesHideAndShowTheWeaponsOfTheirDressedModel) {
    Corvane::Game::CompositionRoot::InstallPresentation();
    BossSkillPresentation skills;
    auto* boss = Boss();
    skills.HideWeaponsInstant(*boss);
    GameObject* model = GameObject::Create("Model");
    model->GetTransform().SetParent(boss->GetTransform(), false);
    auto* switcher = model->AddComponent<Corvane::Units::Items::ModelEquipmentSwitcher>();
    using Corvane::Units::Items::BossDummyType;
    GameObject* right = GameObject::Create("Weapon_R");
    GameObject* left = GameObject::Create("Weapon_L");
    switcher->SetDummy(BossDummyType::WarriorDualMainDummy, right);
    switcher->SetDummy(BossDummyType::WarriorDualOffDummy, left);
    // Dressed as a dual-wielding warrior.
    Corvane::Units::Items::BossInformation dressed;
    dressed.UnitType.Class = Corvane::Units::UnitClassNew::Warrior;
    dressed.UnitType.Spec = Corvane::Units::UnitSpec::Spec2;
    switcher->ApplyEquipmentVisuals(dressed, std::vector<const Corvane::Units::Items::EquipmentConfig*>{}, {}, "", std::nullopt, 0, false);
    ASSERT_EQ(switcher->UnitTypeInUse().Spec, Corvane::Units::UnitSpec::Spec2);
    skills.HideWeaponsInstant(*boss);
    EXPECT_FALSE(right->ActiveSelf());
    EXPECT_FALSE(left->ActiveSelf());
    skills.ShowWeaponsInstant(*boss);
    EXPECT_TRUE(right->ActiveSelf());
    EXPECT_TRUE(left->ActiveSelf());
}

// In the game the hand is the right-hand dummy of the boss's dressed model.
TEST_F(BossSkillPresentationTest, TheGamesBossesHoldTheirWeaponInTheRightHandOfTheirDressedModel) {
    Corvane::Game::CompositionRoot::InstallPresentation();
    BossSkillPresentation skills;
    auto* boss = Boss();
    EXPECT_EQ(skills.RightHandDummy(*boss), nullptr) << "no dressed model yet";
    GameObject* model = GameObject::Create("Model");
    model->GetTransform().SetParent(boss->GetTransform(), false);
    auto* switcher = model->AddComponent<Corvane::Units::Items::ModelEquipmentSwitcher>();
    GameObject* hand = GameObject::Create("Hand_R");
    hand->GetTransform().SetParent(&model->GetTransform(), false);
    switcher->SetDummy(Corvane::Units::Items::BossDummyType::RightHand, hand);
    EXPECT_EQ(skills.RightHandDummy(*boss), &hand->GetTransform());
    Platform::Object::Destroy(model);
    Frame();
    EXPECT_EQ(skills.RightHandDummy(*boss), nullptr) << "the model went";
}

}  // namespace
