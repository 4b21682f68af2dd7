// Attribute access by key on a feature. Index 0 addresses a single attribute or, for a list, writes append;
// positions in a list are 1-based. Reads of unvalued attributes answer 0, an empty string or null.
#pragma once
#include "KyrISpecAttrKey.h"
#include "KyrISpecObject.h"
#include "KyrLists.h"

extern const KyrIID IID_KyrISpecAttrAccess;

typedef KyrListVal<KyrISpecAttrKey_var> KyrListValKyrISpecAttrKey_var;

class KyrISpecAttrAccess : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

  public:
    // The key of an attribute the feature has, null when it has none. Caller's reference.
    virtual KyrISpecAttrKey* GetAttrKey(const char* name) = 0;
    // True when the feature has the attribute.
    virtual int IsDefined(KyrISpecAttrKey* key) = 0;
    // True when the attribute (index 0) or its element at index holds a value.
    virtual int IsValuated(KyrISpecAttrKey* key, int index = 0) = 0;
    virtual int GetType(KyrISpecAttrKey* key) = 0;      // kind code, 0 when undefined
    virtual int GetListType(KyrISpecAttrKey* key) = 0;  // element kind of a list, else 0
    virtual int GetListSize(KyrISpecAttrKey* key) = 0;

    virtual int GetInteger(KyrISpecAttrKey* key, int index = 0) = 0;
    virtual HRESULT SetInteger(KyrISpecAttrKey* key, int value, int index = 0) = 0;
    virtual double GetDouble(KyrISpecAttrKey* key, int index = 0) = 0;
    virtual HRESULT SetDouble(KyrISpecAttrKey* key, double value, int index = 0) = 0;
    virtual KyrUnicodeString GetString(KyrISpecAttrKey* key, int index = 0) = 0;
    virtual HRESULT SetString(KyrISpecAttrKey* key, const KyrUnicodeString& value, int index = 0) = 0;
    // Octets keep the low 8 bits and read back as 0..255.
    virtual int GetOctet(KyrISpecAttrKey* key, int index = 0) = 0;
    virtual HRESULT SetOctet(KyrISpecAttrKey* key, int value, int index = 0) = 0;
    // The linked or component feature; caller's reference, null when none.
    virtual KyrISpecObject* GetSpecObject(KyrISpecAttrKey* key, int index = 0) = 0;
    // Writes a link or a component (by the attribute's kind). A component gets this feature as its father;
    // one that has another father, or is this feature or one of its fathers, is refused. Null clears.
    virtual HRESULT SetSpecObject(KyrISpecAttrKey* key, KyrISpecObject* value, int index = 0) = 0;

    // Unset: the attribute (index 0) or the list element at index loses its value (a list element is taken out).
    virtual HRESULT UnsetAttributeValue(KyrISpecAttrKey* key, int index = 0) = 0;
    // Reset: the attribute takes back its startup's value (unvalued when the startup has none).
    virtual HRESULT Reset(KyrISpecAttrKey* key) = 0;
    // Appends the keys of the feature's attributes, of one kind when kind is not 0 (25 = lists); answers the count.
    virtual int ListAttrKeys(KyrListValKyrISpecAttrKey_var& keys, int kind = 0) = 0;
    // The object a link holds, of any kind (a legacy element ...); caller's reference, null when none. The read
    // mode says how a held contextual link is read: bound (any mode but 2), it reads as none once the object it
    // points at is gone; in mode 2 it is read as stored, the link itself whatever it points at.
    virtual KyrBaseUnknown* GetLink(KyrISpecAttrKey* key, int index = 0, int mode = 0) = 0;
    // Writes any object into a link; E_FAIL when the attribute is missing or not a link. Null clears.
    virtual HRESULT SetLink(KyrISpecAttrKey* key, KyrBaseUnknown* value, int index = 0) = 0;
};
typedef KyrSmartPtr<KyrISpecAttrAccess> KyrISpecAttrAccess_var;
