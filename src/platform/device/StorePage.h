#pragma once

namespace Platform {

// The game's page in the platform's store. Headless, opening it is counted (the store lies outside
// the program).
class StorePage {
public:
    static void OpenRatingPage();
    static int RatingPagesOpened();
    static void Release();
};

}  // namespace Platform
