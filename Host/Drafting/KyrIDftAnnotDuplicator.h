// A view that duplicates annotations into itself through copy and paste.
#pragma once
#include "KyrSmartPtr.h"
#include "KyrIDftAnnotation.h"
#include "KyrLists.h"

class KyrFormat;
extern const KyrIID IID_KyrIDftAnnotDuplicator;

class KyrIDftAnnotDuplicator : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The duplicate of one annotation (a reference for the caller) in the format given, or the native format of
    // the view's container when none is.
    virtual HRESULT DuplicateAnnotation(KyrBaseUnknown* annotation, KyrIDftAnnotation** result,
                                        const KyrFormat* format) = 0;
    // The duplicates of the annotations listed (positions 1 to size), appended to the results.
    virtual HRESULT DuplicateAnnotations(const KyrRawCollPV& annotations, KyrRawCollPV& results,
                                         const KyrFormat* format) = 0;
};
typedef KyrSmartPtr<KyrIDftAnnotDuplicator> KyrIDftAnnotDuplicator_var;
