/*
 * Turns a request for one part of a piece into a load through the current model source. Each
 * public method only chooses the bundle and the path, and the shared Retrieve then either answers
 * with null at once or passes the request on and returns its handle.
 */
#include "items/catalogues/EquipmentPrefabHolder.h"

#include <utility>

#include "items/equipment/IModelAssetSource.h"

namespace Corvane::Units::Items {

int EquipmentPrefabHolder::Retrieve(const std::string& bundle, const std::string& path, EquipmentElement element,
                                    RetrieveAssetCallback callback) {
    IModelAssetSource* source = IModelAssetSource::Current;
    if (path.empty() || source == nullptr) {
        // This runs inside the call, before the caller has the 0, so whatever the callback uses
        // must be ready beforehand. The test is needed because calling an empty std::function
        // throws.
        if (callback) callback(nullptr);
        return 0;
    }
    // With the path "Chest", Regular asks for "Chest" and every other element for
    // "Chest-Elemental".
    return source->LoadModel(bundle, ElementalPath(path, element != EquipmentElement::Regular), std::move(callback));
}

int EquipmentPrefabHolder::RetrieveMain(EquipmentElement element, RetrieveAssetCallback callback, bool) const {
    return Retrieve(PartBundle(), PathMain, element, std::move(callback));
}
int EquipmentPrefabHolder::RetrieveLeft(EquipmentElement element, RetrieveAssetCallback callback, bool) const {
    return Retrieve(PartBundle(), PathLeft, element, std::move(callback));
}
int EquipmentPrefabHolder::RetrieveRight(EquipmentElement element, RetrieveAssetCallback callback, bool) const {
    return Retrieve(PartBundle(), PathRight, element, std::move(callback));
}
// With bundles {"a", "b"} this loads from "b"; with {"a"} alone, from "a".
int EquipmentPrefabHolder::RetrieveTailPart01(EquipmentElement element, RetrieveAssetCallback callback, bool) const {
    return Retrieve(TailBundle(), PathTailPart01, element, std::move(callback));
}
int EquipmentPrefabHolder::RetrieveTailPart02(EquipmentElement element, RetrieveAssetCallback callback, bool) const {
    return Retrieve(TailBundle(), PathTailPart02, element, std::move(callback));
}
int EquipmentPrefabHolder::RetrieveTailPart03(EquipmentElement element, RetrieveAssetCallback callback, bool) const {
    return Retrieve(TailBundle(), PathTailPart03, element, std::move(callback));
}
int EquipmentPrefabHolder::RetrieveTailPart04(EquipmentElement element, RetrieveAssetCallback callback, bool) const {
    return Retrieve(TailBundle(), PathTailPart04, element, std::move(callback));
}

}  // namespace Corvane::Units::Items
