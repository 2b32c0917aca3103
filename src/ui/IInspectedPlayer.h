#pragma once

namespace Corvane::UI {

// The server's answer about an inspected player, as the popup handler carries it from the request to
// the popup without reading it: the framework knows no wire record, so the social screens' request
// hands over their own kind of answer and their popup takes it back.
class IInspectedPlayer {
public:
    virtual ~IInspectedPlayer() = default;
};

}  // namespace Corvane::UI
