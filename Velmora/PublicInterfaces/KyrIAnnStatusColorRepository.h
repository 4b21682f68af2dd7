// An ordered list of status colours: (status name, red, green, blue).
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"
#include "KyrString.h"

extern const KyrIID IID_KyrIAnnStatusColorRepository;

class KyrIAnnStatusColorRepository : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The colour of the first entry, in the repository's order, whose name is one of the names: S_OK, else
    // S_FALSE with 0, 0, 0.
    virtual HRESULT GetColor(const KyrListValKyrString& names, unsigned& red, unsigned& green, unsigned& blue) = 0;
    // Appends an entry; E_UNEXPECTED for an empty name or a component above 255.
    virtual HRESULT AddColor(KyrString name, const unsigned components[3]) = 0;
    virtual void RemoveAllColors() = 0;
};
typedef KyrSmartPtr<KyrIAnnStatusColorRepository> KyrIAnnStatusColorRepository_var;
