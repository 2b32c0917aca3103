/*
 * Compares the tutorial manager's current template with the one remembered from the previous look
 * and logs only the changes between them.
 */
#include "TutorialLog.h"

#include <memory>

#include "tutorial/engine/TutorialManager.h"

void TutorialLog::WatchOn(Road& road) {
    // The template the manager ran when last seen running; empty while it is idle.
    auto running = std::make_shared<std::string>();
    road.Watch([running, logging = &road] {
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        const std::string now = manager != nullptr && manager->Running() ? manager->LoadingAsset() : std::string();
        if (now == *running) return;
        // Finish is logged before start, so a direct change from "A" to "B" gives both lines in
        // order.
        if (!running->empty()) logging->Log().Line("tutorial", "the tutorial manager finished \"" + *running + "\"");
        if (!now.empty()) logging->Log().Line("tutorial", "the tutorial manager started \"" + now + "\"");
        *running = now;
    });
}
