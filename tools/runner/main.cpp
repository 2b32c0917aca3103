#ifdef TF_DEVELOPER_TOOLS
#include "developer/DeveloperRoad.h"
#include "tools/DeveloperTools.h"
#endif
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "Autopilot.h"
#include "DialogueLog.h"
#include "LootLog.h"
#include "PresentationLog.h"
#include "Road.h"
#include "RoadLog.h"
#include "RoadCatalogue.h"
#include "RoadTransport.h"
#include "RunnerNamePanel.h"
#include "RunnerOptions.h"
#include "app/PlayerHandlerLoader.h"
#include "app/PreloadSceneStarter.h"
#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/util/CVRandom.h"
#include "game/CompositionRoot.h"
#include "game/GameScenes.h"
#include "game/LevelLeftovers.h"
#include "game/LevelPlayReport.h"
#include "level/LevelContext.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/InitialTutorialSceneConfig.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "net/HolderAssetRows.h"
#include "net/NetworkConfiguration.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "platform/animation/AnimatorJournals.h"
#include "platform/audio/AudioManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/camera/CameraEffects.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LargePages.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/log/LogTally.h"
#include "platform/net/CurlHttpTransport.h"
#include "platform/net/Http.h"
#include "platform/net/HttpFrameService.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/services/SocialNetwork.h"
#include "platform/storage/MemorySecureKeyStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/time/LocalTimeZone.h"
#include "platform/time/Stopwatch.h"
#include "player/handler/IPlayerNamePanel.h"
#include "player/handler/PlayerHandler.h"
#include "ui/CVUIStateMachine.h"
#include "units/boss/controllers/BossSetup.h"

namespace {

// A level's result screen has opened: its play is over, whether or not it reports an end.
void LevelPlayOver();

// Writes the interface's state changes to the road log.
struct StateLog {
    RoadLog* Log = nullptr;
    void operator()(Corvane::UI::CVUIPanelType type) const {
        using Corvane::UI::CVUIPanelType;
        if (type == CVUIPanelType::GameplayFailureState || type == CVUIPanelType::GameplayVictoryState ||
            type == CVUIPanelType::GameplaySuccessState || type == CVUIPanelType::GameplaySuccessGuildRaidState) {
            LevelPlayOver();
        }
        if (Log == nullptr) return;
        // A level's result state opens in its last steady frame: the line is the runner's record.
        const AllocationCount::RunnersOwn own;
        Log->Line("state", "entered " + Corvane::UI::ToString(type));
    }
};
StateLog stateLog;

// What one level ran for: its frames, its wall time and its heap allocations after the warm-up.
struct LevelFigures {
    // A level runs in milliseconds of wall time: its figures keep microseconds.
    static constexpr int LevelWallDecimals = 6;
    double WallSeconds = 0.0;
    int Frames = 0;
    // Heap allocations from the end of the warm-up to the level's end, and the frames they span.
    std::uint64_t SteadyAllocations = 0;
    int SteadyFrames = -1;

    // The level's wall time and how many times faster than real time it ran, both read from the clock.
    std::string WallAndMultiple(double simulatedSeconds) const {
        char multiple[48] = "no wall time";
        if (WallSeconds > 0.0) std::snprintf(multiple, sizeof multiple, "%.0fx real time", simulatedSeconds / WallSeconds);
        const std::string wall = RoadLog::WallSeconds(WallSeconds, LevelWallDecimals);
        return wall.substr(0, wall.size() - 1) + ", " + multiple + "}";
    }
    std::string AllocationsPerSteadyFrame() const {
        if (!AllocationCount::Counting()) return "allocations not counted in this build";
        if (SteadyFrames <= 0) return "no steady frames";
        char value[64];
        std::snprintf(value, sizeof value, "%.3f allocations per steady frame", static_cast<double>(SteadyAllocations) / SteadyFrames);
        return value;
    }
};

// A level the run played, as the summary lists it.
struct PlayedLevel {
    Corvane::Game::LevelPlaySnapshot Level;
    LevelFigures Figures;
};

// Writes a level's start and end, as the level reports them to those who watch it, with the wall
// time the level took (marked as the wall clock's) and the frames it ran. Every level played is
// kept for the summary, which lists each in its order: a road that plays several levels keeps its
// first level's figures where the single-level roads have them.
struct LevelLog {
    // The level's first frames fill its pools and lists; its steady state begins after them.
    static constexpr int WarmUpFrames = 60;
    RoadLog* Log = nullptr;
    Platform::Stopwatch Wall;
    bool Running = false;
    int StartFrame = 0;
    LevelFigures Figures;
    std::uint64_t SteadyAllocationsStart = 0;
    std::vector<PlayedLevel> Played;
    void operator()(int levelId) {
        if (Log == nullptr) return;
        Wall.Restart();
        AllocationCount::WatchStacks(false);
        Running = true;
        InContext = false;
        StartFrame = Log->Frame();
        Figures = LevelFigures{};
        PaintsAtStart = Corvane::Gameplay::Lighting::VertexLightingUtil::Paints();
        Log->Line("level", "started level " + std::to_string(levelId));
    }
    // Once a frame, after it has run.
    void FrameDone(int frame) {
        if (EndPending) WriteEnd();
        // A level left without its end (a tutorial level that hands over to the next scene) is
        // watched no longer once its context has gone: no end will come to close it.
        const bool inContext = Corvane::Level::LevelContext::Current() != nullptr;
        if (Running && InContext && !inContext) Running = false;
        InContext = Running && inContext;
        if (!Running) AllocationCount::WatchStacks(false);
        if (Running && frame - StartFrame == WarmUpFrames) {
            SteadyAllocationsStart = AllocationCount::Total();
            Figures.SteadyFrames = 0;
            AllocationCount::WatchStacks(true);
        }
    }
    // The scene of a level that never ended goes (the tutorial level's, as the next scene loads), or
    // its result screen opens (the tutorial level's failure screen, behind which the game records the
    // tutorial and caches the whole configuration): what follows is no steady frame of that level, so
    // the watch ends.
    void SceneLeft() {
        if (!Running || EndPending) return;
        Running = false;
        InContext = false;
        AllocationCount::WatchStacks(false);
    }
    // The level's figures up to now: at its end, or at the end of a run that stops while it plays.
    void Close() {
        if (!Running || Log == nullptr) return;
        Running = false;
        AllocationCount::WatchStacks(false);
        Figures.WallSeconds = Wall.ElapsedSeconds();
        Figures.Frames = Log->Frame() - StartFrame;
        if (Figures.SteadyFrames >= 0) {
            Figures.SteadyAllocations = AllocationCount::Total() - SteadyAllocationsStart;
            Figures.SteadyFrames = Figures.Frames - WarmUpFrames;
        }
    }
    // The end is written once its frame has run: the blow that ended the level fells its last
    // enemy, and that death is counted when the enemy leaves the register later in the frame.
    void operator()(bool victory) {
        if (Log == nullptr) return;
        Close();
        EndPending = true;
        EndedInVictory = victory;
    }
    void WriteEnd() {
        EndPending = false;
        if (Log == nullptr) return;
        const Corvane::Game::LevelPlaySnapshot level = Corvane::Game::LevelPlayReport::Current();
        Played.push_back(PlayedLevel{level, Figures});
        char simulated[32];
        std::snprintf(simulated, sizeof simulated, "%.3f", level.SimulatedSeconds);
        Log->Line("level", std::string("ended level ") + std::to_string(level.LevelId) + (EndedInVictory ? " in victory" : " in failure") +
                               ": " + std::to_string(level.UnitsSpawned) + " units spawned, " +
                               std::to_string(level.UnitsKilled) + " killed, simulated " + simulated + " s in " +
                               std::to_string(Figures.Frames) + " frames " + Figures.WallAndMultiple(level.SimulatedSeconds) + ", " +
                               Figures.AllocationsPerSteadyFrame() + "; rewards " + std::to_string(level.Gold) + " gold, " +
                               std::to_string(level.Rubies) + " rubies, " + std::to_string(level.Experience) + " experience");
        // The lights the level's time of day kept, and how often they painted its units and bosses.
        using Corvane::Gameplay::Lighting::VertexLightingUtil;
        Log->Line("lights", "level " + std::to_string(level.LevelId) + " at lighting time " +
                                std::to_string(static_cast<int>(VertexLightingUtil::CurrentTimeIndex())) + ": " +
                                std::to_string(VertexLightingUtil::LightsCount()) + " lights, " +
                                std::to_string(VertexLightingUtil::Paints() - PaintsAtStart) + " paints");
    }
    // A level still playing when the run ends is listed with its figures so far.
    void CloseRunning() {
        if (!Running) return;
        Close();
        Played.push_back(PlayedLevel{Corvane::Game::LevelPlayReport::Current(), Figures});
    }
    bool EndPending = false;
    bool EndedInVictory = false;
    int PaintsAtStart = 0;
    // The running level's context has been seen (a level reports its start before its context is current).
    bool InContext = false;
};
LevelLog levelLog;

void LevelPlayOver() { levelLog.SceneLeft(); }

// What each level left behind, read on the frame of its release (once its content has gone too): a
// level that leaves nothing gives the same reading every time.
struct ReleaseLog {
    RoadLog* Log = nullptr;
    bool InLevel = false;
    std::vector<std::pair<int, Corvane::Game::LevelLeftovers>> Releases;
    // Once a frame, after it has run; reads nothing while no level starts or ends. A road that plays
    // several levels shows each one's leftovers as it goes, and the summary lists them all again.
    void FrameDone() {
        const bool inLevel = Corvane::Level::LevelContext::Current() != nullptr;
        if (!inLevel && InLevel) {
            Releases.emplace_back(Corvane::Game::LevelPlayReport::Current().LevelId, Corvane::Game::LevelLeftovers::Now());
            if (Log != nullptr) Log->Line("release", "after level " + std::to_string(Releases.back().first) + ": " + Releases.back().second.Describe());
        }
        InLevel = inLevel;
    }
};
ReleaseLog releaseLog;

// The camera effects the game asked for during the frame (the skills' and encounters' shakes, slow
// motions, darkenings and approaches), one line each, read from the camera's record and then cleared.
struct CameraLog {
    RoadLog* Log = nullptr;
    void FrameDone() {
        const auto& calls = Platform::CameraEffects::Calls();
        if (calls.empty()) return;
        if (Log != nullptr) {
            char line[160];
            for (const Platform::CameraEffectCall& call : calls) {
                using Kind = Platform::CameraEffectCall::Kind;
                const double intensity = static_cast<double>(call.Intensity);
                switch (call.Effect) {
                    case Kind::Shake:
                        std::snprintf(line, sizeof line, "a shake of intensity %.2f, %d kick%s %.2f s apart", intensity, call.Iterations, call.Iterations == 1 ? "" : "s",
                                      static_cast<double>(call.Interval));
                        break;
                    case Kind::SlowTime:
                        std::snprintf(line, sizeof line, "time slowed by %.2f, recovering over %.2f s", intensity, static_cast<double>(call.Time));
                        break;
                    case Kind::Darken:
                        std::snprintf(line, sizeof line, "the screen darkened by %.2f for %.2f s", intensity, static_cast<double>(call.Time));
                        break;
                    case Kind::Approximate:
                        std::snprintf(line, sizeof line, "the camera drawn in by %.2f for %.2f s", intensity, static_cast<double>(call.Time));
                        break;
                }
                Log->Line("camera", line);
            }
        }
        Platform::CameraEffects::Clear();
    }
};
CameraLog cameraLog;
DialogueLog dialogueLog;
LootLog lootLog;
PresentationLog presentationLog;

// The shipped network configuration, pointed at the given server, for the holder the boot builds.
void InstallNetworkConfiguration(const std::string& server, bool developerSwitch) {
    auto loaded = Platform::AssetLoader::Load<Corvane::Network::NetworkConfiguration>("holder", "NetworkConfiguration");
    if (!loaded) Platform::Debug::LogWarning("runner: " + loaded.Error + "; using a plain network configuration");
    auto config = loaded ? loaded.Asset : std::make_shared<Corvane::Network::NetworkConfiguration>();
    // The road log writes every exchange; the request handler's own lines would repeat them.
    config->Verbose = false;
    // The development server answers the proxy's lookup with its own address.
    config->UseDevelopmentServer = false;
    config->ProxyURI = server;
    // The developer tools act only with the switch on, the server then named directly.
    if (developerSwitch) {
        config->UseDevelopmentServer = true;
        config->HTTPBaseDevelopmentURI = server + "/";
        config->AssetBundleDevServerBaseUrl = server + "/assets/";
    }
    // The boot scene's holder takes it in place of its authored file as the boot builds it.
    Corvane::Utils::HolderAssetRow<Corvane::Network::NetworkConfiguration>::Supplied = std::move(config);
}

// What the summary shows of the player, read from the loaded player as the lair's bars show it.
struct PlayerTally {
    bool Known = false;
    int Gold = 0;
    int Rubies = 0;
    int Tickets = 0;
    int ExperienceLevel = 0;
    int Experience = 0;

    static PlayerTally Now() {
        PlayerTally tally;
        const auto* handler = Corvane::Players::PlayerHandler::Instance();
        if (handler == nullptr || !handler->Player) return tally;
        const auto& player = *handler->Player;
        tally.Known = true;
        tally.Gold = player.SoftCurrency();
        tally.Rubies = player.HardCurrency();
        tally.Tickets = player.Tickets();
        tally.ExperienceLevel = player.ExperienceLevel();
        tally.Experience = player.Experience();
        return tally;
    }
};

std::string BeforeAfter(bool known, int before, int after) {
    if (!known) return "unknown";
    return std::to_string(before) + " -> " + std::to_string(after);
}

void WriteSummary(RoadLog& log, const RunnerOptions& options, const Road* road, int frames, double wallSeconds,
                  const RoadTransport* transport, const PlayerTally& before, const PlayerTally& after) {
    if (levelLog.EndPending) levelLog.WriteEnd();
    log.Line("summary", options.Server.empty() ? "offline run" : "road '" + options.Script + "'");
    if (road != nullptr) {
        log.Row("result", road->Reached() ? "reached its end"
                                          : road->Failed() ? "FAILED in " + road->Failure() : "did not finish");
        log.Row("stages", std::to_string(road->StagesDone()) + " of " + std::to_string(road->StageCount()));
    }
    char value[128];
    log.Row("frames", std::to_string(frames));
    std::snprintf(value, sizeof value, "%.3f s at %.6f s a frame", static_cast<double>(Platform::Time::time()),
                  static_cast<double>(options.Dt));
    log.Row("simulated time", value);
    log.Row("wall time", RoadLog::WallSeconds(wallSeconds));
    if (transport != nullptr) {
        log.Row("requests", std::to_string(transport->Sent()) + " sent, " + std::to_string(transport->Answered()) +
                                " answered, " + std::to_string(transport->BytesUp()) + " bytes up, " +
                                std::to_string(transport->BytesDown()) + " bytes down");
    }
    const bool known = before.Known && after.Known;
    log.Row("gold", BeforeAfter(known, before.Gold, after.Gold));
    log.Row("rubies", BeforeAfter(known, before.Rubies, after.Rubies));
    log.Row("tickets", BeforeAfter(known, before.Tickets, after.Tickets));
    log.Row("level", BeforeAfter(known, before.ExperienceLevel, after.ExperienceLevel));
    log.Row("experience", BeforeAfter(known, before.Experience, after.Experience));
    levelLog.CloseRunning();
    for (const PlayedLevel& played : levelLog.Played) {
        const Corvane::Game::LevelPlaySnapshot& level = played.Level;
        const LevelFigures& figures = played.Figures;
        char row[160];
        std::snprintf(row, sizeof row, "%d %s: %d of %d enemies down, %.3f s simulated", level.LevelId,
                      !level.Ended ? "not ended" : level.Victory ? "won" : "lost", level.UnitsKilled, level.UnitsSpawned,
                      level.SimulatedSeconds);
        log.Row("level played", std::string(row) + " in " + std::to_string(figures.Frames) + " frames " +
                                    figures.WallAndMultiple(level.SimulatedSeconds));
        if (!AllocationCount::Counting()) {
            log.Row("level allocations", "not counted in this build");
        } else if (figures.SteadyFrames <= 0) {
            log.Row("level allocations", "no steady frames");
        } else {
            std::snprintf(row, sizeof row, "%.3f per steady frame (%llu over %d frames after the first %d)",
                          static_cast<double>(figures.SteadyAllocations) / figures.SteadyFrames,
                          static_cast<unsigned long long>(figures.SteadyAllocations), figures.SteadyFrames,
                          LevelLog::WarmUpFrames);
            log.Row("level allocations", row);
        }
    }
    if (levelLog.Played.empty()) log.Row("level played", "none");
    log.Row("objects alive", std::to_string(Platform::Engine::GameObjectCount()));
    // The run's warnings and errors, each printed as it came: docs/status.md names the few a road keeps.
    log.Row("warnings", std::to_string(Platform::LogTally::Written(Platform::LogLevel::Warning)));
    log.Row("errors", std::to_string(Platform::LogTally::Written(Platform::LogLevel::Error)));
    for (const auto& [levelId, left] : releaseLog.Releases) {
        log.Row("after level " + std::to_string(levelId), left.Describe());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Before the game allocates: a level's crowd reads small records of every unit each frame.
    Platform::LargePages::AdviseHeap();
    std::string error;
    const auto options = RunnerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "tyrantfall: %s\n%s\n", error.c_str(), RunnerOptions::Usage());
        return 2;
    }
    if (options->Help) {
        std::printf("%s\n", RunnerOptions::Usage());
        return 0;
    }
    const Platform::Stopwatch wall;
    RoadLog log;
    Platform::LogSink::SetEcho(true);
    // Everything the game installs into the framework, before any of it runs.
    Corvane::Game::CompositionRoot::Install();
#ifdef TF_DEVELOPER_TOOLS
    Corvane::Tools::DeveloperTools::Install();
#endif
    // Nobody reads the audio, animation and particle stand-ins' journals in a run; kept, they would
    // grow for the whole session, in a level's frames too.
    Platform::Audio::AudioManager::RecordJournal = false;
    Platform::AnimatorJournals::SetKept(false);
    Platform::ParticleSystem::JournalsKept = false;
    log.Line("tyrantfall", std::to_string(options->Frames) + " frames at most, dt " + std::to_string(options->Dt) +
                               " s, seed " + std::to_string(options->Seed));
    if (!options->Content.empty()) Platform::AssetLoader::SetContentRoot(options->Content);
    Platform::Debug::Log("tyrantfall: content from " + Platform::AssetLoader::ContentRoot().string());

    // The run's own data folder (the bundles it downloads), so that runs side by side never share one.
    char dataTemplate[] = "/tmp/tyrantfall-run-XXXXXX";
    const char* dataFolder = ::mkdtemp(dataTemplate);
    if (dataFolder != nullptr) Platform::Application::SetPersistentDataPath(dataFolder);
    const auto removeDataFolder = [dataFolder] {
        if (dataFolder == nullptr) return;
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    };

    Platform::Engine::Reset();
    // The device's time zone as its system keeps it, summer time included.
    Platform::LocalTimeZone::UseDeviceZone();
    // The device's stored setting: its player turned the boss's auto-fight on in an earlier session,
    // so the boss fights its levels by itself (the level's own toggle reads and writes the same key).
    Platform::PlayerPrefs::SetInt(Corvane::Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 1);
    const bool online = !options->Server.empty();
    // The device's identity is the road's, so that two runs of one road send the same requests.
    Platform::DeviceInfo::SetNotchedScreen(options->NotchedScreen);
    Platform::DeviceInfo::SetDeviceUniqueIdentifier(
        options->NewPlayer ? "tyrantfall-new-" + std::to_string(options->Seed) : std::string("tyrantfall-returning"));
    std::shared_ptr<RoadTransport> transport;
    std::unique_ptr<Platform::HttpFrameService> frameService;
    // The device's key store lives for the run: a new player is a fresh device identity, a
    // returning one the identity an earlier session stored.
    Platform::MemorySecureKeyStore keys;
    Corvane::Players::PlayerHandler::KeyStore = &keys;
    RunnerNamePanel namePanel("Tyrant" + std::to_string(options->Seed));
    // The runner has no social network: its initialisation answers at once, not initialised.
    Platform::SocialNetwork::AnswerInitAtOnce(false);
    Corvane::App::PlayerHandlerLoader players;
    int frames = 0;
    // Each exchange is answered before the next frame, so the frame an answer lands on is the same
    // on every run.
    const auto settle = [&transport] {
        if (transport) transport->Settle();
    };
    const auto syncLog = [&log, &frames] { log.SetFrame(frames, static_cast<double>(Platform::Time::time())); };
    if (online) {
#ifdef TF_DEVELOPER_TOOLS
        const bool developerRoad = options->Script == DeveloperRoad::Script;
#else
        const bool developerRoad = false;
        if (options->Script == "developer") {
            std::fprintf(stderr, "tyrantfall: the developer road is played by tyrantfall-developer\n");
            removeDataFolder();
            return 2;
        }
#endif
        InstallNetworkConfiguration(options->Server, developerRoad);
        Corvane::Network::RecordResolvers::Register();
        auto curl = std::make_shared<Platform::CurlHttpTransport>();
        Platform::CurlHttpTransport* network = curl.get();
        transport = std::make_shared<RoadTransport>(curl, log, [network](int ms) { network->WaitForActivity(ms); });
        Platform::Http::SetTransport(transport);
        frameService = std::make_unique<Platform::HttpFrameService>(*transport);
        // A returning player is the one the development server was seeded with: this device's
        // identity, stored by an earlier session.
        if (!options->NewPlayer) {
            keys.Set(Corvane::Players::PlayerHandler::DeviceIdKey, Platform::DeviceInfo::deviceUniqueIdentifier());
        }
#ifdef TF_DEVELOPER_TOOLS
        std::string refused;
        if (developerRoad && !DeveloperRoad::Prepare(options->Server, *transport, refused)) {
            std::fprintf(stderr, "tyrantfall: %s\n", refused.c_str());
            removeDataFolder();
            return 1;
        }
#endif
    }
    Corvane::App::PreloadSceneStarter::PlayerLoader = &players;
    Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(static_cast<std::int32_t>(options->Seed));
    Corvane::Game::GameScenes::Register();
    // The runner's player answers the popups of every scene it plays.
    if (online) {
        Platform::SceneManager::SceneLoaded.Subscribe(
            [](Platform::Scene&) { Platform::GameObject::Create("Autopilot")->AddComponent<Autopilot>(); });
    }
    Platform::SceneManager::SceneUnloaded.Subscribe([](Platform::Scene&) { levelLog.SceneLeft(); });
    Platform::SceneManager::LoadScene("Boot");
    stateLog.Log = &log;
    if (auto* machine = Corvane::UI::CVUIStateMachine::Instance()) machine->OnEnterStateEnd.Register(&stateLog);
    levelLog.Log = &log;
    releaseLog.Log = &log;
    cameraLog.Log = &log;
    dialogueLog.Log = &log;
    lootLog.Log = &log;
    presentationLog.Log = &log;
    Corvane::Game::LevelPlayReport::OnLevelStarted.Register(&levelLog);
    Corvane::Game::LevelPlayReport::OnLevelEnded.Register(&levelLog);

    std::unique_ptr<Road> road;
    if (online) {
        road = std::make_unique<Road>(options->Script, log);
#ifdef TF_DEVELOPER_TOOLS
        if (options->Script == DeveloperRoad::Script) {
            DeveloperRoad::Build(*road);
        } else {
            RoadCatalogue::Build(options->Script, *road);
        }
#else
        RoadCatalogue::Build(options->Script, *road);
#endif
        Road* current = road.get();
        Autopilot::Answered = [&log, current](const std::string& title, const std::string& button) {
            log.Line("popup", "'" + title + "' answered with '" + button + "'");
            current->PopupAnswered(title);
        };
    }
    PlayerTally before;
    while (frames < options->Frames && !Platform::Application::QuitRequested()) {
        Platform::Engine::Step(options->Dt);
        namePanel.Step();
        ++frames;
        syncLog();
        levelLog.FrameDone(frames);
        releaseLog.FrameDone();
        cameraLog.FrameDone();
        dialogueLog.FrameDone();
        lootLog.FrameDone();
        presentationLog.FrameDone();
        settle();
        if (!road) continue;
        if (!transport->Failure().empty()) road->Fail(transport->Failure());
        const bool going = road->Step();
        // A tap of the road may send a request (a bundle a popup needs): it is answered before the
        // next frame too, not whenever the network happens to finish it.
        settle();
        if (frames % 30 == 0 && log.Interactive()) {
            log.Progress("frame " + std::to_string(frames) + ", stage '" + road->CurrentStage() + "'");
        }
        // The player as the boot loaded it, before the road spends or earns anything.
        if (!before.Known && road->StagesDone() >= 1) before = PlayerTally::Now();
        if (!going) break;
    }
    if (road && !road->Reached() && !road->Failed()) {
        road->Fail("the run's " + std::to_string(options->Frames) + " frames ran out");
    }

    const PlayerTally after = PlayerTally::Now();
    WriteSummary(log, *options, road.get(), frames, wall.ElapsedSeconds(), transport.get(), before, after);
    const int status = road && !road->Reached() ? 1 : 0;

    Autopilot::Answered = nullptr;
    Autopilot::Holds = nullptr;
    if (auto* machine = Corvane::UI::CVUIStateMachine::Instance()) machine->OnEnterStateEnd.Unregister(&stateLog);
    stateLog.Log = nullptr;
    Corvane::Game::LevelPlayReport::OnLevelStarted.Unregister(&levelLog);
    Corvane::Game::LevelPlayReport::OnLevelEnded.Unregister(&levelLog);
    levelLog.Log = nullptr;
    releaseLog.Log = nullptr;
    cameraLog.Log = nullptr;
    dialogueLog.Log = nullptr;
    lootLog.Log = nullptr;
    presentationLog.Log = nullptr;
    // A road may end inside a level (its end reached there, or its frames run out): the level is left
    // as a scene change leaves it, so that its work in flight (corpses, followers, skill clips) goes
    // back to its pools before the engine goes.
    if (Corvane::Level::LevelContext::Current() != nullptr) {
        if (Corvane::Level::InitialTutorialSceneConfig::Instance() != nullptr) {
            Corvane::Level::InitialTutorialSceneConfig::Release();
        } else if (Corvane::Level::GameplaySceneConfig::Instance() != nullptr) {
            Corvane::Level::GameplaySceneConfig::Release();
        }
    }
    Platform::Engine::Shutdown();
    Corvane::App::PreloadSceneStarter::PlayerLoader = nullptr;
    Corvane::Players::IPlayerNamePanel::Current = nullptr;
    Corvane::Players::PlayerHandler::KeyStore = nullptr;
    Platform::SocialNetwork::Release();
    if (online) {
        frameService.reset();
        Platform::Http::Release();
    }
    removeDataFolder();
    return status;
}
