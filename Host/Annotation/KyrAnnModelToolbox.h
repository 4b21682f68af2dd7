// Services of the annotation modeler on the features of a drawing.
#pragma once
#include <string>
#include <vector>

#include "KyrIAnn2DPresentationContext.h"
#include "KyrIDrwStandard.h"
#include "KyrSmartPtr.h"

class KyrAnnModelToolbox {
public:
    // The drafting standard feature of the drawing the object (a feature or a drawing container) belongs to;
    // null when it has none.
    static KyrBaseUnknown_var GetStandard(KyrBaseUnknown* object);
    // The same as a status: E_FAIL when the object belongs to no drawing (or is null), S_OK with the
    // drawing's standard, which is null when the drawing has none.
    static HRESULT GetStandard(KyrBaseUnknown* object, KyrIDrwStandard_var& standard);

    // The 2D presentation context of a feature: the view it is a component of, through its fathers. E_FAIL and
    // null when it is in none (or the object is null).
    static HRESULT Get2DPresentationContext(KyrBaseUnknown* object, KyrIAnn2DPresentationContext_var& context);

    // Connects the feature to the model events; E_INVALIDARG for null. Recorded.
    static HRESULT ConnectME(KyrBaseUnknown* feature);
    // Announces the creation of the feature; E_INVALIDARG for null. Recorded.
    static HRESULT DispatchCreate(KyrBaseUnknown* feature);

    // What the session recorded: the operation ("ConnectME", "DispatchCreate") and the object it was given.
    struct Event {
        std::string operation;
        const KyrBaseUnknown* object;
    };
    static const std::vector<Event>& RecordedEvents();
    static void ClearRecordedEvents();
};
