#include "platform/ui/Table.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widget.h"

namespace Platform::UI {

namespace {

void CollectLaidOut(Transform* own, Table::Sorting sort, std::vector<Transform*>& children) {
    children.clear();
    for (std::size_t i = 0; i < own->ChildCount(); ++i) {
        Transform* child = own->GetChild(i);
        if (child->GetGameObject()->ActiveSelf()) children.push_back(child);
    }
    if (sort == Table::Sorting::Alphabetic) {
        std::stable_sort(children.begin(), children.end(), [](Transform* a, Transform* b) {
            return a->GetGameObject()->Name() < b->GetGameObject()->Name();
        });
    }
}

// The children a layout walks, filled in place: a table laid out while a level plays (the objective
// list as it expands) asks nothing of the heap once the list has had the room of its largest table.
// A layout started while another runs takes a list of its own.
std::vector<Transform*>& LayoutList() {
    static std::vector<Transform*> list;
    return list;
}
bool layoutRunning = false;

}  // namespace

std::vector<Transform*> Table::LaidOut() const {
    std::vector<Transform*> children;
    CollectLaidOut(GetTransform(), Sort, children);
    return children;
}

void Table::Reposition() {
    float x = 0.0f;
    float y = 0.0f;
    float rowHeight = 0.0f;
    int column = 0;
    float right = 0.0f;
    float bottom = 0.0f;
    std::vector<Transform*> ownList;
    const bool nested = layoutRunning;
    std::vector<Transform*>& children = nested ? ownList : LayoutList();
    CollectLaidOut(GetTransform(), Sort, children);
    layoutRunning = true;
    for (Transform* child : children) {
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
    layoutRunning = nested;
    laidWidth_ = right;
    laidHeight_ = bottom;
    RepositionNow = false;
    ++repositions_;
}

}  // namespace Platform::UI
