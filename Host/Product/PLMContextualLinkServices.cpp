#include "PLMContextualLinkServices.h"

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

struct LinkState : KyrSessionState {
    std::vector<KyrBaseUnknown_var> links;  // every link made, held for the session
    std::vector<PLMContextualLinkCall> calls;
};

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
        if (pointed && RoleOf(consumer, access, key)) {
            PLMIContextualLink_var link = KyrAdopt(PLMContextualLinks::NewLink(pointed, context));
            if (SUCCEEDED(access->SetLink(key, link.get()))) {
                call.link.Set(link.get());
                call.answer = S_OK;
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
}  // namespace PLMContextualLinks
