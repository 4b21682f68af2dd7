// The applicative container "KyrPrtCont" of a drawing document: a feature container whose root feature keeps the
// list "_FtrList" (it answers KyrIDescendants). A drawing document makes it on the first request.
#pragma once
#include "KyrIPrtContainer.h"
#include "KyrSpecContainer.h"
#include "KyrUnicodeString.h"

class KyrPrtContainer : public KyrSpecContainer, public KyrIPrtContainer {
    KyrDeclareClass;

public:
    KyrPrtContainer();
    void* QueryOwnInterface(const KyrIID& iid) override;
    KyrISpecObject_var GetRootFeature() override;

    // Session setting: the drawing documents' containers made from now on have no root feature.
    static void SetMakeWithoutRoot(bool without);
};

// The applicative container of that name of the document, answered as the interface (caller's reference): S_OK;
// E_INVALIDARG for a null document or output, E_FAIL when the document has none (only drawing documents make
// "KyrPrtCont", on the first request), E_NOINTERFACE when it does not answer the interface.
HRESULT KyrGetApplicativeContainer(KyrBaseUnknown* document, const KyrUnicodeString& name, const KyrIID& iid,
                                   void** container);
