#include "KyrDibVisuEventsToolbox.h"

#include "KyrHostSession.h"

namespace {
struct VisuEvents : KyrSessionState {
    std::vector<KyrBaseUnknown*> modified;
    std::vector<std::pair<KyrBaseUnknown*, std::string>> notified;
    std::vector<KyrSmartPtr<KyrNotification>> notifications;
    std::vector<KyrDibVisuEventsToolbox::VisPropertiesChange> visProperties;
    std::vector<KyrBaseUnknown*> deleted;
    std::vector<KyrBaseUnknown*> created;
    std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>> connected;
    std::vector<KyrDibVisuEventsToolbox::Event> events;
};
}  // namespace

HRESULT KyrDibVisuEventsToolbox::DispatchModify(KyrBaseUnknown* object, const KyrIID&) {
    if (!object) return E_INVALIDARG;
    KyrHostSession::State<VisuEvents>().modified.push_back(object->GetImpl());
    return S_OK;
}

const std::vector<KyrBaseUnknown*>& KyrDibVisuEventsToolbox::Modified() {
    return KyrHostSession::State<VisuEvents>().modified;
}

HRESULT KyrDibVisuEventsToolbox::DispatchNotification(KyrBaseUnknown* object, KyrNotification* notification) {
    if (!object || !notification) return E_INVALIDARG;
    VisuEvents& events = KyrHostSession::State<VisuEvents>();
    events.notified.emplace_back(object->GetImpl(), notification->ClassName());
    events.notifications.emplace_back(notification);
    return S_OK;
}

const std::vector<KyrSmartPtr<KyrNotification>>& KyrDibVisuEventsToolbox::NotifiedNotifications() {
    return KyrHostSession::State<VisuEvents>().notifications;
}

HRESULT KyrDibVisuEventsToolbox::DispatchModifyVisProperties(KyrBaseUnknown* object, int kind, KyrVisPropertyType type,
                                                             const KyrVisPropertiesValues& values) {
    if (!object) return E_INVALIDARG;
    KyrHostSession::State<VisuEvents>().visProperties.push_back({object->GetImpl(), kind, type, values});
    return S_OK;
}

const std::vector<KyrDibVisuEventsToolbox::VisPropertiesChange>& KyrDibVisuEventsToolbox::VisPropertiesChanges() {
    return KyrHostSession::State<VisuEvents>().visProperties;
}

const std::vector<std::pair<KyrBaseUnknown*, std::string>>& KyrDibVisuEventsToolbox::Notified() {
    return KyrHostSession::State<VisuEvents>().notified;
}

HRESULT KyrDibVisuEventsToolbox::DispatchDelete(KyrBaseUnknown* object) {
    if (!object) return E_INVALIDARG;
    KyrHostSession::State<VisuEvents>().deleted.push_back(object->GetImpl());
    return S_OK;
}

const std::vector<KyrBaseUnknown*>& KyrDibVisuEventsToolbox::Deleted() {
    return KyrHostSession::State<VisuEvents>().deleted;
}

HRESULT KyrDibVisuEventsToolbox::DispatchCreate(KyrBaseUnknown* object) {
    return DispatchCreate(object, nullptr);
}

HRESULT KyrDibVisuEventsToolbox::DispatchCreate(KyrBaseUnknown* object, KyrBaseUnknown* father) {
    if (!object) return E_INVALIDARG;
    VisuEvents& events = KyrHostSession::State<VisuEvents>();
    events.created.push_back(object->GetImpl());
    events.events.push_back({"Create", object->GetImpl(), father ? father->GetImpl() : nullptr});
    return S_OK;
}

const std::vector<KyrBaseUnknown*>& KyrDibVisuEventsToolbox::Created() {
    return KyrHostSession::State<VisuEvents>().created;
}

HRESULT KyrDibVisuEventsToolbox::Connect(KyrBaseUnknown* holder, KyrBaseUnknown* object) {
    if (!holder || !object) return E_INVALIDARG;
    VisuEvents& events = KyrHostSession::State<VisuEvents>();
    events.connected.emplace_back(holder->GetImpl(), object->GetImpl());
    events.events.push_back({"Connect", object->GetImpl(), holder->GetImpl()});
    return S_OK;
}

const std::vector<KyrDibVisuEventsToolbox::Event>& KyrDibVisuEventsToolbox::Events() {
    return KyrHostSession::State<VisuEvents>().events;
}

const std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>>& KyrDibVisuEventsToolbox::Connected() {
    return KyrHostSession::State<VisuEvents>().connected;
}

void KyrDibVisuEventsToolbox::ClearRecords() {
    VisuEvents& events = KyrHostSession::State<VisuEvents>();
    events.modified.clear();
    events.notified.clear();
    events.notifications.clear();
    events.visProperties.clear();
    events.deleted.clear();
    events.created.clear();
    events.connected.clear();
    events.events.clear();
}
