#pragma once

#include <string>

#include "platform/engine/ObjectRef.h"
#include "platform/ui/Input.h"

namespace Corvane::UI {

// A screen's subscription to the change event of its text input: listens to one input at a time,
// and the handler is reached only while its owner lives. The owner stops it when it goes.
class InputChangeListener {
public:
    template <class Owner>
    void Listen(Platform::UI::Input* input, Owner* owner, void (Owner::*handler)()) {
        if (input == nullptr || _listened.Get() == input) return;
        Stop();
        Platform::ObjectRef<Owner> self(owner);
        _subscription = input->OnChange.Subscribe([self, handler] {
            if (Owner* target = self.Get()) (target->*handler)();
        });
        _listened = Platform::ObjectRef<Platform::UI::Input>(input);
    }

    void Stop() {
        if (Platform::UI::Input* input = _listened.Get()) input->OnChange.Unsubscribe(_subscription);
        _listened = {};
        _subscription = 0;
    }

    // The input's value without its leading white space, written back to the input when it had some.
    static std::string TrimmedValue(Platform::UI::Input& input) {
        const std::string& value = input.Value();
        std::size_t begin = 0;
        while (begin < value.size() && (value[begin] == ' ' || value[begin] == '\t' || value[begin] == '\n' || value[begin] == '\r')) ++begin;
        if (begin == 0) return value;
        std::string trimmed = value.substr(begin);
        input.SetValue(trimmed);
        return trimmed;
    }

private:
    Platform::ObjectRef<Platform::UI::Input> _listened;
    int _subscription = 0;
};

}  // namespace Corvane::UI
