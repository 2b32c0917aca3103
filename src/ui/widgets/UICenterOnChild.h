#pragma once

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ScrollView.h"

namespace Corvane::UI {

// Keeps a scroll view centred on one of its content's children and tells which: CenterOn moves the
// view (UICenterScrollView's spring) and raises OnCenter with the child. Recenter centres on the
// child nearest the view's centre. Without a view or a child nothing moves and nothing is raised.
class UICenterOnChild : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::ScrollView> ScrollView;
    Callback<Platform::GameObject*> OnCenter{1, false};

    void CenterOn(Platform::Transform* target);
    void Recenter();
    Platform::GameObject* CenteredObject() const { return _centered.Get(); }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::ObjectRef<Platform::GameObject> _centered;
};

}  // namespace Corvane::UI
