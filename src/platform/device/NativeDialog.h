#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform {

// The platform's own modal dialog: a title, a message and its buttons. Headless, a shown dialog
// waits until it is answered (by a test or a road, standing in for the player's finger); the answer
// is the pressed button's index, or Dismissed when it is closed without a choice.
class NativeDialog {
public:
    static constexpr int Dismissed = -1;

    struct Shown {
        std::string Title;
        std::string Message;
        std::vector<std::string> Buttons;
        std::function<void(int button)> Answered;
    };

    static void Show(std::string title, std::string message, std::vector<std::string> buttons, std::function<void(int button)> answered);
    // The dialogs waiting for an answer, oldest first.
    static const std::vector<Shown>& Open();
    // Answers the oldest open dialog; false when none is open.
    static bool Answer(int button);
    static void Release();
};

}  // namespace Platform
