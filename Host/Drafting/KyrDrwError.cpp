/*
 * Resolves the message text before the base error is built, reading a null key or catalogue as
 * empty for the lookup only.
 */
#include "KyrDrwError.h"

#include "KyrMsgCatalog.h"

namespace {
std::string TextOf(const char* key, const char* catalog) {
    const char* safeKey = key ? key : "";
    return KyrMsgCatalog::BuildMessage(catalog ? catalog : "", safeKey, KyrUnicodeString(safeKey)).str();
}
}  // namespace

KyrDrwError::KyrDrwError(const char* key, const char* catalog, int behavior)
    : KyrError(TextOf(key, catalog).c_str(), key, catalog), _behavior(behavior) {}
