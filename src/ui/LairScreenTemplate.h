#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Corvane::UI {

// A screen of the lair's content (a scene template of the lair's scenes), placed as a new
// inactive object under `parent` named as its template; none, with an error naming the screen in the
// log, when the template does not load.
class LairScreenTemplate {
public:
    static constexpr const char* Folder = "scenes/lair";

    static Platform::GameObject* Place(const char* name, Platform::Transform* parent);
};

}  // namespace Corvane::UI
