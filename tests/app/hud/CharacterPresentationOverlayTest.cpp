/*
 * Checks the overlay that presents a character: its texts, power bars, scrolling border strips and
 * optional description. The fixture publishes the entries through the asset holder and the texts
 * through the alias registry, then wires an overlay by hand. The tests show entries by id and
 * advance frames until the tweens have finished, once with the game time stopped and once with ids
 * that lack a description or do not exist.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/hud/CharacterPresentationCameraInterface.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/util/TextTable.h"
#include "level/presentation/cutscenes/CharacterPresentationsScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "support/PresentationFixture.h"

using Corvane::Gameplay::Cutscenes::CharacterPresentationInfo;
using Corvane::Gameplay::Cutscenes::CharacterPresentationsScriptableObject;
using Platform::GameObject;
using Platform::Vector3;

namespace {

// Two presentation entries (one without a description) in the holder, their texts in the current
// language's table, and an overlay with two border strips, both bars and a description part.
class CharacterPresentationOverlayTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        holder = GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        // The overlay is never given the holder or the text table, so both must be published
        // before a test shows anything.
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        auto asset = std::make_shared<CharacterPresentationsScriptableObject>();
        CharacterPresentationInfo knight;
        knight.Id = 1;
        knight.ClassTitleKey = "KnightTitle";
        knight.SpeakerTextKey = "KnightLine";
        knight.DescriptionKey = "KnightDescription";
        knight.AttackPower = 0.7f;
        knight.DefensePower = 0.4f;
        knight.BorderColor = Platform::Color(1, 0, 0, 1);
        // A copy of the first entry, so only the id and the description key differ. The table
        // below has no text for "Missing", which makes this the entry without a description; its
        // title and powers are the same as those of entry 1.
        CharacterPresentationInfo rogue = knight;
        rogue.Id = 2;
        rogue.DescriptionKey = "Missing";
        asset->Infos = {knight, rogue};
        holder->Set<CharacterPresentationsScriptableObject>(asset);
        auto table = std::make_shared<Corvane::Util::TextTable>();
        table->Data = {{"KnightTitle", "Knight"}, {"KnightLine", "Halt!"}, {"KnightDescription", "Holds the line"}};
        Corvane::Util::Alias::Set<Corvane::Util::TextTable>(table);

        GameObject* root = GameObject::Create("Overlay");
        overlay = root->AddComponent<CharacterPresentationCameraInterface>();
        for (int i = 0; i < 2; ++i) {
            GameObject* strip = Child(root, "border");
            auto* renderer = strip->AddComponent<Platform::MeshRenderer>();
            // Each strip gets a material of its own. The strips scroll to different offsets, which
            // a shared material could not hold.
            renderer->SetSharedMaterial(std::make_shared<Platform::Material>("border", std::vector<std::string>{"_TintColor"}, "_MainTex"));
            overlay->Borders.emplace_back(renderer);
        }
        overlay->SpeakerLabel = Child(root, "speaker")->AddComponent<Platform::UI::Label>();
        overlay->ClassTitleLabel = Child(root, "title")->AddComponent<Platform::UI::Label>();
        // The label and its animation sit on one object, so switching that object off hides the
        // whole description part.
        description = Child(root, "description");
        overlay->ClassDescriptionLabel = description->AddComponent<Platform::UI::Label>();
        overlay->DescriptionAnimation = description->AddComponent<Corvane::UI::CVUIAnimation>();
        overlay->AttackPowerBar = &Child(root, "attack")->GetTransform();
        overlay->HealthPowerBar = &Child(root, "health")->GetTransform();
        Frame();
    }
    void TearDown() override {
        // Clears the registry entries before the engine objects go, so the next test finds neither
        // this text table nor a reference to this holder.
        Corvane::Util::Alias::Set<Corvane::Util::TextTable>(nullptr);
        Corvane::Util::Alias::Holder = {};
        PresentationFixture::TearDown();
    }
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetParent(&parent->GetTransform(), false);
        return go;
    }

    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    CharacterPresentationCameraInterface* overlay = nullptr;
    GameObject* description = nullptr;
};

TEST_F(CharacterPresentationOverlayTest, TheInterfacePlaysInWhileTheGameStandsStill) {
    // With the time scale at 0, tweens running on game time would stay at their start. The bars
    // and strips can only reach their end values below by using real time.
    Platform::Time::timeScale = 0.0f;
    overlay->ShowSpeaker(1);
    EXPECT_EQ(overlay->SpeakerLabel->Text(), "Halt!");
    overlay->ShowInterface(1);
    // ShowSpeaker has already looked up id 1, and ShowInterface reuses that entry, so the counter
    // stays at 1.
    EXPECT_EQ(overlay->Lookups(), 1) << "the same id is looked up once";
    EXPECT_EQ(overlay->ClassTitleLabel->Text(), "Knight");
    EXPECT_EQ(overlay->ClassDescriptionLabel->Text(), "Holds the line");
    // The bar starts at zero width and grows along x only. With an attack power of 0.7 it ends at
    // a scale of 0.7.
    EXPECT_EQ(overlay->AttackPowerBar->LocalScale(), Vector3(0, 1, 1));
    for (const auto& border : overlay->Borders) {
        EXPECT_EQ(border->GetMaterial()->GetColor("_TintColor"), Platform::Color(1, 0, 0, 1));
    }
    // The listed parts add up to 1.0 + 0.3 + 0.5 = 1.8 s, so the 150 frames leave 0.7 s to spare.
    Frames(150);  // 2.5 s of real time: five 0.2 s steps, 0.3 s, the bars' 0.5 s tweens
    EXPECT_NEAR(overlay->AttackPowerBar->LocalScale().x, 0.7f, 1e-3f);
    // The health bar shows the entry's DefensePower, which is 0.4 here.
    EXPECT_NEAR(overlay->HealthPowerBar->LocalScale().x, 0.4f, 1e-3f);
    Frames(900);  // the strips scroll for 15 s
    EXPECT_NEAR(overlay->Borders[0]->GetMaterial()->GetTextureOffset("_MainTex").x, -0.3f, 1e-3f) << "strip 0";
    EXPECT_NEAR(overlay->Borders[1]->GetMaterial()->GetTextureOffset("_MainTex").x, 0.2f, 1e-3f) << "strip 1";
    // The time scale is global, so it is put back for the tests that follow.
    Platform::Time::timeScale = 1.0f;
}

TEST_F(CharacterPresentationOverlayTest, UnknownIdsAndTheDescriptionPart) {
    // The order matters: entry 2 switches the description part off, so entry 1 can then prove that
    // it is switched on again.
    overlay->ShowInterface(2);
    EXPECT_FALSE(description->ActiveSelf()) << "no description, no description part";
    overlay->ShowInterface(1);
    EXPECT_TRUE(description->ActiveSelf()) << "it comes back for an entry with one";
    overlay->ShowInterface(99);
    // An assertion that ends the test here, because the next line reads the optional's value.
    ASSERT_TRUE(overlay->CurrentInfo().has_value());
    EXPECT_EQ(overlay->CurrentInfo()->Id, 1) << "an unknown id keeps the entry shown last";
    EXPECT_EQ(overlay->ClassTitleLabel->Text(), "Knight");
    overlay->HideInterface();
    overlay->HideSpeaker();
    // Destroyed directly after the hide calls, while their animations may still be under way.
    Platform::Object::DestroyImmediate(overlay->GetGameObject());
    Frames(60);  // the running tweens and sequences must not reach the destroyed overlay
}

}  // namespace
