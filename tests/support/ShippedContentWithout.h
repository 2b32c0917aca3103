#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace TestSupport {

// The shipped content copied whole into a folder of its own, less the named files (paths under the
// content root), with the asset loader pointed at the copy while the object lives: a piece of
// content missing from a game that otherwise ships as it is. The copy stays on disk until the test
// program ends, since what the game opened from it (a bundle it keeps for the run) may be read after
// the test.
class ShippedContentWithout {
public:
    explicit ShippedContentWithout(std::initializer_list<std::string_view> missing);
    ~ShippedContentWithout();
    ShippedContentWithout(const ShippedContentWithout&) = delete;
    ShippedContentWithout& operator=(const ShippedContentWithout&) = delete;

    // Every named file was there to take away, and is gone from the copy.
    bool Taken() const { return _taken; }
    const std::string& Missing() const { return _missing; }

private:
    std::filesystem::path _root;
    bool _taken = true;
    std::string _missing;
};

}  // namespace TestSupport
