#include "platform/ui/Table.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widget.h"

namespace Platform::UI {

std::vector<Transform*> Table::LaidOut() const {
    Transform* own = GetTransform();
    std::vector<Transform*> children;
    for (std::size_t i = 0; i < own->ChildCount(); ++i) {
        Transform* child = own->GetChild(i);
        if (child->GetGameObject()->ActiveSelf()) children.push_back(child);
    }
    if (Sort == Sorting::Alphabetic) {
        std::stable_sort(children.begin(), children.end(), [](Transform* a, Transform* b) {
            return a->GetGameObject()->Name() < b->GetGameObject()->Name();
        });
    }
    return children;
}

void Table::Reposition() {
    float x = 0.0f;
    float y = 0.0f;
    float rowHeight = 0.0f;
    int column = 0;
    float right = 0.0f;
    float bottom = 0.0f;
    for (Transform* child : LaidOut()) {
        GameObject* go = child->GetGameObject();
        const Widget* w = go->GetComponent<Widget>();
        const Table* inner = w == nullptr ? go->GetComponent<Table>() : nullptr;
        const float width = w != nullptr ? static_cast<float>(w->Width()) : inner != nullptr ? inner->LaidWidth() : 0.0f;
        const float height = w != nullptr ? static_cast<float>(w->Height()) : inner != nullptr ? inner->LaidHeight() : 0.0f;
        child->SetLocalPosition(Vector3(x, -y, 0.0f));
        if (x + width > right) right = x + width;
        if (y + height > bottom) bottom = y + height;
        if (Columns <= 0) {
            y += height + Padding;
            continue;
        }
        x += width + Padding;
        if (height > rowHeight) rowHeight = height;
        if (++column == Columns) {
            column = 0;
            x = 0.0f;
            y += rowHeight + Padding;
            rowHeight = 0.0f;
        }
    }
    laidWidth_ = right;
    laidHeight_ = bottom;
    RepositionNow = false;
    ++repositions_;
}

}  // namespace Platform::UI
