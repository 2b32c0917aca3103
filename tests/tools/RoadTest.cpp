// The runner's road: stages in order with their frame budgets, the failure line that names the
// stage, what it waited for and where the interface was, and the clock marks of the log.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Road.h"
#include "RoadLog.h"
#include "RoadTransport.h"
#include "RunnerOptions.h"

namespace {

// A log that writes nowhere but keeps its lines.
class QuietLog : public ::testing::Test {
protected:
    // Only the sink is opened here. Logged() reads through log, so a derived fixture has to create
    // it before any test asks.
    void SetUp() override { sink = std::fopen("/dev/null", "w"); }
    void TearDown() override { std::fclose(sink); }
    // Looks for the fragment anywhere in a line, so a test can leave out the frame prefix and the
    // measured times.
    bool Logged(const std::string& fragment) const {
        for (const auto& line : log->Lines()) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    std::FILE* sink = nullptr;
    // Left empty by this class and filled in by RoadTest::SetUp.
    std::unique_ptr<RoadLog> log;
};

class RoadTest : public QuietLog {
protected:
    void SetUp() override {
        // The sink has to be open before the log that is given it is made.
        QuietLog::SetUp();
        log = std::make_unique<RoadLog>(sink);
    }
    // Steps until the road is over or `frames` have passed; the frames it took.
    int Run(Road& road, int frames) {
        // Frames count from 1, so the returned number is also the number of steps taken. A road
        // that ends on the last allowed frame and one that never ends both return `frames`, so
        // callers check Reached() or Failed() as well.
        for (int frame = 1; frame <= frames; ++frame) {
            log->SetFrame(frame, frame / 60.0);
            if (!road.Step()) return frame;
        }
        return frames;
    }
};

TEST_F(RoadTest, StagesRunInOrderAndTheEndIsReachedWithItsLine) {
    std::vector<std::string> order;
    // Counts the calls of the first stage's Done. The second stage's Begin writes the count down,
    // which proves it did not begin before the first was done.
    int frame = 0;
    Road road("returning", *log);
    RoadStage first;
    first.Name = "first";
    // Begin answers with the reason it cannot start, and an empty string means the stage has
    // begun.
    first.Begin = [&] {
        order.push_back("first begins");
        return std::string();
    };
    // False on the first two looks and true on the third, hence "done after 3 frames" and "second
    // begins at 3" below.
    first.Done = [&](std::string&) { return ++frame >= 3; };
    RoadStage second;
    second.Name = "second";
    second.Begin = [&] {
        order.push_back("second begins at " + std::to_string(frame));
        return std::string();
    };
    second.Done = [](std::string&) { return true; };
    road.Add(first);
    road.Add(second);
    road.EndsWith("the world map is open");
    Run(road, 100);
    EXPECT_TRUE(road.Reached());
    EXPECT_FALSE(road.Failed());
    EXPECT_EQ(road.StagesDone(), 2);
    EXPECT_EQ(order, (std::vector<std::string>{"first begins", "second begins at 3"}));
    // The fragment stops right after the opening of the wall mark, since the measured time differs
    // from run to run.
    EXPECT_TRUE(Logged("road: stage 'first' done after 3 frames, {wall "));
    EXPECT_TRUE(Logged("road: 'returning' reached its end: the world map is open"));
    EXPECT_FALSE(road.Step()) << "an ended road stays ended";
}

// A watcher looks once a frame from the first stage on, across the stages' changes, and no more once
// the road is over: what it reports never depends on which stage is waiting.
TEST_F(RoadTest, WatchersLookOnceAFrameWhateverTheStageUntilTheRoadIsOver) {
    std::vector<int> looked;
    Road road("new", *log);
    // Notes the frame number that Run gives the log before each step, so a missed or doubled look
    // shows up as a wrong count for that frame.
    road.Watch([&] { looked.push_back(log->Frame()); });
    // Both stages share this counter: the first is done at 2 and the second at 4, so each waits at
    // least one look and the watcher has to live through a change of stage.
    int waited = 0;
    RoadStage first;
    first.Name = "first";
    first.Done = [&](std::string&) { return ++waited >= 2; };
    RoadStage second;
    second.Name = "second";
    second.Done = [&](std::string&) { return ++waited >= 4; };
    road.Add(first);
    road.Add(second);
    // The length of the run is taken from the road instead of being fixed, so the test does not
    // depend on whether a stage is looked at in the frame that begins it.
    const int frames = Run(road, 100);
    ASSERT_TRUE(road.Reached());
    ASSERT_FALSE(looked.empty());
    EXPECT_EQ(looked.front(), 1);
    EXPECT_EQ(looked.back(), frames) << "the frame that reached the end was looked at, none after it";
    for (int frame = 1; frame <= frames; ++frame) {
        EXPECT_EQ(std::count(looked.begin(), looked.end(), frame), 1) << "frame " << frame;
    }
    // One more step after the end must leave the list as it was.
    const std::size_t before = looked.size();
    EXPECT_FALSE(road.Step());
    EXPECT_EQ(looked.size(), before) << "an ended road looks at nothing";
}

// Three ways to fail go through one loop: the budget runs out, Begin refuses, or Fail is called
// from outside. Each row gives the whole failure text and the latest frame by which the road must
// have ended.
TEST_F(RoadTest, FailuresNameTheStageWhatItWaitedForAndWhereTheInterfaceWas) {
    struct Case {
        const char* name;
        int budget;
        bool beginRefuses;
        bool failFromOutside;
        const char* expected;
        int framesAtMost;
    };
    const Case cases[] = {
        {"budget runs out", 5, false, false,
         "stage 'open the map': not done within its budget of 5 frames, waiting for the map (the interface is in "
         "state LairSceneState)",
         7},
        {"the stage cannot begin", 100, true, false,
         "stage 'open the map': no button (the interface is in state LairSceneState)", 1},
        {"a request refused", 100, false, true,
         "stage 'open the map': the request api/player/open_level answered status 500 (the interface is in state "
         "LairSceneState)",
         2},
    };
    for (const Case& c : cases) {
        Road road("returning", *log);
        // Supplies the words after "the interface is in" at the end of each expected text.
        road.Where = [] { return std::string("state LairSceneState"); };
        RoadStage stage;
        stage.Name = "open the map";
        stage.FrameBudget = c.budget;
        // A text that is not empty refuses the start and becomes the failure's reason, so this row
        // ends on frame 1.
        stage.Begin = [&c] { return c.beginRefuses ? std::string("no button") : std::string(); };
        // Never done, so only a failure can end the road. The text put in `waiting` is what the
        // budget failure repeats as "waiting for the map".
        stage.Done = [](std::string& waiting) {
            waiting = "the map";
            return false;
        };
        road.Add(stage);
        // Declared outside the loop because it is checked afterwards. A road that hangs leaves it
        // at 1001, above every row's limit.
        int frames = 0;
        for (frames = 1; frames <= 1000; ++frames) {
            // Called before the step of frame 2, so that same step already finds the road failed
            // and the loop stops at 2.
            if (c.failFromOutside && frames == 2) road.Fail("the request api/player/open_level answered status 500");
            if (!road.Step()) break;
        }
        EXPECT_TRUE(road.Failed()) << c.name;
        EXPECT_FALSE(road.Reached()) << c.name;
        EXPECT_EQ(road.Failure(), c.expected) << c.name;
        EXPECT_LE(frames, c.framesAtMost) << c.name << ": a failing road ends, it never hangs";
        // Failing again must not replace the text, because the first failure is the one that
        // explains the rest.
        road.Fail("a second failure");
        EXPECT_EQ(road.Failure(), c.expected) << c.name << ": the first failure is the one reported";
    }
}

TEST_F(RoadTest, OnlyThePopupsAStageExpectsLetTheRoadGoOn) {
    Road road("returning", *log);
    RoadStage boot;
    boot.Name = "boot";
    boot.ExpectedPopups = {"Downloads"};
    // Keeps the road in this stage, so that both popups are judged by its list.
    boot.Done = [](std::string&) { return false; };
    road.Add(boot);
    // One step makes boot the running stage before any popup is reported.
    road.Step();
    road.PopupAnswered("Downloads");
    EXPECT_FALSE(road.Failed());
    road.PopupAnswered("Connection lost");
    // No Where is set on this road, so the text has no closing part about the interface.
    EXPECT_EQ(road.Failure(), "stage 'boot': the popup 'Connection lost' opened, which nobody expected");
    EXPECT_FALSE(road.Step());
}

TEST_F(RoadTest, ClockMarksAreSetAsideForComparisonAndNothingElse) {
    // Only a closed mark that begins with "{wall " or "{server " is emptied, and its braces stay
    // to show where it stood. Other braces, an unclosed mark and an empty line come through
    // unchanged, and one line may hold several marks.
    const struct {
        const char* line;
        const char* expected;
    } rows[] = {
        {"answered api/player/create after 1 frames {wall 3.1 ms}", "answered api/player/create after 1 frames {}"},
        {"server clock: {server 2026-12-28T06:00:00Z}, ahead by {wall 2 s}", "server clock: {}, ahead by {}"},
        {"a record {Id: 3} keeps its braces", "a record {Id: 3} keeps its braces"},
        {"an open {wall mark is kept", "an open {wall mark is kept"},
        {"{wall 1 s}", "{}"},
        {"", ""},
    };
    for (const auto& row : rows) EXPECT_EQ(RoadLog::WithoutClockMarks(row.line), row.expected) << row.line;
    // Two different times must look the same once stripped, which also ties the text Wall() writes
    // to the form that WithoutClockMarks recognises.
    EXPECT_EQ(RoadLog::WithoutClockMarks(RoadLog::Wall(12.25)), RoadLog::WithoutClockMarks(RoadLog::Wall(0.5)));
}

TEST_F(RoadTest, LinesCarryTheFrameAndTheSimulatedTime) {
    log->SetFrame(42, 0.7);
    log->Line("state", "entered CharSceneState");
    ASSERT_EQ(log->Lines().size(), 1u);
    // The frame and the time are padded to a fixed width and the time has three decimals, so the
    // columns line up from line to line.
    EXPECT_EQ(log->Lines()[0], "[frame     42 |     0.700 s] state: entered CharSceneState");
}

TEST(RoadTransportTest, ActionsAreThePathAndDigestsTellBodiesApart) {
    // The action drops the scheme, the host with its port, the leading slash and the query. A URL
    // with no path gives "/", and one without a scheme is kept whole.
    const struct {
        const char* url;
        const char* action;
    } rows[] = {
        {"http://127.0.0.1:4000/api/player/open_level", "api/player/open_level"},
        {"https://game.test/assets/Android/boss?x=1", "assets/Android/boss"},
        {"http://127.0.0.1:4000", "/"},
        {"no-scheme/path", "no-scheme/path"},
    };
    for (const auto& row : rows) EXPECT_EQ(RoadTransport::Action(row.url), row.action) << row.url;
    EXPECT_EQ(RoadTransport::Digest({}), "811c9dc5");
    EXPECT_EQ(RoadTransport::Digest({'a'}), "e40c292c");
    // The same bytes in another order must give another digest, which a plain sum would not.
    EXPECT_NE(RoadTransport::Digest({1, 2}), RoadTransport::Digest({2, 1}));
}

TEST(RunnerOptionsTest, ScriptsAndTheirOlderNameAndBadValues) {
    // `script` counts only in rows that parse and `error` only in rows that do not. "--player" is
    // accepted as the older name of "--script".
    const struct {
        std::vector<std::string> args;
        bool ok;
        const char* script;
        const char* error;
    } rows[] = {
        {{}, true, "returning", ""},
        {{"--script", "new"}, true, "new", ""},
        {{"--script", "rebooted"}, true, "rebooted", ""},
        {{"--script", "returning", "--frames", "20"}, true, "returning", ""},
        {{"--player", "new"}, true, "new", ""},
        {{"--script", "level"}, true, "level", ""},
        {{"--script", "replay"}, true, "replay", ""},
        {{"--script", "lair"}, true, "lair", ""},
        {{"--script", "social"}, true, "social", ""},
        {{"--script", "shop"}, true, "shop", ""},
        {{"--script", "shopevent"}, true, "shopevent", ""},
        {{"--script", "levels"}, true, "levels", ""},
        {{"--script", "campaign"}, true, "campaign", ""},
        {{"--script", "pvp"}, true, "pvp", ""},
        {{"--script", "developer"}, true, "developer", ""},
        {{"--script", "town"}, false, "",
         "--script needs 'returning', 'level', 'replay', 'lair', 'social', 'shop', 'shopevent', 'levels', 'campaign', 'pvp', 'new', 'rebooted' or 'developer', got 'town'"},
        {{"--script"}, false, "", "missing value after --script"},
        {{"--frames", "-1"}, false, "", "--frames needs a whole number from 0 to 100000000, got '-1'"},
        {{"--dt", "0"}, false, "", "--dt needs seconds above 0 and up to 10, got '0'"},
        {{"--road", "x"}, false, "", "unknown argument --road"},
        {{"--help"}, true, "returning", ""},
        {{"-h", "--script", "new"}, true, "new", ""},
        {{"--notched-screen", "--script", "pvp"}, true, "pvp", ""},
    };
    for (const auto& row : rows) {
        std::string error;
        const auto options = RunnerOptions::Parse(row.args, error);
        // An assertion, because a wrong outcome makes the rest of the row meaningless. The
        // parser's own error is printed with it.
        ASSERT_EQ(options.has_value(), row.ok) << error;
        if (options) {
            // Rows that ask for help put it first, so looking at the first argument is enough. The
            // empty check comes before args[0] is read.
            EXPECT_EQ(options->Help, !row.args.empty() && (row.args[0] == "--help" || row.args[0] == "-h"));
            EXPECT_EQ(options->Script, row.script);
            // A new player is not an option of its own but follows from the script: "new" and
            // "rebooted" start with one, the others do not.
            EXPECT_EQ(options->NewPlayer, std::string(row.script) == "new" || std::string(row.script) == "rebooted");
            EXPECT_EQ(options->NotchedScreen, std::find(row.args.begin(), row.args.end(), "--notched-screen") != row.args.end());
        } else {
            EXPECT_EQ(error, row.error);
        }
    }
}

// The help is what a developer reads instead of the sources: every option with what it does and its
// default (the defaults a run without options takes), every road with what it plays, and the road
// that only the developer build plays said to be so.
TEST(RunnerOptionsTest, TheHelpSaysWhatEachOptionDoesItsDefaultAndWhatEachRoadPlays) {
    const std::string help = RunnerOptions::Usage();
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < help.size();) {
        // The last line may have no line break, and find then gives npos. Without the min, `at`
        // would wrap round to 0 and the loop would start over for ever. For "a\nb" the ends are 1
        // and 3, and `at` goes 0, 2, 4.
        const std::size_t end = std::min(help.find('\n', at), help.size());
        lines.push_back(help.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_FALSE(lines.empty());
    // rfind with position 0 can only match at the start, so this is a test for a prefix.
    EXPECT_EQ(lines[0].rfind("usage: tyrantfall [--help] ", 0), 0u) << lines[0];
    // The line an option or road begins, with the lines that go on from it.
    const auto entry = [&lines](const std::string& start) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].rfind(start, 0) != 0) continue;
            std::string text = lines[i];
            // Entries are indented by two spaces and their further lines by at least six, so the
            // joining stops at the next entry. Each added line keeps its indent.
            for (std::size_t j = i + 1; j < lines.size() && lines[j].rfind("      ", 0) == 0; ++j) text += " " + lines[j];
            return text;
        }
        return std::string();
    };
    std::string error;
    const auto defaults = RunnerOptions::Parse({}, error);
    ASSERT_TRUE(defaults.has_value());
    // These pin the parser's real defaults to the numbers the help is checked for below, so
    // changing one without the other fails here.
    ASSERT_EQ(defaults->Frames, 600);
    ASSERT_EQ(defaults->Seed, 1u);
    ASSERT_FLOAT_EQ(defaults->Dt, 1.0f / 60.0f);
    ASSERT_EQ(defaults->Script, "returning");
    ASSERT_FALSE(defaults->NotchedScreen);
    const struct {
        const char* option;
        std::vector<const char*> says;
    } options[] = {
        {"  --help, -h ", {"run nothing"}},
        {"  --frames N ", {"frames at most", "0 to 100000000", "(default 600)"}},
        {"  --seed S ", {"random generator", "device", "(default 1)"}},
        {"  --dt SECONDS ", {"time of one frame", "above 0 and up to 10", "(default 1/60)"}},
        {"  --server URL ", {"game server", "default none", "offline"}},
        {"  --content DIR ", {"configuration assets", "default the checkout's content/"}},
        {"  --script ROAD ", {"the road to play", "(default returning)", "--player"}},
        {"  --notched-screen ", {"notched screen", "edge widgets"}},
    };
    for (const auto& row : options) {
        const std::string text = entry(row.option);
        ASSERT_FALSE(text.empty()) << "no line for " << row.option << " in\n" << help;
        // Each fragment is looked for on its own, so the help can be reworded or wrapped
        // differently as long as these words stay unbroken.
        for (const char* says : row.says) EXPECT_NE(text.find(says), std::string::npos) << row.option << " does not say " << says;
    }
    // The names come from the runner itself, so a road added there without a line in the help
    // fails this test.
    for (const auto& road : RunnerOptions::Roads()) {
        // The space after the name keeps "shop" from finding the line of "shopevent", and "level"
        // that of "levels".
        const std::string text = entry("  " + road + " ");
        ASSERT_FALSE(text.empty()) << "no line for the road " << road << " in\n" << help;
        // Beyond its name: what it plays.
        EXPECT_GT(text.size(), road.size() + 30) << text;
    }
    EXPECT_NE(entry("  developer ").find("only by tyrantfall-developer"), std::string::npos) << help;
    EXPECT_NE(entry("  pvp ").find("arena battle"), std::string::npos) << help;
    EXPECT_NE(help.find("Exit status: 0"), std::string::npos);
}

}  // namespace
