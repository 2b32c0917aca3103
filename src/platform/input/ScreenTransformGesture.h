#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/input/TouchLayer.h"
#include "platform/math/Vector3.h"

namespace Platform {

// The touch-gesture library's screen-transform gesture: while a finger drags (or two pinch) over the
// object it reports changes with the movement and the scale factor since the last one (1: none), and
// once when the drag completes. Headless, the touch driver's swipe (or a test) feeds it (Change,
// Complete). A gesture on a touch layer that is disabled hears nothing; one without a layer hears every
// touch.
class ScreenTransformGesture : public Component {
public:
    using Handler = std::function<void(ScreenTransformGesture&)>;

    Vector3 DeltaPosition;
    float DeltaScale = 1.0f;
    ObjectRef<TouchLayer> Layer;

    // Returns an id for Unsubscribe.
    int SubscribeChanged(Handler handler) { return Add(_changed, std::move(handler)); }
    int SubscribeCompleted(Handler handler) { return Add(_completed, std::move(handler)); }
    void Unsubscribe(int id) {
        std::erase_if(_changed, [id](const Entry& e) { return e.Id == id; });
        std::erase_if(_completed, [id](const Entry& e) { return e.Id == id; });
    }

    bool Hears() const {
        const TouchLayer* layer = Layer.Get();
        return layer == nullptr || layer->Enabled;
    }
    void Change(const Vector3& delta, float scale = 1.0f) {
        if (!Hears()) return;
        DeltaPosition = delta;
        DeltaScale = scale;
        Raise(_changed);
    }
    void Complete() {
        if (!Hears()) return;
        DeltaPosition = Vector3();
        DeltaScale = 1.0f;
        Raise(_completed);
    }

private:
    struct Entry {
        int Id;
        Handler Call;
    };
    int Add(std::vector<Entry>& list, Handler handler) {
        list.push_back({_nextId, std::move(handler)});
        return _nextId++;
    }
    void Raise(std::vector<Entry>& list) {
        const auto copy = list;
        for (const auto& e : copy) e.Call(*this);
    }
    std::vector<Entry> _changed;
    std::vector<Entry> _completed;
    int _nextId = 1;
};

}  // namespace Platform
