// The drafting standard as the drafting applications read and change it.
#pragma once
#include <cwchar>

#include "KyrBaseUnknown.h"
#include "KyrLists.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

// Forward declarations are enough here because the interface only passes pointers to these two
// types; code that calls their methods needs the full definitions.
class KyrIStandardValue;
class KyrIAnnotationStandard;

extern const KyrIID IID_KyrIDrwStandard;

// The order of the virtual functions fixes their slots in the usual virtual table layouts, so
// inserting or moving one breaks clients already compiled against this interface.
class KyrIDrwStandard : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The argument picks the overload: the address of a wchar_t* lands here, a KyrUnicodeString
    // variable in the next one.
    virtual HRESULT GetName(wchar_t** name) = 0;
    virtual HRESULT GetName(KyrUnicodeString& name) = 0;
    virtual HRESULT GetParentName(wchar_t** name) = 0;
    virtual HRESULT GetParentName(KyrUnicodeString& name) = 0;
    // The answer is the return value itself, so there is no status to tell a failed lookup from a
    // missing keyword.
    virtual KyrBoolean HasParameter(const char* keyword) = 0;
    virtual HRESULT GetStringParameter(const char* keyword, int index, KyrUnicodeString& value) = 0;
    // The array is passed by plain pointer, so an implementation cannot hand back one of its own:
    // the caller's storage has to exist before the call.
    virtual HRESULT GetStringListParameter(const char* keyword, KyrUnicodeString* values, int& count) = 0;
    virtual HRESULT GetRealParameter(const char* keyword, int index, double& value) = 0;
    virtual HRESULT GetRealListParameter(const char* keyword, double* values, int& count) = 0;
    virtual HRESULT GetIntegerParameter(const char* keyword, int index, int& value) = 0;
    virtual HRESULT GetIntegerListParameter(const char* keyword, int* values, int& count) = 0;
    virtual HRESULT GetAnnotationDataFromStd(int identifier, KyrUnicodeString& text, KyrUnicodeChar& character) = 0;
    // The default for size is taken from the static type of the call, so an override that declares
    // another default would behave differently when called through its own class.
    virtual HRESULT GetParameterType(const char* keyword, int* type, int* size = nullptr) = 0;
    virtual HRESULT NearestThicknessIndex(double thickness, int& index) = 0;
    virtual HRESULT GetDescriptionType(const char* keyword, KyrUnicodeString* type) = 0;
    // Takes the type as const char*, whereas GetDescriptionType yields a KyrUnicodeString, so
    // passing one to the other needs a conversion.
    virtual HRESULT ListDescriptions(const char* type, KyrListValKyrUnicodeString& names) = 0;
    virtual HRESULT GetDescriptionAttributes(const char* keyword, KyrListValKyrUnicodeString* attributes) = 0;
    virtual int GetVersion() = 0;
    // The status and the answer are separate: read locked only after a successful return.
    virtual HRESULT IsParameterLocked(const char* keyword, int& locked) = 0;
    virtual HRESULT ListParameters(KyrListValKyrUnicodeString& names) = 0;
    virtual HRESULT SetName(const wchar_t* name) = 0;
    virtual HRESULT SetParentName(const wchar_t* name) = 0;
    virtual HRESULT GetStandardValue(KyrIStandardValue** values) = 0;
    virtual HRESULT GetAnnotationStandard(KyrIAnnotationStandard** standard) = 0;
    virtual HRESULT GetParameterAsText(const char* keyword, int index, KyrUnicodeString* text) = 0;
    // Writes the values as texts into the caller's array (sized from GetParameterType); count gets the number
    // written when given.
    virtual HRESULT GetParameterValuesAsText(const char* keyword, KyrUnicodeString* texts, int* count = nullptr) = 0;
    virtual HRESULT ResetCache() = 0;
    virtual HRESULT NoOpOperation() = 0;
    virtual HRESULT UnsupportedOperation() = 0;
    // The standard values and the node paths of the thickness and line-type tables (newly allocated texts
    // the caller frees).
    virtual HRESULT GetThicknessAndLinetypeNodes(KyrIStandardValue** values, char** thicknessNode,
                                                 char** linetypeNode) = 0;
};
typedef KyrSmartPtr<KyrIDrwStandard> KyrIDrwStandard_var;
