/*
 * Grants and scripted answers are kept in separate static maps, and a request copies a Granted
 * answer into the grants.
 */
#include "platform/device/AndroidPermissions.h"

namespace Platform {

bool AndroidPermissions::IsGranted(const std::string& permission) {
    auto it = granted_.find(permission);
    return it != granted_.end() && it->second;
}

void AndroidPermissions::SetGranted(const std::string& permission, bool granted) { granted_[permission] = granted; }

void AndroidPermissions::SetAnswer(const std::string& permission, PermissionOutcome outcome) {
    answers_[permission] = outcome;
}

void AndroidPermissions::Request(const std::string& permission, const std::function<void(PermissionOutcome)>& answered) {
    // Only the first 1000 requests are listed; later ones are still answered.
    if (requests_.size() < 1000) requests_.push_back(permission);
    auto it = answers_.find(permission);
    const PermissionOutcome outcome = it == answers_.end() ? PermissionOutcome::Granted : it->second;
    // A refusal leaves an earlier grant in place.
    if (outcome == PermissionOutcome::Granted) granted_[permission] = true;
    // The callback runs before Request returns, when IsGranted already reflects a new grant.
    if (answered) answered(outcome);
}

void AndroidPermissions::Reset() {
    SdkLevel = 22;
    granted_.clear();
    answers_.clear();
    requests_.clear();
}

}  // namespace Platform
