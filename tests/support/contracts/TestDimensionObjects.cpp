#include "TestDimensionObjects.h"

#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimServices.h"
#include "KyrIEarlySpec.h"
#include "KyrInternalCheck.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDftElementWithStandard.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecKinds.h"

namespace {
KyrCheckSource("tests\\support\\contracts\\TestDimensionObjects");


struct HolderState : KyrSessionState {
    std::map<KyrBaseUnknown*, KyrBaseUnknown_var> holders;
    std::map<KyrBaseUnknown*, std::pair<std::vector<double>, HRESULT>> values;
};

KyrIAnnDimensionModel_var ModelOf(KyrBaseUnknown* self) {
    return KyrIAnnDimensionModel_var(self);
}

// An early object held in a component slot of "DimInst".
template <class Interface>
KyrSmartPtr<Interface> Part(KyrBaseUnknown* self, bool lines) {
    KyrIAnnDimensionModel_var model = ModelOf(self);
    if (!model) return nullptr;
    KyrBaseUnknown* component = nullptr;
    HRESULT read = lines ? model->GetDimensionLines(component) : model->GetDimensionValue(component);
    if (FAILED(read) || !component) return nullptr;
    KyrBaseUnknown_var held = KyrAdopt(component);
    return KyrSmartPtr<Interface>(held.get());
}

// The feature's drawing standard, as the drawing container gives it.
class TestElementWithStandard : public KyrIDftElementWithStandard {
public:
    HRESULT GetStandard(KyrIDftStandard** standard) override {
        KyrISpecObject_var feature(static_cast<KyrIDftElementWithStandard*>(this));
        if (!feature) return E_FAIL;
        KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
        KyrIDftElementWithStandard_var drawingContainer(container.get());
        if (!drawingContainer) return E_FAIL;
        return drawingContainer->GetStandard(standard);
    }
};

template <class I, class C>
void* Cast(KyrBaseUnknown* object) {
    C* typed = dynamic_cast<C*>(object);
    return typed ? static_cast<void*>(static_cast<I*>(typed)) : nullptr;
}
}  // namespace

int TestDimDimension::GetDimType() {
    KyrIAnnDimensionModel_var model = ModelOf(this);
    int type = 20;
    if (!model || model->GetDimType(type) != S_OK) return 20;
    return type;
}

KyrIDrwDimDimensionLine_var TestDimDimension::GetDimensionLine() {
    return Part<KyrIDrwDimDimensionLine>(this, true);
}

KyrIDrwDimValue_var TestDimDimension::GetValue() {
    return Part<KyrIDrwDimValue>(this, false);
}

unsigned char TestDimDimension::GetSymmetryMode() {
    switch (GetDimType()) {
        case 0:
        case 1:
        case 4:
        case 7:
        case 10:
        case 11:
        case 12:
        case 25:
        case 26:
            break;
        default:
            return 0;
    }
    KyrIAnnDimensionModel_var model = ModelOf(this);
    unsigned char mode = 0;
    if (!model || model->GetSymmetryMode(mode) != S_OK) return 0;
    return mode;
}

void TestDimDimension::SetSymmetryMode(unsigned char mode) {
    if (KyrIAnnDimensionModel_var model = ModelOf(this)) model->SetSymmetryMode(mode);
}

HRESULT TestDimDimension::GetConstraintOrParameter(KyrBaseUnknown*& holder) {
    holder = nullptr;
    auto& holders = KyrHostSession::State<HolderState>().holders;
    auto set = holders.find(GetImpl());
    if (set != holders.end()) {
        holder = set->second.get();
    } else if (KyrIAnnDimensionModel_var model = ModelOf(this)) {
        KyrISpecObject* link = nullptr;
        if (SUCCEEDED(model->GetConstraint(link)) && link) {
            KyrISpecObject_var held = KyrAdopt(link);
            holder = held.get();
        }
    }
    if (!holder) return E_FAIL;
    holder->AddRef();
    return S_OK;
}

int TestDimDimensionMdl::GetCreationType() {
    KyrIAnnDimensionModel_var model = ModelOf(this);
    int type = 10;
    if (!model || model->GetCreationType(type) != S_OK) return 10;
    switch (type) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            return type;
        default:
            return 10;
    }
}

void TestDimDimensionMdl::SetCreationType(int type) {
    if (KyrIAnnDimensionModel_var model = ModelOf(this)) model->SetCreationType(type);
}

int TestDimDimensionMdl::HasImpossibleUpdateColor(int* state) {
    KyrISpecObject_var feature(static_cast<KyrIDrwDimDimensionMdl*>(this));
    KyrISpecAttribute_var updateKO = feature ? KyrAdopt(feature->GetAttribute("UpdateKO")) : nullptr;
    if (!updateKO || updateKO->GetListSize() == 0 || updateKO->GetInteger() <= 0) return 0;
    if (state) *state = updateKO->GetInteger();
    return 1;
}

int TestDimDimensionMdl::GetDimStyleVersion() {
    KyrIAnnDimensionModel_var model = ModelOf(this);
    int version = 1;
    if (!model || model->GetVersion(version) != S_OK) return 1;
    return version;
}

HRESULT TestDimDimensionMdl::GetLimitingElements(KyrListValKyrBaseUnknown_var& elements) {
    elements.RemoveAll();
    KyrISpecAttrAccess_var access(static_cast<KyrIDrwDimDimensionMdl*>(this));
    if (!access) return E_UNEXPECTED;
    KyrISpecAttrKey_var count = KyrAdopt(access->GetAttrKey("NbLimitingElt"));
    KyrISpecAttrKey* list = KyrKeySetDraftCatalog::GetKeyDrwDimensionLimitingElts();
    const int stored = count ? access->GetInteger(count) : 0;
    for (int position = 1; position <= stored && position <= access->GetListSize(list); ++position)
        elements.Append(KyrAdopt(access->GetLink(list, position)));
    return S_OK;
}

HRESULT TestDimDimensionMdl::SetLimitingElements(KyrListValKyrBaseUnknown_var& elements, int) {
    if (!KyrCheckBool(elements.Size() <= 2, "")) return E_UNEXPECTED;
    KyrISpecAttrAccess_var access(static_cast<KyrIDrwDimDimensionMdl*>(this));
    if (!access) return E_UNEXPECTED;
    KyrISpecAttrKey_var count = KyrAdopt(access->GetAttrKey("NbLimitingElt"));
    KyrISpecAttrKey* list = KyrKeySetDraftCatalog::GetKeyDrwDimensionLimitingElts();
    if (!count) {
        KyrISpecObject_var feature(static_cast<KyrIDrwDimDimensionMdl*>(this));
        if (feature) KyrAdopt(feature->AddAttribute("NbLimitingElt", KyrSpecKindInteger));
        count = KyrAdopt(access->GetAttrKey("NbLimitingElt"));
    }
    if (!count) return E_FAIL;
    access->UnsetAttributeValue(list);
    for (int position = 1; position <= elements.Size(); ++position) access->SetLink(list, elements[position].get());
    return access->SetInteger(count, elements.Size());
}

HRESULT TestDimDimensionMdl::GetMeasuringRepresentationModes(int& measuringMode, int& representationMode) {
    KyrIAnnDimensionModel_var model = ModelOf(this);
    int word = 0;
    if (!model || FAILED(model->GetRepMode(word))) return E_UNEXPECTED;
    measuringMode = word > 10 ? (word / 10) % 10 : 0;
    representationMode = word > 10 ? word / 100 : 0;
    return S_OK;
}

HRESULT TestDimDimensionMdl::SetMeasuringRepresentationModes(int measuringMode, int representationMode) {
    KyrIAnnDimensionModel_var model = ModelOf(this);
    int word = 0;
    if (!model || FAILED(model->GetRepMode(word))) return E_UNEXPECTED;
    return model->SetRepMode(100 * representationMode + 10 * measuringMode + word % 10);
}

int TestDimDimensionMdl::GetMultiTolStatus() {
    if (multiTolStatus == -1)
        KyrDrwDimServices::UpdateMultiTol(KyrIDrwDimDimension_var(static_cast<KyrIDrwDimDimensionMdl*>(this)), 1);
    return multiTolStatus;
}

HRESULT TestDimDimensionMdl::SetStringValue(KyrUnicodeString text) {
    KyrISpecAttrAccess_var access(static_cast<KyrIDrwDimDimensionMdl*>(this));
    if (!access) return E_UNEXPECTED;
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("StringValue"));
    if (!key) return E_FAIL;
    return access->SetString(key, text);
}

HRESULT TestDimDimensionMdl::GetStringValue(KyrUnicodeString& text) {
    KyrISpecAttrAccess_var access(static_cast<KyrIDrwDimDimensionMdl*>(this));
    if (!access) return E_UNEXPECTED;
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("StringValue"));
    if (!key) return E_FAIL;
    text = access->GetString(key);
    return S_OK;
}

HRESULT TestDimDimensionMdlLocal::GetDimensionValues(KyrRawColldouble& values) {
    values.RemoveAll();
    auto& set = KyrHostSession::State<HolderState>().values;
    auto found = set.find(GetImpl());
    if (found != set.end()) {
        for (double value : found->second.first) values.Append(value);
        return found->second.second;
    }
    KyrIDrwDimDimension_var dimension(static_cast<KyrIDrwDimDimensionMdlLocal*>(this));
    KyrIDrwDimValue_var value = dimension ? dimension->GetValue() : nullptr;
    if (!value) return E_FAIL;
    values.Append(value->GetValue());
    return S_OK;
}

namespace TestDimensionObjects {
void SetValues(KyrBaseUnknown* dimension, std::vector<double> values, HRESULT status) {
    if (dimension) KyrHostSession::State<HolderState>().values[dimension->GetImpl()] = {std::move(values), status};
}

void SetHolder(KyrBaseUnknown* dimension, KyrBaseUnknown* holder) {
    if (!dimension) return;
    auto& holders = KyrHostSession::State<HolderState>().holders;
    if (holder)
        holders[dimension->GetImpl()] = holder;
    else
        holders.erase(dimension->GetImpl());
}

void Attach(bool dimensionDoubles) {
    if (dimensionDoubles) {
        KyrDictionary::AttachFake(
            "DrwDimension", IID_KyrIDrwDimDimension,
            [] { return static_cast<KyrBaseUnknown*>(new TestDimDimension); },
            &Cast<KyrIDrwDimDimension, TestDimDimension>, true);
        KyrDictionary::AttachFake(
            "DrwDimension", IID_KyrIDrwDimDimensionMdl,
            [] { return static_cast<KyrBaseUnknown*>(new TestDimDimensionMdl); },
            &Cast<KyrIDrwDimDimensionMdl, TestDimDimensionMdl>, true);
    }
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDftElementWithStandard,
        [] { return static_cast<KyrBaseUnknown*>(new TestElementWithStandard); },
        &Cast<KyrIDftElementWithStandard, TestElementWithStandard>);
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDrwAnnotation,
        [] { return static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwAnnotation*>(new TestDimAnnotation)); },
        &Cast<KyrIDrwAnnotation, TestDimAnnotation>);
    KyrDictionary::AttachFake(
        "DrwDimension", IID_KyrIDrwDimDimensionMdlLocal,
        [] { return static_cast<KyrBaseUnknown*>(new TestDimDimensionMdlLocal); },
        &Cast<KyrIDrwDimDimensionMdlLocal, TestDimDimensionMdlLocal>);
}
}  // namespace TestDimensionObjects
