// Visualisation events of drafting elements: what is dispatched is recorded for the session.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "KyrNotification.h"
#include "KyrVisPropertiesValues.h"

#include "KyrSmartPtr.h"

class KyrDibVisuEventsToolbox {
public:
    // Tells the visualisation that the object changed (for the interface given); E_INVALIDARG for null.
    static HRESULT DispatchModify(KyrBaseUnknown* object, const KyrIID& iid);
    // Hands the notification to the object's visualisation; E_INVALIDARG for nulls. Recorded by the class name of
    // the notification.
    static HRESULT DispatchNotification(KyrBaseUnknown* object, KyrNotification* notification);
    // The (object, notification class) pairs dispatched in this session, in order (objects not held).
    static const std::vector<std::pair<KyrBaseUnknown*, std::string>>& Notified();
    // The notifications dispatched in this session, in the order of Notified (held).
    static const std::vector<KyrSmartPtr<KyrNotification>>& NotifiedNotifications();
    // Tells the object's visualisation that its visual properties changed: the property kind and type and the
    // values; E_INVALIDARG for null. Recorded.
    static HRESULT DispatchModifyVisProperties(KyrBaseUnknown* object, int kind, KyrVisPropertyType type,
                                               const KyrVisPropertiesValues& values);
    struct VisPropertiesChange {
        KyrBaseUnknown* object;  // not held
        int kind;
        KyrVisPropertyType type;
        KyrVisPropertiesValues values;
    };
    // The visual-property changes dispatched in this session, in order.
    static const std::vector<VisPropertiesChange>& VisPropertiesChanges();
    // The objects a modification was dispatched for in this session, in order (not held).
    static const std::vector<KyrBaseUnknown*>& Modified();
    // Tells the visualisation that the object is deleted; E_INVALIDARG for null. Recorded.
    static HRESULT DispatchDelete(KyrBaseUnknown* object);
    // The objects a deletion was dispatched for in this session, in order (not held).
    static const std::vector<KyrBaseUnknown*>& Deleted();
    // Tells the visualisation that the object is created; E_INVALIDARG for null. Recorded.
    static HRESULT DispatchCreate(KyrBaseUnknown* object);
    // Tells the visualisation that the object is created under its father; E_INVALIDARG for a null object.
    // Recorded as a creation, with the father.
    static HRESULT DispatchCreate(KyrBaseUnknown* object, KyrBaseUnknown* father);
    // The objects a creation was dispatched for in this session, in order (not held).
    static const std::vector<KyrBaseUnknown*>& Created();
    // Connects the holder to the object for visualisation events; E_INVALIDARG for nulls. Recorded.
    static HRESULT Connect(KyrBaseUnknown* holder, KyrBaseUnknown* object);
    // The (holder, object) pairs connected in this session, in order (not held).
    static const std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>>& Connected();
    // The connections ("Connect": the object and its holder) and creations ("Create": the object and its father,
    // null when none was given) of this session, in the order they were made (objects not held).
    struct Event {
        std::string kind;
        KyrBaseUnknown* object;
        KyrBaseUnknown* other;
        bool operator==(const Event&) const = default;
    };
    static const std::vector<Event>& Events();
    // Empties the session's records of every kind (a long-lived session's records would otherwise grow).
    static void ClearRecords();
};
