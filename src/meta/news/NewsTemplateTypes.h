#pragma once

namespace Corvane::News {

// The news row components that the templates of the bundle "news/items" may name.
class NewsTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::News
