/*
 * Finds the linkable object for a cell of a body by picking the topology helper that matches the
 * cell's implementation, and turns the helper's integer result into an HRESULT.
 */
#include "KyrAnnTopoServices.h"

#include "KyrDbiDrwConnectorFact.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDftDimension.m\\src\\KyrAnnTopoServices");

HRESULT KyrAnnTopoServices::ComputeLinkableObject(const KyrCell_var& cell, const KyrBody_var& body,
                                                  KyrBaseUnknown_var view, KyrILinkableObject_var& linkable,
                                                  KyrListValKyrBaseUnknown_var* indices) {
    linkable = nullptr;
    // Stays the answer for a null cell or body, for a helper that fails and for an implementation
    // of neither kind, since computed starts at 1.
    HRESULT answer = E_INVALIDARG;
    if (!KyrCheckPointer(cell.get(), "") || !KyrCheckPointer(body.get(), "")) {
        view = nullptr;
        return answer;
    }
    KyrBaseUnknown* implementation = cell->GetImpl();
    int computed = 1;
    if (KyrSysDynamicCast(implementation, "KyrGkxObject")) {
        const CntrFactTopoSpecZeo topology(cell.get(), body.get(), 0);
        computed = topology.ComputeLinkableObject(KyrIView_var(view.get()).get(), 1, linkable);
    } else if (KyrSysDynamicCast(implementation, "KyrElement")) {
        const CntrFactTopoSpecLgc topology(cell.get(), body.get(), indices);
        computed = topology.ComputeLinkableObject(linkable);
    }
    // Zero is the helpers' success; anything else drops what they may have left in the output.
    if (computed == 0)
        answer = S_OK;
    else
        linkable = nullptr;
    view = nullptr;
    return answer;
}
