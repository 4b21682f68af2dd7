// The drafting standard as the display and annotation modelers read it.
#pragma once
#include <cwchar>

#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDibStandard;

// Offers the same reads as KyrIDftStandard in the same order, but as a separate interface with its
// own ID. Only the type read differs, in its name and in how it returns the type.
class KyrIDibStandard : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual HRESULT GetName(wchar_t** name) = 0;
    virtual HRESULT GetParentName(wchar_t** name) = 0;
    // The type is returned by reference, so it cannot be left out as a pointer could; the size
    // can, and an implementation must then expect null.
    virtual HRESULT GetDibParameterType(const char* keyword, int& type, int* size = nullptr) = 0;
    virtual HRESULT GetStringParameter(const char* keyword, int index, KyrUnicodeString& value) = 0;
    // The array carries no length of its own; only count can tell how many values are meant.
    virtual HRESULT GetStringListParameter(const char* keyword, KyrUnicodeString* values, int& count) = 0;
    virtual HRESULT GetRealParameter(const char* keyword, int index, double& value) = 0;
    virtual HRESULT GetRealListParameter(const char* keyword, double* values, int& count) = 0;
    virtual HRESULT GetIntegerParameter(const char* keyword, int index, int& value) = 0;
    virtual HRESULT GetIntegerListParameter(const char* keyword, int* values, int& count) = 0;
    virtual HRESULT GetAnnotationDataFromStd(int identifier, KyrUnicodeString& text, KyrUnicodeChar& character) = 0;
};
typedef KyrSmartPtr<KyrIDibStandard> KyrIDibStandard_var;
