// Services of the annotation modeler on the features of a drawing.
#pragma once
#include <string>
#include <vector>

#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnAnnotation.h"
#include "KyrIDrwStandard.h"
#include "KyrSmartPtr.h"

// One event the toolbox dispatched in this session: its kind ("Create", "Modify", "Delete", "ConnectME") and the object
// it names.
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
    // Removes the feature (and its components), or a drafting connector that is no feature (taken out of its
    // view); each deletion is recorded as "DeleteSpec". E_INVALIDARG for anything else.
    static HRESULT DeleteSpec(KyrBaseUnknown* feature);
    // Tells the drafting observers that the object was modified; recorded.
    static HRESULT DispatchModify(KyrBaseUnknown* object);
    // Takes the component out of its display and puts it back (recorded as "Deactivate" and "Activate").
    static HRESULT DeactivateComponent(KyrBaseUnknown* component);
    static HRESULT ActivateComponent(KyrBaseUnknown* component);
    // Announces the deletion of the object to the drafting observers; recorded as "Delete".
    static HRESULT DispatchDelete(KyrBaseUnknown* object);
    // Announces the creation of the feature; recorded as "Create".
    static HRESULT DispatchCreate(KyrBaseUnknown* feature);
    // Connects the feature to the model events; recorded as "ConnectME".
    static HRESULT ConnectME(KyrBaseUnknown* feature);
    // The 2D presentation context of a feature: the view it is a component of, through its fathers. E_FAIL and
    // null when it is in none (or the object is null).
    static HRESULT Get2DPresentationContext(KyrBaseUnknown* object, KyrIAnn2DPresentationContext_var& context);
    // The annotation set (3D annotations) the object belongs to. The features of a drawing belong to none here:
    // E_FAIL and null.
    static HRESULT GetAnnotationSet(KyrBaseUnknown* object, KyrBaseUnknown_var& set);
    // The geometry connection an annotation (a leader, say) carries: S_OK with it, S_FALSE with null when it
    // carries none, E_INVALIDARG for null. Setting one (null: none) is recorded as "SetGeometryConnection".
    static HRESULT GetGeometryConnection(KyrBaseUnknown* object, KyrBaseUnknown_var& connection);
    static HRESULT SetGeometryConnection(KyrBaseUnknown* object, KyrBaseUnknown* connection);
    // The 3D annotation an annotation presents, as set (S_OK, null when none); E_INVALIDARG for null.
    static HRESULT GetDefinition(KyrBaseUnknown* object, KyrIAnnAnnotation_var& definition);
    static HRESULT SetDefinition(KyrBaseUnknown* object, KyrBaseUnknown* definition);
    // Test side: from now on in this session every call of that kind ("Activate", "Create" ...) fails (E_FAIL)
    // and is not recorded; a null kind makes every call succeed again.
    static void SetFailing(const char* kind);
    // What was dispatched in this session, in order.
    static const std::vector<KyrAnnDispatchRecord>& Dispatched();
    // The objects a kind of event was dispatched for, in order.
    static std::vector<KyrBaseUnknown*> DispatchedFor(const char* kind);
};
