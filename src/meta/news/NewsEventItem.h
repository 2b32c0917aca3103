#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "ui/news/INewsItem.h"

namespace Corvane::News {

// An events-page row: every frame its date label says how long until the entry starts or ends, or
// that it has ended. Without a label it does nothing; a press does nothing.
class NewsEventItem : public Platform::Component, public UI::News::INewsItem {
public:
    Platform::ObjectRef<Platform::UI::Label> EventDateLabel;

    void SetData(std::shared_ptr<UI::News::NewsInfo> info) override { data = std::move(info); }
    const std::shared_ptr<UI::News::NewsInfo>& Data() const { return data; }
    void Update() override;
    void OnClick() {}
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<UI::News::NewsInfo> data;
};

}  // namespace Corvane::News
