#include "KyrDibVisuEventsToolbox.h"

#include "KyrHostSession.h"

namespace {
struct VisuEvents : KyrSessionState {
    std::vector<KyrBaseUnknown*> modified;
    std::vector<std::pair<KyrBaseUnknown*, std::string>> notified;
    std::vector<KyrBaseUnknown*> deleted;
    std::vector<KyrBaseUnknown*> created;
    std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>> connected;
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
    KyrHostSession::State<VisuEvents>().notified.emplace_back(object->GetImpl(), notification->ClassName());
    return S_OK;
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
    if (!object) return E_INVALIDARG;
    KyrHostSession::State<VisuEvents>().created.push_back(object->GetImpl());
    return S_OK;
}

const std::vector<KyrBaseUnknown*>& KyrDibVisuEventsToolbox::Created() {
    return KyrHostSession::State<VisuEvents>().created;
}

HRESULT KyrDibVisuEventsToolbox::Connect(KyrBaseUnknown* holder, KyrBaseUnknown* object) {
    if (!holder || !object) return E_INVALIDARG;
    KyrHostSession::State<VisuEvents>().connected.emplace_back(holder->GetImpl(), object->GetImpl());
    return S_OK;
}

const std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>>& KyrDibVisuEventsToolbox::Connected() {
    return KyrHostSession::State<VisuEvents>().connected;
}

void KyrDibVisuEventsToolbox::ClearRecords() {
    VisuEvents& events = KyrHostSession::State<VisuEvents>();
    events.modified.clear();
    events.notified.clear();
    events.deleted.clear();
    events.created.clear();
    events.connected.clear();
}
