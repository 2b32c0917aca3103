// A cage's prizes as the chest shows them: formation and upgrade-box cards drawn through the
// player-against-player cards on frames of their rarity's colour, the description panels made once
// and switched off between prizes, and minion models on their stand, including one that comes late.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/IMultiplayerChestCards.h"
#include "core/registry/ScopedSlot.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "screens/map/chests/OpenChestFormationIconPrefab.h"
#include "screens/map/chests/OpenChestItem.h"
#include "screens/map/chests/OpenChestItemEffects.h"
#include "screens/map/chests/OpenChestItemMultiplayerProperties.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "screens/map/chests/OpenChestUpgradeIconPrefab.h"
#include "support/EngineFixture.h"
#include "support/HeldTemplateContent.h"

namespace {

using Corvane::App::IMultiplayerChestCards;
using Corvane::GUI::Panels::OpenChestFormationIconPrefab;
using Corvane::GUI::Panels::OpenChestItem;
using Corvane::GUI::Panels::OpenChestItemEffects;
using Corvane::GUI::Panels::OpenChestItemMultiplayerProperties;
using Corvane::GUI::Panels::OpenChestPopup;
using Corvane::GUI::Panels::OpenChestUpgradeIconPrefab;
using Platform::Color;
using Platform::GameObject;
using POCO::Multiplayer::Rarity;

// RecordingCards hands out these two constants and the frame checks compare with them exactly, so
// both sides have to use the same values. For other rarities it gives no colour.
const Color UncommonColour(0.6f, 0.7f, 0.0f, 1.0f);
const Color EpicColour(0.56f, 0.0f, 0.64f, 1.0f);

// Records what the chest asks of the cards; colours for two rarities, a model for every minion with
// a model id.
class RecordingCards final : public IMultiplayerChestCards {
public:
    // One line of text for each recorded call, in call order. The first word tells the kind of
    // call, and the panel test filters on it, so a new kind of entry needs a first word that does
    // not clash.
    std::vector<std::string> Calls;
    // The card's name goes into the entry so that a test can tell that the drawing went to the
    // copy, "FormationIconCard(Clone)", and not to the template it was made from.
    bool RenderFormation(GameObject& card, const POCO::Multiplayer::Formation& f) override {
        Calls.push_back("formation " + std::to_string(f.Id) + " on " + card.Name());
        return true;
    }
    bool RenderUpgrade(GameObject& card, const POCO::Multiplayer::UpgradeBox& b) override {
        Calls.push_back("upgrade " + std::to_string(b.UpgradeBoxConfigId) + " on " + card.Name());
        return true;
    }
    // The kind is logged as its number: 0 comes with the minion panel and 1 with the formation
    // panel in the list the panel test expects.
    void SetupDescription(GameObject& panel, Description kind) override {
        Calls.push_back("build " + std::to_string(static_cast<int>(kind)) + " " + panel.Name());
    }
    void ShowMinion(GameObject&, const POCO::Multiplayer::Minion& m) override { Calls.push_back("minion " + std::to_string(m.ModelId)); }
    void ShowFormation(GameObject&, const POCO::Multiplayer::Formation& f) override {
        Calls.push_back("show formation " + std::to_string(f.Id));
    }
    void ShowUpgradeBox(GameObject&, const POCO::Multiplayer::UpgradeBox& b) override {
        Calls.push_back("show upgrade " + std::to_string(b.UpgradeBoxConfigId));
    }
    std::optional<Color> RarityMainColor(Rarity rarity) const override {
        if (rarity == Rarity::Uncommon) return UncommonColour;
        if (rarity == Rarity::Epic) return EpicColour;
        return std::nullopt;
    }
    // An empty path is how a minion unknown to the catalogues is told: Minion(5) gives "Minion-5",
    // Minion(0) gives nothing to load.
    std::string MinionModelPath(const POCO::Multiplayer::Minion& m) const override {
        return m.ModelId != 0 ? "Minion-" + std::to_string(m.ModelId) : std::string();
    }
};

// Each test fills a cage, gets it to the landed chest with OpenCage, and then walks through the
// prizes with InputReceived and the effects' calls. Templates are held back by the content source
// until Arrive, so a test decides whether a model comes in time or too late.
class ChestCageCardsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Corvane::UI::UIContent::Install(&content);
        cardsSlot.emplace(IMultiplayerChestCards::Current, &cards);
        Platform::LayerMask::SetLayerName(12, "Chest");
        Platform::Audio::AudioManager::ClearJournal();
        // All frames share this one material. A card that wrote its rarity's colour into the
        // shared material would therefore change the template too, which the first test checks
        // for.
        material = std::make_shared<Platform::Material>("Frame", std::vector<std::string>{"_RedColor"});
        content.Templates["Cage-Common"] = Cage();
        GameObject* minion = Dormant("MinionModel");
        // The child lets the layer check see that the chest layer reaches the objects below the
        // model and not just its root.
        GameObject::Create("Bone")->GetTransform().SetParent(&minion->GetTransform(), false);
        content.Templates["Minion-5"] = minion;
        content.Templates["Minion-6"] = minion;
    }
    void TearDown() override {
        // The engine goes down first here, while the cards and the content source are still
        // installed, so that whatever runs during it still finds them.
        EngineFixture::TearDown();
        Platform::LayerMask::ResetTable();
        cardsSlot.reset();
        Corvane::UI::UIContent::Install(nullptr);
    }
    // Makes an inactive object to serve as a template. Only a root is marked to survive a scene
    // load, since a child lives and goes with its parent.
    static GameObject* Dormant(const std::string& name, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        if (parent != nullptr) object->GetTransform().SetParent(&parent->GetTransform(), false);
        object->SetActive(false);
        if (parent == nullptr) Platform::Object::DontDestroyOnLoad(object);
        return object;
    }
    GameObject* Frame(GameObject* parent) {
        // FrameColour finds the frame by this name directly under the shown icon, so the name and
        // the parent have to stay as they are.
        GameObject* frame = GameObject::Create("Frame");
        frame->GetTransform().SetParent(&parent->GetTransform(), false);
        frame->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(material);
        return frame;
    }
    // The two icon types name their card template differently, so the caller passes the member to
    // fill. The template is named after the icon: "UpgradeIcon" gives "UpgradeIconCard", whose
    // copy appears in the record as "UpgradeIconCard(Clone)".
    template <class Icon>
    GameObject* CardIcon(GameObject* root, const char* name, Platform::ObjectRef<GameObject> Icon::* rendererPrefab) {
        GameObject* object = Dormant(name, root);
        auto* icon = object->AddComponent<Icon>();
        GameObject* placeholder = GameObject::Create("Placeholder");
        placeholder->GetTransform().SetParent(&object->GetTransform(), false);
        icon->Placeholder = &placeholder->GetTransform();
        icon->*rendererPrefab = Dormant(std::string(name) + "Card", root);
        icon->ItemFrame = Frame(object);
        return object;
    }
    // Builds the whole chest template under one inactive root: the effects with their animator,
    // the place for the prize, both card icons, the three description panels and the minion's
    // stand. The names given here come back with "(Clone)" in the recorded calls.
    GameObject* Cage() {
        GameObject* root = Dormant("Cage-Common");
        auto* effects = root->AddComponent<OpenChestItemEffects>();
        effects->Animator = root->AddComponent<Platform::Animator>();
        auto* card = root->AddComponent<OpenChestItem>();
        GameObject* item = GameObject::Create("ItemPlaceholder");
        item->GetTransform().SetParent(&root->GetTransform(), false);
        card->ItemPlaceholder = &item->GetTransform();
        card->ItemFormationIconPrefab = CardIcon(root, "FormationIcon", &OpenChestFormationIconPrefab::FormationRendererPrefab);
        card->ItemUpgradeIconPrefab = CardIcon(root, "UpgradeIcon", &OpenChestUpgradeIconPrefab::UpgradeRendererPrefab);
        card->MinionPropertiesPrefab = Dormant("MinionPanel", root);
        card->FormationPropertiesPrefab = Dormant("FormationPanel", root);
        card->UpgradePropertiesPrefab = Dormant("UpgradePanel", root);
        // The model is put on the stand's first child, not on the stand itself, so the stand needs
        // this child before it is copied.
        GameObject* stand = Dormant("MinionStand", root);
        GameObject::Create("StandTop")->GetTransform().SetParent(&stand->GetTransform(), false);
        card->MinionDummy = stand;
        return root;
    }
    // Brings a popup to the point where the chest takes input. The popup asks for the model within
    // two frames, Arrive delivers it, and EndFall is called by hand in place of the end of the
    // falling animation. It also sets the popup member, and returns null when no chest was made,
    // so callers assert on the result before using it.
    OpenChestItem* OpenCage(std::shared_ptr<POCO::Multiplayer::ChestContent> cage) {
        GameObject* object = GameObject::Create("OpenChestPopup");
        popup = object->AddComponent<OpenChestPopup>();
        GameObject* placeholder = GameObject::Create("Properties");
        placeholder->GetTransform().SetParent(&object->GetTransform(), false);
        // The places for the descriptions are set before the popup opens and gets its rewards, as
        // the prizes' panels are hung on them.
        popup->ChestItemPropertiesPlaceholder = placeholder;
        GameObject* dummy = GameObject::Create("MinionFormationDummy");
        dummy->GetTransform().SetParent(&object->GetTransform(), false);
        popup->MinionFormationDummy = dummy->AddComponent<OpenChestItemMultiplayerProperties>();
        popup->StartOpeningPanel();
        popup->SetupChestRewards(cage, "Cage-Common");
        Step(2);
        content.Arrive();
        OpenChestItem* chest = popup->CurrentChest();
        if (chest != nullptr) chest->Effects()->EndFall();
        return chest;
    }
    static std::shared_ptr<POCO::Multiplayer::Minion> Minion(int modelId) {
        auto minion = std::make_shared<POCO::Multiplayer::Minion>();
        minion->ModelId = modelId;
        return minion;
    }
    // Reads the renderer's own material, where the rarity's colour is written, and not the shared
    // one. The icon must have a child named Frame with a renderer; there is no check for null on
    // the way.
    static Color FrameColour(GameObject* icon) {
        return icon->GetTransform().Find("Frame")->GetGameObject()->GetComponent<Platform::MeshRenderer>()->GetMaterial()->GetColor(
            "_RedColor");
    }

    TestSupport::HeldTemplateContent content;
    RecordingCards cards;
    std::optional<Corvane::Util::ScopedSlot<IMultiplayerChestCards*>> cardsSlot;
    std::shared_ptr<Platform::Material> material;
    OpenChestPopup* popup = nullptr;
};

TEST_F(ChestCageCardsTest, FormationAndUpgradeCardsAreDrawnOnFramesOfTheirRaritysColour) {
    auto cage = std::make_shared<POCO::Multiplayer::ChestContent>();
    auto formation = std::make_shared<POCO::Multiplayer::Formation>();
    formation->Id = 41;
    formation->Rarity = Rarity::Epic;
    auto box = std::make_shared<POCO::Multiplayer::UpgradeBox>();
    box->UpgradeBoxConfigId = 3;
    cage->Formations.emplace({formation});
    cage->UpgradeBoxes.emplace({box});
    // Taken before the cage opens, so that the comparison at the end covers all the drawing done
    // in between.
    const Color templateColour = material->GetColor("_RedColor");
    OpenChestItem* chest = OpenCage(cage);
    ASSERT_NE(chest, nullptr);

    chest->InputReceived();  // the formation
    GameObject* icon = chest->CurrentObject();
    ASSERT_NE(icon, nullptr);
    auto* formationIcon = icon->GetComponent<OpenChestFormationIconPrefab>();
    ASSERT_NE(formationIcon, nullptr);
    ASSERT_NE(formationIcon->Card(), nullptr);
    EXPECT_EQ(&formationIcon->Card()->GetTransform().Parent()->GetGameObject()->GetTransform(), formationIcon->Placeholder.Get());
    EXPECT_EQ(formationIcon->SoundName(), "Item1-commonUncommon");
    EXPECT_EQ(FrameColour(icon), EpicColour);

    // While a prize is still being revealed an input only finishes the reveal. Going on to the
    // next prize therefore takes two inputs, unless EndOpen was called before.
    chest->InputReceived();  // shown at once
    chest->InputReceived();  // the upgrade box: uncommon whatever the box
    icon = chest->CurrentObject();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->GetComponent<OpenChestUpgradeIconPrefab>(), nullptr);
    EXPECT_EQ(FrameColour(icon), UncommonColour);
    // The template's own material keeps its colour.
    EXPECT_EQ(material->GetColor("_RedColor"), templateColour);

    // The record also holds the calls for the description panels, so the two drawings are searched
    // for and the list is not compared as a whole.
    const std::vector<std::string> drawn(cards.Calls.begin(), cards.Calls.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "formation 41 on FormationIconCard(Clone)"), drawn.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "upgrade 3 on UpgradeIconCard(Clone)"), drawn.end());
}

TEST_F(ChestCageCardsTest, DescriptionPanelsAreMadeOnceAndSwitchedOffBetweenPrizes) {
    auto cage = std::make_shared<POCO::Multiplayer::ChestContent>();
    // Minions are handed out before formations, so the order of the prizes is minion 5, minion 6,
    // formation 9.
    cage->Minions.emplace({Minion(5), Minion(6)});
    auto formation = std::make_shared<POCO::Multiplayer::Formation>();
    formation->Id = 9;
    cage->Formations.emplace({formation});
    OpenChestItem* chest = OpenCage(cage);
    ASSERT_NE(chest, nullptr);
    // This view belongs to the popup and outlives the single prize, which is what lets a panel
    // made for one minion serve the next.
    OpenChestItemMultiplayerProperties* dummy = popup->MinionFormationDummy.Get();

    chest->InputReceived();         // opening the first minion
    chest->Effects()->ShowProperties();
    GameObject* minionPanel = dummy->MinionDescription.Get();
    ASSERT_NE(minionPanel, nullptr);
    EXPECT_TRUE(minionPanel->ActiveSelf());
    EXPECT_EQ(&minionPanel->GetTransform().Parent()->GetGameObject()->GetTransform(), &dummy->GetGameObject()->GetTransform());
    // Ends the reveal as the animation would, so the one input that follows goes on to the next
    // prize.
    chest->Effects()->EndOpen();
    chest->InputReceived();         // the second minion: the panel was switched off, then on again
    chest->Effects()->ShowProperties();
    // The same object as before: the second minion filled the existing panel and no second copy
    // was made.
    EXPECT_EQ(dummy->MinionDescription.Get(), minionPanel);
    EXPECT_TRUE(minionPanel->ActiveSelf());
    chest->Effects()->EndOpen();
    chest->InputReceived();         // the formation
    // This input cuts the reveal short, and the description appears without a call to
    // ShowProperties. The minion's panel has to be off by then, or both would show at once.
    chest->InputReceived();
    EXPECT_FALSE(minionPanel->ActiveSelf());
    ASSERT_NE(dummy->FormationDescription.Get(), nullptr);
    EXPECT_TRUE(dummy->FormationDescription->ActiveSelf());

    // A single "build 0" for two minions shows that the panel is set up once and then only filled
    // again. There is no "build 2", since the cage holds no upgrade box.
    const std::vector<std::string> expected{"build 0 MinionPanel(Clone)", "minion 5", "minion 6", "build 1 FormationPanel(Clone)",
                                            "show formation 9"};
    std::vector<std::string> described;
    for (const std::string& call : cards.Calls) {
        // Leaves out the drawing of the card, logged as "formation 9 on ...", which is not part of
        // the descriptions.
        if (call.rfind("build", 0) == 0 || call.rfind("minion", 0) == 0 || call.rfind("show", 0) == 0) described.push_back(call);
    }
    EXPECT_EQ(described, expected);
    // Once skipped, the view stays finished for every later prize.
    EXPECT_TRUE(dummy->AnimationFinished());
}

TEST_F(ChestCageCardsTest, AMinionStandsOnItsStandInTheChestLayerAndALateOrUnknownOneShowsNothing) {
    auto cage = std::make_shared<POCO::Multiplayer::ChestContent>();
    // One minion for each case: 5 has a model that arrives in time, 0 has no model path, and 6 has
    // a model that arrives too late.
    cage->Minions.emplace({Minion(5), Minion(0), Minion(6)});
    OpenChestItem* chest = OpenCage(cage);
    ASSERT_NE(chest, nullptr);

    chest->InputReceived();
    // The chest puts the folder in front of the path the cards gave it; the template is registered
    // under the bare name "Minion-5".
    ASSERT_EQ(content.Asked.back(), "multiplayer/models/Minion-5");
    content.Arrive();
    Step(2);
    GameObject* stand = chest->CurrentObject();
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->GetTransform().Parent(), chest->ItemPlaceholder.Get());
    Platform::Transform* top = stand->GetTransform().GetChild(0);
    ASSERT_EQ(top->ChildCount(), 1u);
    GameObject* model = top->GetChild(0)->GetGameObject();
    EXPECT_EQ(model->GetTransform().LocalPosition(), Platform::Vector3::zero);
    // 12 is the number SetUp gave the layer named "Chest". The model and its bone move to it,
    // while the stand keeps its own layer.
    EXPECT_EQ(model->Layer(), 12);
    EXPECT_EQ(model->GetTransform().GetChild(0)->GetGameObject()->Layer(), 12);
    EXPECT_NE(stand->Layer(), 12);

    // A minion the catalogues do not know asks for nothing.
    const std::size_t asked = content.Asked.size();
    // The first input finishes the reveal of minion 5 and the second goes on to minion 0. The
    // count of requests must not have grown, and nothing is on show.
    chest->InputReceived();
    chest->InputReceived();
    EXPECT_EQ(content.Asked.size(), asked);
    EXPECT_EQ(chest->CurrentObject(), nullptr);

    // The last minion's model comes only after the chest moved on: it is not shown.
    chest->InputReceived();
    chest->InputReceived();
    ASSERT_EQ(content.Asked.back(), "multiplayer/models/Minion-6");
    // Finishes the prize whose model is still out. The next input leaves it behind, so the request
    // made for minion 6 is answered only after its prize has passed.
    chest->InputReceived();
    chest->InputReceived();  // no prize left: the chest closes
    content.Arrive();
    Step(2);
    EXPECT_EQ(chest->CurrentObject(), nullptr);
    // Runs on for thirty frames after the late delivery, so that the closing can go on with the
    // leftover model about.
    Step(30);
}

}  // namespace
