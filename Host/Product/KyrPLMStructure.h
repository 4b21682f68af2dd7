// Product structures as the stand-in keeps them: references ("PCCMemPdmxReference", a product or a part) that
// aggregate instances of other references, each instance with its placement; documents placed under a reference
// are its representations (KyrPrdComponents); publications name an object of a reference. Instances hold the
// reference they place, references hold their instances, an instance knows its aggregating reference weakly.
#pragma once
#include <string>
#include <vector>

#include "KyrBaseUnknown_WR.h"
#include "KyrIHvzAssemblyManager.h"
#include "KyrIPLMComponent.h"
#include "KyrIPLMNavInstance.h"
#include "KyrIPLMNavReference.h"
#include "KyrIPLMPublication.h"
#include "KyrIPnxObject.h"
#include "KyrIPrdObject.h"
#include "KyrMathTransformation.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

class KyrPLMReference : public KyrIPLMComponent, public KyrIPLMNavReference, public KyrIPnxObject,
                        public KyrIHvzAssemblyManager {
    KyrDeclareClass;

public:
    explicit KyrPLMReference(const char* name) : _name(name ? name : "") {}
    const char* GetLateType() const override { return "PCCMemPdmxReference"; }
    void* QueryOwnInterface(const KyrIID& iid) override;
    KyrUnicodeString GetPLMName() override { return KyrUnicodeString(_name.c_str()); }
    KyrUnicodeString GetName() override { return GetPLMName(); }
    HRESULT ListInstances(KyrListValKyrBaseUnknown_var& instances) override;
    HRESULT ListRepresentations(KyrListValKyrBaseUnknown_var& representations) override;

    void AddInstance(KyrBaseUnknown* instance) { _instances.Append(KyrBaseUnknown_var(instance)); }
    // The shapes the reference shows (objects answering KyrIBRepAccess), in the order given; a shape removed is
    // shown no more.
    void AddShape(KyrBaseUnknown* shape) {
        if (shape) _shapes.emplace_back(shape);
    }
    void RemoveShape(KyrBaseUnknown* shape);
    const std::vector<KyrBaseUnknown_var>& GetShapes() const { return _shapes; }

    // Its multi-document link objects (KyrHvzLinkTechnology.cpp), kept for the session.
    HRESULT CreateLinkObject(KyrBaseUnknown_var& linkObject, int mode) override;
    HRESULT ListLinkObjects(KyrHvzIterator_var& list, int mode) override;
    HRESULT CreateShapeElement(KyrBaseUnknown* linkObject, KyrBaseUnknown_var& element) override;
    HRESULT DeleteShapeElement(KyrBaseUnknown* element) override;

private:
    std::string _name;
    KyrListValKyrBaseUnknown_var _instances;
    std::vector<KyrBaseUnknown_var> _shapes;
};

class KyrPLMInstance : public KyrIPLMComponent, public KyrIPLMNavInstance, public KyrIPnxObject, public KyrIPrdObject {
    KyrDeclareClass;

public:
    KyrPLMInstance(const char* name, KyrBaseUnknown* aggregating, KyrBaseUnknown* instantiated,
                   const KyrMathTransformation& placement)
        : _name(name ? name : ""), _aggregating(aggregating), _instantiated(instantiated), _placement(placement) {}
    void* QueryOwnInterface(const KyrIID& iid) override;
    KyrUnicodeString GetPLMName() override { return KyrUnicodeString(_name.c_str()); }
    KyrUnicodeString GetName() override { return GetPLMName(); }
    HRESULT GetAggregatingReference(KyrBaseUnknown_var& reference) override;
    HRESULT GetInstantiatedReference(KyrBaseUnknown_var& reference) override;
    HRESULT GetPlacement(KyrMathTransformation& placement) override {
        placement = _placement;
        return S_OK;
    }
    void SetPlacement(const KyrMathTransformation& placement) { _placement = placement; }

private:
    std::string _name;
    KyrBaseUnknown_WR _aggregating;
    KyrBaseUnknown_var _instantiated;
    KyrMathTransformation _placement;
};

class KyrPLMPublication : public KyrIPLMPublication, public KyrIPnxObject {
    KyrDeclareClass;

public:
    KyrPLMPublication(const char* name, KyrBaseUnknown* published) : _name(name ? name : ""), _published(published) {}
    void* QueryOwnInterface(const KyrIID& iid) override;
    KyrBaseUnknown* GetPublishedObject() override;
    KyrUnicodeString GetName() override { return KyrUnicodeString(_name.c_str()); }

private:
    std::string _name;
    KyrBaseUnknown_var _published;
};

namespace KyrPLMStructure {
// A new reference (caller's reference).
KyrBaseUnknown_var NewReference(const char* name);
// A new instance of the reference placed in the aggregating one, appended to its instances.
KyrBaseUnknown_var NewInstance(KyrBaseUnknown* aggregating, KyrBaseUnknown* instantiated, const char* name,
                               const KyrMathTransformation& placement = KyrMathTransformation());
// Places the document under the reference: it becomes one of its representations.
void AddRepresentation(KyrBaseUnknown* reference, KyrBaseUnknown* document);
// The reference shows the shape (KyrPLMReference::AddShape), or no more; nothing for an object that is no
// reference.
void AddShape(KyrBaseUnknown* reference, KyrBaseUnknown* shape);
void RemoveShape(KyrBaseUnknown* reference, KyrBaseUnknown* shape);
// A publication of the object (null: an empty publication).
KyrBaseUnknown_var NewPublication(const char* name, KyrBaseUnknown* published);
// A new descriptor of the path of instances (root first) and the leaf; with an empty path its root is the one
// given.
PLMIOmbVirtualObjectDescriptor_var NewDescriptor(const std::vector<KyrBaseUnknown*>& path, KyrBaseUnknown* leaf,
                                                 KyrBaseUnknown* root = nullptr);
}  // namespace KyrPLMStructure
