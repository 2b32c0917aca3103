// The boss model loads: the model the unit configuration names for a unit type, from the type's base
// bundle, handed to the caller as a lent asset or as an instance of its own; a load whose task ends
// first reaches nobody.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ScopedSlot.h"
#include "items/FakeModelSource.h"
#include "items/config/UnitConfigurationAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"
#include "platform/log/LogSink.h"
#include "platform/tasks/TaskScheduler.h"
#include "player/helpers/BossUtil.h"
#include "support/EngineFixture.h"

namespace {

using namespace Corvane;
using Players::BossUtil;
using Platform::GameObject;

// Runs the boss model tasks against a fake model source and checks what the callback receives and
// when. SetUp names a model for one skeleton mage type and puts the fake into the source slot. A
// test then starts a task, whose request goes out during Start, and decides with DeliverAll when
// the answer arrives, while Step lets tasks and destroyed objects finish. Because the answer waits
// for the test, the same sequence covers a normal load, a failed one and one whose host is gone
// before the answer.
Units::UnitType SkeletonMage(Units::UnitSpec specialisation) {
    Units::UnitType type;
    type.Controller = Units::UnitController::Player;
    type.Race = Units::UnitRace::Skeleton;
    type.Class = Units::UnitClassNew::Mage;
    type.Spec = specialisation;
    return type;
}

class BossModelLoadTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto config = std::make_shared<Configuration::UnitConfigurationAsset>();
        // Only the Spec2 type gets a name, so the same mage with Spec3 can serve as a type without
        // a model.
        config->Models.Add(SkeletonMage(Units::UnitSpec::Spec2), "Bonecaller");
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(config);
        // The slot is handed the address of models, which is declared before slot and so is
        // destroyed after it.
        slot.emplace(Units::Items::IModelAssetSource::Current, &models);
    }
    void TearDown() override {
        // Emptied by hand so that the fake leaves the slot before the base fixture shuts down, not
        // later when the members are destroyed.
        slot.reset();
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(nullptr);
        EngineFixture::TearDown();
    }
    // Finds part of a message, and only in entries of level Error, so the same words in a warning
    // do not count.
    static bool LoggedError(const std::string& part) {
        for (const auto& entry : Platform::LogSink::Entries()) {
            if (entry.Level == Platform::LogLevel::Error && entry.Message.find(part) != std::string::npos) return true;
        }
        return false;
    }

    ItemsTests::FakeModelSource models;
    std::optional<Util::ScopedSlot<Units::Items::IModelAssetSource*>> slot;
};

TEST_F(BossModelLoadTest, TheAssetIsTheNamedModelOfTheBaseBundleLentForTheCallOnly) {
    std::vector<std::string> seen;
    Platform::ObjectRef<GameObject> lent;
    const Platform::TaskHandle task = Platform::TaskScheduler::Start(
        Platform::TaskScheduler::PersistentHost, BossUtil::GetBossModelAsset(SkeletonMage(Units::UnitSpec::Spec2), [&](GameObject* asset) {
            // A null asset is recorded as "none", so the one expected entry rules out both a null
            // answer and a second call.
            seen.push_back(asset != nullptr ? asset->Name() : "none");
            lent = asset;
        }));
    // No step has run yet: Start itself takes the task as far as its request.
    EXPECT_EQ(models.Loaded, (std::vector<std::string>{"boss/skeletonmage/base/Bonecaller"}));
    EXPECT_TRUE(seen.empty()) << "the asset comes when the source answers";
    Step(2);
    EXPECT_TRUE(Platform::TaskScheduler::IsRunning(task)) << "the task waits for the answer";

    // The callback runs inside DeliverAll, so seen is filled before the next step, while the task
    // itself may need that step to end.
    models.DeliverAll();
    EXPECT_EQ(seen, (std::vector<std::string>{"Bonecaller"}));
    EXPECT_EQ(lent.Get(), nullptr) << "the lent asset goes when the callback returns";
    Step(1);
    EXPECT_FALSE(Platform::TaskScheduler::IsRunning(task));
}

TEST_F(BossModelLoadTest, TheModelIsANewInstanceTheCallerKeeps) {
    Platform::ObjectRef<GameObject> kept;
    Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost,
                                   BossUtil::GetBossModel(SkeletonMage(Units::UnitSpec::Spec2), [&](GameObject* model) { kept = model; }));
    models.DeliverAll();
    Step(1);
    // Unlike the lent asset, this object is still alive after the callback has returned and a step
    // has passed.
    ASSERT_NE(kept.Get(), nullptr);
    EXPECT_EQ(kept.Get()->Name(), "Bonecaller");
}

TEST_F(BossModelLoadTest, AMissingNameSourceOrModelIsLoggedAndAnsweredWithNone) {
    struct Case {
        const char* Name;
        Units::UnitSpec Spec;
        bool WithSource;
        bool ModelShipped;
        // Empty means that the case checks only the answer, not the log.
        const char* Logged;
    } cases[] = {
        {"a type the unit configuration names no model for", Units::UnitSpec::Spec3, true, true, "names no model"},
        {"no model source", Units::UnitSpec::Spec2, false, true, "no model source"},
        {"a model the bundle lacks", Units::UnitSpec::Spec2, true, false, ""},
    };
    for (const Case& c : cases) {
        // The log is emptied for each case, otherwise a message from an earlier case could satisfy
        // this one.
        Platform::LogSink::Clear();
        models.Missing.clear();
        if (!c.ModelShipped) models.Missing.insert("Bonecaller");
        std::optional<Util::ScopedSlot<Units::Items::IModelAssetSource*>> none;
        if (!c.WithSource) none.emplace(Units::Items::IModelAssetSource::Current, nullptr);
        int answers = 0;
        // Starts as a real object, so a null afterwards proves that the callback was called with
        // null and did not merely stay silent.
        GameObject* got = GameObject::Create("placeholder");
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost,
                                       BossUtil::GetBossModel(SkeletonMage(c.Spec), [&](GameObject* model) {
                                           ++answers;
                                           got = model;
                                       }));
        models.DeliverAll();
        Step(1);
        EXPECT_EQ(answers, 1) << c.Name;
        EXPECT_EQ(got, nullptr) << c.Name;
        if (*c.Logged != '\0') {
            EXPECT_TRUE(LoggedError(c.Logged)) << c.Name;
        }
    }
}

TEST_F(BossModelLoadTest, ALoadWhoseTaskEndsFirstReachesNobodyAndLeavesNoModel) {
    for (const bool instance : {false, true}) {
        int answers = 0;
        auto* host = GameObject::Create("Host");
        // Read while the host is alive, since the id is needed to start and stop its tasks.
        const int hostId = host->GetInstanceID();
        const Units::UnitType type = SkeletonMage(Units::UnitSpec::Spec2);
        auto callback = [&answers](GameObject*) { ++answers; };
        Platform::TaskScheduler::Start(hostId, instance ? BossUtil::GetBossModel(type, callback) : BossUtil::GetBossModelAsset(type, callback));
        // The host goes, its tasks with it, while the source still holds the request.
        Platform::TaskScheduler::StopHost(hostId);
        Platform::Object::Destroy(host);
        Step(1);
        // The request must outlive its task, or DeliverAll would have nothing to deliver late. On
        // the second pass the count of 1 also shows that the first request was closed.
        ASSERT_EQ(models.Open.size(), 1u);
        models.DeliverAll();
        Step(1);
        EXPECT_EQ(answers, 0) << (instance ? "instance" : "asset");
        // The search by name would find an instance that the late answer had created and left
        // without an owner.
        EXPECT_EQ(GameObject::Find("Bonecaller"), nullptr) << "the late model is destroyed";
    }
}

}  // namespace
