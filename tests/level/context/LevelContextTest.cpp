#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/registry/ContextScope.h"
#include "core/registry/ScopedSlot.h"
#include "level/LevelContext.h"
#include "level/flow/spawn/IDifficultyWarning.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "support/EngineFixture.h"
#include "units/core/effects/IHexModelHost.h"
#include "units/UnitContext.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/world/UnitWorld.h"

namespace {

using Corvane::Gameplay::Level::IDifficultyWarning;
using Corvane::Gameplay::Unit::IHexModelHost;
using Corvane::Gameplay::Unit::UnitContext;
using Corvane::Gameplay::Unit::UnitRegister;
using Corvane::Gameplay::Unit::UnitWorld;
using Corvane::Level::LevelContext;

struct RecordingWarning final : IDifficultyWarning {
    void ShowWarning(std::string_view textKey, int newLevel, float) override { shown.push_back(std::string(textKey) + ":" + std::to_string(newLevel)); }
    std::vector<std::string> shown;
};

class LevelContextTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        LevelContext::End();
        LevelContext::GameServices = nullptr;
        EngineFixture::TearDown();
    }
};

// A test's fakes are the level's services for the context's life; the slots hold what they held
// before once it ends, and a service the context was not given keeps its slot's value.
TEST_F(LevelContextTest, TheServicesItIsGivenAnswerForItsLifeAndTheSlotsComeBackAfter) {
    RecordingWarning before;
    const Corvane::Util::ScopedSlot installed(IDifficultyWarning::Current, &before);
    RecordingWarning fake;
    LevelContext::Services services;
    services.DifficultyWarning = &fake;
    {
        LevelContext context(services);
        EXPECT_EQ(LevelContext::Current(), &context);
        EXPECT_EQ(UnitWorld::Current(), &context.Units());
        ASSERT_EQ(IDifficultyWarning::Current, &fake);
        IDifficultyWarning::Current->ShowWarning("DifficultyUp", 3, 2.0f);
        EXPECT_EQ(IHexModelHost::Current, nullptr) << "not given: left as it was";
    }
    EXPECT_EQ(fake.shown, std::vector<std::string>{"DifficultyUp:3"});
    EXPECT_EQ(IDifficultyWarning::Current, &before);
    EXPECT_EQ(LevelContext::Current(), nullptr);
    EXPECT_EQ(UnitWorld::Current(), nullptr);
}

// The unit register reads the running context's world: the counters a level leaves are gone with it,
// and the next level's context starts from nothing.
TEST_F(LevelContextTest, TheUnitRegisterIsTheContextsWorldAndTheNextLevelStartsEmpty) {
    LevelContext* firstBegun = LevelContext::Begin({});
    ASSERT_NE(firstBegun, nullptr);
    LevelContext& first = *firstBegun;
    UnitRegister::Setup();
    UnitRegister::EnemiesCountLimit() = 12;
    UnitRegister::EnemiesCurrentCount() = 5;
    EXPECT_TRUE(UnitRegister::IsSetup());
    EXPECT_EQ(first.Units().EnemiesCountLimit, 12);
    EXPECT_EQ(first.Units().EnemiesCurrentCount, 5);
    ASSERT_NE(first.Units().Entities, nullptr);
    EXPECT_EQ(&UnitRegister::Entities(), first.Units().Entities.get());

    // The next level begins without the first one's release having run: it ends the first.
    LevelContext* second = LevelContext::Begin({});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(LevelContext::Current(), second);
    EXPECT_FALSE(UnitRegister::IsSetup()) << "the second level's register is not set up yet";
    EXPECT_EQ(UnitRegister::EnemiesCountLimit(), 0);
    EXPECT_EQ(UnitRegister::EnemiesCurrentCount(), 0);
    UnitRegister::Setup();
    EXPECT_EQ(UnitRegister::Entities().Count(), 0);
    UnitRegister::Release();
    LevelContext::End();
    EXPECT_EQ(LevelContext::Current(), nullptr);
    EXPECT_FALSE(UnitRegister::IsSetup());
}

// A level begun while the last one's scene still runs releases that one through the release its scene
// gave, once and inside its own context, before the next context begins; a level given none is only
// ended.
struct RecordedRelease {
    static inline std::vector<LevelContext*> releasedUnder;
    static inline int enemiesSeen = -1;
    static void Release() {
        releasedUnder.push_back(LevelContext::Current());
        enemiesSeen = UnitRegister::EnemiesCurrentCount();
        UnitRegister::Release();
        LevelContext::End();
    }
};

TEST_F(LevelContextTest, ALevelStillRunningWhenTheNextBeginsIsReleasedThroughItsScenesReleaseFirst) {
    RecordedRelease::releasedUnder.clear();
    LevelContext* first = LevelContext::Begin({}, &RecordedRelease::Release);
    ASSERT_NE(first, nullptr);
    UnitRegister::Setup();
    UnitRegister::EnemiesCurrentCount() = 3;

    LevelContext* second = LevelContext::Begin({});
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(RecordedRelease::releasedUnder.size(), 1u);
    EXPECT_EQ(RecordedRelease::releasedUnder[0], first) << "the release runs while the first level is still current";
    EXPECT_EQ(RecordedRelease::enemiesSeen, 3);
    EXPECT_EQ(LevelContext::Current(), second);
    EXPECT_FALSE(UnitRegister::IsSetup());

    // The second was given no release: the third only ends it, and the first's release is not run again.
    ASSERT_NE(LevelContext::Begin({}), nullptr);
    EXPECT_EQ(RecordedRelease::releasedUnder.size(), 1u);
    LevelContext::End();
    EXPECT_EQ(RecordedRelease::releasedUnder.size(), 1u) << "the level's own end does not call its release";
}

// Without a context (the menu's idle bosses, the rules' own tests) the register keeps a world of its
// own from Setup to Release, and a limit set before the set-up is the coming level's.
TEST_F(LevelContextTest, WithoutAContextTheRegisterKeepsAWorldOfItsOwnFromSetupToRelease) {
    UnitRegister::EnemiesCountLimit() = 20;
    UnitRegister::Setup();
    ASSERT_NE(UnitWorld::Current(), nullptr);
    EXPECT_EQ(UnitRegister::EnemiesCountLimit(), 20);
    UnitRegister::Release();
    EXPECT_EQ(UnitWorld::Current(), nullptr);
    EXPECT_FALSE(UnitRegister::IsSetup());
    UnitRegister::Setup();
    EXPECT_EQ(UnitRegister::EnemiesCountLimit(), 0) << "the scratch limit was the last level's";
    UnitRegister::Release();
}

// The game's services are the ones a level scene's context is built on.
TEST_F(LevelContextTest, GameServicesAreWhatTheLevelSceneBuildsOn) {
    RecordingWarning game;
    LevelContext::GameServices = [&game] {
        LevelContext::Services services;
        services.DifficultyWarning = &game;
        return services;
    };
    LevelContext::Begin(LevelContext::GameServicesOrNone());
    EXPECT_EQ(IDifficultyWarning::Current, &game);
    LevelContext::End();
    EXPECT_EQ(IDifficultyWarning::Current, nullptr);
}

// Ending the level while a context begun inside it runs is refused with the error, and the inner
// context's slots stay as they are until it ends; then the level ends and every slot is what it was.
TEST_F(LevelContextTest, EndingTheLevelWhileAnInnerContextRunsIsRefusedAndNothingIsRestoredUnderIt) {
    RecordingWarning before;
    Corvane::Util::ScopedSlot<IDifficultyWarning*> held(IDifficultyWarning::Current, &before);
    LevelContext* level = LevelContext::Begin({});
    ASSERT_NE(level, nullptr);
    RecordingWarning innerWarning;
    LevelContext::Services services;
    services.DifficultyWarning = &innerWarning;
    auto inner = std::make_unique<LevelContext>(services);

    EXPECT_FALSE(LevelContext::End());
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "the level context cannot end while the level context runs inside it"));
    EXPECT_EQ(LevelContext::Current(), inner.get());
    EXPECT_EQ(UnitWorld::Current(), &inner->Units());
    EXPECT_EQ(IDifficultyWarning::Current, &innerWarning);
    // A new level is refused too: the running one could not end.
    EXPECT_EQ(LevelContext::Begin({}), nullptr);
    EXPECT_EQ(LevelContext::Current(), inner.get());

    inner.reset();
    EXPECT_EQ(LevelContext::Current(), level);
    EXPECT_EQ(UnitWorld::Current(), &level->Units());
    EXPECT_EQ(IDifficultyWarning::Current, &before);
    EXPECT_TRUE(LevelContext::End());
    EXPECT_EQ(LevelContext::Current(), nullptr);
    EXPECT_EQ(UnitWorld::Current(), nullptr);
    EXPECT_EQ(IDifficultyWarning::Current, &before);
}

// An outer context that goes while an inner one runs (its owner destroyed it) ends the inner one
// first, with the error: no slot is left pointing into either, and the inner context's own end, later,
// restores nothing (AddressSanitizer sees any reach into the destroyed outer one).
TEST_F(LevelContextTest, AnOuterContextDestroyedUnderAnInnerOneEndsItFirstAndNoSlotDangles) {
    RecordingWarning before;
    Corvane::Util::ScopedSlot<IDifficultyWarning*> held(IDifficultyWarning::Current, &before);
    RecordingWarning outerWarning;
    RecordingWarning innerWarning;
    LevelContext::Services outerServices;
    outerServices.DifficultyWarning = &outerWarning;
    LevelContext::Services innerServices;
    innerServices.DifficultyWarning = &innerWarning;
    auto outer = std::make_unique<LevelContext>(outerServices);
    auto inner = std::make_unique<LevelContext>(innerServices);
    UnitRegister::Setup();
    ASSERT_EQ(&UnitRegister::Entities(), inner->Units().Entities.get());

    outer.reset();
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "the level context goes while the level context runs inside it"));
    EXPECT_TRUE(inner->Unit().Ended());
    EXPECT_EQ(LevelContext::Current(), nullptr);
    EXPECT_EQ(UnitContext::Current(), nullptr);
    EXPECT_EQ(UnitWorld::Current(), nullptr);
    EXPECT_EQ(IDifficultyWarning::Current, &before);
    EXPECT_EQ(Corvane::Util::ContextScope::Innermost(), nullptr);

    inner.reset();
    EXPECT_EQ(LevelContext::Current(), nullptr);
    EXPECT_EQ(UnitWorld::Current(), nullptr) << "the outer context's world has gone";
    EXPECT_EQ(IDifficultyWarning::Current, &before);
    EXPECT_FALSE(UnitRegister::IsSetup());
}

// A fight's unit context without a level (a battle between players): the register reads its world
// and the unit seams answer with its services; a level cannot begin inside it.
TEST_F(LevelContextTest, AUnitContextAloneHoldsTheUnitsAndALevelIsRefusedWhileItRuns) {
    struct Hexes final : IHexModelHost {
        int ShowHexModel(Corvane::Gameplay::Unit::IEntity&, int) override { return 0; }
        void RestoreModel(Corvane::Gameplay::Unit::IEntity&, int) override {}
    } hexes;
    UnitContext::Services services;
    services.HexModels = &hexes;
    {
        UnitContext battle(services);
        EXPECT_EQ(UnitContext::Current(), &battle);
        EXPECT_EQ(UnitWorld::Current(), &battle.Units());
        EXPECT_EQ(IHexModelHost::Current, &hexes);
        EXPECT_EQ(LevelContext::Current(), nullptr);

        EXPECT_EQ(LevelContext::Begin({}), nullptr);
        EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "a level cannot begin while the unit context runs"));
        EXPECT_EQ(UnitContext::Current(), &battle);
        EXPECT_EQ(LevelContext::Current(), nullptr);
    }
    EXPECT_EQ(UnitContext::Current(), nullptr);
    EXPECT_EQ(UnitWorld::Current(), nullptr);
    EXPECT_EQ(IHexModelHost::Current, nullptr);
}

}  // namespace
