// The host's answer of KyrIAnnEltInContext for the annotations of a drawing (drafting annotations, dimensions and
// dimension systems): the view among the feature's fathers. A test may place a feature in another context, or make
// it answer the interface no more (per session).
#pragma once
#include "KyrIAnnEltInContext.h"

class KyrAnnElementInContext : public KyrIAnnEltInContext {
    KyrDeclareClass;

public:
    // The placed context when a test gave one, else the view among the fathers; E_FAIL with null outside any.
    HRESULT GetPresentationContext(KyrIAnn2DPresentationContext_var& context) override;

    // The extension answering the interface on the feature, made on first use; null once not answered.
    static KyrIAnnEltInContext* Of(KyrBaseUnknown* feature);
    // The context the feature answers in place of its view; null gives the view back.
    static void PlaceIn(KyrBaseUnknown* feature, KyrBaseUnknown* context);
    // Whether the feature answers the interface at all (it does until a test says otherwise).
    static void SetAnswered(KyrBaseUnknown* feature, bool answered);
};
