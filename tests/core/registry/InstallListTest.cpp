/*
 * Checks two ways to change a variable for a while and put it back: a guard that covers one
 * variable for a block, and a list that gathers assignments and install/uninstall pairs and undoes
 * them together. Both restore the value they found, so nested or repeated changes come right only
 * if they are undone latest first. The static pointer used as a slot is shared by several tests,
 * and each use has to leave it null again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/registry/InstallList.h"
#include "core/registry/ScopedSlot.h"

namespace {

using Corvane::Util::InstallList;
using Corvane::Util::ScopedSlot;

struct IService {
    virtual ~IService() = default;
    static inline IService* Current = nullptr;
};
struct Service : IService {};

TEST(ScopedSlotTest, NestedGuardsRestoreEachWhatItReplaced) {
    Service outer, inner;
    {
        // The first guard remembers null and the second remembers &outer. Block ends unwind them
        // in the opposite order, so the slot goes from &inner to &outer to null.
        ScopedSlot a(IService::Current, &outer);
        EXPECT_EQ(IService::Current, &outer);
        {
            ScopedSlot b(IService::Current, &inner);
            EXPECT_EQ(IService::Current, &inner);
        }
        EXPECT_EQ(IService::Current, &outer);
    }
    EXPECT_EQ(IService::Current, nullptr);
}

TEST(ScopedSlotTest, AnEarlyRestoreIsTheOnlyOneAndAMovedGuardRestoresOnce) {
    int (*fn)() = nullptr;
    std::function<int()> text;
    {
        // The plus sign turns the lambda into a plain function pointer, so its type matches that
        // of fn.
        ScopedSlot f(fn, +[] { return 7; });
        ScopedSlot t(text, [] { return 9; });
        // From here the duty to restore lies with the new guard. It is destroyed before the one it
        // was moved from, which must then do nothing.
        ScopedSlot moved(std::move(t));
        ASSERT_NE(fn, nullptr);
        EXPECT_EQ(fn(), 7);
        EXPECT_EQ(text(), 9);
        f.Restore();
        EXPECT_EQ(fn, nullptr);
        fn = +[] { return 3; };  // set by someone else after the early restore: the guard's end leaves it
    }
    EXPECT_EQ(fn(), 3);
    EXPECT_FALSE(text) << "the moved-to guard restored the empty function once";
}

TEST(InstallListTest, ClearUndoesSetsAndCallsLatestFirstAndTheListCanBeFilledAgain) {
    std::vector<std::string> log;
    Service service;
    int level = 1;
    // Declared after the log, the service and the level, so it is destroyed before them. Its
    // entries refer to all three.
    InstallList installs;
    installs.Set(IService::Current, &service);
    installs.Call([&] { log.push_back("install a"); }, [&] { log.push_back("uninstall a"); });
    installs.Set(level, 2);
    installs.Call([&] { log.push_back("install b"); }, [&] { log.push_back("uninstall b (level " + std::to_string(level) + ")"); });
    EXPECT_EQ(IService::Current, &service);
    EXPECT_EQ(level, 2);
    // Two assignments and two call pairs make four entries. The install halves have already run by
    // now, as the log shows later.
    EXPECT_EQ(installs.Size(), 4u);

    installs.Clear();
    EXPECT_EQ(IService::Current, nullptr);
    EXPECT_EQ(level, 1);
    EXPECT_TRUE(installs.Empty());
    // b was undone while level still held its installed value: the reverse of the install order.
    EXPECT_EQ(log, (std::vector<std::string>{"install a", "install b", "uninstall b (level 2)", "uninstall a"}));

    installs.Set(level, 5);
    EXPECT_EQ(level, 5);
    installs.Clear();
    EXPECT_EQ(level, 1);
}

TEST(InstallListTest, AListThatGoesUndoesItsInstalls) {
    Service service;
    {
        InstallList installs;
        installs.Set(IService::Current, &service);
        EXPECT_EQ(IService::Current, &service);
    }
    EXPECT_EQ(IService::Current, nullptr);
}

}  // namespace
