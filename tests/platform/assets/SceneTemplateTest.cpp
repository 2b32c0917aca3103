/*
 * Checks how a JSON scene template becomes a tree of game objects. Parse or Load builds an
 * inactive prototype from the document, and Instantiate makes active copies of it whose links
 * point into their own tree. The component types a template may name come from a registry that the
 * fixture fills before each test and releases afterwards. The tests also follow the prototype's
 * lifetime, through an engine reset and the end of its template, and the messages for templates
 * that are refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshRendererTemplateType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

namespace {

using Platform::ComponentTypeRegistry;
using Platform::SceneTemplate;

// Templates write the number, so "Kind": 2 gives Ranged. It differs from the member's default,
// Melee, which shows that the value was really read.
enum class Kind { Melee = 1, Ranged = 2 };

struct Stats {
    float Health = 0.0f;
};

// A component with one member for each sort of value the registry is tried with: whole number,
// text, enum, vector, flag, a value inside a nested struct, and two kinds of link, one to a
// transform and one to a component on another object.
class Marker : public Platform::Component {
public:
    int Count = 0;
    std::string Label;
    Kind UnitKind = Kind::Melee;
    Platform::Vector3 Offset;
    bool Flag = false;
    Stats Data;
    Platform::Transform* Torso = nullptr;
    Platform::ObjectRef<Marker> Buddy;
    // Counts the calls to Awake. No template sets it, so a copy that shows exactly 1 has woken
    // once and took over no earlier wake from the prototype.
    int Awakened = 0;
    void Awake() override { ++Awakened; }
};

// Gives the Health accessor below its way into the nested struct, which a pointer to a member of
// Marker cannot reach by itself.
Stats& DataOf(Marker& m) { return m.Data; }

class SceneTemplateTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The names given here are the keys a template uses, and they can differ from the members:
        // "Kind" fills UnitKind. The order matters too, since the message for an unknown field
        // lists the names as registered, with the links last. The plus sign turns the Health
        // lambda into a plain function pointer. A link's setter receives the transform of the
        // named object, and Buddy's setter goes on from there to the Marker on that object.
        ComponentTypeRegistry::Register<Marker>("Marker")
            .Field("Count", &Marker::Count)
            .Field("Label", &Marker::Label)
            .Field("Kind", &Marker::UnitKind)
            .Field("Offset", &Marker::Offset)
            .Field("Flag", &Marker::Flag)
            .Field("Health", +[](Marker& m) -> float& { return DataOf(m).Health; })
            .Link("Torso", [](Marker& m, Platform::Transform& t) { m.Torso = &t; })
            .Link("Buddy", [](Marker& m, Platform::Transform& t) { m.Buddy = t.GetGameObject()->GetComponent<Marker>(); });
    }
    void TearDown() override {
        // The engine fixture is torn down first, so Marker stays registered until that is
        // finished. Releasing the registry afterwards lets the next SetUp start from an empty one.
        EngineFixture::TearDown();
        ComponentTypeRegistry::Release();
    }

    // Builds a three-level tree, Hero, Torso, Weapon, around the given text, which is pasted in as
    // it is and so must be a complete JSON value. Weapon is inactive, so that an object's own
    // active state can be checked in the copies.
    static std::string Hero(const std::string& markerFields) {
        return R"({"objects": [
            {"name": "Hero", "position": [1, 0, 2], "components": [{"type": "Marker", "fields": )" + markerFields + R"(}]},
            {"name": "Torso", "parent": "Hero", "position": [0, 1.5, 0]},
            {"name": "Weapon", "parent": "Torso", "active": false}
        ]})";
    }
};

TEST_F(SceneTemplateTest, InstancesCarryTheFieldsAndLinkToTheirOwnObjects) {
    TestSupport::TempContent content;
    content.WriteAsset("units", "Hero",
                       Hero(R"({"Count": 3, "Label": "knight", "Kind": 2, "Offset": [0.5, 0, -1], "Flag": true,
                                "Health": 250.5, "Torso": {"link": "Torso"}})"));
    auto loaded = SceneTemplate::Load("units", "Hero");
    ASSERT_TRUE(loaded) << loaded.Error;

    Platform::GameObject* a = loaded.Asset->Instantiate();
    Platform::GameObject* b = loaded.Asset->Instantiate();
    ASSERT_NE(a, b);
    // Both copies go through the same checks, so a link or value that was right only in the first
    // one would be caught.
    for (auto* go : {a, b}) {
        auto* m = go->GetComponent<Marker>();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Count, 3);
        EXPECT_EQ(m->Label, "knight");
        EXPECT_EQ(m->UnitKind, Kind::Ranged);
        EXPECT_FLOAT_EQ(m->Offset.z, -1.0f);
        EXPECT_TRUE(m->Flag);
        EXPECT_FLOAT_EQ(m->Data.Health, 250.5f);
        EXPECT_EQ(m->Awakened, 1) << "an instance wakes once; the prototype never";
        ASSERT_NE(m->Torso, nullptr);
        EXPECT_EQ(m->Torso->GetGameObject()->Name(), "Torso");
        // The name alone would also match the Torso of the prototype or of the other copy; being a
        // child of this very object rules those out.
        EXPECT_TRUE(m->Torso->IsChildOf(&go->GetTransform())) << "the link points into its own instance";
        EXPECT_TRUE(go->ActiveSelf());
        EXPECT_FLOAT_EQ(go->GetTransform().LocalPosition().z, 2.0f);
        // The path starts below Hero, so it leaves out the root's own name.
        Platform::Transform* weapon = go->GetTransform().Find("Torso/Weapon");
        ASSERT_NE(weapon, nullptr);
        EXPECT_FALSE(weapon->GetGameObject()->ActiveSelf());
    }
    // The template does not mark Hero as inactive, yet its prototype is; the copies above are
    // active, so Instantiate has to switch them on.
    EXPECT_FALSE(loaded.Asset->Prototype()->ActiveSelf());
}

TEST_F(SceneTemplateTest, ThePrototypeLinksToComponentsOfLaterObjects) {
    // A copy made from the prototype by the engine's clone path (a pool's, a popup handler's) starts
    // from the prototype's links: one to a component of an object further down must not be empty.
    auto parsed = SceneTemplate::Parse(nlohmann::json::parse(R"({"objects": [
        {"name": "Hero", "components": [{"type": "Marker", "fields": {"Buddy": {"link": "Sidekick"}}}]},
        {"name": "Sidekick", "parent": "Hero", "components": [{"type": "Marker", "fields": {"Count": 2}}]}
    ]})"), "Pair");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* prototype = parsed.Asset->Prototype();
    // Buddy's setter looks up the Marker on Sidekick at the moment it runs. Hero comes first in
    // the list, so links can be set only once the components of all objects exist; otherwise this
    // would be null.
    const Marker* buddy = prototype->GetComponent<Marker>()->Buddy.Get();
    ASSERT_NE(buddy, nullptr);
    EXPECT_EQ(buddy->Count, 2);
    EXPECT_TRUE(buddy->GetGameObject()->GetTransform().IsChildOf(&prototype->GetTransform()));
}

TEST_F(SceneTemplateTest, PrototypeLostToAnEngineResetIsBuiltAgain) {
    auto parsed = SceneTemplate::Parse(nlohmann::json::parse(Hero(R"({"Count": 7})")), "Hero");
    ASSERT_TRUE(parsed) << parsed.Error;
    // The reset takes the prototype with it while the template lives on, so Instantiate has to
    // build a new one from what the template has kept.
    Platform::Engine::Reset();
    Platform::GameObject* go = parsed.Asset->Instantiate();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<Marker>()->Count, 7);
}

// Content that is released takes its prototypes with it: the live objects are what they were before
// the template was parsed, and the instances made from it stay as they are.
TEST_F(SceneTemplateTest, ThePrototypeGoesWithItsTemplateAndItsInstancesStay) {
    const std::size_t before = Platform::Engine::LiveObjectCount();
    // These references are declared outside the block so that they outlive the template. An
    // ObjectRef reads as null once its object is gone, where a raw pointer would dangle.
    Platform::ObjectRef<Platform::GameObject> prototype;
    Platform::ObjectRef<Platform::GameObject> instance;
    {
        auto parsed = SceneTemplate::Parse(nlohmann::json::parse(Hero(R"({"Count": 7})")), "Hero");
        ASSERT_TRUE(parsed) << parsed.Error;
        prototype = parsed.Asset->Prototype();
        instance = parsed.Asset->Instantiate();
        ASSERT_NE(prototype.Get(), nullptr);
        ASSERT_NE(instance.Get(), nullptr);
    }
    EXPECT_EQ(prototype.Get(), nullptr);
    ASSERT_NE(instance.Get(), nullptr);
    EXPECT_EQ(instance->GetComponent<Marker>()->Count, 7);
    // The copy no longer depends on the template, so it is destroyed by hand. Only then can the
    // count return to its starting value, which also shows that no child or component was left
    // behind.
    Platform::Object::DestroyImmediate(instance.Get());
    EXPECT_EQ(Platform::Engine::LiveObjectCount(), before);
}

TEST_F(SceneTemplateTest, BadTemplatesFailNamingTheTemplateAndTheCause) {
    // Each text must be well-formed JSON, because the test parses it itself and that call throws
    // on a syntax error; cut-off files are covered by the last test. Names have to be unique since
    // parents and links refer to objects by name. The first object is the root and has no parent,
    // and each later one must name an object that comes before it: in "unknown parent", B names C,
    // which is nowhere in the list.
    struct Case {
        const char* name;
        std::string json;
        const char* expected;
    } cases[] = {
        {"not an object", "[1, 2]", "must be a JSON object"},
        {"no objects", R"({"objects": []})", "non-empty list"},
        {"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Rocket"}]}]})", "unknown component type \"Rocket\""},
        {"unknown field", Hero(R"({"Speed": 3})"),
         "Marker has no field \"Speed\" (its fields: Count, Label, Kind, Offset, Flag, Health, Torso, Buddy)"},
        {"a field beside its fields", R"({"objects": [{"name": "A", "components": [{"type": "Marker", "Count": 3}]}]})",
         "object \"A\": Marker has \"Count\" beside its \"fields\""},
        {"bad number", Hero(R"({"Count": "three"})"), "Marker.Count expects a whole number"},
        {"bad vector", Hero(R"({"Offset": [1, 2]})"), "Marker.Offset expects [x, y, z]"},
        {"link outside", Hero(R"({"Torso": {"link": "Sword"}})"), "\"Sword\", which is not an object of this template"},
        {"bad link form", Hero(R"({"Torso": "Torso"})"), "expects {\"link\""},
        {"duplicate name", R"({"objects": [{"name": "A"}, {"name": "A", "parent": "A"}]})", "two objects are named \"A\""},
        {"unknown parent", R"({"objects": [{"name": "A"}, {"name": "B", "parent": "C"}]})", "parent \"C\" is not an earlier object"},
        {"missing parent", R"({"objects": [{"name": "A"}, {"name": "B"}]})", "object \"B\" needs a parent"},
        {"root with parent", R"({"objects": [{"name": "A", "parent": "B"}]})", "has no parent"},
        {"unknown key", R"({"objects": [{"name": "A", "colour": 1}]})", "unknown key \"colour\""},
        {"bad layer", R"({"objects": [{"name": "A", "layer": 40}]})", "layer expects"},
    };
    for (const auto& c : cases) {
        // The second argument serves as the template's name in messages, which is why no file of
        // that name is needed.
        auto result = SceneTemplate::Parse(nlohmann::json::parse(c.json), "units/Broken");
        EXPECT_FALSE(result) << c.name;
        EXPECT_NE(result.Error.find("scene template units/Broken: "), std::string::npos) << c.name << ": " << result.Error;
        EXPECT_NE(result.Error.find(c.expected), std::string::npos) << c.name << ": " << result.Error;
    }
    // In several cases the trouble comes after a good object, as in "missing parent", where A is
    // fine and B is not. Whatever was built by then has to be removed again.
    EXPECT_EQ(Platform::Engine::GameObjectCount(), 0u) << "a failed load leaves no half-built prototype";
}

// A mesh renderer's material as a template writes it: its name, main texture and the properties its
// shader has; a material of the wrong shape fails the template.
TEST_F(SceneTemplateTest, AMeshRenderersMaterialComesWithItsMainTextureAndProperties) {
    // The fixture registers only Marker, so this test adds the mesh renderer type before it parses
    // a template that names it.
    Platform::MeshRendererTemplateType::Register();
    auto parsed = SceneTemplate::Parse(nlohmann::json::parse(R"({"objects": [{"name": "Ground", "components": [{"type": "MeshRenderer",
        "fields": {"Material": {"Name": "Grass", "MainTexture": "Grass-Summer", "Properties": ["_RedColor"]}}}]}]})"), "Ground");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* ground = parsed.Asset->Instantiate();
    ASSERT_NE(ground, nullptr);
    auto* renderer = ground->GetComponent<Platform::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const Platform::Material* material = renderer->SharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->Name(), "Grass");
    EXPECT_EQ(material->MainTexture(), "Grass-Summer");
    EXPECT_TRUE(material->HasProperty("_RedColor"));
    // A property that the template does not list is absent, even though the material has others.
    EXPECT_FALSE(material->HasProperty("_Color"));
    // The wrong shapes are, in turn, a text in place of the object, a number as texture, a text in
    // place of the list, and a number inside the list.
    for (const char* bad : {R"("Grass")", R"({"MainTexture": 3})", R"({"Properties": "_RedColor"})", R"({"Properties": [1]})"}) {
        // The value is pasted between two halves of a template; the closing brackets in the second
        // half must match those opened in the first, or the parse would throw before the template
        // is looked at.
        auto broken = SceneTemplate::Parse(nlohmann::json::parse(std::string(R"({"objects": [{"name": "Ground", "components": [{"type": "MeshRenderer", "fields": {"Material": )") +
                                                                 bad + "}}]}]}"),
                                           "Ground");
        EXPECT_FALSE(broken) << bad;
        EXPECT_NE(broken.Error.find("MeshRenderer.Material"), std::string::npos) << bad << ": " << broken.Error;
    }
}

TEST_F(SceneTemplateTest, MissingOrMalformedFileIsAnError) {
    TestSupport::TempContent content;
    // The text ends right after the list opens. Load has to report that as a failed result, just
    // as it does for a file that does not exist, and not let the parser's exception out.
    content.WriteAsset("units", "Cut", R"({"objects": [)");
    EXPECT_FALSE(SceneTemplate::Load("units", "Cut"));
    EXPECT_FALSE(SceneTemplate::Load("units", "Nowhere"));
}

}  // namespace
