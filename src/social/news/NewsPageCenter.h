#pragma once

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ScrollView.h"

namespace Corvane::Social {

// Centres one page of a paged grid (on the grid's object) in its scroll view and reports the page
// it centred.
class NewsPageCenter : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::ScrollView> ScrollView;
    Callback<Platform::GameObject*> OnCenter{1, false};

    // Centres that child of the grid; none (or a page of another parent) centres nothing.
    void CenterOn(Platform::GameObject* page);
    // Centres the page centred last when it is still a page of the grid, else the first page.
    void Recenter();
    Platform::GameObject* Centered() const { return _centered.Get(); }

private:
    Platform::ObjectRef<Platform::GameObject> _centered;
};

}  // namespace Corvane::Social
