/*
 * Describes the device to the rest of the game from one process-wide state object with fixed
 * defaults, which setters override. Nearly all of it is plain storage; the exception is the device
 * identifier, which is made up at random the first time it is read. Camera takes its pixel sizes
 * from the screen size held here.
 */
#include "platform/device/DeviceInfo.h"

#include <cstdint>
#include <cstdio>
#include <random>
#include <utility>

namespace Platform {
namespace {
struct DeviceState {
    // Empty means that none has been made or set yet.
    std::string identifier;
    std::string model = "PC";
    std::string operatingSystem = "Linux";
    std::string platformName = "Linux";
    int sdkLevel = 0;
    int screenWidth = 1280;
    int screenHeight = 720;
    bool notchedScreen = false;
    std::string language = "English";
    int memoryMegabytes = 4096;
    std::string graphicsDeviceName = "Software Renderer";
    std::string graphicsDeviceType = "Null";
    int graphicsMemoryMegabytes = 0;
    int maxTextureSize = 4096;
};

DeviceState& DeviceInfoState() {
    static DeviceState state;
    return state;
}
}  // namespace

const std::string& DeviceInfo::deviceUniqueIdentifier() {
    auto& s = DeviceInfoState();
    // Generated once and then kept, so later reads agree. Setting an empty identifier makes the
    // next read generate a new one.
    if (s.identifier.empty()) s.identifier = GenerateIdentifier();
    return s.identifier;
}

void DeviceInfo::SetDeviceUniqueIdentifier(std::string value) { DeviceInfoState().identifier = std::move(value); }

// Builds a random version 4 UUID as lower-case text. Each call gives a new one and stores nothing;
// deviceUniqueIdentifier does the keeping.
std::string DeviceInfo::GenerateIdentifier() {
    std::random_device source;
    std::uint8_t bytes[16];
    for (std::size_t i = 0; i < sizeof bytes; i += 4) {
        const std::uint32_t word = source();
        // Each 32-bit word fills four bytes, lowest first: 0x11223344 becomes 44, 33, 22, 11.
        for (std::size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    // The high half of the byte is replaced and the low half stays random: 0xAB becomes 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    // Only the top two bits are fixed here, so 0xFF becomes 0xBF and the first digit of the fourth
    // group is 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    // 32 hex digits, 4 hyphens and the terminating null make 37.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

const std::string& DeviceInfo::deviceModel() { return DeviceInfoState().model; }
void DeviceInfo::SetDeviceModel(std::string value) { DeviceInfoState().model = std::move(value); }
const std::string& DeviceInfo::operatingSystem() { return DeviceInfoState().operatingSystem; }
void DeviceInfo::SetOperatingSystem(std::string value) { DeviceInfoState().operatingSystem = std::move(value); }
const std::string& DeviceInfo::platformName() { return DeviceInfoState().platformName; }
void DeviceInfo::SetPlatformName(std::string value) { DeviceInfoState().platformName = std::move(value); }
int DeviceInfo::sdkLevel() { return DeviceInfoState().sdkLevel; }
// Separate from AndroidPermissions::SdkLevel: setting one leaves the other unchanged.
void DeviceInfo::SetSdkLevel(int value) { DeviceInfoState().sdkLevel = value; }
int DeviceInfo::screenWidth() { return DeviceInfoState().screenWidth; }
int DeviceInfo::screenHeight() { return DeviceInfoState().screenHeight; }

// Camera reads this size rather than Screen::width and Screen::height, so its aspect and
// conversions follow a change made here from their next call.
void DeviceInfo::SetScreenSize(int width, int height) {
    DeviceInfoState().screenWidth = width;
    DeviceInfoState().screenHeight = height;
}

bool DeviceInfo::notchedScreen() { return DeviceInfoState().notchedScreen; }
void DeviceInfo::SetNotchedScreen(bool value) { DeviceInfoState().notchedScreen = value; }

const std::string& DeviceInfo::systemLanguage() { return DeviceInfoState().language; }
void DeviceInfo::SetSystemLanguage(std::string value) { DeviceInfoState().language = std::move(value); }

int DeviceInfo::systemMemorySize() { return DeviceInfoState().memoryMegabytes; }
void DeviceInfo::SetSystemMemorySize(int megabytes) { DeviceInfoState().memoryMegabytes = megabytes; }

const std::string& DeviceInfo::graphicsDeviceName() { return DeviceInfoState().graphicsDeviceName; }
const std::string& DeviceInfo::graphicsDeviceType() { return DeviceInfoState().graphicsDeviceType; }
int DeviceInfo::graphicsMemorySize() { return DeviceInfoState().graphicsMemoryMegabytes; }
int DeviceInfo::maxTextureSize() { return DeviceInfoState().maxTextureSize; }
// Replaces all four graphics values together, so a caller changing one must pass the current
// values of the others.
void DeviceInfo::SetGraphicsDevice(std::string name, std::string type, int memoryMegabytes, int maxTextureSize) {
    auto& s = DeviceInfoState();
    s.graphicsDeviceName = std::move(name);
    s.graphicsDeviceType = std::move(type);
    s.graphicsMemoryMegabytes = memoryMegabytes;
    s.maxTextureSize = maxTextureSize;
}

// The identifier is cleared too, so the next read generates a different one unless one is set
// first.
void DeviceInfo::Release() { DeviceInfoState() = DeviceState{}; }

}  // namespace Platform
