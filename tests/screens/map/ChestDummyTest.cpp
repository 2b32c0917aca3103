// The equipment dummy of a revealed fragment: which pieces dress it, by slot, class and
// specialisation; where they go; its colours once the last piece is in; and pieces that arrive after
// their dummy or card is gone.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ScopedSlot.h"
#include "items/ItemCollectionAsset.h"
#include "items/equipment/IModelAssetSource.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "screens/map/chests/OpenChestItem.h"
#include "screens/map/chests/OpenChestItemEffects.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "support/HeldTemplateContent.h"
#include "support/MapScreenFixture.h"

namespace {

using Corvane::GUI::Panels::OpenChestItem;
using Corvane::GUI::Panels::OpenChestItemEffects;
using Corvane::GUI::Panels::OpenChestPopup;
using Corvane::Units::UnitClassNew;
using Corvane::Units::UnitRace;
using Corvane::Units::UnitSpec;
using Corvane::Units::UnitType;
using Corvane::Units::Items::EquipmentSlot;
using Platform::GameObject;
using Part = OpenChestItem::EquipmentPart;
using Piece = OpenChestItem::DummyPiece;

// Builds the race, class and specialisation key used alike for the boss, for what an item fits,
// and for the entry that names its models.
UnitType Type(UnitRace race, UnitClassNew unitClass, UnitSpec unitSpec) {
    UnitType type;
    type.Race = race;
    type.Class = unitClass;
    type.Spec = unitSpec;
    return type;
}

// PiecesOf is static and needs no engine, so this runs without a fixture. A piece is a part with
// two child indices on the dummy: {Main, 0, 1} is the main model on the second child of the
// dummy's first child, the same path that At follows.
TEST(ChestDummyPiecesTest, ThePiecesOfEachSlotClassAndSpecialisation) {
    const Piece main00{Part::Main, 0, 0};
    const Piece main01{Part::Main, 0, 1};
    const Piece left00{Part::Left, 0, 0};
    const Piece right01{Part::Right, 0, 1};
    // Weapons depend on class and specialisation: where a left piece takes (0, 0), the main piece
    // moves to (0, 1). An AnySpec or AnyClass weapon gets no pieces, while a head or shoulders
    // with AnySpec still do. Rings have none for the classes listed.
    const struct {
        EquipmentSlot slot;
        UnitClassNew resolvedClass;
        UnitSpec unitSpec;
        std::vector<Piece> pieces;
    } cases[] = {
        {EquipmentSlot::Head, UnitClassNew::Mage, UnitSpec::AnySpec, {main00, right01}},
        {EquipmentSlot::Chest, UnitClassNew::Warrior, UnitSpec::Spec1, {main00}},
        {EquipmentSlot::Hands, UnitClassNew::Archer, UnitSpec::Spec2, {left00}},
        {EquipmentSlot::Legs, UnitClassNew::Mage, UnitSpec::Spec3, {left00}},
        {EquipmentSlot::Shoulders, UnitClassNew::Warrior, UnitSpec::AnySpec, {left00}},
        {EquipmentSlot::Ring01, UnitClassNew::Warrior, UnitSpec::Spec1, {}},
        {EquipmentSlot::Ring04, UnitClassNew::Mage, UnitSpec::Spec1, {}},
        {EquipmentSlot::AnyFinger, UnitClassNew::Archer, UnitSpec::Spec1, {}},
        {EquipmentSlot::Weapon, UnitClassNew::Warrior, UnitSpec::Spec1, {main00}},
        {EquipmentSlot::Weapon, UnitClassNew::Warrior, UnitSpec::Spec2, {main01, left00}},
        {EquipmentSlot::Weapon, UnitClassNew::Warrior, UnitSpec::Spec3, {main01, left00}},
        {EquipmentSlot::Weapon, UnitClassNew::Mage, UnitSpec::Spec1, {main00}},
        {EquipmentSlot::Weapon, UnitClassNew::Mage, UnitSpec::Spec2, {main01, left00}},
        {EquipmentSlot::Weapon, UnitClassNew::Mage, UnitSpec::Spec3, {main00}},
        {EquipmentSlot::Weapon, UnitClassNew::Archer, UnitSpec::Spec1, {main00}},
        {EquipmentSlot::Weapon, UnitClassNew::Archer, UnitSpec::Spec3, {main00}},
        {EquipmentSlot::Weapon, UnitClassNew::Warrior, UnitSpec::AnySpec, {}},
        {EquipmentSlot::Weapon, UnitClassNew::AnyClass, UnitSpec::Spec1, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OpenChestItem::PiecesOf(c.slot, c.resolvedClass, c.unitSpec), c.pieces)
            << static_cast<int>(c.slot) << " " << static_cast<int>(c.resolvedClass) << " " << static_cast<int>(c.unitSpec);
    }
}

// Piece models that arrive when the test says.
class HeldModels : public Corvane::Units::Items::IModelAssetSource {
public:
    // Requests neither delivered nor cancelled, by handle, each with its "bundle/asset" name and
    // its callback. Handles grow and the map is sorted, so Asked lists the names in the order they
    // were requested.
    std::map<int, std::pair<std::string, std::function<void(GameObject*)>>> Open;
    // Bundles are ready at once, so that the models are the one thing a test has to wait for. The
    // 0 returned is not a handle that LoadModel gives out, as those start at 1.
    int RequestBundles(const std::vector<std::string>&, std::function<void()> done) override {
        if (done) done();
        return 0;
    }
    int LoadModel(const std::string& bundle, const std::string& asset, std::function<void(GameObject*)> done) override {
        // The request is stored under the current number before it is raised, so the handle
        // returned is the key that Cancel erases.
        Open[next] = {bundle + "/" + asset, std::move(done)};
        return next++;
    }
    int LoadController(const std::string&, const std::string&, std::function<void(bool)> done) override {
        if (done) done(false);
        return 0;
    }
    // Dropping the entry drops its callback too, so a later Deliver of that name finds nothing and
    // returns null. An unknown handle is ignored.
    void Cancel(int handle) override { Open.erase(handle); }
    std::vector<std::string> Asked() const {
        std::vector<std::string> names;
        for (const auto& [handle, request] : Open) names.push_back(request.first);
        return names;
    }
    // The named piece arrives as a new model with one mesh and one material of the given properties.
    GameObject* Deliver(const std::string& name, std::vector<std::string> properties) {
        for (auto it = Open.begin(); it != Open.end(); ++it) {
            if (it->second.first != name) continue;
            GameObject* piece = GameObject::Create(name);
            // The mesh and material go on before the callback runs, so the receiver already finds
            // them when it is handed the piece.
            AddMesh(piece, std::move(properties));
            // The callback is moved out and its entry erased before the call. The receiver may ask
            // for or cancel other models from inside it, which changes the map while the iterator
            // is still in hand.
            auto done = std::move(it->second.second);
            Open.erase(it);
            done(piece);
            return piece;
        }
        return nullptr;
    }
    static void AddMesh(GameObject* object, std::vector<std::string> properties) {
        auto mesh = std::make_shared<Platform::Mesh>();
        // Three vertices are why the colour check later expects exactly three vertex colours per
        // mesh.
        mesh->vertices.resize(3);
        object->AddComponent<Platform::MeshFilter>()->sharedMesh = mesh;
        // Each object gets a material of its own, and the property list decides which mask colours
        // it can take.
        object->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Platform::Material>("Piece", std::move(properties)));
    }

private:
    int next = 1;
};

// Joins two sources that are held separately: content delivers the chest and the dummy, models
// delivers the pieces that dress it. Reveal settles the first and leaves the second open, so each
// test starts with the dummy in place and its pieces still out, in whatever order it wants them to
// come.
class ChestDummyTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        Corvane::UI::UIContent::Install(&content);
        modelsSlot.emplace(Corvane::Units::Items::IModelAssetSource::Current, &models);
        // The items fit any class and race, so it is the boss who decides the dummy: Squid, Mage
        // and the slot Head give "Squid-Mage-Head-Dummy".
        boss->UnitType = Type(UnitRace::Squid, UnitClassNew::Mage, UnitSpec::Spec2);
        handler->Player->SetCurrentBoss(boss);
        items = std::make_shared<Corvane::Units::Items::ItemCollectionAsset>();
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(items);
        content.Templates["Chest-Default"] = ChestModel();
        content.Templates["Squid-Mage-Head-Dummy"] = Dummy("Squid-Mage-Head-Dummy");
        content.Templates["Squid-Mage-Ring01-Dummy"] = Dummy("Squid-Mage-Ring01-Dummy");
        // Every channel has a colour of its own, so a mix-up between two of them would show in the
        // comparisons.
        mask.RedMaskColor = Platform::Color(1, 0, 0, 1);
        mask.BlueMaskColor = Platform::Color(0, 0, 1, 1);
        mask.GreenMaskColor = Platform::Color(0, 1, 0, 1);
        mask.AlphaMaskColor = Platform::Color(0.5f, 0.5f, 0.5f, 0.5f);
        mask.ScrollingColor = Platform::Color(0.2f, 0.3f, 0.4f, 1);
        AddEquipment(40, EquipmentSlot::Head);
        AddEquipment(41, EquipmentSlot::Ring01);
    }
    void TearDown() override {
        // The models and the content source are taken out of their globals before the map screen
        // goes down.
        modelsSlot.reset();
        Corvane::UI::UIContent::Install(nullptr);
        MapScreenFixture::TearDown();
    }
    void AddEquipment(int id, EquipmentSlot slot) {
        Corvane::Units::Items::EquipmentConfig equip;
        equip.Id = id;
        equip.Slot = slot;
        equip.Type = Type(UnitRace::AnyPlayableRace, UnitClassNew::AnyClass, UnitSpec::AnySpec);
        Corvane::Units::Items::EquipmentPrefabHolder holder;
        // Bundle and path make the name a test delivers by: "equipment/squid" and "Helm-Main"
        // become "equipment/squid/Helm-Main".
        holder.AssetBundleNames = {"equipment/squid"};
        holder.PathMain = "Helm-Main";
        holder.PathRight = "Helm-Right";
        // Models are entered for this one type only. A boss of another race finds no entry, which
        // the test with the Skeleton boss relies on.
        equip.Prefabs.Add(Type(UnitRace::Squid, UnitClassNew::Mage, UnitSpec::Spec2), holder);
        equip.Colors.AddColorMask(Corvane::Units::Items::EquipmentElement::Regular, mask, {});
        items->EquipmentList.push_back(equip);
    }
    static GameObject* Kept(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        Platform::Object::DontDestroyOnLoad(object);
        return object;
    }
    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* child = GameObject::Create(name);
        child->GetTransform().SetParent(&parent->GetTransform(), false);
        return child;
    }
    // A dummy with the grandchildren (0, 0) and (0, 1), and a mesh of its own whose material takes
    // only the alpha colour.
    static GameObject* Dummy(const std::string& name) {
        GameObject* root = Kept(name);
        GameObject* body = Child(root, "Body");
        Child(body, "Slot00");
        Child(body, "Slot01");
        // The dummy has a mesh of its own beside the places for the pieces, so its colouring can
        // be checked even when no piece is fitted.
        HeldModels::AddMesh(root, {"_AlphaColor"});
        return root;
    }
    static GameObject* ChestModel() {
        GameObject* root = Kept("Chest-Default");
        auto* effects = root->AddComponent<OpenChestItemEffects>();
        effects->Animator = root->AddComponent<Platform::Animator>();
        auto* card = root->AddComponent<OpenChestItem>();
        card->ItemPlaceholder = &Child(root, "ItemPlaceholder")->GetTransform();
        return root;
    }
    // The popup shows a booster of one fragment of the equipment and the chest opens on it.
    OpenChestItem* Reveal(int equipmentId) {
        POCO::RewardInfo reward;
        auto booster = std::make_shared<POCO::BoosterReward>();
        // The booster opens in "Chest-Default", the one chest template registered in SetUp.
        booster->BoosterId = 1;
        auto fragment = std::make_shared<POCO::Fragment>();
        fragment->Id = equipmentId;
        fragment->Quantity = 2;
        booster->Fragments.emplace({fragment});
        reward.BoosterReward.emplace({booster});
        popup = GameObject::Create("Popup")->AddComponent<OpenChestPopup>();
        popup->StartOpeningPanel();
        popup->SetupBoosterRewards(reward);
        Step(2);
        // The first delivery brings the chest. EndFall then lands it and the input reveals the
        // fragment, which asks for the dummy; the second delivery brings that. Pieces requested
        // for it stay open in models.
        content.Arrive();
        OpenChestItem* chest = popup->CurrentChest();
        chest->Effects()->EndFall();
        chest->InputReceived();
        content.Arrive();
        Step(1);
        return chest;
    }
    // The place of a piece by its two child indices: (0, 0) is Slot00 and (0, 1) is Slot01, both
    // under Body. The children have to exist, as there is no check.
    static Platform::Transform* At(GameObject* dummy, std::size_t i, std::size_t j) {
        return dummy->GetTransform().GetChild(i)->GetChild(j);
    }

    TestSupport::HeldTemplateContent content;
    HeldModels models;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Units::Items::IModelAssetSource*>> modelsSlot;
    std::shared_ptr<Corvane::Units::Items::ItemCollectionAsset> items;
    Corvane::Units::Items::EquipmentColorMask mask;
    OpenChestPopup* popup = nullptr;
};

TEST_F(ChestDummyTest, AGenericHelmetDressesTheBosssDummyAndColoursItOnceTheLastPieceIsIn) {
    OpenChestItem* chest = Reveal(40);
    EXPECT_EQ(content.Asked.back(), "popups/openchest/Squid-Mage-Head-Dummy");
    // A head takes a main and a right piece, asked for in that order. Both paths come from the
    // entry for the boss's type.
    EXPECT_EQ(models.Asked(), (std::vector<std::string>{"equipment/squid/Helm-Main", "equipment/squid/Helm-Right"}));
    GameObject* dummy = chest->CurrentObject();
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->GetTransform().Parent(), chest->ItemPlaceholder.Get());

    // The piece asked for last comes first, so the colouring has to wait until none is out and
    // cannot go by the last one requested.
    GameObject* right = models.Deliver("equipment/squid/Helm-Right", {"_RedColor", "_BlueColor", "_GreenColor", "_ScrollingColor"});
    // Two frames pass with one piece still missing, enough for an early colouring to show.
    Step(2);
    // The pointer is kept and read again after the last piece, so the colour must land in this
    // same material.
    Platform::Material* own = dummy->GetComponent<Platform::MeshRenderer>()->GetMaterial();
    EXPECT_EQ(own->GetColor("_AlphaColor"), Platform::Color(0, 0, 0, 0)) << "not coloured while a piece is out";
    GameObject* main = models.Deliver("equipment/squid/Helm-Main", {"_RedColor", "_BlueColor", "_GreenColor"});
    EXPECT_EQ(main->GetTransform().Parent(), At(dummy, 0, 0));
    EXPECT_EQ(right->GetTransform().Parent(), At(dummy, 0, 1));
    EXPECT_EQ(main->GetTransform().LocalPosition(), Platform::Vector3::zero);
    // The colours are read one frame after the last piece came in.
    Step(1);

    EXPECT_EQ(own->GetColor("_AlphaColor"), mask.AlphaMaskColor);
    // The dummy's material has no red property, and colouring does not add one: a mask colour goes
    // only where the material has a property for it.
    EXPECT_FALSE(own->HasProperty("_RedColor"));
    Platform::Material* mainMaterial = main->GetComponent<Platform::MeshRenderer>()->GetMaterial();
    EXPECT_EQ(mainMaterial->GetColor("_RedColor"), mask.RedMaskColor);
    EXPECT_EQ(mainMaterial->GetColor("_BlueColor"), mask.BlueMaskColor);
    EXPECT_EQ(mainMaterial->GetColor("_GreenColor"), mask.GreenMaskColor);
    EXPECT_EQ(right->GetComponent<Platform::MeshRenderer>()->GetMaterial()->GetColor("_ScrollingColor"), mask.ScrollingColor);
    // The dummy's own mesh is darkened along with the pieces, one colour for each vertex. The
    // expected value passes through the same Color32 conversion, so rounding is the same on both
    // sides.
    for (GameObject* object : {dummy, main, right}) {
        const auto& colours = object->GetComponent<Platform::MeshFilter>()->GetMesh()->Colors32();
        ASSERT_EQ(colours.size(), 3u) << object->Name();
        for (const auto& c : colours) EXPECT_EQ(c, Platform::Color32(Platform::Color(0.1f, 0.1f, 0.1f, 1.0f))) << object->Name();
    }
}

TEST_F(ChestDummyTest, ARingShowsItsDummyAloneColouredAtOnce) {
    OpenChestItem* chest = Reveal(41);
    EXPECT_EQ(content.Asked.back(), "popups/openchest/Squid-Mage-Ring01-Dummy");
    // A ring has no pieces, so there is nothing to wait for and the colours are in after the next
    // frame.
    EXPECT_TRUE(models.Open.empty());
    Step(1);
    GameObject* dummy = chest->CurrentObject();
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->GetComponent<Platform::MeshRenderer>()->GetMaterial()->GetColor("_AlphaColor"), mask.AlphaMaskColor);
}

TEST_F(ChestDummyTest, WithoutModelsForTheBossTheDummyStaysUndressed) {
    // The type changes on the boss the player already holds, before the chest opens, so the reveal
    // sees the Skeleton.
    boss->UnitType = Type(UnitRace::Skeleton, UnitClassNew::Mage, UnitSpec::Spec2);
    content.Templates["Skeleton-Mage-Head-Dummy"] = Dummy("Skeleton-Mage-Head-Dummy");
    OpenChestItem* chest = Reveal(40);
    // With no entry for this type nothing is requested. The dummy is still coloured, as no piece
    // outstanding counts the same as the last one being in.
    EXPECT_TRUE(models.Open.empty());
    Step(1);
    ASSERT_NE(chest->CurrentObject(), nullptr);
    EXPECT_EQ(chest->CurrentObject()->GetComponent<Platform::MeshRenderer>()->GetMaterial()->GetColor("_AlphaColor"),
              mask.AlphaMaskColor);
}

TEST_F(ChestDummyTest, PiecesArrivingAfterTheirChestIsGoneAreNotKept) {
    OpenChestItem* chest = Reveal(40);
    ASSERT_EQ(models.Open.size(), 2u);
    // Goes while both pieces are still out; the two frames that follow let the destruction finish
    // before the first one is delivered.
    Platform::Object::Destroy(chest->GetGameObject());
    Step(2);
    GameObject* late = models.Deliver("equipment/squid/Helm-Main", {"_RedColor"});
    // Watches the piece through an ObjectRef, which reads as null once the object is destroyed,
    // where the plain pointer would be left dangling.
    const Platform::ObjectRef<GameObject> lateRef(late);
    models.Deliver("equipment/squid/Helm-Right", {});
    Step(2);
    EXPECT_EQ(lateRef.Get(), nullptr);
}

TEST_F(ChestDummyTest, PiecesArrivingAfterTheCardMovedOnAreNotKept) {
    OpenChestItem* chest = Reveal(40);
    GameObject* dummy = chest->CurrentObject();
    const Platform::ObjectRef<GameObject> dummyRef(dummy);
    // With the reveal ended, a single input leaves this prize. Unlike the test above, the chest is
    // not destroyed by the test; it is the card that moves on and takes its dummy away.
    chest->Effects()->EndOpen();
    chest->InputReceived();  // the next reward: none, so the chest closes and the dummy goes
    Step(2);
    EXPECT_EQ(dummyRef.Get(), nullptr);
    // Wrapped in an ObjectRef at once, since the piece may be gone after the next frames. With its
    // dummy gone it has no place left to hang, so it must not stay in the scene.
    const Platform::ObjectRef<GameObject> late(models.Deliver("equipment/squid/Helm-Main", {}));
    Step(2);
    EXPECT_EQ(late.Get(), nullptr);
}

}  // namespace
