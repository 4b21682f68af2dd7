// The value storage of one standard parameter: built on a standard and a node path, it searches the
// standard's content (FindParameter, counted per session) and then answers the parameter's type, size, values,
// description and lock flag. A storage can be copied into another.
#pragma once
#include <string>

#include "KyrDftStandardContent.h"
#include "KyrIDftStandard.h"
#include "KyrLists.h"

class KyrIStandardValue;

class KyrDftStandardValueStorage {
public:
    KyrDftStandardValueStorage(KyrIDftStandard* standard, const char* path);
    KyrDftStandardValueStorage(const KyrDftStandardValueStorage& other);
    KyrDftStandardValueStorage& operator=(const KyrDftStandardValueStorage& other);
    virtual ~KyrDftStandardValueStorage();

    // The path is acceptable: a standard is given and the path is a sequence of non-empty nodes.
    KyrBoolean IsParameterInputOK() const;
    // Searches the standard; true when the path names a parameter (or a description).
    KyrBoolean FindParameter();
    const char* GetPath() const { return _path.c_str(); }

    int GetType() const;
    int GetSize() const;
    int GetMaxIndex() const;
    // One value by 1-based index; E_FAIL outside 1..GetMaxIndex or for another kind of value.
    HRESULT GetValue(int index, int& value) const;
    HRESULT GetValue(int index, double& value) const;
    HRESULT GetValue(int index, KyrUnicodeString& value) const;
    // All values into the caller's array: count gives its capacity and gets the number written.
    HRESULT GetValue(int* values, int& count) const;
    HRESULT GetValue(double* values, int& count) const;
    HRESULT GetValue(KyrUnicodeString* values, int& count) const;
    HRESULT GetValueAsUnicodeString(int index, KyrUnicodeString& text) const;
    HRESULT GetDescriptionType(KyrUnicodeString& type) const;
    HRESULT GetDescriptionAttributes(KyrListValKyrUnicodeString& attributes) const;
    HRESULT IsLocked(int& locked) const;
    // Over the whole standard (the path is not used).
    HRESULT ListDescriptions(const char* type, KyrListValKyrUnicodeString& names) const;
    HRESULT ListParametersExtName(KyrListValKyrUnicodeString& names) const;
    // The standard values of the document the standard belongs to (a reference for the caller); E_FAIL when
    // the document gives none.
    HRESULT GetImplementationStandard(KyrIStandardValue*& values) const;

    // The prefix of a standard's parameters in the document's standard values.
    static KyrString GetPrefixFromStandard(const char* standardName);
    // Searches made in this session.
    static int SearchCount();
    static void ResetSearchCount();

private:
    // No reference: a storage lives while its standard does (the standard's own cache holds storages).
    KyrIDftStandard* _standard;
    std::string _path;
    bool _found = false;
    KyrDftStdNode _node;
};
