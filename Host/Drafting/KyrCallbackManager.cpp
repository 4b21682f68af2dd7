#include "KyrCallbackManager.h"

void KyrCallbackManager::DispatchCallbacks(KyrNotification* notification, void* clientData) {
    if (!notification) return;
    _dispatched.push_back({KyrBaseUnknown_var(notification), notification->ClassName(), clientData});
}
