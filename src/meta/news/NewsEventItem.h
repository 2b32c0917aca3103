#pragma once

#include "meta/news/NewsItem.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Corvane::News {

// An events-page row: every frame its date label says how long until the entry starts or ends, or
// that it has ended. Without a label it does nothing; a press does nothing.
class NewsEventItem : public NewsItem {
public:
    Platform::ObjectRef<Platform::UI::Label> EventDateLabel;

    void Update() override;
    void OnClick() {}
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::News
