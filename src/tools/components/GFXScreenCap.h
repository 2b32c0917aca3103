#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/Component.h"

namespace Corvane::Tools {

// Records a numbered sequence of screenshots: ceil(time x fps) images, one every 1/fps seconds of
// game time, into a subfolder of the capture folder.
class GFXScreenCap : public Platform::Component {
public:
    // The capture folder when a scene names none; a per-machine setting (the run's data folder's
    // "captures" until a developer sets it).
    static inline std::string DefaultBasePath;

    bool convertFromAnimationToRegularTime = false;
    float timeToCapture = 0.0f;
    std::string subfolderName;
    float fps = 30.0f;
    std::string basePath;
    float timeToWait = 0.0f;
    float counter = 0.0f;
    int screenshotIndex = 0;

    // Starts a recording; false (logged) when fps is not above 0 or the folder is refused.
    bool StartCapturing();
    void Update() override;
    bool Capturing() const { return _capturing; }

    // Seconds and frames of a 30-frame timeline, the fraction holding the frame in hundredths, as
    // seconds (2.15 is 2.5).
    static float AnimationTimeToSeconds(float value);
    // The images a recording writes.
    static int ImageCount(float seconds, float fps);
    // The folder of a recording: the subfolder joined under the base as a path part; none for a
    // subfolder that is absolute or climbs out of the base.
    static std::optional<std::filesystem::path> Folder(const std::string& base, const std::string& subfolder);

private:
    bool _capturing = false;
    int _images = 0;
    float _waited = 0.0f;
    std::filesystem::path _folder;
};

}  // namespace Corvane::Tools
