/*
 * Writes screenshots as 1.png, 2.png and so on. StartCapturing checks the settings, works out the
 * image count and the folder, and arms the recording; Update then adds up game time and writes an
 * image once a full interval has passed. The recording ends when the count is reached or an image
 * cannot be written.
 */
#include "tools/components/GFXScreenCap.h"

#include <cmath>
#include <system_error>

#include "platform/device/Application.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/render/Screenshot.h"

namespace Corvane::Tools {

float GFXScreenCap::AnimationTimeToSeconds(float value) {
    // The whole seconds are taken at once: counting them one by one would loop for ever on a huge
    // value.
    const float whole = std::floor(value);
    const float rest = value - whole;
    // 3.06 is 3 seconds and frame 6, so 3 + 0.06 / 30 * 100 = 3.2 seconds.
    return whole + rest / 30.0f * 100.0f;
}

int GFXScreenCap::ImageCount(float seconds, float fps) {
    // Written as !(x > 0) so that NaN is turned away too.
    if (!(seconds > 0.0f) || !(fps > 0.0f)) return 0;
    // A float counter stepped down by 1/fps ends one image late when the steps do not sum exactly;
    // the count is the time's images, a hair of rounding forgiven.
    return Platform::Mathf::FloatToInt(std::ceil(static_cast<double>(seconds) * fps - 1e-4));
}

std::optional<std::filesystem::path> GFXScreenCap::Folder(const std::string& base, const std::string& subfolder) {
    const std::filesystem::path sub(subfolder);
    // Joining a rooted path with / can replace the base instead of extending it.
    if (sub.is_absolute() || sub.has_root_name() || sub.has_root_directory()) return std::nullopt;
    for (const auto& part : sub) {
        if (part == "..") return std::nullopt;
    }
    // The first that is set wins: the given base, DefaultBasePath, then "captures" under the
    // persistent data path.
    std::filesystem::path folder(base.empty() ? (DefaultBasePath.empty()
                                                     ? (std::filesystem::path(Platform::Application::persistentDataPath()) / "captures").string()
                                                     : DefaultBasePath)
                                              : base);
    return folder / sub;
}

bool GFXScreenCap::StartCapturing() {
    if (!(fps > 0.0f)) {
        Platform::Debug::LogError("GFXScreenCap: fps must be above 0, got " + std::to_string(fps) + "; nothing is recorded");
        return false;
    }
    if (convertFromAnimationToRegularTime) timeToCapture = AnimationTimeToSeconds(timeToCapture);
    const auto folder = Folder(basePath, subfolderName);
    if (!folder) {
        Platform::Debug::LogError("GFXScreenCap: the subfolder '" + subfolderName +
                                  "' must lie inside the capture folder; nothing is recorded");
        return false;
    }
    timeToWait = 1.0f / fps;
    screenshotIndex = 0;
    counter = timeToCapture;
    _images = ImageCount(timeToCapture, fps);
    _folder = *folder;
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error) {
        Platform::Debug::LogError("GFXScreenCap: cannot make " + _folder.string() + ": " + error.message());
        return false;
    }
    // Starts with a full interval already waited, so the first image is due on the first Update.
    _waited = timeToWait;
    _capturing = true;
    return true;
}

void GFXScreenCap::Update() {
    if (!_capturing) return;
    // Tested before any time is added, so the end is logged on an Update after the last image, and
    // a count of 0 ends without writing.
    if (screenshotIndex >= _images) {
        _capturing = false;
        Platform::Debug::Log("****Finished Cap****");
        return;
    }
    _waited += Platform::Time::deltaTime();
    if (_waited < timeToWait) return;
    // The surplus carries over: at 30 fps a wait of 0.05 s leaves about 0.017 s towards the next
    // image. One Update writes one image at most.
    _waited -= timeToWait;
    counter -= timeToWait;
    ++screenshotIndex;
    std::string problem;
    if (!Platform::Screenshot::CaptureToPng(_folder / (std::to_string(screenshotIndex) + ".png"), problem)) {
        Platform::Debug::LogError("GFXScreenCap: " + problem);
        _capturing = false;
    }
}

}  // namespace Corvane::Tools
