// The host's window layout. There is no current layout unless a test makes one for its session; a layout has a
// callback manager unless made without.
#pragma once
#include <memory>

#include "KyrCallbackManager.h"

class KyrFrmLayout {
  public:
    // The current layout of the session, null when none.
    static KyrFrmLayout* GetCurrentLayout();
    // Makes a current layout for the session (with or without callback manager), replacing any; answers it.
    static KyrFrmLayout* MakeCurrentLayout(bool withCallbackManager = true);
    // Takes the current layout away.
    static void RemoveCurrentLayout();

    explicit KyrFrmLayout(bool withCallbackManager) {
        if (withCallbackManager) _manager = std::make_unique<KyrCallbackManager>();
    }
    // The layout's callback manager, null when it has none.
    KyrCallbackManager* GetCallbackManager() const { return _manager.get(); }

  private:
    std::unique_ptr<KyrCallbackManager> _manager;
};
