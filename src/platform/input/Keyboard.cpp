/*
 * Stores key presses as frame numbers rather than flags, so nothing needs updating as frames pass:
 * queries compare the stored numbers with the current frame. Press, Release, Tap and Type all date
 * their input through NextInputFrame.
 */
#include "platform/input/Keyboard.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace Platform {

// After frame 5 has ended, input is dated 6; during frame 5 it is dated 5.
int Keyboard::NextInputFrame() { return Engine::InFrame() ? Time::frameCount() : Time::frameCount() + 1; }

bool Keyboard::GetKeyDown(KeyCode key) {
    auto it = keys_.find(key);
    return it != keys_.end() && it->second.downFrame == Time::frameCount();
}

bool Keyboard::GetKey(KeyCode key) {
    auto it = keys_.find(key);
    if (it == keys_.end() || it->second.downFrame < 0) return false;
    const int now = Time::frameCount();
    // The key is held from downFrame up to, but not including, upFrame. A tap dated 5 stores {5,
    // 6}: down and held in 5, up in 6.
    return now >= it->second.downFrame && (it->second.upFrame < 0 || now < it->second.upFrame);
}

bool Keyboard::GetKeyUp(KeyCode key) {
    auto it = keys_.find(key);
    return it != keys_.end() && it->second.upFrame == Time::frameCount();
}

void Keyboard::Press(KeyCode key) {
    // Pressing a held key again is ignored, or GetKeyDown would report it a second time.
    if (GetKey(key)) return;
    keys_[key] = {NextInputFrame(), -1};
}

void Keyboard::Release(KeyCode key) {
    auto it = keys_.find(key);
    if (it == keys_.end() || it->second.upFrame >= 0) return;
    // Guarantees at least one held frame: pressed and released between frames 5 and 6, the key
    // goes down in 6 and up in 7.
    it->second.upFrame = std::max(NextInputFrame(), it->second.downFrame + 1);
}

void Keyboard::Tap(KeyCode key) {
    const int frame = NextInputFrame();
    keys_[key] = {frame, frame + 1};
}

void Keyboard::Type(const std::string& text) {
    const int frame = NextInputFrame();
    // Text of frames already gone is dropped as new text arrives.
    std::erase_if(typed_, [](const auto& entry) { return entry.first < Time::frameCount(); });
    for (auto& entry : typed_) {
        if (entry.first == frame) {
            entry.second += text;
            return;
        }
    }
    typed_.emplace_back(frame, text);
}

std::string Keyboard::InputString() {
    for (const auto& entry : typed_) {
        if (entry.first == Time::frameCount()) return entry.second;
    }
    return {};
}

void Keyboard::Reset() {
    keys_.clear();
    typed_.clear();
}

}  // namespace Platform
