/*
 * Keeps a cloned picture pointing at the widget its clone map gives.
 */
#include "tutorial/engine/TutorialTexture.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::Tutorials {

void TutorialTexture::RemapReferences(const Platform::CloneMap& map) { UITexture = map.Map(UITexture); }

}  // namespace Corvane::Tutorials
