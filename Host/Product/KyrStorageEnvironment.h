// Storage environments a document may be kept in: a plain one (files), and the two data-management kinds
// "Pdmx1" and "Vaultra5", whose documents are brought into the session only on demand.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrMetaClass.h"
#include "KyrSmartPtr.h"

class KyrStorageEnvironment : public KyrBaseUnknown {
    KyrDeclareClass;

public:
    // A new environment of the kind; caller's reference.
    static KyrBaseUnknown_var New() { return KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrStorageEnvironment)); }
};

class Pdmx1 : public KyrStorageEnvironment {
    KyrDeclareClass;

public:
    static KyrBaseUnknown_var New() { return KyrAdopt(static_cast<KyrBaseUnknown*>(new Pdmx1)); }
};

class Vaultra5 : public KyrStorageEnvironment {
    KyrDeclareClass;

public:
    static KyrBaseUnknown_var New() { return KyrAdopt(static_cast<KyrBaseUnknown*>(new Vaultra5)); }
};
