#include "KyrDrwTextDrwElementAdapter.h"

#include "KyrIDrwParmLinks.h"
#include "KyrIDrwParmLinksMediator.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrDrwTextDrwElementAdapter");

HRESULT KyrDrwTextDrwElementAdapter::AdjustParmLinks() {
    KyrIDrwParmLinks_var links(GetImpl());
    KyrIDrwParmLinksMediator_var mediator(GetImpl());
    if (!KyrCheckPointer(links && mediator, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrListValKyrBaseUnknown_var all;
    links->GetParmLinks(all);
    for (int i = 1; i <= all.Size(); ++i) {
        KyrIDrwParmLink_var link(all[i].get());
        if (!link) continue;
        // A link whose check fails or that the check finds changed is updated with the others.
        int status = 6;
        if (link->Check(status) != S_OK || status == 1) mediator->AddLinkToUpdate(link);
    }
    return S_OK;
}
