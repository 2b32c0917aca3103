// Ten clients booting at once against one development server, each asking a dozen things at the
// same moment as the game does at start-up: the figures (the slowest boot against the median, the
// answer time on a kept-alive connection) are printed, never asserted; what makes them good is
// checked as it stands: the listen queue the server asked for and the index its name lookups use.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/DevServerClient.h"
#include "support/DevServerProcess.h"

namespace {

using Clock = std::chrono::steady_clock;
using TestSupport::DevServerClient;

constexpr int Boots = 10;
constexpr int RequestsPerBoot = 12;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The first line a command prints; empty when it cannot run.
std::string FirstLine(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::array<char, 512> line{};
    const bool read = std::fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr;
    pclose(pipe);
    return read ? std::string(line.data()) : std::string();
}

class DevServerBootTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.Problem(); }
    TestSupport::DevServerProcess server;
};

TEST_F(DevServerBootTest, TenParallelBootsAreAllAnsweredAndTheirTimesPrinted) {
    std::vector<std::unique_ptr<DevServerClient>> clients;
    std::vector<std::vector<std::shared_ptr<Platform::HttpRequest>>> requests(Boots);
    const Clock::time_point start = Clock::now();
    for (int b = 0; b < Boots; ++b) {
        clients.push_back(std::make_unique<DevServerClient>(server));
        for (int r = 0; r < RequestsPerBoot; ++r) {
            requests[static_cast<std::size_t>(b)].push_back(clients.back()->Send("api/player/heartbeat", DevServerClient::Text("")));
        }
    }
    std::vector<double> finished(Boots, -1.0);
    for (int frame = 0; frame < 5000; ++frame) {
        bool all = true;
        for (int b = 0; b < Boots; ++b) {
            auto& mine = requests[static_cast<std::size_t>(b)];
            if (finished[static_cast<std::size_t>(b)] >= 0) continue;
            clients[static_cast<std::size_t>(b)]->Step();
            if (std::all_of(mine.begin(), mine.end(), [](const auto& r) { return r->IsDone(); })) {
                finished[static_cast<std::size_t>(b)] = Milliseconds(Clock::now() - start);
            } else {
                all = false;
            }
        }
        if (all) break;
    }
    for (const auto& boot : requests) {
        for (const auto& r : boot) EXPECT_EQ(r->Status(), 200);
    }
    std::vector<double> sorted = finished;
    std::sort(sorted.begin(), sorted.end());
    const double median = (sorted[Boots / 2 - 1] + sorted[Boots / 2]) / 2.0;
    std::printf("%d parallel boots of %d requests: slowest %.1f ms, median %.1f ms (%.2fx)\n", Boots, RequestsPerBoot,
                sorted.back(), median, median > 0 ? sorted.back() / median : 0.0);

    // Kept-alive answers go out at once: a delayed acknowledgement would add tens of milliseconds each.
    DevServerClient one(server);
    std::vector<double> each;
    for (int i = 0; i < 20; ++i) {
        const Clock::time_point sent = Clock::now();
        EXPECT_EQ(one.Post("api/player/heartbeat", DevServerClient::Text("")).Status, 200);
        each.push_back(Milliseconds(Clock::now() - sent));
    }
    std::sort(each.begin(), each.end());
    std::printf("a kept-alive connection's median answer: %.2f ms\n", each[each.size() / 2]);
}

TEST_F(DevServerBootTest, TheListenQueueIsTheOneAskedFor) {
    // A listening socket's send queue, as ss shows it, is its backlog.
    const std::string line = FirstLine("ss -Hltn 'sport = :" + std::to_string(server.Port()) + "' 2>/dev/null");
    if (line.empty()) GTEST_SKIP() << "ss is not available";
    char state[32] = {};
    int received = -1;
    int backlog = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "%31s %d %d", state, &received, &backlog), 3) << line;
    // The kernel holds a queue at its own ceiling.
    const std::string ceiling = FirstLine("cat /proc/sys/net/core/somaxconn");
    const int most = ceiling.empty() ? 512 : std::atoi(ceiling.c_str());
    EXPECT_EQ(backlog, std::min(512, most)) << line;
}

TEST_F(DevServerBootTest, NameLookupsUseTheNameIndex) {
    ASSERT_FALSE(DevServerClient(server).Create("device-index", "Indexed").empty());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(server.DbPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* plan = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "EXPLAIN QUERY PLAN SELECT 1 FROM players WHERE name = 'Indexed'", -1, &plan, nullptr), SQLITE_OK);
    std::string detail;
    while (sqlite3_step(plan) == SQLITE_ROW) detail += reinterpret_cast<const char*>(sqlite3_column_text(plan, 3));
    sqlite3_finalize(plan);
    sqlite3_close(db);
    EXPECT_NE(detail.find("players_by_name"), std::string::npos) << detail;
}

}  // namespace
