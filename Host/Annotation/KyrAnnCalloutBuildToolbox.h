// The annotation modeler's services for building callouts: whether a view may hold one.
#pragma once
#include "KyrBaseUnknown.h"

class KyrAnnCalloutBuildToolbox {
public:
    // A view (KyrIView) may hold a callout unless its view type is one the session refuses; anything that is no
    // view may not.
    static bool IsViewTypeValidForCalloutCreation(KyrBaseUnknown* view);
    // Test side: views of that type refuse callouts from now on in this session.
    static void RefuseViewType(int viewType);

    KyrAnnCalloutBuildToolbox() = delete;
};
