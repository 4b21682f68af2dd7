/*
 * Gives a path object the connector creation that annotations anchor to, while connecting to an
 * annotation is answered with E_NOTIMPL. CreateConnector hands the path object and the view it is
 * shown in to the connector factory and returns what the factory made.
 */
#include "KyrEPathObjectAnnBaseRef.h"

#include "KyrDbiDrwConnectorFact.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwEltInView.h"
#include "KyrIPathObject.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\DRWMARKUP.m\\src\\KyrEPathObjectAnnBaseRef");

KyrImplementExtension(KyrEPathObjectAnnBaseRef, DataExtension, KyrBaseUnknown, "KyrPathObject");

HRESULT KyrEPathObjectAnnBaseRef::ConnectAnnotation(KyrBaseUnknown*, KyrBaseUnknown*, KyrBaseUnknown_var&) {
    return E_NOTIMPL;
}

HRESULT KyrEPathObjectAnnBaseRef::CreateConnector(KyrBaseUnknown*, KyrBaseUnknown*, const double*,
                                                  KyrBaseUnknown_var& connector) {
    KyrIPathObject_var path(GetImpl());
    if (!KyrCheckPointer(path, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Cleared once the path check has passed, so the E_FAIL return below leaves the caller a null
    // connector, never an earlier one.
    connector = nullptr;

    // The connector lives in the view the path object is in (none: the factory makes none).
    KyrIDrwEltInView_var inView(path.get());
    KyrIView_var view = inView ? inView->GetView() : nullptr;
    KyrIDrwConnector_var made;
    KyrDbiDrwConnectorFact::CreateDrwConnector(CntrFactCtx(view.get(), nullptr),
                                               CntrFactTopoSpecZeo(path.get(), nullptr, 0), made);
    if (!made) return E_FAIL;
    connector = KyrBaseUnknown_var(made.get());
    return S_OK;
}
