#pragma once

#include <filesystem>
#include <string>

namespace Platform {

// The screen written as a PNG image. Nothing is drawn headless: the image is the screen's size in
// the render stand-in's clear colour, black, so a sequence of captures has the files, names and
// sizes it would have on a device.
class Screenshot {
public:
    // False, with the reason, when the file cannot be written.
    static bool CaptureToPng(const std::filesystem::path& file, std::string& problem);
};

}  // namespace Platform
