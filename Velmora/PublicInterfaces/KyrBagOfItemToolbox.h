// The draw items of a view that trace the 3D element behind an annotation's drafting connector, as a list or
// as a bag of the view; and what kind of annotation owns an associative reference.
#pragma once
#include "KyrIAnnViewSpec.h"
#include "KyrIDrawItem.h"
#include "KyrIDrwBagOfItems.h"
#include "KyrIDrwConnector.h"
#include "KyrSmartPtr.h"

class KyrBagOfItemToolbox {
public:
    // The bag of the connector's draw items in the view: S_OK when the view may take it, S_FALSE with an empty bag
    // when it may not (being updated, unusable or locked); E_FAIL without a bag, E_UNEXPECTED for a null
    // connector or an inconsistent search.
    static HRESULT ComputeBagOfItemsFromConnector(KyrBaseUnknown* reference, const KyrIAnnViewSpec_var& viewSpec,
                                                  const KyrIDrwConnector_var& connector, KyrIDrwBagOfItems_var& bag);
    // The connector's draw items by the search that suits the reference's kind and version.
    static HRESULT ComputeListOfDrawItemsFromConnector(KyrBaseUnknown* reference, const KyrIAnnViewSpec_var& viewSpec,
                                                       const KyrIDrwConnector_var& connector,
                                                       KyrListValKyrIDrawItem_var& items);
    // The search through the generated items of the connector, checked against its 2D reference geometry; the
    // list is filled, not cleared. S_FALSE when the geometry was found and nothing traces it.
    static HRESULT ComputeListOfDrawItemsFromConnectorNew(KyrBaseUnknown* reference,
                                                          const KyrIAnnViewSpec_var& viewSpec,
                                                          const KyrIDrwConnector_var& connector,
                                                          KyrListValKyrIDrawItem_var& items);
    // The search through the topology behind the connector in the view's hidden-line result.
    static HRESULT ComputeListOfDrawItemsFromConnectorOld(KyrBaseUnknown* reference,
                                                          const KyrIAnnViewSpec_var& viewSpec,
                                                          const KyrIDrwConnector_var& connector,
                                                          KyrListValKyrIDrawItem_var& items);
    // 1 for a reference owned by a balloon, 2 for one owned by a leader of a balloon, else 0 (a null reference,
    // one that is no feature or has no father included).
    static int IsABalloonAssoc(KyrBaseUnknown* reference);
    // The same for a roughness symbol.
    static int IsARoughnessAssoc(KyrBaseUnknown* reference);
    KyrBagOfItemToolbox() = delete;
};
