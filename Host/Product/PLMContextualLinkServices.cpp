#include "PLMContextualLinkServices.h"

#include <string>
#include <unordered_map>

#include "KyrHostSession.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "PLMIContextualLink.h"
#include "PLMIContextualLinkServices.h"

const KyrIID IID_PLMIContextualLink = {0x23a10002, 0x6c0f, 0x4d2e, {0x8a, 0x51, 0x00, 0x00, 0x00, 0x23, 0xa1, 0x02}};
KyrImplementInterface(PLMIContextualLink, IID_PLMIContextualLink);
const KyrIID IID_PLMIContextualLinkServices = {
    0x23a10003, 0x6c0f, 0x4d2e, {0x8a, 0x51, 0x00, 0x00, 0x00, 0x23, 0xa1, 0x03}};
KyrImplementInterface(PLMIContextualLinkServices, IID_PLMIContextualLinkServices);

namespace {
class ContextualLink : public PLMIContextualLink {
    KyrDeclareClass;

public:
    ContextualLink(PLMIOmbVirtualObjectDescriptor* pointed, PLMIOmbVirtualObjectDescriptor* context)
        : _pointed(pointed), _context(context) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_PLMIContextualLink ? static_cast<PLMIContextualLink*>(this) : nullptr;
    }
    HRESULT GetContextDescriptor(PLMIOmbVirtualObjectDescriptor_var& descriptor) override {
        descriptor = _context;
        return S_OK;
    }
    HRESULT GetPointedDescriptor(PLMIOmbVirtualObjectDescriptor_var& descriptor) override {
        descriptor = _pointed;
        return S_OK;
    }
    HRESULT GetPointedObject(const KyrIID& iid, void** object) override {
        if (!object) return E_INVALIDARG;
        *object = nullptr;
        return _pointed ? _pointed->GetLeafObject(iid, object) : S_OK;
    }

private:
    PLMIOmbVirtualObjectDescriptor_var _pointed, _context;
};
KyrImplementClass(ContextualLink, Implementation, PLMIContextualLink, KyrNull);

// A link the services made for a consumer, under the target its pointed descriptor designated then.
struct Pointing {
    KyrBaseUnknown_WR target, consumer, link;
    std::string role;
};

struct LinkState : KyrSessionState {
    std::vector<KyrBaseUnknown_var> links;  // every link made, held for the session
    std::vector<PLMContextualLinkCall> calls;
    HRESULT createAnswer = S_OK, removeAnswer = S_OK;
    int createCalls = -1, removeCalls = -1;  // how many calls the answers are for (every call when negative)
    std::unordered_map<KyrBaseUnknown*, std::vector<Pointing>> byTarget;
};

LinkState& Links() {
    return KyrHostSession::State<LinkState>();
}

// The answer set for this call (S_OK: none), counting the call.
HRESULT TakeAnswer(HRESULT& answer, int& calls) {
    const HRESULT taken = answer;
    if (taken != S_OK && calls > 0 && --calls == 0) answer = S_OK;
    return taken;
}

// The implementation of the object the descriptor designates, or null.
KyrBaseUnknown_var LeafOf(PLMIOmbVirtualObjectDescriptor* descriptor) {
    void* raw = nullptr;
    if (!descriptor || FAILED(descriptor->GetLeafObject(IID_KyrBaseUnknown, &raw))) return nullptr;
    KyrBaseUnknown_var leaf = KyrAdopt(static_cast<KyrBaseUnknown*>(raw));
    return leaf ? KyrBaseUnknown_var(leaf->GetImpl()) : nullptr;
}

PLMContextualLinkCall Record(const char* operation, const PLMContextualLinkConsumer& consumer) {
    PLMContextualLinkCall call;
    call.operation = operation;
    call.consumer.Set(consumer.GetFeature());
    call.role = consumer.GetRole().str();
    call.consumerFlag = consumer.GetFlag();
    return call;
}

// The consumer's attribute access and the key of its role; false when either is missing.
bool RoleOf(const PLMContextualLinkConsumer& consumer, KyrISpecAttrAccess_var& access, KyrISpecAttrKey_var& key) {
    access = KyrISpecAttrAccess_var(consumer.GetFeature());
    key = access ? KyrAdopt(access->GetAttrKey(consumer.GetRole())) : nullptr;
    return access && key;
}

class Services : public PLMIContextualLinkServices {
    KyrDeclareClass;

public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_PLMIContextualLinkServices ? static_cast<PLMIContextualLinkServices*>(this) : nullptr;
    }
    HRESULT CreateContextualLink(const PLMContextualLinkConsumer& consumer, PLMIOmbVirtualObjectDescriptor* pointed,
                                 PLMIOmbVirtualObjectDescriptor* context, int value, const void* first,
                                 const void* second, const void* third) override {
        PLMContextualLinkCall call = Record("CreateContextualLink", consumer);
        call.pointed.Set(pointed);
        call.context.Set(context);
        call.value = value;
        call.nullOptions = !first && !second && !third;
        KyrISpecAttrAccess_var access;
        KyrISpecAttrKey_var key;
        call.answer = E_FAIL;
        if (const HRESULT set = TakeAnswer(Links().createAnswer, Links().createCalls); set != S_OK) {
            call.answer = set;
        } else if (pointed && RoleOf(consumer, access, key)) {
            PLMIContextualLink_var link = KyrAdopt(PLMContextualLinks::NewLink(pointed, context));
            if (SUCCEEDED(access->SetLink(key, link.get()))) {
                call.link.Set(link.get());
                call.answer = S_OK;
                if (KyrBaseUnknown_var target = LeafOf(pointed)) {
                    Pointing entry;
                    entry.target.Set(target.get());
                    entry.consumer.Set(consumer.GetFeature());
                    entry.link.Set(link.get());
                    entry.role = consumer.GetRole().str();
                    Links().byTarget[target.get()].push_back(entry);
                }
            }
        }
        KyrHostSession::State<LinkState>().calls.push_back(call);
        return call.answer;
    }
    HRESULT RemoveContextualLink(const PLMContextualLinkConsumer& consumer, int mode) override {
        PLMContextualLinkCall call = Record("RemoveContextualLink", consumer);
        call.value = mode;
        KyrISpecAttrAccess_var access;
        KyrISpecAttrKey_var key;
        if (const HRESULT set = TakeAnswer(Links().removeAnswer, Links().removeCalls); set != S_OK)
            call.answer = set;
        else
            call.answer = RoleOf(consumer, access, key) && SUCCEEDED(access->UnsetAttributeValue(key)) ? S_OK : E_FAIL;
        KyrHostSession::State<LinkState>().calls.push_back(call);
        return call.answer;
    }
};
KyrImplementClass(Services, Implementation, PLMIContextualLinkServices, KyrNull);
}  // namespace

namespace PLMContextualLinks {
KyrBaseUnknown* NewServices() {
    return static_cast<PLMIContextualLinkServices*>(new Services);
}

PLMIContextualLink* NewLink(PLMIOmbVirtualObjectDescriptor* pointed, PLMIOmbVirtualObjectDescriptor* context) {
    auto* link = new ContextualLink(pointed, context);
    KyrHostSession::State<LinkState>().links.emplace_back(static_cast<PLMIContextualLink*>(link));
    return link;
}

const std::vector<PLMContextualLinkCall>& Calls() {
    return KyrHostSession::State<LinkState>().calls;
}

void SetCreateAnswer(HRESULT answer, int calls) {
    Links().createAnswer = answer;
    Links().createCalls = calls;
}

void SetRemoveAnswer(HRESULT answer, int calls) {
    Links().removeAnswer = answer;
    Links().removeCalls = calls;
}

std::vector<KyrBaseUnknown_var> LinksPointingAt(KyrBaseUnknown* target, const char* role) {
    std::vector<KyrBaseUnknown_var> found;
    if (!target) return found;
    auto entries = Links().byTarget.find(target->GetImpl());
    if (entries == Links().byTarget.end()) return found;
    for (const Pointing& entry : entries->second) {
        if (entry.target.Raw() != target->GetImpl()) continue;  // another object at the same place
        if (role && entry.role != role) continue;
        KyrBaseUnknown_var consumer = entry.consumer.Get(), link = entry.link.Get();
        if (!consumer || !link) continue;
        // Only a link its consumer still keeps points: a removed or replaced one no longer does.
        KyrISpecAttrAccess_var access(consumer.get());
        KyrISpecAttrKey_var key = access ? KyrAdopt(access->GetAttrKey(entry.role.c_str())) : nullptr;
        KyrBaseUnknown_var kept = key ? KyrAdopt(access->GetLink(key)) : nullptr;
        if (kept && kept->GetImpl() == link->GetImpl()) found.push_back(link);
    }
    return found;
}
}  // namespace PLMContextualLinks
