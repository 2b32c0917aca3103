#pragma once

#include <string>

namespace Platform {

// What the game may know about the device. Every value can be set (the app from the real device,
// tests at will); Release restores the plain defaults.
class DeviceInfo {
public:
    // A random UUID-like text made on first read and kept for the run; where to keep it across runs
    // is the game's choice.
    static const std::string& deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string value);
    // A new version-4 UUID text ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower case).
    static std::string GenerateIdentifier();

    static const std::string& deviceModel();  // "PC"
    static void SetDeviceModel(std::string value);
    static const std::string& operatingSystem();  // "Linux"
    static void SetOperatingSystem(std::string value);
    static const std::string& platformName();  // "Linux" or "Android"
    static void SetPlatformName(std::string value);
    static int sdkLevel();  // 0 off Android
    static void SetSdkLevel(int value);
    static int screenWidth();  // 1280
    static int screenHeight();  // 720
    static void SetScreenSize(int width, int height);
    // Whether the screen has a notch with rounded corners (the iPhone X's), for which the game moves
    // its edge widgets inwards; false unless set.
    static bool notchedScreen();
    static void SetNotchedScreen(bool value);
    static const std::string& systemLanguage();  // "English"
    static void SetSystemLanguage(std::string value);
    static int systemMemorySize();  // megabytes; 4096
    static void SetSystemMemorySize(int megabytes);
    // The graphics processor's name, the graphics interface in use, its memory (megabytes) and
    // the largest texture side it takes (pixels).
    static const std::string& graphicsDeviceName();  // "Software Renderer"
    static const std::string& graphicsDeviceType();  // "Null"
    static int graphicsMemorySize();                 // 0
    static int maxTextureSize();                     // 4096
    static void SetGraphicsDevice(std::string name, std::string type, int memoryMegabytes, int maxTextureSize);

    static void Release();
};

}  // namespace Platform
