// A draw item of a generated view as the base annotations are attached through: the base connector to the 3D
// geometry the item was generated from (its cell reached through the item's product instances, in the feature
// view the requesting object shows), or a drafting connector on the item in a view.
#pragma once
#include "KyrIAnnBaseReference.h"

class KyrEDrawItemAnnBaseRef : public KyrIAnnBaseReference {
    KyrDeclareClass;

public:
    // The requester's base connector to the item's cell (the one given, else the item's first): S_OK with a
    // connector; E_FAIL when the item has no instance path or the requester makes none; E_UNEXPECTED when the
    // requester makes no base connectors, the feature is no draw item, or no geometry access results.
    HRESULT ConnectAnnotation(KyrBaseUnknown* requester, KyrBaseUnknown* cell, KyrBaseUnknown_var& connector) override;
    // A drafting connector on the item, its record carrying the version of the associative reference's annotation
    // geometry: E_FAIL in a context that shows approximated geometry or when no connector with a readable record
    // results (one made is deleted again); E_UNEXPECTED on a missing interface or container. The point is not used.
    HRESULT CreateConnector(KyrBaseUnknown* context, KyrBaseUnknown* reference, const double* point,
                            KyrBaseUnknown_var& connector) override;
};
