// The assembly manager of a product reference: its multi-document link objects and the shape-side elements of
// those link objects.
#pragma once
#include "KyrHvzIterator.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrIHvzAssemblyManager;

class KyrIHvzAssemblyManager : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // A new link object of the reference (mode 0): S_OK; E_INVALIDARG for another mode.
    virtual HRESULT CreateLinkObject(KyrBaseUnknown_var& linkObject, int mode) = 0;
    // The reference's link objects, in the order they were made (mode 1): S_OK; E_INVALIDARG for another mode.
    virtual HRESULT ListLinkObjects(KyrHvzIterator_var& list, int mode) = 0;
    // A new shape-side element for one of the reference's link objects: S_OK; E_INVALIDARG otherwise.
    virtual HRESULT CreateShapeElement(KyrBaseUnknown* linkObject, KyrBaseUnknown_var& element) = 0;
    // Deletes a shape-side element it made: S_OK; E_INVALIDARG otherwise.
    virtual HRESULT DeleteShapeElement(KyrBaseUnknown* element) = 0;
};
typedef KyrSmartPtr<KyrIHvzAssemblyManager> KyrIHvzAssemblyManager_var;
