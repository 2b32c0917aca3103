#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "ui/news/INewsItem.h"

namespace Corvane::News {

// A row of the news board: the component of a row template that keeps the entry the panel hands it.
class NewsItem : public Platform::Component, public UI::News::INewsItem {
public:
    void SetData(std::shared_ptr<UI::News::NewsInfo> info) override { data = std::move(info); }
    const std::shared_ptr<UI::News::NewsInfo>& Data() const { return data; }

protected:
    std::shared_ptr<UI::News::NewsInfo> data;
};

}  // namespace Corvane::News
