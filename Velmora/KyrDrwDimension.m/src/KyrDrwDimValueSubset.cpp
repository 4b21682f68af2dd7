/*
 * Represents the main or the dual part of a dimension value on top of its early object. It turns a
 * block family into the block of its own part, and finds the dimension model by climbing the
 * fathers of the early object. The model can be remembered between uses while keeping is switched
 * on.
 */
#include "KyrDrwDimValueSubset.h"

#include <cstring>

#include "KyrIAnnDimensionModel.h"
#include "KyrInternalCheck.h"
#include "KyrSysLog.h"

KyrImplementClass(KyrDrwDimValueSubset, Implementation, KyrBaseUnknown, KyrNull);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimValueSubset");
}

// Any name other than "Main" makes a dual part; a misspelt name is not reported.
KyrDrwDimValueSubset::KyrDrwDimValueSubset(KyrBaseUnknown_var early, KyrUnicodeString partName)
    : _dual(partName == KyrUnicodeString("Main") ? 0 : 1), _early(early.get()) {
    if (!_early) KyrFatalError("NULL_var != _BaseFeature", __FILE__, __LINE__);
}

KyrDrwDimValueSubset::~KyrDrwDimValueSubset() = default;

// The caller receives a reference to release, as GetPart does by adopting it.
KyrIAnnDimensionModel* KyrDrwDimValueSubset::GetDimensionModel(KyrBaseUnknown* object, unsigned char* isMain) {
    // A subset itself, known by its meta class, is taken as it is; anything else goes through the class-tested cast.
    auto* subset = object && object->GetMetaObject() == MetaObject()
                       ? static_cast<KyrDrwDimValueSubset*>(object)
                       : static_cast<KyrDrwDimValueSubset*>(KyrSysDynamicCast(object, "KyrDrwDimValueSubset"));
    if (!KyrCheckPointer(subset, "")) return nullptr;
    if (isMain) *isMain = subset->_dual == 0 ? 1 : 0;
    return subset->Model();
}

KyrIAnnDimensionModel* KyrDrwDimValueSubset::Model() {
    // The remembered pointer holds no reference of its own, so it is used only while the watcher
    // says the model is alive. The AddRef gives the caller a reference, just as the lookup does.
    if (_keepModel && _model && _modelAlive.IsAlive()) {
        _model->AddRef();
        return _model;
    }
    KyrIAnnDimensionModel* model = ModelOfEarly(_early.get());
    if (_keepModel && model) {
        _model = model;
        _modelAlive.Set(model);
    }
    return model;
}

bool KyrDrwDimValueSubset::IsOn(KyrBaseUnknown* early) const {
    // Implementations are compared because two handles to one object may be different interface
    // pointers.
    return early && _early && _early->GetImpl() == early->GetImpl();
}

void KyrDrwDimValueSubset::KeepModel(bool keep) {
    _keepModel = keep;
    _model = nullptr;
    _modelAlive.Set(nullptr);
}

KyrIAnnDimensionModel* KyrDrwDimValueSubset::ModelOfEarly(KyrBaseUnknown* early) {
    KyrISpecObject_var current(early);
    while (current) {
        // The climb starts at the father, so the early object itself is never asked for the model.
        KyrISpecObject_var father = KyrAdopt(current->GetFather());
        if (!father) return nullptr;
        KyrIAnnDimensionModel* model = nullptr;
        if (SUCCEEDED(father->QueryInterface(IID_KyrIAnnDimensionModel, reinterpret_cast<void**>(&model))) && model)
            return model;
        current = father;
    }
    return nullptr;
}

KyrDrwDimValuePart KyrDrwDimValueSubset::GetPart(KyrBaseUnknown* extension) {
    KyrDrwDimValuePart part;
    part.model = KyrAdopt(GetDimensionModel(extension ? extension->GetImpl(0) : nullptr, &part.main));
    return part;
}

void KyrDrwDimValueSubset::GetEarlySpec(KyrIEarlySpec_var& early, const char* family) {
    if (!_early) KyrFatalError("NULL_var != _BaseFeature", __FILE__, __LINE__);
    if (family) {
        // On a dual part "DimTol" selects "DimTolDual"; a name outside the two families is
        // selected unchanged.
        if (std::strcmp(family, "DimValComp") == 0)
            _early->SelectBlock(_dual ? "DimValCompDual" : "DimValCompMain");
        else if (std::strcmp(family, "DimTol") == 0)
            _early->SelectBlock(_dual ? "DimTolDual" : "DimTolMain");
        else
            _early->SelectBlock(family);
    }
    early = _early;
}
