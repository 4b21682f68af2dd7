// Makers of the managers of the multi-document link technology.
#pragma once
#include "KyrIHvzAssemblyManager.h"
#include "KyrIHvzManager.h"

class KyrCreateHvzManager {
public:
    // The link manager of the session (null without a session).
    static KyrIHvzManager_var CreateManager();
};

class KyrCreateHvzAssemblyManager {
public:
    // The assembly manager of the products (a product reference): null for anything else.
    static KyrIHvzAssemblyManager_var CreateAssemblyManager(KyrBaseUnknown* products);
};
