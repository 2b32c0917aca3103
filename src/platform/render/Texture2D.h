#pragma once

#include <string>

namespace Platform {

// A texture asset, known by name only (nothing is drawn).
struct Texture2D {
    std::string name;
};

}  // namespace Platform
