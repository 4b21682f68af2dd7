// The notification of a change of a knowledge parameter: the parameter is its interface object.
#pragma once
#include "KyrNotification.h"
#include "KyrSmartPtr.h"

class KyrParmNotification : public KyrNotification {
    KyrDeclareClass;

  public:
    explicit KyrParmNotification(KyrBaseUnknown* parameter) : _parameter(parameter) {}

    // The changed parameter; no reference added.
    KyrBaseUnknown* GetInterface() const { return _parameter.get(); }

  private:
    KyrBaseUnknown_var _parameter;
};
