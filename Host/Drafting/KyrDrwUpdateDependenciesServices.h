// The drawing-update protocol of a feature: an integer the host gives per feature (values 1, 2 and 4 are in use).
// The stand-in answers 1 unless the session gave the feature another protocol or made its reading fail.
#pragma once
#include "KyrTypes.h"

class KyrBaseUnknown;

class KyrDrwUpdateDependenciesServices {
public:
    // The feature's protocol: S_OK; E_INVALIDARG for null; E_FAIL, protocol untouched, when the session says so.
    static HRESULT GetDrwProtocol(KyrBaseUnknown* feature, int& protocol);
    // Session settings: the feature's protocol, and whether reading it fails.
    static void SetDrwProtocol(KyrBaseUnknown* feature, int protocol);
    static void SetDrwProtocolFailure(KyrBaseUnknown* feature, bool fails);
};
