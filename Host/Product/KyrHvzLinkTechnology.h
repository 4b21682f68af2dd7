// The multi-document link technology as the stand-in keeps it. A product reference keeps its link objects for
// the session; a link object keeps its linked products (mediators of component descriptors), its root
// assembly-side element and the features made in it; an assembly-side element keeps its shape-side elements
// and, as root, its children; a shape-side element keeps its linkable objects. Owners are known weakly.
#pragma once
#include <vector>

#include "KyrAssemblyUpdateActorADP.h"
#include "KyrBaseUnknown_WR.h"
#include "KyrIHvqBase.h"
#include "KyrIHvrAssemblyBase.h"
#include "KyrIHvrBase.h"
#include "KyrIHvzAssemblyBase.h"
#include "KyrIHvzBase.h"
#include "KyrIHvzExtend.h"
#include "KyrIHvzManager.h"
#include "KyrIPLMComponent.h"

class KyrSpecContainer;

// A link object is the product component of the features it holds.
class KyrHvzLinkObject : public KyrIHvzBase, public KyrIHvzAssemblyBase, public KyrIHvzExtend, public KyrIPLMComponent {
    KyrDeclareClass;

public:
    explicit KyrHvzLinkObject(KyrBaseUnknown* products);
    ~KyrHvzLinkObject() override;
    void* QueryOwnInterface(const KyrIID& iid) override;

    HRESULT GetRootElement(KyrBaseUnknown_var& root) override;
    HRESULT SetRootElement(KyrBaseUnknown* root) override;
    HRESULT ClearRootElement() override;
    HRESULT ListFeatures(KyrHvzIterator_var& list, int scope, const KyrIID* iid, int flags) override;
    HRESULT GetProducts(KyrBaseUnknown_var& products) override;
    HRESULT GetLinkedProductCount(int& count) override;
    HRESULT GetLinkedProduct(int position, KyrIPrdLinkableObjectMediator_var& mediator) override;
    HRESULT SetLinkedProduct(int position, KyrIPrdLinkableObjectMediator* mediator) override;
    HRESULT InstantiateStartup(KyrISpecObject* startup, KyrISpecObject_var& made) override;
    KyrUnicodeString GetPLMName() override { return KyrUnicodeString("Hvz"); }

    // The feature container the link object's features are held in.
    KyrSpecContainer* Container() const { return _container.get(); }
    // Releases the features (session end).
    void Close();

private:
    KyrBaseUnknown_WR _products;
    std::vector<KyrIPrdLinkableObjectMediator_var> _linked;
    KyrBaseUnknown_var _root;
    KyrSmartPtr<KyrSpecContainer> _container;
};

// An assembly-side element is also its own update actor, whose unit status a test sets (0 until then).
class KyrHvqElement : public KyrIHvqBase, public KyrAssemblyUpdateActorADP {
    KyrDeclareClass;

public:
    explicit KyrHvqElement(KyrBaseUnknown* linkObject) : _linkObject(linkObject) {}
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetLinkObject(KyrBaseUnknown_var& linkObject) override;
    bool IsNull() override { return _deleted; }
    HRESULT GetElementCount(int& count) override;
    HRESULT GetElement(int position, KyrBaseUnknown_var& element) override;
    HRESULT AppendElement(KyrIHvrBase* element) override;
    HRESULT RemoveElement(const KyrIHvrBase* element) override;
    HRESULT AddChild(KyrIHvqBase* child) override;
    HRESULT RemoveChild(KyrIHvqBase* child) override;
    HRESULT GetChildCount(int& count) override;

    void MarkDeleted();
    HRESULT GetUnitStatus(int& status) override {
        ++unitStatusQueries;
        status = unitStatus;
        return S_OK;
    }
    int unitStatus = 0;
    int unitStatusQueries = 0;

private:
    KyrBaseUnknown_WR _linkObject;
    bool _deleted = false;
    std::vector<KyrBaseUnknown_var> _elements;
    std::vector<KyrBaseUnknown_var> _children;
};

class KyrHvrElement : public KyrIHvrBase, public KyrIHvrAssemblyBase {
    KyrDeclareClass;

public:
    explicit KyrHvrElement(KyrBaseUnknown* linkObject) : _linkObject(linkObject) {}
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetLinkObject(KyrBaseUnknown_var& linkObject) override;
    HRESULT GetLinkableObjectCount(int& count) override;
    HRESULT GetLinkableObject(int index, KyrIPrdLinkableObjectMediator_var& mediator) override;
    HRESULT SetLinkableObject(int index, KyrIPrdLinkableObjectMediator* mediator) override;
    HRESULT RemoveLinkableObject(int index) override;
    HRESULT GetKind(int& value) override {
        value = kind;
        return S_OK;
    }

    bool deleted = false;
    int kind = 1;  // a test sets another
    // A test makes it a shape-side element of another kind: from then on it answers no KyrIHvrAssemblyBase.
    void MakeOfAnotherKind() {
        _assemblySide = false;
        ClearInterfaceCache();
    }

private:
    KyrBaseUnknown_WR _linkObject;
    std::vector<KyrIPrdLinkableObjectMediator_var> _linkables;
    bool _assemblySide = true;
};

class KyrPrdLinkableObjectMediator : public KyrIPrdLinkableObjectMediator {
    KyrDeclareClass;

public:
    explicit KyrPrdLinkableObjectMediator(PLMIOmbVirtualObjectDescriptor* descriptor) : _descriptor(descriptor) {}
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetDescriptor(PLMIOmbVirtualObjectDescriptor_var& descriptor) override;

private:
    PLMIOmbVirtualObjectDescriptor_var _descriptor;
};

namespace KyrHvzLinkTechnology {
// Test side: from now on in this session the named operation of the managers, link objects or elements
// ("CreateLinkObject", "ListLinkObjects", "CreateShapeElement", "DeleteShapeElement", "CreateAssemblyElement",
// "DeleteAssemblyElement", "RemoveElement", "SetLinkableObject", "ListFeatures") answers E_FAIL and does
// nothing; null makes every operation work again.
void SetFailing(const char* operation);
bool IsFailing(const char* operation);
// The link object whose features the feature is one of (no reference added), or null.
KyrBaseUnknown* LinkObjectOfFeature(KyrBaseUnknown* feature);
// The link objects of a reference in this session, in order.
std::vector<KyrBaseUnknown*> LinkObjectsOf(KyrBaseUnknown* reference);
// Shape-side and assembly-side elements made and not deleted in this session.
int LiveShapeElements();
int LiveAssemblyElements();
}  // namespace KyrHvzLinkTechnology
