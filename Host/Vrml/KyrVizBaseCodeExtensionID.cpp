/*
 * Keeps one process-wide list of identifiers: construction appends to it, destruction removes from
 * it, and lookups read it.
 */
#include "KyrVizBaseCodeExtensionID.h"

#include <algorithm>
#include <cstring>

namespace {
// Built on first use, so static identifiers in other source files can register whatever the
// initialisation order.
std::vector<const KyrVizBaseCodeExtensionID*>& Registered() {
    static std::vector<const KyrVizBaseCodeExtensionID*> registered;
    return registered;
}
bool Same(const char* first, const char* second) {
    return first && second && std::strcmp(first, second) == 0;
}
}  // namespace

// The names are kept as pointers, not copied, so the strings must outlive the identifier.
KyrVizBaseCodeExtensionID::KyrVizBaseCodeExtensionID(const char* extensionName, const char* extendedClass,
                                                     const char* protocol, KyrVizCodeExtensionCreator create)
    : _name(extensionName), _extended(extendedClass), _protocol(protocol), _create(create) {
    Registered().push_back(this);
}

KyrVizBaseCodeExtensionID::~KyrVizBaseCodeExtensionID() {
    auto& registered = Registered();
    registered.erase(std::remove(registered.begin(), registered.end(), this), registered.end());
}

const KyrVizBaseCodeExtensionID* KyrVizBaseCodeExtensionID::Find(const char* className, const char* protocol) {
    const auto& registered = Registered();
    // Searched from the newest back, so a later identifier hides an earlier one until it is
    // destroyed.
    for (auto it = registered.rbegin(); it != registered.rend(); ++it)
        if (Same((*it)->_extended, className) && Same((*it)->_protocol, protocol)) return *it;
    return nullptr;
}

std::vector<const KyrVizBaseCodeExtensionID*> KyrVizBaseCodeExtensionID::List() {
    return Registered();
}
