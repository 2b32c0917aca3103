#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform {

// The engine's platform numbers.
enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
};

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// The running app. Quit is recorded, not performed: the runner hooks the quit handler to end its
// loop, and tests read the flag and count. Release restores the defaults.
class Application {
public:
    static void Quit(int exitCode = 0);
    static bool QuitRequested();
    static int QuitCount();
    static int ExitCode();
    // Called on every Quit with its exit code.
    static void SetQuitHandler(std::function<void(int)> handler);

    // The user's data folder until set.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& version();  // "1.0"
    static void SetVersion(std::string value);
    static RuntimePlatform platform();  // LinuxPlayer
    static void SetPlatform(RuntimePlatform value);
    static bool isMobilePlatform();
    static NetworkReachability internetReachability();  // ReachableViaLocalAreaNetwork
    static void SetInternetReachability(NetworkReachability value);

    // Asks the system to open an address in the browser: recorded, nothing leaves the machine.
    static void OpenURL(std::string url);
    static const std::vector<std::string>& OpenedURLs();

    static void Release();
};

}  // namespace Platform
