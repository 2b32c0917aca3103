#pragma once

#include <memory>
#include <string>

namespace Platform {

// The on-screen keyboard stand-in. The game opens one and reads its text and state each frame; the
// driver (a test, the runner) types into the one last opened, submits it or cancels it. Handles are
// shared, so a keyboard the game forgot stays readable by whoever still holds it.
class TouchScreenKeyboard {
public:
    enum class Kind { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, NamePhonePad, EmailAddress };
    enum class Status { Visible, Done, Canceled, LostFocus };

    static std::shared_ptr<TouchScreenKeyboard> Open(const std::string& text, Kind kind, bool autocorrection, bool multiline, bool secure,
                                                     bool alert);
    // The keyboard last opened, or null; for drivers.
    static std::shared_ptr<TouchScreenKeyboard> Last() { return last_.lock(); }

    std::string Text;
    Kind OpenedKind = Kind::Default;
    bool Multiline = false;
    bool Secure = false;

    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    Status GetStatus() const { return status_; }
    bool WasCanceled() const { return status_ == Status::Canceled; }

    // What the player does.
    void Submit();
    void Cancel();

private:
    bool active_ = true;
    Status status_ = Status::Visible;
    static inline std::weak_ptr<TouchScreenKeyboard> last_;
};

}  // namespace Platform
