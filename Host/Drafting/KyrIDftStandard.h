// The drafting standard of a drawing, as the drafting model reads it: identity and typed parameters by dotted
// keyword. Implemented by the library on the standard feature ("DrwStandard").
#pragma once
#include <cwchar>

#include "KyrBaseUnknown.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDftStandard;

class KyrIDftStandard : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The name and parent name as newly allocated wide texts (runtime heap; the caller frees them).
    virtual HRESULT GetName(wchar_t** name) = 0;
    virtual HRESULT GetParentName(wchar_t** name) = 0;
    // Type code (0 nothing, 2 and 3 integer, 4 real, 5 to 7 text, 8 description) and, when asked, the size.
    virtual HRESULT GetParameterType(const char* keyword, int* type, int* size = nullptr) = 0;
    virtual HRESULT GetStringParameter(const char* keyword, int index, KyrUnicodeString& value) = 0;
    virtual HRESULT GetStringListParameter(const char* keyword, KyrUnicodeString* values, int& count) = 0;
    virtual HRESULT GetRealParameter(const char* keyword, int index, double& value) = 0;
    virtual HRESULT GetRealListParameter(const char* keyword, double* values, int& count) = 0;
    virtual HRESULT GetIntegerParameter(const char* keyword, int index, int& value) = 0;
    virtual HRESULT GetIntegerListParameter(const char* keyword, int* values, int& count) = 0;
    virtual HRESULT GetAnnotationDataFromStd(int identifier, KyrUnicodeString& text, KyrUnicodeChar& character) = 0;
};
typedef KyrSmartPtr<KyrIDftStandard> KyrIDftStandard_var;
