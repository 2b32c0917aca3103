/*
 * Checks the render components and message sending on objects of a live engine. The material and
 * mesh cases share one rule: the shared asset is handed to a component, the component's own
 * instance is changed, and the shared one must stay as it was. The message cases attach small
 * receivers that record what they heard, and compare those records with the number of answers the
 * sender returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/IMessageReceiver.h"
#include "platform/engine/MessageSender.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

using namespace Platform;

namespace {

class RenderTest : public TestSupport::EngineFixture {};

TEST_F(RenderTest, MaterialInstancesLeaveTheSharedMaterialAlone) {
    auto shared = std::make_shared<Material>("fx", std::vector<std::string>{"_Color"}, "glow");
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* ra = a->AddComponent<MeshRenderer>();
    auto* rb = b->AddComponent<MeshRenderer>();
    ra->SetSharedMaterial(shared);
    rb->SetSharedMaterial(shared);
    // GetMaterial gives this renderer its own copy and returns the same copy on later calls, which
    // is why the values set here can be read back below.
    ra->GetMaterial()->SetColor("_Color", Color(1, 0, 0, 1));
    ra->GetMaterial()->SetTextureOffset("_MainTex", Vector2(0.5f, 0));
    ra->GetMaterial()->SetFloat("_Missing", 3.0f);  // not declared: ignored
    EXPECT_EQ(ra->GetMaterial()->GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_EQ(shared->GetColor("_Color"), Color(0, 0, 0, 0));
    // rb never asked for an instance, so it still points at the shared material itself.
    EXPECT_EQ(rb->SharedMaterial(), shared.get());
    EXPECT_EQ(ra->GetMaterial()->GetTextureOffset("_MainTex"), Vector2(0.5f, 0));
    EXPECT_FLOAT_EQ(ra->GetMaterial()->GetFloat("_Missing"), 0.0f);
    EXPECT_TRUE(ra->GetMaterial()->HasProperty("_MainTex"));
    EXPECT_FALSE(Material("plain").HasProperty("_MainTex"));
}

TEST_F(RenderTest, MeshInstanceTakesColoursAndNormals) {
    auto shared = std::make_shared<Mesh>();
    shared->vertices = {Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0)};
    // Index 7 lies past the three vertices, so using that triangle would read outside the array.
    shared->triangles = {0, 1, 2, 0, 7, 1};  // the second triangle is broken and skipped
    GameObject* go = GameObject::Create("m");
    auto* filter = go->AddComponent<MeshFilter>();
    filter->sharedMesh = shared;
    Mesh* mine = filter->GetMesh();
    ASSERT_NE(mine, shared.get());
    mine->SetColors32(std::vector<Color32>(3, Color32(10, 20, 30, 255)));
    EXPECT_EQ(mine->ColorUploads(), 1);
    EXPECT_TRUE(shared->Colors32().empty());
    mine->RecalculateNormals();
    // The edges from vertex 0 are (0,0,1) and (1,0,0). Their cross product in that order is
    // (0,1,0), already of unit length; the opposite winding would give (0,-1,0).
    EXPECT_EQ(mine->Normals()[0], Vector3(0, 1, 0));
}

TEST_F(RenderTest, LineRendererHoldsTwoPointsAndIgnoresOthers) {
    GameObject* go = GameObject::Create("line");
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPosition(1, Vector3(1, 2, 3));
    // Only indices 0 and 1 exist. A write to 5 neither grows the line nor disturbs point 1, and a
    // read at -1 gives a default vector.
    line->SetPosition(5, Vector3(9, 9, 9));
    EXPECT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 3));
    EXPECT_EQ(line->GetPosition(-1), Vector3());
}

TEST_F(RenderTest, EngineLightsAreFoundWhileActive) {
    GameObject* a = GameObject::Create("l1");
    a->AddComponent<Light>();
    GameObject* b = GameObject::Create("l2");
    b->AddComponent<Light>();
    b->SetActive(false);
    EXPECT_EQ(Object::FindObjectsOfType<Light>().size(), 1u);
}

class Receiver : public Component, public IMessageReceiver {
public:
    // Stays at -1 until a message is taken, so a test can tell "heard nothing" from any argument
    // it sends.
    int last = -1;
    // The result says whether the message was taken; SendMessage returns how many receivers said
    // yes.
    bool ReceiveMessage(std::string_view method, int argument) override {
        if (method != "TriggerGFX") return false;
        last = argument;
        return true;
    }
};

TEST_F(RenderTest, MessagesReachReceiversByName) {
    GameObject* go = GameObject::Create("target");
    auto* r = go->AddComponent<Receiver>();
    EXPECT_EQ(MessageSender::SendMessage(go, "TriggerGFX", 3), 1);
    EXPECT_EQ(r->last, 3);
    EXPECT_EQ(MessageSender::SendMessage(go, "Unknown", 1), 0);
    EXPECT_EQ(MessageSender::SendMessage(nullptr, "TriggerGFX", 1), 0);
}

// An object with more receivers than a message gathers on the stack reaches every one; one that
// adds a receiver while it answers does not make the new one hear the same message.
class AddingReceiver : public Component, public IMessageReceiver {
public:
    bool ReceiveMessage(std::string_view, int) override {
        // Changes the object's component list in the middle of a dispatch, which would upset a
        // sender that walked the live list.
        GetGameObject()->AddComponent<Receiver>();
        return true;
    }
};

TEST_F(RenderTest, AMessageReachesEveryReceiverFoundBeforeItsCallsAndNoneAddedMeanwhile) {
    for (int receivers : {1, 8, 9, 20}) {
        GameObject* go = GameObject::Create("target");
        std::vector<Receiver*> all;
        for (int i = 0; i < receivers; ++i) all.push_back(go->AddComponent<Receiver>());
        // The receiver count doubles as the argument, so each receiver's last value proves that it
        // heard this round's message.
        EXPECT_EQ(MessageSender::SendMessage(go, "TriggerGFX", receivers), receivers);
        for (const Receiver* r : all) EXPECT_EQ(r->last, receivers) << receivers << " receivers";
    }
    GameObject* adding = GameObject::Create("adding");
    adding->AddComponent<AddingReceiver>();
    EXPECT_EQ(MessageSender::SendMessage(adding, "TriggerGFX", 5), 1);
    ASSERT_NE(adding->GetComponent<Receiver>(), nullptr);
    // Still -1: the added receiver exists but was not called, which agrees with the count of 1
    // above.
    EXPECT_EQ(adding->GetComponent<Receiver>()->last, -1);
}

}  // namespace
