#pragma once

#include <optional>

#include "meta/events/TimedEvent.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Widget.h"

namespace Corvane::GUI::Panels::Events {

// One row of the event list: the event's picture, name, description and countdown. A running
// event shows in the colours the row was made with, a coming one dimmed to half; a row without an
// event, or whose event is over, fades out and hides. Its countdown and its one-second waits run on
// the row, so they stop with it; its picture arrives through a weak handle.
class EventItem : public Platform::Component {
public:
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float RedrawAfterEndSeconds = 1.0f;
    static constexpr const char* PictureBundle = "sprites/events";

    Platform::ObjectRef<Platform::UI::Widget> Widget;
    Platform::ObjectRef<Platform::UI::Texture> TextureEventIcon;
    Platform::ObjectRef<Platform::UI::Label> LabelEventName;
    Platform::ObjectRef<Platform::UI::Label> LabelEventDescription;
    Platform::ObjectRef<Platform::UI::Label> LabelEventDate;

    std::optional<Corvane::Events::TimedEvent> Event;

    void Setup(const Corvane::Events::TimedEvent& eventModel);
    void Set();
    void StartTimer();
    void OnClick();
    // The event is set and the server clock is not past its end.
    bool ShouldBeOpen() const;
    // The picture's asset name: the part of the path after its first "/", else the whole path.
    static std::string PictureName(const std::string& texturePath);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void StopTasks();
    void StoreColours();
    void ApplyColours(bool running);

    bool _coloursStored = false;
    Platform::Tweening::TweenHandle _fade;

    Platform::Color _textureEventIconColor = Platform::Color::white;
    Platform::Color _labelEventDateColor = Platform::Color::white;
    Platform::Color _labelEventNameColor = Platform::Color::white;
    Platform::Color _labelEventDescriptionColor = Platform::Color::white;
};

}  // namespace Corvane::GUI::Panels::Events
