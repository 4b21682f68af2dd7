// The callback manager of a layout: what is dispatched through it reaches the layout's subscribers. The stand-in
// records each dispatch (the notification held, its class name, the client data).
#pragma once
#include <string>
#include <vector>

#include "KyrNotification.h"
#include "KyrSmartPtr.h"

class KyrCallbackManager {
  public:
    struct Dispatch {
        KyrBaseUnknown_var notification;
        std::string className;
        void* clientData;
    };
    // Dispatches the notification to the subscribers; a null notification dispatches nothing.
    void DispatchCallbacks(KyrNotification* notification, void* clientData);
    const std::vector<Dispatch>& Dispatched() const { return _dispatched; }

  private:
    std::vector<Dispatch> _dispatched;
};
