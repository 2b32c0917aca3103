/*
 * Checks the process-wide facts that DeviceInfo and Application hand out: defaults, values set
 * over them, and the return to defaults on Release. No engine is started, since both classes are
 * used through static calls alone. Quit requests are counted and passed to a handler, which lets
 * the tests call Quit and carry on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Application.h"
#include "platform/device/DeviceInfo.h"

using Platform::Application;
using Platform::DeviceInfo;
using Platform::NetworkReachability;
using Platform::RuntimePlatform;

namespace {
// Lower-case 8-4-4-4-12 hex with version 4 and the RFC 4122 variant.
bool IsUuid(const std::string& text) {
    // Comes first, so that the fixed indices read below are in range.
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The dashes follow groups of 8, 4, 4 and 4 digits: 8, then 8 + 1 + 4 = 13, then 18 and
        // 23.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    // Index 14 opens the third group and holds the version; index 19 opens the fourth, where the
    // variant's leading bits 10 leave 8, 9, a or b.
    return text[14] == '4' && std::string("89ab").find(text[19]) != std::string::npos;
}

class DeviceTest : public ::testing::Test {
protected:
    // Values set by a test are static and would outlive it; this runs after a failed test as well.
    void TearDown() override {
        DeviceInfo::Release();
        Application::Release();
    }
};
}  // namespace

TEST_F(DeviceTest, IdentifierIsAUuidMadeOnceAndKept) {
    // The first read makes the identifier, and later reads return the same one until it is set or
    // released.
    const std::string first = DeviceInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(IsUuid(first)) << first;
    EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), first);
    EXPECT_NE(DeviceInfo::GenerateIdentifier(), DeviceInfo::GenerateIdentifier());
    // A set identifier is returned as given; it need not have the UUID form.
    DeviceInfo::SetDeviceUniqueIdentifier("stored-id");
    EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), "stored-id");
    // Drops the stored text, so the next read makes a new identifier.
    DeviceInfo::Release();
    EXPECT_TRUE(IsUuid(DeviceInfo::deviceUniqueIdentifier()));
}

TEST_F(DeviceTest, DefaultsAndSettableValues) {
    EXPECT_EQ(DeviceInfo::platformName(), "Linux");
    EXPECT_EQ(DeviceInfo::sdkLevel(), 0);
    EXPECT_EQ(DeviceInfo::systemLanguage(), "English");
    DeviceInfo::SetPlatformName("Android");
    // The level is set on its own and is not read out of the operating system text.
    DeviceInfo::SetSdkLevel(33);
    DeviceInfo::SetDeviceModel("Pixel 7");
    DeviceInfo::SetOperatingSystem("Android OS 13 / API-33");
    DeviceInfo::SetScreenSize(1080, 2400);
    DeviceInfo::SetSystemLanguage("German");
    EXPECT_EQ(DeviceInfo::platformName(), "Android");
    EXPECT_EQ(DeviceInfo::sdkLevel(), 33);
    EXPECT_EQ(DeviceInfo::deviceModel(), "Pixel 7");
    EXPECT_EQ(DeviceInfo::operatingSystem(), "Android OS 13 / API-33");
    EXPECT_EQ(DeviceInfo::screenWidth(), 1080);
    EXPECT_EQ(DeviceInfo::screenHeight(), 2400);
    EXPECT_EQ(DeviceInfo::systemLanguage(), "German");
    DeviceInfo::Release();
    EXPECT_EQ(DeviceInfo::deviceModel(), "PC");
    EXPECT_EQ(DeviceInfo::screenWidth(), 1280);
}

TEST_F(DeviceTest, QuitIsRecordedAndReportedNotPerformed) {
    EXPECT_FALSE(Application::QuitRequested());
    std::vector<int> seen;
    Application::SetQuitHandler([&](int code) { seen.push_back(code); });
    Application::Quit();
    Application::Quit(3);
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Application::QuitCount(), 2);
    // The code of the latest request is kept, while the handler sees both: 0 from the call without
    // an argument, then 3.
    EXPECT_EQ(Application::ExitCode(), 3);
    EXPECT_EQ(seen, (std::vector<int>{0, 3}));
    // A handler may replace itself while it runs.
    Application::SetQuitHandler([&](int) { Application::SetQuitHandler(nullptr); seen.push_back(-1); });
    // The handler clears its own slot and then still writes to its captured vector, so the running
    // callable must outlive its replacement. The second call finds no handler: 2 + 1 = 3 entries.
    Application::Quit();
    Application::Quit();
    EXPECT_EQ(seen.size(), 3u);
    Application::Release();
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(Application::QuitCount(), 0);
}

TEST_F(DeviceTest, ApplicationFacts) {
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isMobilePlatform());
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_NE(Application::persistentDataPath().find("tyrantfall"), std::string::npos);
    Application::SetPlatform(RuntimePlatform::Android);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Application::SetPersistentDataPath("/tmp/data");
    Application::SetVersion("2.3.1");
    // Follows from the platform set above; nothing sets it directly.
    EXPECT_TRUE(Application::isMobilePlatform());
    // Pins the enumerator's number, which reordering the enum would change.
    EXPECT_EQ(static_cast<int>(Application::platform()), 11);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/data");
    EXPECT_EQ(Application::version(), "2.3.1");
}
