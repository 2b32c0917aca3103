/*
 * Checks the path of a message from ILog to two places: the normal log, read through LogSink, and
 * the on-screen DebugConsole, a singleton that the first message creates. ILog's levels all end up
 * alike, as plain Log entries and "warn" console lines. The console stores messages and colours in
 * parallel lists and fills its text rows only once it is shown.
 */
#include "core/util/ILog.h"

#include <gtest/gtest.h>

#include <string>

#include "core/util/DebugConsole.h"
#include "core/util/LoggingConfiguration.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogSink.h"

namespace {

using Corvane::Util::Logging::DebugConsole;
using Corvane::Util::Logging::ILog;
using Platform::LogLevel;
using Platform::LogSink;

// The log is emptied before a test because entries are counted exactly. Afterwards the engine and
// the console singleton are both reset, since the first test needs to start without a console.
class LoggingTest : public ::testing::Test {
protected:
    void SetUp() override { LogSink::Clear(); }
    void TearDown() override {
        Platform::Engine::Reset();
        DebugConsole::ResetInstance();
    }
};

TEST_F(LoggingTest, EveryLevelWritesTheNormalLogAndAWarnLineOnACreatedConsole) {
    EXPECT_FALSE(DebugConsole::HasInstance());
    ILog log;
    log.Error("x");
    log.Info("i");
    log.Debug("d");
    log.Warn("w");
    ASSERT_EQ(LogSink::Entries().size(), 4u);
    EXPECT_EQ(LogSink::Entries()[0].Message, "x");
    EXPECT_EQ(LogSink::Count(LogLevel::Log), 4u);
    ASSERT_TRUE(DebugConsole::HasInstance());
    DebugConsole* console = DebugConsole::Instance();
    EXPECT_EQ(console->GetGameObject()->Name(), "(singleton) Corvane::Util::Logging::DebugConsole");
    EXPECT_EQ(console->Messages, (std::vector<std::string>{"x", "i", "d", "w"}));
    EXPECT_EQ(console->Colors, (std::vector<std::string>(4, "warn")));
    EXPECT_FALSE(console->Visible);
    Corvane::Util::Logging::LoggingConfiguration::ConfigureAllLogging();
}

TEST_F(LoggingTest, FormatsSubstituteArgumentsAndKeepWhatTheyCannotRead) {
    struct Case {
        const char* format;
        const char* expected;
    };
    // The arguments are already text, so a number format such as F2 has no effect on them. With
    // three arguments, {3} is out of range and stays as written instead of failing.
    const Case cases[] = {
        {"{0} hit {1} for {2}", "orc hit 3 for 2.5"},
        {"{1}{0}", "3orc"},
        {"{{literal}} {0:F2}", "{literal} orc"},
        {"missing {3} and {x} and {", "missing {3} and {x} and {"},
        {"flag {3}", "flag {3}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ILog::FormatMessage(c.format, {"orc", "3", "2.5"}), c.expected) << c.format;
    }
    ILog log;
    log.WarnFormat("{0} lost {1} of {2} (ok: {3})", "boss", 12, 30.5f, true);
    log.ErrorFormat("code {0}", "EPRP");
    EXPECT_TRUE(LogSink::Contains(LogLevel::Log, "boss lost 12 of 30.5 (ok: True)"));
    EXPECT_EQ(DebugConsole::Instance()->Messages.back(), "code EPRP");
}

TEST_F(LoggingTest, ConsoleKeepsTheLastMessagesAndShowsThemWithTheirColours) {
    DebugConsole* console = DebugConsole::Instance();
    // Of 40 messages the oldest ten are dropped, which leaves m10 to m39. The colours must be
    // trimmed in step, as a row finds its colour by the same index.
    for (int i = 0; i < 40; ++i) console->AddMessage("m" + std::to_string(i), i == 39 ? "error" : "info");
    ASSERT_EQ(console->Messages.size(), 30u);
    EXPECT_EQ(console->Messages.front(), "m10");
    EXPECT_EQ(console->Colors.size(), 30u);
    EXPECT_FALSE(console->GuisCreated);

    console->SetVisible(true);
    ASSERT_EQ(console->Guis.size(), 30u);
    EXPECT_EQ(console->Guis[0].Text, "m10");
    EXPECT_EQ(console->Guis[29].Text, "m39");
    EXPECT_EQ(console->Guis[29].TextColor, console->Error);
    EXPECT_EQ(console->Guis[0].TextColor, console->Info);

    // A "warn" line keeps the colour its line had.
    console->AddMessage("w", "warn");
    EXPECT_EQ(console->Guis[29].Text, "w");
    // The new line pushes m39 up to row 28, which takes over its error colour from m38's info.
    EXPECT_EQ(console->Guis[28].TextColor, console->Error);
    EXPECT_EQ(console->Guis[29].TextColor, console->Error);

    console->SetVisible(false);
    // Hiding blanks the rows but keeps the messages.
    EXPECT_EQ(console->Guis[0].Text, "");
    EXPECT_EQ(console->Messages.size(), 30u);
}

}  // namespace
