/*
 * Keeps what the game may ask or tell the running app in one process-wide state object, which the
 * static methods read and write. Values stay as set until they are set again or Release puts the
 * defaults back.
 */
#include "platform/device/Application.h"

#include <optional>
#include <utility>

#include "platform/storage/StorageFiles.h"

namespace Platform {
namespace {
struct AppState {
    int quitCount = 0;
    int exitCode = 0;
    std::function<void(int)> quitHandler;
    // Unset is distinct from an empty path: only an unset one is looked up.
    std::optional<std::string> dataPath;
    std::string version = "1.0";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> openedUrls;
};

// Built on first use, so static initialisers elsewhere can call Application in any order.
AppState& ApplicationState() {
    static AppState state;
    return state;
}
}  // namespace

void Application::Quit(int exitCode) {
    auto& s = ApplicationState();
    // The count and code are stored before the handler runs, so it already sees QuitRequested as
    // true. Repeated quits add up, and the last exit code wins.
    ++s.quitCount;
    s.exitCode = exitCode;
    // A copy, so a handler that replaces itself stays alive for this call.
    if (auto handler = s.quitHandler) handler(exitCode);
}

bool Application::QuitRequested() { return ApplicationState().quitCount > 0; }
int Application::QuitCount() { return ApplicationState().quitCount; }
int Application::ExitCode() { return ApplicationState().exitCode; }
void Application::SetQuitHandler(std::function<void(int)> handler) {
    ApplicationState().quitHandler = std::move(handler);
}

const std::string& Application::persistentDataPath() {
    auto& s = ApplicationState();
    // The folder is looked up on the first read and then kept. A path set beforehand avoids the
    // lookup altogether.
    if (!s.dataPath) s.dataPath = StorageFiles::UserDataFolder().string();
    return *s.dataPath;
}

void Application::SetPersistentDataPath(std::string path) { ApplicationState().dataPath = std::move(path); }
const std::string& Application::version() { return ApplicationState().version; }
void Application::SetVersion(std::string value) { ApplicationState().version = std::move(value); }
RuntimePlatform Application::platform() { return ApplicationState().platform; }
void Application::SetPlatform(RuntimePlatform value) { ApplicationState().platform = value; }

bool Application::isMobilePlatform() {
    return ApplicationState().platform == RuntimePlatform::Android ||
           ApplicationState().platform == RuntimePlatform::IPhonePlayer;
}

NetworkReachability Application::internetReachability() { return ApplicationState().reachability; }
void Application::SetInternetReachability(NetworkReachability value) { ApplicationState().reachability = value; }

void Application::OpenURL(std::string url) { ApplicationState().openedUrls.push_back(std::move(url)); }
const std::vector<std::string>& Application::OpenedURLs() { return ApplicationState().openedUrls; }

// This also drops the quit handler and the opened addresses. A reference got earlier from
// persistentDataPath must not be used afterwards, as its string is destroyed here.
void Application::Release() { ApplicationState() = AppState{}; }

}  // namespace Platform
