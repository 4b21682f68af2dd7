// Services of the annotation modeler on the features of a drawing.
#pragma once
#include <string>
#include <vector>

#include "KyrIDrwStandard.h"
#include "KyrSmartPtr.h"

// One event the toolbox dispatched in this session: its kind ("Create", "Modify") and the object it names.
struct KyrAnnDispatchRecord {
    std::string kind;
    KyrBaseUnknown* object;  // the object's implementation; not held
};

class KyrAnnModelToolbox {
public:
    // The drafting standard feature of the drawing the object (a feature or a drawing container) belongs to;
    // null when it has none.
    static KyrBaseUnknown_var GetStandard(KyrBaseUnknown* object);
    // The same as a status: E_FAIL when the object belongs to no drawing (or is null), S_OK with the
    // drawing's standard, which is null when the drawing has none.
    static HRESULT GetStandard(KyrBaseUnknown* object, KyrIDrwStandard_var& standard);
    // Removes the feature (and its components). E_INVALIDARG when the object is not a feature.
    static HRESULT DeleteSpec(KyrBaseUnknown* feature);
    // Tells the drafting observers that the object was modified, or created; recorded.
    static HRESULT DispatchModify(KyrBaseUnknown* object);
    static HRESULT DispatchCreate(KyrBaseUnknown* object);
    // Connects a new annotation to the drafting model; recorded as "Connect".
    static HRESULT ConnectME(KyrBaseUnknown* object);
    // What was dispatched in this session, in order.
    static const std::vector<KyrAnnDispatchRecord>& Dispatched();
    // The objects a kind of event was dispatched for, in order.
    static std::vector<KyrBaseUnknown*> DispatchedFor(const char* kind);
};
