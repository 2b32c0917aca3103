/*
 * Tests how a boss model is dressed: placeholders, equipment parts, animator controller, tints and
 * weapon toggles. A dressing begins with ApplyEquipmentVisuals, which asks the model source for
 * bundles; their arrival starts the loads of the parts and the controller, and the completion
 * callback fires when the count of outstanding arrivals reaches zero. The fake source answers only
 * when told to, so the tests stop between these stages, replace a dressing halfway or destroy the
 * model. The later fixtures build on the first one and add the spawning of whole models and the
 * recording of calls to the vertex lighting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <variant>

#include "core/registry/ScopedSlot.h"
#include "support/AllocationCounter.h"
#include "items/bosses/BossModelSpawner.h"
#include "items/bosses/HiredBossInformation.h"
#include "items/equipment/EquipmentGFXReferences.h"
#include "items/equipment/IModelAssetSource.h"
#include "items/equipment/IModelVertexLighting.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "items/equipment/ModelPlaceholder.h"
#include "platform/animation/Animator.h"
#include "FakeModelSource.h"
#include "ItemsWorld.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace ItemsTests {
namespace {

using D = BossDummyType;
using Platform::GameObject;

// Puts the fake source in the global slot and builds models out of bare objects. The completion
// counter is shared by the models of a test, so a test with two models expects the sum of both.
class ModelEquipmentSwitcherTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        // Over whatever the game installed, which comes back when the test ends.
        modelSlot.emplace(IModelAssetSource::Current, &source);
        // Piece returns a reference into this list and the tests hold on to it while the model
        // loads, so the list must not reallocate. Up to 16 pieces fit.
        items->EquipmentList.reserve(16);
    }
    std::optional<Corvane::Util::ScopedSlot<Corvane::Units::Items::IModelAssetSource*>> modelSlot;
    // The slot is given back before the base fixture takes the registry and the engine down, the
    // reverse of the order in SetUp.
    void TearDown() override {
        modelSlot.reset();
        ItemsFixture::TearDown();
    }

    // Builds the smallest model that can be dressed: a child object with a placeholder for each
    // wanted attachment point, made known to the switcher by SetDummy. Points left out stay unset,
    // which is how a test chooses the model's class.
    ModelEquipmentSwitcher* MakeModel(std::initializer_list<D> dummies) {
        GameObject* model = GameObject::Create("BossModel");
        auto* switcher = model->AddComponent<ModelEquipmentSwitcher>();
        for (D type : dummies) {
            GameObject* dummy = GameObject::Create("Dummy" + std::to_string(static_cast<int>(type)));
            dummy->GetTransform().SetParent(&model->GetTransform(), false);
            dummy->AddComponent<ModelPlaceholder>();
            switcher->SetDummy(type, dummy);
        }
        switcher->OnModelComplete.Register(&onComplete);
        return switcher;
    }

    // Carries the weapon points of all three warrior specialisations and the four tail parts, so
    // one model serves any race of warrior and a test can also see which points were left alone.
    static std::initializer_list<D> WarriorDummies() {
        // The list must be static: an initializer_list does not own its elements, and the array
        // behind a local one would be gone once the function returned.
        static const std::initializer_list<D> list = {D::Head, D::Mouth, D::Chest, D::LeftShoulder, D::RightShoulder, D::LeftHand,
                                                      D::RightHand, D::LeftFoot, D::RightFoot, D::WarriorTwoHandedDummy,
                                                      D::WarriorDualMainDummy, D::WarriorDualOffDummy, D::WarriorTankSwordDummy,
                                                      D::WarriorTankShieldDummy, D::DragonTailPart01, D::DragonTailPart02,
                                                      D::DragonTailPart03, D::DragonTailPart04};
        return list;
    }

    // Leaves the specialisation at None, so the dressing has to find one itself: from the
    // override, from a worn weapon or from the default of the race and class.
    BossInformation Boss(UnitRace race, UnitClassNew unitClass) {
        BossInformation boss;
        boss.UnitType = UnitType{UnitController::Player, race, unitClass, UnitSpec::None, UnitSpecial::None};
        return boss;
    }

    // Makes a piece that fits any race and class but has models only under the given keys. Asset
    // names carry the id, so piece 4 loads "main4", "left4" and "right4" and can be told apart in
    // the load log. The tail parts are named alike for every piece and differ only by bundle.
    EquipmentConfig& Piece(int id, EquipmentSlot slot, UnitSpec specialisation, std::vector<UnitType> modelKeys) {
        EquipmentConfig piece;
        piece.Id = id;
        piece.Slot = slot;
        piece.Type = UnitType{UnitController::Player, UnitRace::AnyPlayableRace, UnitClassNew::AnyClass, specialisation, UnitSpecial::None};
        for (const auto& key : modelKeys) {
            EquipmentPrefabHolder holder;
            // Two bundles for each piece: the main, left and right parts are expected from the
            // first and the tail parts from the second.
            holder.AssetBundleNames = {"gear/" + std::to_string(id), "gear/" + std::to_string(id) + "tail"};
            holder.PathMain = "main" + std::to_string(id);
            holder.PathLeft = "left" + std::to_string(id);
            holder.PathRight = "right" + std::to_string(id);
            holder.PathTailPart01 = "tail1";
            holder.PathTailPart02 = "tail2";
            holder.PathTailPart03 = "tail3";
            holder.PathTailPart04 = "tail4";
            piece.Prefabs.Add(key, holder);
        }
        items->EquipmentList.push_back(piece);
        return items->EquipmentList.back();
    }

    static UnitType Key(UnitRace race, UnitClassNew unitClass, UnitSpec specialisation) {
        return UnitType{UnitController::Player, race, unitClass, specialisation, UnitSpecial::None};
    }

    FakeModelSource source;
    int completions = 0;
    // The callback below stores the address of this function object, and the switchers store the
    // address of the callback. Both are therefore members declared in this order, and they live as
    // long as the fixture.
    std::function<void(ModelEquipmentSwitcher*)> countCompletion = [this](ModelEquipmentSwitcher*) { ++completions; };
    Callback<ModelEquipmentSwitcher*>::ActionType onComplete{&countCompletion};
};

// Even with nothing to wear there are two stages to wait for, the bundles and then the controller.
// Completion must not fire between them, which is why the pass raises the count for the controller
// before it lowers it for the bundles.
TEST_F(ModelEquipmentSwitcherTest, ABossWithoutPiecesCompletesWhenItsControllerArrives) {
    auto* model = MakeModel(WarriorDummies());
    const BossInformation boss = Boss(UnitRace::Dragon, UnitClassNew::Warrior);
    model->ApplyEquipmentVisuals(boss, {}, {}, "", std::nullopt, -1, false);
    EXPECT_EQ(model->OutstandingArrivals(), 1);
    source.DeliverAll();  // the bundles: the pass raises the count to 2 for the controller and lowers it to 1
    EXPECT_EQ(model->OutstandingArrivals(), 1);
    EXPECT_EQ(completions, 0);
    source.DeliverAll();  // the controller
    EXPECT_EQ(completions, 1);
    // The boss has no specialisation, and a dragon warrior falls back to Spec3. The last argument
    // of the call was false, which selects the controller without the "-Menu" ending, from the
    // "ingame" bundle.
    EXPECT_EQ(model->AnimatorController(), "Player-Dragon-Warrior-Spec3-None-Controller");
    EXPECT_TRUE(model->RootMotion());
    EXPECT_EQ(source.Loaded.back(), "boss/dragonwarrior/ingame/Player-Dragon-Warrior-Spec3-None-Controller");
    // Nothing may be left open that could report the same dressing a second time.
    source.DeliverUntilQuiet();
    EXPECT_EQ(completions, 1);
}

// A dragon's chest piece also covers the tail: one main part and four tail parts. For a squid the
// same piece is its main part alone.
TEST_F(ModelEquipmentSwitcherTest, DragonChestCountsFiveArrivalsSquidChestOne) {
    const EquipmentConfig& chest = Piece(1, EquipmentSlot::Chest, UnitSpec::AnySpec,
                                         {Key(UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec3),
                                          Key(UnitRace::Squid, UnitClassNew::Warrior, UnitSpec::Spec2)});
    struct Case {
        UnitRace race;
        int outstanding;
    };
    // The dragon waits for 5 parts and the controller, 6 in all, and the squid for 1 part and the
    // controller, 2 in all. The keys above match the specialisation each race falls back to.
    for (const Case c : {Case{UnitRace::Dragon, 5 + 1}, Case{UnitRace::Squid, 1 + 1}}) {
        auto* model = MakeModel(WarriorDummies());
        const BossInformation boss = Boss(c.race, UnitClassNew::Warrior);
        // Pieces and elements are parallel lists, the first element belonging to the first piece.
        model->ApplyEquipmentVisuals(boss, {&chest}, {EquipmentElement::Regular}, "", std::nullopt, -1, true);
        source.DeliverAll();
        EXPECT_EQ(model->OutstandingArrivals(), c.outstanding) << static_cast<int>(c.race);  // the parts and the controller
        source.DeliverUntilQuiet();
        EXPECT_EQ(model->OutstandingArrivals(), 0);
        // One less than the arrivals, because the controller is waited for but is not a piece.
        EXPECT_EQ(model->Pieces().size(), static_cast<std::size_t>(c.outstanding - 1));
        EXPECT_FALSE(model->PlaceholderShown(D::Chest));
    }
    EXPECT_EQ(completions, 2);
    // The tail parts have to be asked for from the piece's second bundle, not from the one that
    // holds the main part.
    EXPECT_NE(std::find(source.Loaded.begin(), source.Loaded.end(), "gear/1tail/tail1"), source.Loaded.end());
}

// The same model is dressed twice, first bare and then with dual weapons, so the second dressing
// must also undo the placeholders that the first one showed.
TEST_F(ModelEquipmentSwitcherTest, AWeaponSwitchesTheDressingsSpecAndLeavesTheBossesKeyAlone) {
    const EquipmentConfig& dual = Piece(2, EquipmentSlot::Weapon, UnitSpec::Spec2, {Key(UnitRace::Skeleton, UnitClassNew::Warrior, UnitSpec::Spec2)});
    auto* model = MakeModel(WarriorDummies());
    const BossInformation boss = Boss(UnitRace::Skeleton, UnitClassNew::Warrior);

    model->ApplyEquipmentVisuals(boss, {}, {}, "", std::nullopt, -1, true);
    EXPECT_TRUE(model->PlaceholderShown(D::WarriorTwoHandedDummy) || !model->PlaceholderShown(D::Head));
    source.DeliverUntilQuiet();
    EXPECT_TRUE(model->PlaceholderShown(D::WarriorTwoHandedDummy));  // the skeleton warrior's default two-handed weapon
    EXPECT_FALSE(model->PlaceholderShown(D::WarriorDualMainDummy));

    // The boss names no specialisation and there is no override, so the weapon decides: Spec2
    // replaces the Spec1 default of the skeleton warrior for this dressing.
    model->ApplyEquipmentVisuals(boss, {&dual}, {EquipmentElement::Fire}, "", std::nullopt, -1, true);
    source.DeliverUntilQuiet();
    EXPECT_EQ(model->UnitTypeInUse().Spec, UnitSpec::Spec2);
    // The specialisation is worked out on the switcher's own type; the boss passed in stays as it
    // was.
    EXPECT_EQ(boss.UnitType.Spec, UnitSpec::None);
    EXPECT_FALSE(model->PlaceholderShown(D::WarriorTwoHandedDummy));
    EXPECT_FALSE(model->PlaceholderShown(D::WarriorTankSwordDummy));
    EXPECT_FALSE(model->PlaceholderShown(D::WarriorTankShieldDummy));
    // A dual weapon hangs two parts, the main and the left one; its right path is not used.
    EXPECT_EQ(model->Pieces().size(), 2u);
    // Any element would not do here: Fire adds the ending "-Elemental" to the part's name, while
    // the bundle stays the same.
    EXPECT_NE(std::find(source.Loaded.begin(), source.Loaded.end(), "gear/2/main2-Elemental"), source.Loaded.end());
    EXPECT_NE(std::find(source.Loaded.begin(), source.Loaded.end(), "gear/2/left2-Elemental"), source.Loaded.end());
    EXPECT_EQ(model->AnimatorController(), "Player-Skeleton-Warrior-Spec2-None-Controller-Menu");
    // One completion for each of the two dressings.
    EXPECT_EQ(completions, 2);
}

// An override outranks the worn weapon. The axe is for Spec1 and the override asks for Spec3, so
// the axe is left out and the placeholders of sword and shield stay visible instead.
TEST_F(ModelEquipmentSwitcherTest, AnOverrideSpecHidesAWeaponOfAnotherSpec) {
    const EquipmentConfig& axe = Piece(3, EquipmentSlot::Weapon, UnitSpec::Spec1, {Key(UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec1)});
    auto* model = MakeModel(WarriorDummies());
    const BossInformation boss = Boss(UnitRace::Dragon, UnitClassNew::Warrior);
    model->ApplyEquipmentVisuals(boss, {&axe}, {EquipmentElement::Regular}, "", Key(UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec3), -1,
                                 true);
    source.DeliverUntilQuiet();
    // The axe does have a model for dragon warriors, so the empty list comes from the mismatch of
    // specialisations and not from a failed look-up.
    EXPECT_TRUE(model->Pieces().empty());
    EXPECT_TRUE(model->PlaceholderShown(D::WarriorTankSwordDummy));
    EXPECT_FALSE(model->PlaceholderShown(D::WarriorTwoHandedDummy));
    EXPECT_EQ(completions, 1);
}

// A type to show without its specialisation takes the race's default (a squid archer's dual
// crossbows), so its armour is found under that exact type and hung.
TEST_F(ModelEquipmentSwitcherTest, AnOverrideWithoutASpecTakesTheRacesDefaultAndFindsItsArmour) {
    const EquipmentConfig& helm = Piece(4, EquipmentSlot::Head, UnitSpec::AnySpec, {Key(UnitRace::Squid, UnitClassNew::Archer, UnitSpec::Spec2)});
    // A helm hangs its main part at the head and its right part at the mouth, so both points are
    // needed. The weapon points are those of all archer specialisations.
    auto* model = MakeModel({D::Head, D::Mouth, D::RangerBow, D::RangerRifle, D::RangerLeftCrossbow, D::RangerRightCrossbow});
    const BossInformation boss = Boss(UnitRace::Squid, UnitClassNew::Archer);
    model->ApplyEquipmentVisuals(boss, {&helm}, {EquipmentElement::Regular}, "", Key(UnitRace::Squid, UnitClassNew::Archer, UnitSpec::None), -1,
                                 true);
    source.DeliverUntilQuiet();
    EXPECT_EQ(model->UnitTypeInUse().Spec, UnitSpec::Spec2);
    EXPECT_EQ(model->Pieces().size(), 2u) << "the helm's main part and its right part";
    EXPECT_FALSE(model->PlaceholderShown(D::Head));
    EXPECT_TRUE(model->PlaceholderShown(D::RangerLeftCrossbow));
    EXPECT_FALSE(model->PlaceholderShown(D::RangerBow));
    EXPECT_EQ(completions, 1);
}

TEST_F(ModelEquipmentSwitcherTest, AMissingModelCountsAsArrivedSoTheDressingCompletes) {
    const EquipmentConfig& helm = Piece(4, EquipmentSlot::Head, UnitSpec::AnySpec, {Key(UnitRace::Squid, UnitClassNew::Warrior, UnitSpec::Spec2)});
    // Only the helm's second part fails; the source answers it with null.
    source.Missing.insert("right4");
    auto* model = MakeModel(WarriorDummies());
    const BossInformation boss = Boss(UnitRace::Squid, UnitClassNew::Warrior);
    model->ApplyEquipmentVisuals(boss, {&helm}, {EquipmentElement::Regular}, "", std::nullopt, -1, true);
    source.DeliverUntilQuiet();
    // The null answer still has to lower the count of arrivals. If it did not, one absent asset
    // would keep the boss from ever being reported as complete.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(model->Pieces().size(), 1u);
    // A placeholder gives way only to a part that did arrive: the mouth keeps its own, and the
    // head's is replaced.
    EXPECT_TRUE(model->PlaceholderShown(D::Mouth));
    EXPECT_FALSE(model->PlaceholderShown(D::Head));
}

// Replaces a dressing at both stages, once while its bundles are on the way and once while its
// parts are. In either case the old requests must be cancelled, or late parts would be hung on a
// model that now wears something else.
TEST_F(ModelEquipmentSwitcherTest, ANewDressingWithdrawsWhatTheEarlierOneWaitsFor) {
    const EquipmentConfig& helm = Piece(5, EquipmentSlot::Head, UnitSpec::AnySpec, {Key(UnitRace::Squid, UnitClassNew::Warrior, UnitSpec::Spec2)});
    auto* model = MakeModel(WarriorDummies());
    const BossInformation boss = Boss(UnitRace::Squid, UnitClassNew::Warrior);
    model->ApplyEquipmentVisuals(boss, {&helm}, {EquipmentElement::Regular}, "", std::nullopt, -1, true);
    // At this stage the bundles are the only request; parts are asked for after they arrive.
    ASSERT_EQ(source.Open.size(), 1u);
    const int firstBundles = source.Open.begin()->first;
    model->ApplyEquipmentVisuals(boss, {}, {}, "", std::nullopt, -1, true);
    EXPECT_TRUE(source.Cancelled.count(firstBundles));
    source.DeliverUntilQuiet();
    // The replaced dressing never completes, so only the second one counts.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(model->Pieces().empty());

    // Parts of a dressing that is replaced while they load are withdrawn too.
    model->ApplyEquipmentVisuals(boss, {&helm}, {EquipmentElement::Regular}, "", std::nullopt, -1, true);
    // One round delivers just the bundles, which leaves the parts and the controller open.
    source.DeliverAll();
    const std::size_t partsInFlight = source.Open.size();
    EXPECT_EQ(partsInFlight, 3u);  // two parts and the controller
    model->ApplyEquipmentVisuals(boss, {}, {}, "", std::nullopt, -1, true);
    // One bundle request from the first half and three requests from this one, so 4 handles in
    // all.
    EXPECT_EQ(source.Cancelled.size(), 1u + partsInFlight);
    source.DeliverUntilQuiet();
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(model->Pieces().empty());
}

TEST_F(ModelEquipmentSwitcherTest, AModelDestroyedWhilePartsLoadIsNeverReached) {
    const EquipmentConfig& helm = Piece(6, EquipmentSlot::Head, UnitSpec::AnySpec, {Key(UnitRace::Squid, UnitClassNew::Warrior, UnitSpec::Spec2)});
    auto* model = MakeModel(WarriorDummies());
    const BossInformation boss = Boss(UnitRace::Squid, UnitClassNew::Warrior);
    model->ApplyEquipmentVisuals(boss, {&helm}, {EquipmentElement::Regular}, "", std::nullopt, -1, true);
    source.DeliverAll();
    ASSERT_FALSE(source.Open.empty());
    // Keep the answers of the requests in flight as a real loader would: destroying the model does not
    // reach into the loader.
    auto inFlight = source.Open;
    // Destruction takes effect with the next step, so the model is really gone when the answers
    // come.
    Platform::Object::Destroy(model->GetGameObject());
    Step();
    // Puts the callbacks back even if the model withdrew them while it was destroyed. They now run
    // without a model, and must notice that before they touch it.
    source.Open = std::move(inFlight);
    source.DeliverUntilQuiet();
    EXPECT_EQ(completions, 0);
    // A destroyed object can be found until the engine has stepped, so the search has to wait for
    // this.
    Step();
    EXPECT_EQ(GameObject::Find("main6"), nullptr);  // delivered parts nobody waits for are destroyed
}

TEST_F(ModelEquipmentSwitcherTest, ItListsTheBodyPlaceholdersThenTheTailsAndTheWeaponsOfTheClassItsPointsTell) {
    // Points is what the model is given, Body and Weapons are what the two lists must hold, in
    // that order.
    struct Case {
        const char* Name;
        std::initializer_list<D> Points;
        std::vector<D> Body;
        std::vector<D> Weapons;
    };
    // Points given out of order: the lists keep the dressing's order, whatever the authoring's.
    const Case cases[] = {
        {"dragon warrior", {D::WarriorTankShieldDummy, D::DragonTailPart02, D::RightFoot, D::Head, D::WarriorTwoHandedDummy, D::Chest,
                            D::DragonTailPart01, D::WarriorDualOffDummy},
         {D::Head, D::Chest, D::RightFoot, D::DragonTailPart01, D::DragonTailPart02},
         {D::WarriorTwoHandedDummy, D::WarriorDualOffDummy, D::WarriorTankShieldDummy}},
        {"mage", {D::MageWand, D::MageStaff, D::MageOrb, D::MageBook, D::Mouth, D::LeftHand},
         {D::Mouth, D::LeftHand},
         {D::MageBook, D::MageOrb, D::MageStaff, D::MageWand}},
        // Without a two-handed or a book point the model is an archer's; a mage's orb is then no weapon of it.
        {"archer", {D::RangerRightCrossbow, D::MageOrb, D::RangerBow, D::LeftShoulder, D::RangerLeftCrossbow, D::RangerRifle},
         {D::LeftShoulder},
         {D::RangerBow, D::RangerRifle, D::RangerLeftCrossbow, D::RangerRightCrossbow}},
    };
    for (const Case& c : cases) {
        auto* model = MakeModel(c.Points);
        // Turns placeholders back into types by comparing game objects, and keeps the order of the
        // list, since the order is part of what is tested. A type without a point gives null and
        // is passed over.
        auto types = [model](const std::vector<Platform::ObjectRef<ModelPlaceholder>>& list) {
            std::vector<D> found;
            for (const auto& placeholder : list) {
                for (int type = 1; type < ModelEquipmentSwitcher::DummyCount; ++type) {
                    const Platform::Transform* point = model->GetDummyReferenceByType(static_cast<D>(type));
                    if (point != nullptr && point->GetGameObject() == placeholder.Get()->GetGameObject()) found.push_back(static_cast<D>(type));
                }
            }
            return found;
        };
        EXPECT_EQ(types(model->DummyTransforms), c.Body) << c.Name;
        EXPECT_EQ(types(model->DummyWeaponTransforms()), c.Weapons) << c.Name;
    }
}

// A boss's cast hides and shows its weapons mid-fight: a toggle of a two-part weapon, the second and
// later ones of a level, asks the heap for nothing.
TEST_F(ModelEquipmentSwitcherTest, AWeaponsToggleMidFightAllocatesNothing) {
    if (!TestSupport::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in sanitizer builds only";
    using Corvane::Gameplay::Unit::Bosses::BossClass;
    using Corvane::Gameplay::Unit::Bosses::BossSpec;
    auto* model = MakeModel(WarriorDummies());
    // One hide and one show before counting, so that whatever the first use sets up is not charged
    // to the toggles measured below.
    model->ToggleWeaponsInstance(BossSpec::SpecTwo, BossClass::Warrior, false);
    model->ToggleWeaponsInstance(BossSpec::SpecTwo, BossClass::Warrior, true);
    std::size_t allocations = 0;
    {
        // The block holds only the toggles. The count is copied out before it ends and compared
        // afterwards, so the assertions do not add to it.
        TestSupport::AllocationCounter counter;
        for (int i = 0; i < 3; ++i) {
            model->ToggleWeaponsInstance(BossSpec::SpecTwo, BossClass::Warrior, false);
            model->ToggleWeaponsInstance(BossSpec::SpecTwo, BossClass::Warrior, true);
        }
        // A seventh and last call that leaves the weapons hidden, so the checks below can tell
        // that the toggles did their work and did not just return early.
        model->ToggleWeaponsInstance(BossSpec::SpecTwo, BossClass::Warrior, false);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_FALSE(model->GetDummyReferenceByType(D::WarriorDualMainDummy)->GetGameObject()->ActiveSelf()) << "both parts toggled";
    EXPECT_FALSE(model->GetDummyReferenceByType(D::WarriorDualOffDummy)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(model->GetDummyReferenceByType(D::WarriorTankSwordDummy)->GetGameObject()->ActiveSelf()) << "another weapon's is left";
}

TEST_F(ModelEquipmentSwitcherTest, DummyLookUpAndInstantWeaponToggles) {
    auto* model = MakeModel(WarriorDummies());
    // None is answered with the model's own transform, whereas a value outside the list or a point
    // this model lacks gives null.
    EXPECT_EQ(model->GetDummyReferenceByType(D::None), model->GetTransform());
    EXPECT_EQ(model->GetDummyReferenceByType(static_cast<D>(31)), nullptr);
    EXPECT_EQ(model->GetDummyReferenceByType(D::MageOrb), nullptr);
    ASSERT_NE(model->GetDummyReferenceByType(D::WarriorTankShieldDummy), nullptr);
    // The toggles name the class and specialisation as a fight's boss type does (SpecThree is the
    // warrior's sword and shield); the shared values name no weapon.
    using Corvane::Gameplay::Unit::Bosses::BossClass;
    using Corvane::Gameplay::Unit::Bosses::BossSpec;
    // A shared value in either argument must turn the whole call into nothing, even when the other
    // argument is exact.
    model->HideWeaponsInstant(BossSpec::AnySpec, BossClass::Warrior);
    model->HideWeaponsInstant(BossSpec::SpecThree, BossClass::Any);
    EXPECT_TRUE(model->GetDummyReferenceByType(D::WarriorTankShieldDummy)->GetGameObject()->ActiveSelf());
    model->ToggleWeaponsInstance(BossSpec::SpecThree, BossClass::Warrior, false);
    EXPECT_FALSE(model->GetDummyReferenceByType(D::WarriorTankShieldDummy)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(model->GetDummyReferenceByType(D::WarriorTankSwordDummy)->GetGameObject()->ActiveSelf());
    // Another specialisation's weapon stays as it is; a toggle reaches only the points of the one
    // it names.
    EXPECT_TRUE(model->GetDummyReferenceByType(D::WarriorTwoHandedDummy)->GetGameObject()->ActiveSelf());
    model->ToggleWeaponsInstance(BossSpec::SpecThree, BossClass::Warrior, true);
    EXPECT_TRUE(model->GetDummyReferenceByType(D::WarriorTankShieldDummy)->GetGameObject()->ActiveSelf());
    // Hides without tweens, so both parts are inactive at once and no step is needed before the
    // check.
    model->HideWeaponsInstant(BossSpec::SpecTwo, BossClass::Warrior);
    EXPECT_FALSE(model->GetDummyReferenceByType(D::WarriorDualMainDummy)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(model->GetDummyReferenceByType(D::WarriorDualOffDummy)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(model->GetDummyReferenceByType(D::WarriorTankSwordDummy)->GetGameObject()->ActiveSelf());

    GameObject* extra = GameObject::Create("Crown");
    model->ApplyAdditionalVisual(extra, D::Head);
    EXPECT_EQ(extra->GetTransform().Parent(), model->GetDummyReferenceByType(D::Head));
    // The bundle is made from race and class; the specialisation does not appear in it. The flag
    // chooses between "ingame" and "base".
    EXPECT_EQ(ModelEquipmentSwitcher::AnimatorBundle(Key(UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec1), false),
              "boss/dragonwarrior/ingame");
    EXPECT_EQ(ModelEquipmentSwitcher::AnimatorBundle(Key(UnitRace::Squid, UnitClassNew::Mage, UnitSpec::Spec1), true), "boss/squidmage/base");
}

// Each specialisation's reset shows its own weapon placeholders and hides the class's others, on a
// model of that class (a model carries the weapon points of its class).
TEST_F(ModelEquipmentSwitcherTest, EachSpecialisationsResetShowsOnlyItsWeapons) {
    // One model for each class, reused by that class's cases, so every case starts from what the
    // last one left and has to set it up again.
    auto* warriorModel = MakeModel({D::WarriorTwoHandedDummy, D::WarriorDualMainDummy, D::WarriorDualOffDummy, D::WarriorTankSwordDummy,
                                    D::WarriorTankShieldDummy});
    auto* mageModel = MakeModel({D::MageStaff, D::MageWand, D::MageBook, D::MageOrb});
    auto* archerModel = MakeModel({D::RangerBow, D::RangerRifle, D::RangerLeftCrossbow, D::RangerRightCrossbow});
    using Reset = void (ModelEquipmentSwitcher::*)();
    const std::vector<D> warrior = {D::WarriorTwoHandedDummy, D::WarriorDualMainDummy, D::WarriorDualOffDummy, D::WarriorTankSwordDummy,
                                    D::WarriorTankShieldDummy};
    const std::vector<D> mage = {D::MageStaff, D::MageWand, D::MageBook, D::MageOrb};
    const std::vector<D> archer = {D::RangerBow, D::RangerRifle, D::RangerLeftCrossbow, D::RangerRightCrossbow};
    struct Case {
        const char* name;
        Reset reset;
        const std::vector<D>* classWeapons;
        std::vector<D> shown;
    } cases[] = {
        {"two-handed", &ModelEquipmentSwitcher::ResetBossToTwoHandedSpec, &warrior, {D::WarriorTwoHandedDummy}},
        {"dual wield", &ModelEquipmentSwitcher::ResetBossToDualWieldSpec, &warrior, {D::WarriorDualMainDummy, D::WarriorDualOffDummy}},
        {"sword and shield", &ModelEquipmentSwitcher::ResetBossToSwordAndShieldSpec, &warrior, {D::WarriorTankSwordDummy, D::WarriorTankShieldDummy}},
        {"staff", &ModelEquipmentSwitcher::ResetBossToStaffSpec, &mage, {D::MageStaff}},
        {"wand and book", &ModelEquipmentSwitcher::ResetBossToWandAndBookSpec, &mage, {D::MageWand, D::MageBook}},
        {"orb", &ModelEquipmentSwitcher::ResetBossToOrbSpec, &mage, {D::MageOrb}},
        {"bow", &ModelEquipmentSwitcher::ResetBossToBowSpec, &archer, {D::RangerBow}},
        {"dual crossbows", &ModelEquipmentSwitcher::ResetBossToDualCrossbowsSpec, &archer, {D::RangerLeftCrossbow, D::RangerRightCrossbow}},
        {"rifle", &ModelEquipmentSwitcher::ResetBossToRifleSpec, &archer, {D::RangerRifle}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case points at one of the three lists above, so comparing addresses is enough to
        // find the model.
        ModelEquipmentSwitcher* model = c.classWeapons == &warrior ? warriorModel : c.classWeapons == &mage ? mageModel : archerModel;
        for (D weapon : *c.classWeapons) {
            if (auto* placeholder = model->GetDummyReferenceByType(weapon)->GetGameObject()->GetComponent<ModelPlaceholder>()) {
                // Puts every placeholder in the opposite of the expected state. For the bow case
                // the bow starts hidden and the other three shown, so a reset that forgets one of
                // them fails on it.
                placeholder->SetEnabled(std::find(c.shown.begin(), c.shown.end(), weapon) == c.shown.end());
            }
        }
        (model->*c.reset)();
        // Checks the whole class and not just the shown weapons, because hiding the others is half
        // of a reset's work.
        for (D weapon : *c.classWeapons) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), weapon) != c.shown.end();
            EXPECT_EQ(model->PlaceholderShown(weapon), expected) << static_cast<int>(weapon);
        }
    }
}

// The attachment points are the switcher's named references, and a copy of the model points at its
// own, the animator and the carry point among them.
TEST_F(ModelEquipmentSwitcherTest, TheNamedReferencesAreTheDummiesAndACopyPointsAtItsOwn) {
    auto* model = MakeModel({D::Head, D::MageOrb, D::ProjectileDummySpec2B});
    EXPECT_EQ(model->HeadDummy.Get(), model->GetDummyReferenceByType(D::Head)->GetGameObject());
    EXPECT_EQ(model->MageOrbDummy.Get(), model->GetDummyReferenceByType(D::MageOrb)->GetGameObject());
    EXPECT_EQ(model->ProjectileDummySpec2BOverride.Get(), model->GetDummyReferenceByType(D::ProjectileDummySpec2B)->GetGameObject());
    // A point the model was not given leaves its reference null.
    EXPECT_EQ(model->ChestDummy.Get(), nullptr);
    EXPECT_EQ(ModelEquipmentSwitcher::FieldOf(D::None), nullptr);
    // The carry point is not one of the numbered dummies; it is a plain reference and has to be
    // followed by the copy all the same.
    GameObject* carry = GameObject::Create("CarryDummy");
    carry->GetTransform().SetParent(model->GetTransform(), false);
    model->CarryDummy = carry;
    model->BossAnimator = model->GetGameObject()->AddComponent<Platform::Animator>();

    // Instantiate copies the whole hierarchy. References to objects inside it must lead to the
    // copied objects, or moving the copy's parts would move the original's.
    GameObject* copy = Platform::Object::Instantiate(model->GetGameObject());
    auto* copied = copy->GetComponent<ModelEquipmentSwitcher>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->HeadDummy.Get(), nullptr);
    EXPECT_NE(copied->HeadDummy.Get(), model->HeadDummy.Get());
    // Being different from the original is not enough; the parent shows that the object belongs to
    // this copy.
    EXPECT_EQ(copied->HeadDummy->GetTransform().Parent(), &copy->GetTransform());
    EXPECT_EQ(copied->CarryDummy->GetTransform().Parent(), &copy->GetTransform());
    EXPECT_EQ(copied->BossAnimator.Get(), copy->GetComponent<Platform::Animator>());
    // Without this the comparison above would also hold if both sides were null.
    EXPECT_NE(copied->BossAnimator.Get(), nullptr);
}

}  // namespace
}  // namespace ItemsTests

namespace ItemsTests {
namespace {

// Takes over the fixture unchanged, so that the spawner's tests run under their own name with the
// same source and boss helpers.
class BossModelSpawnerTest : public ModelEquipmentSwitcherTest {};

TEST_F(BossModelSpawnerTest, TheModelArrivesDressedUnderItsDummy) {
    GameObject* slot = GameObject::Create("Slot");
    const BossInformation boss = Boss(UnitRace::Skeleton, UnitClassNew::Mage);
    GameObject* ready = nullptr;
    // Spawning has two halves: the bare model is loaded and handed over under its slot, and the
    // dressing then follows with requests of its own.
    BossModelSpawner::SpawnBossModel([&](GameObject* model) { ready = model; }, boss, std::vector<InventoryItem>{}, slot, 1.5f,
                                     Platform::Quaternion::identity, "", -1);
    // The model is asked for with the boss's type as it stands, None for the specialisation
    // included. The default is only worked out for the dressing.
    ASSERT_EQ(source.Loaded.back(), "boss/skeletonmage/base/Player-Skeleton-Mage-None-None");
    // A single round is enough for the callback, which therefore comes before the dressing has
    // finished.
    source.DeliverAll();
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->GetTransform().Parent(), &slot->GetTransform());
    EXPECT_EQ(ready->GetTransform().LocalScale().x, 1.5f);
    auto* switcher = ready->GetComponent<ModelEquipmentSwitcher>();
    // The fake delivers an object without components, so the switcher must have been added on
    // arrival.
    ASSERT_NE(switcher, nullptr);
    source.DeliverUntilQuiet();
    EXPECT_EQ(switcher->AnimatorController(), "Player-Skeleton-Mage-Spec2-None-Controller-Menu");
}

// The slot is destroyed while the model is loading. There is then no place to hang it, so the
// caller must not hear of it and the model must not be left behind in the scene.
TEST_F(BossModelSpawnerTest, AModelArrivingAfterItsSlotIsGoneIsDestroyed) {
    GameObject* slot = GameObject::Create("Slot");
    const BossInformation boss = Boss(UnitRace::Squid, UnitClassNew::Archer);
    bool called = false;
    BossModelSpawner::SpawnBossModel([&](GameObject*) { called = true; }, boss, std::vector<InventoryItem>{}, slot, 1.0f,
                                     Platform::Quaternion::identity, "", -1);
    Platform::Object::Destroy(slot);
    // Lets the destruction take effect before the model is delivered.
    Step();
    source.DeliverUntilQuiet();
    EXPECT_FALSE(called);
    Step();
    EXPECT_EQ(GameObject::Find("Player-Squid-Archer-None-None"), nullptr);
}

}  // namespace
}  // namespace ItemsTests

namespace ItemsTests {
namespace {

// Records what the dressing asks of the model's vertex lighting.
class FakeLitRecord : public Platform::Component {};
// Writes each request down as a line of text with the names of the objects, so a test can compare
// both the calls and their order. The record is found as a component on the model, as the dressing
// would find a real one.
class FakeLighting : public IModelVertexLighting {
public:
    std::vector<std::string> Calls;
    // Shows whether the record is looked up again for every call or kept after the first time.
    int Finds = 0;
    Platform::Component* Find(GameObject& model) override {
        ++Finds;
        return model.GetComponent<FakeLitRecord>();
    }
    void Pause(Platform::Component& record) override { Calls.push_back("pause " + record.GetGameObject()->Name()); }
    void Refresh(Platform::Component& record) override { Calls.push_back("refresh " + record.GetGameObject()->Name()); }
    void IgnoreMeshes(Platform::Component& record, GameObject& visual) override {
        Calls.push_back("ignore " + record.GetGameObject()->Name() + " " + visual.Name());
    }
};

// Adds the lighting slot on top of the model source and gives the models a lighting record. Each
// slot is taken after the base SetUp and given back before the base TearDown.
class ModelTintingTest : public ModelEquipmentSwitcherTest {
protected:
    void SetUp() override {
        ModelEquipmentSwitcherTest::SetUp();
        lightingSlot.emplace(IModelVertexLighting::Current, &lighting);
    }
    void TearDown() override {
        lightingSlot.reset();
        ModelEquipmentSwitcherTest::TearDown();
    }
    // A model here carries a lighting record, as a shipped model carries its VertexLitObject.
    ModelEquipmentSwitcher* MakeModel(std::initializer_list<D> dummies) {
        // The qualified name matters: this method hides the base's, and an unqualified call would
        // call itself without end.
        ModelEquipmentSwitcher* model = ModelEquipmentSwitcherTest::MakeModel(dummies);
        model->GetGameObject()->AddComponent<FakeLitRecord>();
        return model;
    }
    FakeLighting lighting;
    std::optional<Corvane::Util::ScopedSlot<IModelVertexLighting*>> lightingSlot;
};

// Follows the colours of one element from the piece's settings to the materials and particle
// effects of the delivered parts, together with the render queue and the order of the lighting
// calls.
TEST_F(ModelTintingTest, PiecesTakeTheirElementsColoursAndTheMenuRenderQueue) {
    using Platform::Color;
    EquipmentConfig& helm = Piece(7, EquipmentSlot::Head, UnitSpec::AnySpec, {Key(UnitRace::Skeleton, UnitClassNew::Warrior, UnitSpec::Spec1)});
    // The colours stand in the order red, blue, green, alpha and scrolling, as the checks on the
    // material show. The last one has no matching property on the test's material.
    EquipmentColorMask fire{Color(1, 0, 0, 1), Color(0, 0, 1, 1), Color(0, 1, 0, 1), Color(0.5f, 0.5f, 0.5f, 1), Color(1, 1, 0, 1)};
    helm.Colors.AddColorMask(EquipmentElement::Regular, EquipmentColorMask{}, EquipmentGFXColorMask{});
    // Three effect colours for two effects, so the last has nowhere to go and must be passed over.
    helm.Colors.AddColorMask(EquipmentElement::Fire, fire, EquipmentGFXColorMask{{Color(1, 0.5f, 0, 1), Color(0.2f, 0.2f, 0.2f, 1), Color(0, 0, 0, 1)}});
    // Every delivered part has a material with the mask colours but no scrolling colour, and two
    // particle effects, the second with an inactive child system.
    source.Decorate = [](GameObject* part) {
        auto* renderer = part->AddComponent<Platform::MeshRenderer>();
        // Only four of the five mask colours exist as properties here, which makes the missing
        // scrolling colour a case of its own.
        renderer->SetSharedMaterial(std::make_shared<Platform::Material>(
            "Armour", std::vector<std::string>{"_RedColor", "_BlueColor", "_GreenColor", "_AlphaColor"}));
        auto* references = part->AddComponent<EquipmentGFXReferences>();
        for (int i = 0; i < 2; ++i) {
            GameObject* effect = GameObject::Create(part->Name() + "-fx" + std::to_string(i));
            effect->GetTransform().SetParent(&part->GetTransform(), false);
            effect->AddComponent<Platform::ParticleSystem>();
            references->ChildParticles.emplace_back(effect);
        }
        GameObject* hidden = GameObject::Create(part->Name() + "-hidden");
        hidden->GetTransform().SetParent(&references->ChildParticles[1].Get()->GetTransform(), false);
        hidden->AddComponent<Platform::ParticleSystem>();
        // Inactive, so that tinting the second effect must pass by this system although it lies
        // beneath it.
        hidden->SetActive(false);
    };
    auto* model = MakeModel(WarriorDummies());
    // A placeholder renderer that sits inactive under the model still takes the queue.
    GameObject* inactive = GameObject::Create("InactiveMesh");
    inactive->GetTransform().SetParent(model->GetTransform(), false);
    auto* inactiveRenderer = inactive->AddComponent<Platform::MeshRenderer>();
    inactiveRenderer->SetSharedMaterial(std::make_shared<Platform::Material>("Body"));
    inactive->SetActive(false);

    const BossInformation boss = Boss(UnitRace::Skeleton, UnitClassNew::Warrior);
    // The queue of 3100 differs from the 2000 that a material has here by itself, so the change
    // can be seen.
    model->ApplyEquipmentVisuals(boss, {&helm}, {EquipmentElement::Fire}, "", std::nullopt, 3100, true);
    // The lighting is paused at once, before anything has arrived, and refreshed a single time
    // after completion. While parts come and go in between, it is left alone.
    EXPECT_EQ(lighting.Calls, std::vector<std::string>{"pause BossModel"});
    source.DeliverUntilQuiet();
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(lighting.Calls, (std::vector<std::string>{"pause BossModel", "refresh BossModel"}));
    // The record is fetched from the model once and kept.
    EXPECT_EQ(lighting.Finds, 1);
    EXPECT_EQ(model->VertexLitObject.Get(), model->GetGameObject()->GetComponent<FakeLitRecord>());

    GameObject* mainPart = GameObject::Find("main7-Elemental");  // Fire loads the elemental parts
    ASSERT_NE(mainPart, nullptr);
    Platform::Material* material = mainPart->GetComponent<Platform::Renderer>()->Materials()[0].get();
    EXPECT_EQ(material->GetColor("_RedColor"), Color(1, 0, 0, 1));
    EXPECT_EQ(material->GetColor("_BlueColor"), Color(0, 0, 1, 1));
    EXPECT_EQ(material->GetColor("_GreenColor"), Color(0, 1, 0, 1));
    EXPECT_EQ(material->GetColor("_AlphaColor"), Color(0.5f, 0.5f, 0.5f, 1));
    // A colour without a property is skipped; writing it must not add the property to the
    // material.
    EXPECT_FALSE(material->HasProperty("_ScrollingColor"));
    EXPECT_EQ(material->RenderQueue(), 3100);
    EXPECT_EQ(inactiveRenderer->Materials()[0]->RenderQueue(), 3100);
    // Effect colour i goes to effect i; the third colour has no effect; an inactive system keeps its own.
    auto* references = mainPart->GetComponent<EquipmentGFXReferences>();
    EXPECT_EQ(references->ChildParticles[0].Get()->GetComponent<Platform::ParticleSystem>()->StartColor, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(references->ChildParticles[1].Get()->GetComponent<Platform::ParticleSystem>()->StartColor, Color(0.2f, 0.2f, 0.2f, 1));
    // The argument true includes inactive objects, so the list holds the effect's own system first
    // and the hidden child second.
    auto systems = references->ChildParticles[1].Get()->GetComponentsInChildren<Platform::ParticleSystem>(true);
    ASSERT_EQ(systems.size(), 2u);
    EXPECT_EQ(systems[1]->StartColor, Color(1, 1, 1, 1));

    // A render queue of -1 leaves the materials' queues; the regular element writes its own colours.
    auto* second = MakeModel(WarriorDummies());
    // The same piece on a second model, now with the regular element and without a render queue.
    second->ApplyEquipmentVisuals(boss, {&helm}, {EquipmentElement::Regular}, "", std::nullopt, -1, true);
    source.DeliverUntilQuiet();
    for (GameObject* piece : second->Pieces()) {
        EXPECT_EQ(piece->GetComponent<Platform::Renderer>()->Materials()[0]->RenderQueue(), 2000) << piece->Name();
        // The regular mask was added with no colours set, and it is still written: the result is
        // all zeros, not a trace of the fire colours.
        EXPECT_EQ(piece->GetComponent<Platform::Renderer>()->Materials()[0]->GetColor("_RedColor"), Color(0, 0, 0, 0));
    }
}

// The overload for hired bosses takes no render queue, so the materials keep theirs. The type
// comes from the hired boss, whose open specialisation becomes Spec3 for a squid mage.
TEST_F(ModelTintingTest, AHiredBossIsDressedAsItsOwnTypeAndKeepsTheRenderQueue) {
    source.Decorate = [](GameObject* part) {
        part->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(std::make_shared<Platform::Material>("Armour"));
    };
    // Has a model only under Spec3, so the two pieces below also prove that the default was found
    // before the look-up.
    EquipmentConfig& helm = Piece(8, EquipmentSlot::Head, UnitSpec::AnySpec, {Key(UnitRace::Squid, UnitClassNew::Mage, UnitSpec::Spec3)});
    auto* model = MakeModel({D::Head, D::Mouth, D::MageOrb, D::MageStaff, D::MageWand, D::MageBook});
    HiredBossInformation hired;
    hired.UnitType = Key(UnitRace::Squid, UnitClassNew::Mage, UnitSpec::None);
    model->ApplyEquipmentVisuals(hired, {&helm}, {EquipmentElement::Regular}, "", std::nullopt, false);
    source.DeliverUntilQuiet();
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(model->AnimatorController(), "Player-Squid-Mage-Spec3-None-Controller");
    ASSERT_EQ(model->Pieces().size(), 2u);
    for (GameObject* piece : model->Pieces()) EXPECT_EQ(piece->GetComponent<Platform::Renderer>()->Materials()[0]->RenderQueue(), 2000);
}

TEST_F(ModelTintingTest, AnExtraVisualCanBeLeftUnlit) {
    auto* model = MakeModel(WarriorDummies());
    // With true the lighting is told to ignore the meshes of the added object; with false it is
    // not called. No dressing was started, so no pause or refresh is in the log either.
    model->ApplyAdditionalVisual(GameObject::Create("Crown"), D::Head, true);
    model->ApplyAdditionalVisual(GameObject::Create("Halo"), D::Head, false);
    EXPECT_EQ(lighting.Calls, std::vector<std::string>{"ignore BossModel Crown"});
}

// HideWeapons and ShowWeapons work over several steps, unlike the instant toggles: hiding shrinks
// the weapon and deactivates it at the end, showing activates it first and then lets it grow.
TEST_F(ModelTintingTest, AnimatedWeaponTogglesScaleTheSpecsDummies) {
    auto* model = MakeModel(WarriorDummies());
    const BossInformation boss = Boss(UnitRace::Dragon, UnitClassNew::Warrior);
    // With an override the override's class and specialisation are toggled.
    model->ApplyEquipmentVisuals(boss, {}, {}, "", Key(UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec3), -1, true);
    source.DeliverUntilQuiet();
    GameObject* shield = model->GetDummyReferenceByType(D::WarriorTankShieldDummy)->GetGameObject();
    GameObject* sword = model->GetDummyReferenceByType(D::WarriorTankSwordDummy)->GetGameObject();
    GameObject* twoHanded = model->GetDummyReferenceByType(D::WarriorTwoHandedDummy)->GetGameObject();

    model->HideWeapons();
    Step(1, 0.1f);
    EXPECT_TRUE(shield->ActiveSelf());  // hidden only when its tween completes
    EXPECT_LT(shield->GetTransform().LocalScale().x, 1.0f);
    // Brings the time since hiding to 0.4, enough for the tween to end at scale 0 and for the
    // objects to be switched off.
    Step(3, 0.1f);
    EXPECT_FALSE(shield->ActiveSelf());
    EXPECT_FALSE(sword->ActiveSelf());
    EXPECT_FLOAT_EQ(sword->GetTransform().LocalScale().x, 0.0f);
    // The two-handed point belongs to Spec1 and must be untouched in both scale and activity.
    EXPECT_TRUE(twoHanded->ActiveSelf());
    EXPECT_FLOAT_EQ(twoHanded->GetTransform().LocalScale().x, 1.0f);

    model->ShowWeapons();
    Step(1, 0.05f);
    EXPECT_TRUE(shield->ActiveSelf());  // shown as its tween starts
    // Back at full scale, not at the 0 it had when it was hidden.
    Step(4, 0.1f);
    EXPECT_FLOAT_EQ(shield->GetTransform().LocalScale().x, 1.0f);

    // Without an override the current boss's class and specialisation count; with none, nothing happens.
    auto* plain = MakeModel(WarriorDummies());
    plain->ApplyEquipmentVisuals(boss, {}, {}, "", std::nullopt, -1, true);
    source.DeliverUntilQuiet();
    // The context has no current boss at this point and the model has no override, so there is
    // nothing to say which weapon is meant.
    plain->HideWeapons();
    Step(4, 0.1f);
    EXPECT_TRUE(plain->GetDummyReferenceByType(D::WarriorTankShieldDummy)->GetGameObject()->ActiveSelf());
    BossInformation current = Boss(UnitRace::Skeleton, UnitClassNew::Warrior);
    // Boss leaves the specialisation at None, so the weapon to hide has to be named here.
    current.UnitType.Spec = UnitSpec::Spec1;
    context.Boss = &current;
    plain->HideWeapons();
    Step(4, 0.1f);
    // The model was dressed for a dragon warrior with sword and shield, yet the two-handed weapon
    // is hidden: the current boss decides and not the boss the model was dressed for.
    EXPECT_FALSE(plain->GetDummyReferenceByType(D::WarriorTwoHandedDummy)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(plain->GetDummyReferenceByType(D::WarriorTankShieldDummy)->GetGameObject()->ActiveSelf());
}

TEST_F(ModelTintingTest, AModelDestroyedWhileItsWeaponsTweenIsNeverReached) {
    auto* model = MakeModel(WarriorDummies());
    const BossInformation boss = Boss(UnitRace::Dragon, UnitClassNew::Warrior);
    model->ApplyEquipmentVisuals(boss, {}, {}, "", Key(UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec3), -1, true);
    source.DeliverUntilQuiet();
    model->HideWeapons();
    // Stops partway, with the tweens of sword and shield still running when the model is
    // destroyed.
    Step(1, 0.1f);
    Platform::Object::Destroy(model->GetGameObject());
    // Runs well past the 0.4 that a full hide is given in the test above, so the ends of the
    // tweens would have come up by now.
    Step(5, 0.1f);  // the tweens' completions find nothing to deactivate
    EXPECT_EQ(GameObject::Find("BossModel"), nullptr);
}

}  // namespace
}  // namespace ItemsTests
