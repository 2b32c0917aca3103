#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "ui/news/INewsItem.h"

namespace Corvane::News {

// A reports-page row of the ranked mode: a press opens the ranked screen beside the board.
class NewsRankedItem : public Platform::Component, public UI::News::INewsItem {
public:
    void SetData(std::shared_ptr<UI::News::NewsInfo> info) override { data = std::move(info); }
    const std::shared_ptr<UI::News::NewsInfo>& Data() const { return data; }
    void OnClick();

private:
    std::shared_ptr<UI::News::NewsInfo> data;
};

}  // namespace Corvane::News
