// Topology services: the linkable object of a cell of a body, seen from a view.
#pragma once
#include "KyrBody.h"
#include "KyrCell.h"
#include "KyrILinkableObject.h"
#include "KyrLists.h"

class KyrAnnTopoServices {
public:
    // S_OK with the linkable object the host's topology of the cell computes (current-generation or legacy by the
    // cell's kind; the indices go to a legacy one); E_INVALIDARG, null, for a null cell or body (reported), a cell
    // of neither kind or a failed computation.
    static HRESULT ComputeLinkableObject(const KyrCell_var& cell, const KyrBody_var& body, KyrBaseUnknown_var view,
                                         KyrILinkableObject_var& linkable, KyrListValKyrBaseUnknown_var* indices);

    KyrAnnTopoServices() = delete;
};
