#pragma once

#include <string>
#include <vector>

#include "core/registry/SingletonComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace Corvane::Util::Logging {

// One text line of the console on screen.
struct DebugConsoleLine {
    std::string Text;
    Platform::Color TextColor;
    Platform::Vector3 Position;  // screen fraction, first line at the top
};

// On-screen console with the most recent log messages over the game. Hidden by default; created by
// the first log call when the scene has none.
class DebugConsole : public Corvane::Utils::SingletonComponent<DebugConsole> {
public:
    Platform::ObjectRef<Platform::GameObject> DebugGui;
    std::vector<std::string> Colors;  // tag of each message, parallel to Messages
    Platform::Vector3 DefaultGuiPosition{0.01f, 0.98f, 0.0f};
    Platform::Vector3 DefaultGuiScale{0.5f, 0.5f, 1.0f};
    bool Draggable = true;
    std::vector<DebugConsoleLine> Guis;
    float LineSpacing = 0.02f;
    int MaxMessages = 30;
    std::vector<std::string> Messages;  // oldest first
    bool PixelCorrect = false;
    bool Visible = false;
    Platform::Color Info{0.5f, 0.5f, 0.5f, 1.0f};
    Platform::Color Debug{0.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color Error{1.0f, 0.0f, 0.0f, 1.0f};
    Platform::Color Warning{1.0f, 0.92f, 0.016f, 1.0f};
    bool GuisCreated = false;
    float ScreenHeight = -1.0f;

    void AddMessage(std::string message, std::string color);

    // Shows or hides the console and redraws it at once.
    void SetVisible(bool visible);

    void Redraw();

private:
    void TrimToMaxMessages();
    void CreateGuis();

    [[maybe_unused]] bool _connectedToMouse = false;  // dragging with the pointer
};

}  // namespace Corvane::Util::Logging
