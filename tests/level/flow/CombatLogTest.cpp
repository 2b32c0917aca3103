/*
 * Checks how a boss's combat figures are summed, written out and sent. An entry gathers damage per
 * skill, ReportStats logs it where that applies and adds a copy to the manager's list, and
 * PublishEntries passes the list to a callback and empties it. The list, the callback and the log
 * are static, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/flow/scene/CombatLogEntry.h"
#include "level/flow/scene/CombatLogManager.h"
#include "platform/log/LogSink.h"

namespace {

using Corvane::Level::CombatLogEntry;
using Corvane::Level::CombatLogManager;

class CombatLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::LogSink::Clear();
        CombatLogManager::Entries().clear();
        sent.clear();
        // The lambda captures nothing and can still write to sent because that member is static.
        CombatLogManager::SendGameplayStats = [](std::vector<CombatLogEntry> entries) { sent = std::move(entries); };
    }
    void TearDown() override {
        CombatLogManager::SendGameplayStats = nullptr;
        CombatLogManager::Entries().clear();
    }
    static inline std::vector<CombatLogEntry> sent;
};

// Cleave hits twice and keeps its first place: 10 + 2.5 = 12.5, and with Slam's 4.5 the total is
// 17 over 3 hits.
TEST_F(CombatLogTest, DamageIsSummedPerSkillInTheOrderSkillsFirstHit) {
    CombatLogEntry entry;
    struct Hit {
        const char* skill;
        float value;
    } hits[] = {{"Cleave", 10.0f}, {"Slam", 4.5f}, {"Cleave", 2.5f}};
    for (const auto& h : hits) entry.DealDamage(h.skill, h.value);
    EXPECT_EQ(entry.TotalHits, 3);
    EXPECT_FLOAT_EQ(entry.TotalDamageDone, 17.0f);
    ASSERT_EQ(entry.DamagePerSkill.size(), 2u);
    EXPECT_EQ(entry.DamagePerSkill[0].SkillName, "Cleave");
    EXPECT_FLOAT_EQ(entry.DamagePerSkill[0].Damage, 12.5f);
    EXPECT_EQ(entry.DamagePerSkill[1].SkillName, "Slam");
}

// Most figures are rounded to one decimal, so 83.27 becomes 83.3 and 7.04 becomes 7.0; the health
// share keeps two, so 0.456 becomes 0.46.
TEST_F(CombatLogTest, TheLogLine) {
    CombatLogEntry entry;
    entry.BossName = "Grum";
    entry.LevelPlayed = "Swamp 3";
    entry.TimeUntilLevelComplete = 83.27f;
    entry.HealthPercentLevelComplete = 0.456f;
    entry.HealthRegenerated = 12.0f;
    entry.HealthDrained = 3.24f;
    entry.BlockedDamage = 7.04f;
    EXPECT_EQ(entry.LogText(),
              "<color=#66ff66ff>******COMBAT LOG ENTRY******</color>\n******Swamp 3******\nTimeUntilLevelComplete: 83.3\n"
              "HealthPercentLevelComplete: 0.46\nHealthRegenerated: 12.0\nHealthDrained: 3.2\nHealthApplicableEffects: 0.0\n"
              "ReducedDamage: 0.0\nAbsorbedHealth: 0.0\nBlockedDamage: 7.0\n****************************");
}

TEST_F(CombatLogTest, WhoIsLoggedAndSent) {
    struct Case {
        const char* name;
        bool hired;
        const char* bossName;
        bool logged;
    } cases[] = {{"the player's boss", false, "Grum", true}, {"a hired boss", true, "Ally", false}, {"no name", false, "", false}};
    for (const auto& c : cases) {
        // A line logged by an earlier case would otherwise satisfy the search in the next one.
        Platform::LogSink::Clear();
        CombatLogEntry entry;
        entry.IsHiredBoss = c.hired;
        entry.BossName = c.bossName;
        entry.ReportStats();
        EXPECT_TRUE(entry.HasBeenReported) << c.name;
        EXPECT_EQ(Platform::LogSink::Contains("COMBAT LOG ENTRY"), c.logged) << c.name;
    }
    EXPECT_EQ(CombatLogManager::Entries().size(), 3u) << "every entry is collected and sent";
}

TEST_F(CombatLogTest, EachReportAddsTheEntryAndPublishingSendsACopy) {
    CombatLogEntry entry;
    entry.BossName = "Grum";
    entry.UnitsKilled = 4;
    entry.ReportStats();
    entry.ReportStats();
    ASSERT_EQ(CombatLogManager::Entries().size(), 2u) << "nothing stops a second report";
    // Changed after both reports, so the 4 found below shows that the list does not refer back to
    // this entry.
    entry.UnitsKilled = 99;
    CombatLogManager::PublishEntries();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].UnitsKilled, 4) << "what was reported is sent";
    EXPECT_TRUE(CombatLogManager::Entries().empty());
    // The callback runs even for an empty list: it replaces the two entries still held in sent,
    // which would otherwise remain.
    CombatLogManager::PublishEntries();
    EXPECT_TRUE(sent.empty()) << "nothing left to send";
}

}  // namespace
