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
    std::optional<std::string> dataPath;
    std::string version = "1.0";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> openedUrls;
};

AppState& State() {
    static AppState state;
    return state;
}
}  // namespace

void Application::Quit(int exitCode) {
    auto& s = State();
    ++s.quitCount;
    s.exitCode = exitCode;
    // A copy, so a handler that replaces itself stays alive for this call.
    if (auto handler = s.quitHandler) handler(exitCode);
}

bool Application::QuitRequested() { return State().quitCount > 0; }
int Application::QuitCount() { return State().quitCount; }
int Application::ExitCode() { return State().exitCode; }
void Application::SetQuitHandler(std::function<void(int)> handler) { State().quitHandler = std::move(handler); }

const std::string& Application::persistentDataPath() {
    auto& s = State();
    if (!s.dataPath) s.dataPath = StorageFiles::UserDataFolder().string();
    return *s.dataPath;
}

void Application::SetPersistentDataPath(std::string path) { State().dataPath = std::move(path); }
const std::string& Application::version() { return State().version; }
void Application::SetVersion(std::string value) { State().version = std::move(value); }
RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform value) { State().platform = value; }

bool Application::isMobilePlatform() {
    return State().platform == RuntimePlatform::Android || State().platform == RuntimePlatform::IPhonePlayer;
}

NetworkReachability Application::internetReachability() { return State().reachability; }
void Application::SetInternetReachability(NetworkReachability value) { State().reachability = value; }

void Application::OpenURL(std::string url) { State().openedUrls.push_back(std::move(url)); }
const std::vector<std::string>& Application::OpenedURLs() { return State().openedUrls; }

void Application::Release() { State() = AppState{}; }

}  // namespace Platform
