// Annotation version numbers: the version the annotation modeler stamped on an annotation, and the version of
// the current configuration.
#pragma once
#include "KyrSmartPtr.h"

class KyrAnnConfiguration {
public:
    // The annotation version new annotations get: 64240 unless a test sets another (per session).
    static int GetCurrentAnnVersion();
    static void SetCurrentAnnVersion(int version);
};

class KyrDrwAnnotVersioningToolbox {
public:
    // Stamps the version on the object (per session, for as long as it lives); E_INVALIDARG for null.
    static HRESULT SetVersionNumber(KyrBaseUnknown* object, int version);
};

class KyrAnnVersionServices {
public:
    // The version stamped on the object: S_OK, else E_FAIL with 0 (also for null).
    static HRESULT GetVersionNumber(KyrBaseUnknown* object, int& version);
};
