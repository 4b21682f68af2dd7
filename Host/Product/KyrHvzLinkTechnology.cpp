#include "KyrHvzLinkTechnology.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "KyrComponentCast.h"
#include "KyrCreateHvzManager.h"
#include "KyrHostSession.h"
#include "KyrOsmSUHandler.h"
#include "KyrPLMEditabilityServices.h"
#include "KyrPLMStructure.h"
#include "KyrSpecContainer.h"
#include "KyrSpecObject.h"

KyrImplementClass(KyrHvzIterator, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrHvzLinkObject, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrHvqElement, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrHvrElement, Implementation, KyrBaseUnknown, KyrNull);
KyrImplementClass(KyrPrdLinkableObjectMediator, Implementation, KyrBaseUnknown, KyrNull);

namespace {
class KyrHvzManagerStandIn : public KyrIHvzManager {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIHvzManager ? static_cast<KyrIHvzManager*>(this) : nullptr;
    }
    HRESULT CreateAssemblyElement(KyrBaseUnknown* linkObject, KyrBaseUnknown_var& element) override;
    HRESULT DeleteAssemblyElement(KyrBaseUnknown* element) override;
};

struct KyrHvzState : KyrSessionState {
    std::vector<std::pair<KyrBaseUnknown_WR, KyrSmartPtr<KyrHvzLinkObject>>> linkObjects;  // (reference, link)
    std::set<std::string> failing;
    std::map<KyrBaseUnknown*, std::pair<HRESULT, int>> editability;
    KyrIHvzManager_var manager;
    int liveShapes = 0, liveAssemblies = 0;
    ~KyrHvzState() override {
        for (auto& entry : linkObjects) entry.second->Close();
    }
};

KyrHvzState& State() {
    return KyrHostSession::State<KyrHvzState>();
}

bool Failing(const char* operation) {
    return State().failing.count(operation) > 0;
}

// The link object of the reference behind a component, or null.
KyrHvzLinkObject* LinkObjectOf(KyrBaseUnknown* reference, KyrBaseUnknown* linkObject) {
    KyrHvzLinkObject* link = KyrComponentCast<KyrHvzLinkObject>(linkObject);
    if (!link || !reference) return nullptr;
    for (auto& entry : State().linkObjects)
        if (entry.second.get() == link) return KyrOmxAreCOMEqual(entry.first.Raw(), reference) ? link : nullptr;
    return nullptr;
}
}  // namespace

HRESULT KyrHvzIterator::Next(KyrBaseUnknown_var& item) {
    item = nullptr;
    if (_next >= _items.size()) return E_FAIL;
    item = _items[_next++];
    return S_OK;
}

// --- the reference's assembly manager

HRESULT KyrPLMReference::CreateLinkObject(KyrBaseUnknown_var& linkObject, int mode) {
    linkObject = nullptr;
    if (mode != 0) return E_INVALIDARG;
    if (Failing("CreateLinkObject")) return E_FAIL;
    KyrBaseUnknown* self = static_cast<KyrIPLMComponent*>(this);
    auto link = KyrAdopt(new KyrHvzLinkObject(self));
    State().linkObjects.push_back({KyrBaseUnknown_WR(self), link});
    linkObject = static_cast<KyrIHvzBase*>(link.get());
    return S_OK;
}

HRESULT KyrPLMReference::ListLinkObjects(KyrHvzIterator_var& list, int mode) {
    list = nullptr;
    if (mode != 1) return E_INVALIDARG;
    if (Failing("ListLinkObjects")) return E_FAIL;
    std::vector<KyrBaseUnknown_var> items;
    for (KyrBaseUnknown* link : KyrHvzLinkTechnology::LinkObjectsOf(static_cast<KyrIPLMComponent*>(this)))
        items.push_back(KyrBaseUnknown_var(link));
    list = KyrAdopt(new KyrHvzIterator(std::move(items)));
    return S_OK;
}

HRESULT KyrPLMReference::CreateShapeElement(KyrBaseUnknown* linkObject, KyrBaseUnknown_var& element) {
    element = nullptr;
    KyrHvzLinkObject* link = LinkObjectOf(static_cast<KyrIPLMComponent*>(this), linkObject);
    if (!link) return E_INVALIDARG;
    if (Failing("CreateShapeElement")) return E_FAIL;
    auto made = KyrAdopt(new KyrHvrElement(static_cast<KyrIHvzBase*>(link)));
    ++State().liveShapes;
    element = static_cast<KyrIHvrBase*>(made.get());
    return S_OK;
}

HRESULT KyrPLMReference::DeleteShapeElement(KyrBaseUnknown* element) {
    KyrHvrElement* shape = KyrComponentCast<KyrHvrElement>(element);
    if (!shape || shape->deleted) return E_INVALIDARG;
    KyrBaseUnknown_var link;
    shape->GetLinkObject(link);
    if (!LinkObjectOf(static_cast<KyrIPLMComponent*>(this), link)) return E_INVALIDARG;
    if (Failing("DeleteShapeElement")) return E_FAIL;
    shape->deleted = true;
    --State().liveShapes;
    return S_OK;
}

// --- managers

HRESULT KyrHvzManagerStandIn::CreateAssemblyElement(KyrBaseUnknown* linkObject, KyrBaseUnknown_var& element) {
    element = nullptr;
    KyrHvzLinkObject* link = KyrComponentCast<KyrHvzLinkObject>(linkObject);
    if (!link) return E_INVALIDARG;
    if (Failing("CreateAssemblyElement")) return E_FAIL;
    auto made = KyrAdopt(new KyrHvqElement(static_cast<KyrIHvzBase*>(link)));
    ++State().liveAssemblies;
    element = static_cast<KyrIHvqBase*>(made.get());
    return S_OK;
}

HRESULT KyrHvzManagerStandIn::DeleteAssemblyElement(KyrBaseUnknown* element) {
    KyrHvqElement* assembly = KyrComponentCast<KyrHvqElement>(element);
    if (!assembly || assembly->IsNull()) return E_INVALIDARG;
    if (Failing("DeleteAssemblyElement")) return E_FAIL;
    assembly->MarkDeleted();
    --State().liveAssemblies;
    return S_OK;
}

KyrIHvzManager_var KyrCreateHvzManager::CreateManager() {
    if (!KyrHostSession::IsOpen()) return nullptr;
    KyrHvzState& state = State();
    if (!state.manager) state.manager = KyrAdopt(static_cast<KyrIHvzManager*>(new KyrHvzManagerStandIn));
    return state.manager;
}

KyrIHvzAssemblyManager_var KyrCreateHvzAssemblyManager::CreateAssemblyManager(KyrBaseUnknown* products) {
    return KyrIHvzAssemblyManager_var(products);
}

// --- link objects

KyrHvzLinkObject::KyrHvzLinkObject(KyrBaseUnknown* products)
    : _products(products), _container(KyrAdopt(new KyrSpecContainer("KyrHvzCont", "Hvz"))) {}

KyrHvzLinkObject::~KyrHvzLinkObject() {
    Close();
}

void KyrHvzLinkObject::Close() {
    if (_container) _container->Close();
    _root = nullptr;
    _linked.clear();
}

void* KyrHvzLinkObject::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIHvzBase) return static_cast<KyrIHvzBase*>(this);
    if (iid == IID_KyrIHvzAssemblyBase) return static_cast<KyrIHvzAssemblyBase*>(this);
    if (iid == IID_KyrIHvzExtend) return static_cast<KyrIHvzExtend*>(this);
    if (iid == IID_KyrIPLMComponent) return static_cast<KyrIPLMComponent*>(this);
    return nullptr;
}

HRESULT KyrHvzLinkObject::GetRootElement(KyrBaseUnknown_var& root) {
    root = _root;
    return _root ? S_OK : S_FALSE;
}

HRESULT KyrHvzLinkObject::SetRootElement(KyrBaseUnknown* root) {
    _root = root;
    return S_OK;
}

HRESULT KyrHvzLinkObject::ClearRootElement() {
    _root = nullptr;
    return S_OK;
}

HRESULT KyrHvzLinkObject::ListFeatures(KyrHvzIterator_var& list, int, const KyrIID* iid, int) {
    list = nullptr;
    if (!iid) return E_INVALIDARG;
    if (Failing("ListFeatures")) return E_FAIL;
    std::vector<KyrBaseUnknown_var> items;
    for (const KyrBaseUnknown_var& feature : _container->Features()) {
        void* answer = nullptr;
        if (feature && SUCCEEDED(feature->QueryInterface(*iid, &answer)) && answer) {
            static_cast<KyrBaseUnknown*>(feature.get())->Release();
            items.push_back(feature);
        }
    }
    list = KyrAdopt(new KyrHvzIterator(std::move(items)));
    return S_OK;
}

HRESULT KyrHvzLinkObject::GetProducts(KyrBaseUnknown_var& products) {
    products = _products.Get();
    return products ? S_OK : E_FAIL;
}

HRESULT KyrHvzLinkObject::GetLinkedProductCount(int& count) {
    count = static_cast<int>(_linked.size());
    return S_OK;
}

HRESULT KyrHvzLinkObject::GetLinkedProduct(int position, KyrIPrdLinkableObjectMediator_var& mediator) {
    mediator = nullptr;
    if (position < 1 || position > static_cast<int>(_linked.size())) return E_INVALIDARG;
    mediator = _linked[position - 1];
    return S_OK;
}

HRESULT KyrHvzLinkObject::SetLinkedProduct(int position, KyrIPrdLinkableObjectMediator* mediator) {
    if (!mediator || position < 1 || position > static_cast<int>(_linked.size()) + 1) return E_INVALIDARG;
    if (position == static_cast<int>(_linked.size()) + 1)
        _linked.push_back(KyrIPrdLinkableObjectMediator_var(mediator));
    else
        _linked[position - 1] = mediator;
    return S_OK;
}

HRESULT KyrHvzLinkObject::InstantiateStartup(KyrISpecObject* startup, KyrISpecObject_var& made) {
    return KyrOsmInstanciateStartup(startup, _container.get(), made);
}

// --- assembly-side elements

void* KyrHvqElement::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIAssemblyUpdateActor) return static_cast<KyrIAssemblyUpdateActor*>(this);
    return iid == IID_KyrIHvqBase ? static_cast<KyrIHvqBase*>(this) : nullptr;
}

HRESULT KyrHvqElement::GetLinkObject(KyrBaseUnknown_var& linkObject) {
    linkObject = _linkObject.Get();
    return linkObject ? S_OK : E_FAIL;
}

HRESULT KyrHvqElement::GetElementCount(int& count) {
    count = static_cast<int>(_elements.size());
    return S_OK;
}

HRESULT KyrHvqElement::GetElement(int position, KyrBaseUnknown_var& element) {
    element = nullptr;
    if (position < 1 || position > static_cast<int>(_elements.size())) return E_INVALIDARG;
    element = _elements[position - 1];
    return S_OK;
}

HRESULT KyrHvqElement::AppendElement(KyrIHvrBase* element) {
    if (!element) return E_INVALIDARG;
    for (const KyrBaseUnknown_var& kept : _elements)
        if (KyrOmxAreCOMEqual(kept, element)) return E_INVALIDARG;
    _elements.push_back(KyrBaseUnknown_var(element));
    return S_OK;
}

HRESULT KyrHvqElement::RemoveElement(const KyrIHvrBase* element) {
    if (Failing("RemoveElement")) return E_FAIL;
    auto* target = const_cast<KyrIHvrBase*>(element);
    for (auto it = _elements.begin(); it != _elements.end(); ++it)
        if (target && KyrOmxAreCOMEqual(*it, target)) {
            _elements.erase(it);
            return S_OK;
        }
    return E_FAIL;
}

HRESULT KyrHvqElement::AddChild(KyrIHvqBase* child) {
    if (!child) return E_INVALIDARG;
    _children.push_back(KyrBaseUnknown_var(child));
    return S_OK;
}

HRESULT KyrHvqElement::RemoveChild(KyrIHvqBase* child) {
    for (auto it = _children.begin(); it != _children.end(); ++it)
        if (child && KyrOmxAreCOMEqual(*it, child)) {
            _children.erase(it);
            return S_OK;
        }
    return E_FAIL;
}

HRESULT KyrHvqElement::GetChildCount(int& count) {
    count = static_cast<int>(_children.size());
    return S_OK;
}

void KyrHvqElement::MarkDeleted() {
    _deleted = true;
    _elements.clear();
    _children.clear();
}

// --- shape-side elements

void* KyrHvrElement::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrIHvrBase) return static_cast<KyrIHvrBase*>(this);
    if (iid == IID_KyrIHvrAssemblyBase && _assemblySide) return static_cast<KyrIHvrAssemblyBase*>(this);
    return nullptr;
}

HRESULT KyrHvrElement::GetLinkObject(KyrBaseUnknown_var& linkObject) {
    linkObject = _linkObject.Get();
    return linkObject ? S_OK : E_FAIL;
}

HRESULT KyrHvrElement::GetLinkableObjectCount(int& count) {
    count = static_cast<int>(_linkables.size());
    return S_OK;
}

HRESULT KyrHvrElement::GetLinkableObject(int index, KyrIPrdLinkableObjectMediator_var& mediator) {
    mediator = nullptr;
    if (index < 1 || index > static_cast<int>(_linkables.size())) return E_INVALIDARG;
    mediator = _linkables[index - 1];
    return S_OK;
}

HRESULT KyrHvrElement::SetLinkableObject(int index, KyrIPrdLinkableObjectMediator* mediator) {
    if (!mediator || index < 1 || index > static_cast<int>(_linkables.size()) + 1) return E_INVALIDARG;
    if (Failing("SetLinkableObject")) return E_FAIL;
    if (index == static_cast<int>(_linkables.size()) + 1)
        _linkables.push_back(KyrIPrdLinkableObjectMediator_var(mediator));
    else
        _linkables[index - 1] = mediator;
    return S_OK;
}

HRESULT KyrHvrElement::RemoveLinkableObject(int index) {
    if (index < 1 || index > static_cast<int>(_linkables.size())) return E_INVALIDARG;
    _linkables.erase(_linkables.begin() + (index - 1));
    return S_OK;
}

// --- mediators

void* KyrPrdLinkableObjectMediator::QueryOwnInterface(const KyrIID& iid) {
    return iid == IID_KyrIPrdLinkableObjectMediator ? static_cast<KyrIPrdLinkableObjectMediator*>(this) : nullptr;
}

HRESULT KyrPrdLinkableObjectMediator::GetDescriptor(PLMIOmbVirtualObjectDescriptor_var& descriptor) {
    descriptor = _descriptor;
    return _descriptor ? S_OK : E_FAIL;
}

// --- editability

HRESULT KyrPLMEditabilityServices::GetEditabilityStatus(KyrBaseUnknown* object, int& status) {
    status = 0;
    if (!object) return E_INVALIDARG;
    auto& answers = State().editability;
    auto found = answers.find(object);
    if (found == answers.end()) {
        status = 1;
        return S_OK;
    }
    status = found->second.second;
    return found->second.first;
}

void KyrPLMEditabilityServices::SetEditabilityAnswer(KyrBaseUnknown* object, HRESULT answer, int status) {
    State().editability[object] = {answer, status};
}

// --- test side

void KyrHvzLinkTechnology::SetFailing(const char* operation) {
    if (operation)
        State().failing.insert(operation);
    else
        State().failing.clear();
}

bool KyrHvzLinkTechnology::IsFailing(const char* operation) {
    return operation && Failing(operation);
}

std::vector<KyrBaseUnknown*> KyrHvzLinkTechnology::LinkObjectsOf(KyrBaseUnknown* reference) {
    std::vector<KyrBaseUnknown*> found;
    for (auto& entry : State().linkObjects)
        if (reference && KyrOmxAreCOMEqual(entry.first.Raw(), reference))
            found.push_back(static_cast<KyrIHvzBase*>(entry.second.get()));
    return found;
}

int KyrHvzLinkTechnology::LiveShapeElements() {
    return State().liveShapes;
}

int KyrHvzLinkTechnology::LiveAssemblyElements() {
    return State().liveAssemblies;
}

KyrBaseUnknown* KyrHvzLinkTechnology::LinkObjectOfFeature(KyrBaseUnknown* feature) {
    KyrSpecObject* held = KyrSpecObject::FromComponent(feature);
    if (!held || !KyrHostSession::IsOpen()) return nullptr;
    KyrBaseUnknown_var container = KyrAdopt(held->GetFeatContainer());
    if (!container) return nullptr;
    for (auto& entry : State().linkObjects)
        if (static_cast<KyrBaseUnknown*>(entry.second->Container()) == container->GetImpl())
            return static_cast<KyrIHvzBase*>(entry.second.get());
    return nullptr;
}
