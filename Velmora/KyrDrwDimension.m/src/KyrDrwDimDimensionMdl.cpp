#include "KyrDrwDimDimensionMdl.h"

#include "KyrDimEarlyAttrTable.h"
#include "KyrDimStoredWrites.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimDimensionMdlParts.h"
#include "KyrDrwDimServices.h"
#include "KyrError.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIEarlySpec.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

KyrImplementClass(KyrDrwDimDimensionMdl, DataExtension, KyrBaseUnknown, DrwDimension);

namespace {
using namespace KyrDrwDimDimensionMdlParts;
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl");

// A value of the attribute model read into a preset; a missing model or a failed read fails an internal check
// and answers the preset. An unvalued attribute leaves the preset.
template <class Value>
Value Read(KyrDrwDimDimensionMdl* self, HRESULT (KyrIAnnDimensionModel::*read)(Value&), Value preset,
           bool* reported = nullptr) {
    if (reported) *reported = true;
    KyrIAnnDimensionModel_var model(Self(self));
    if (!KyrCheckPointer(model.get(), "")) return preset;
    Value value = preset;
    if (!KyrCheckBool(SUCCEEDED(((*model).*read)(value)), "")) return preset;
    if (reported) *reported = false;
    return value;
}

// An integer of the attribute model, kept within a build: handed out again while no kept value was written
// since it was read. A read that reported is not kept, so that each read reports again.
int KeptOrRead(KyrDrwDimDimensionMdl* self, bool building, KyrDrwDimDimensionMdl::KeptRead& kept,
               HRESULT (KyrIAnnDimensionModel::*read)(int&), int preset) {
    if (building && kept.kept && kept.writes == KyrDimStoredWrites::Count()) return kept.value;
    bool reported = false;
    const int value = Read(self, read, preset, &reported);
    if (building && !reported) kept = {true, value, KyrDimStoredWrites::Count()};
    return value;
}
}  // namespace

KyrDrwDimDimensionMdl::KyrDrwDimDimensionMdl() = default;
KyrDrwDimDimensionMdl::~KyrDrwDimDimensionMdl() = default;

int KyrDrwDimDimensionMdl::GetCreationType() {
    const int type = KeptOrRead(this, _buildDepth > 0, _keptCreationType, &KyrIAnnDimensionModel::GetCreationType, 10);
    return (type >= 0 && type <= 9 && type != 4) ? type : 10;
}

int KyrDrwDimDimensionMdl::HasImpossibleUpdateColor(int* state) {
    return KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(Self(this), state);
}

// A dimension without a stored value side gets side 2 on its first read, so that later reads agree.
int KyrDrwDimDimensionMdl::GetValueSide() {
    KyrIAnnDimensionModel_var model(Self(this));
    if (!KyrCheckPointer(model.get(), "")) return 1;
    unsigned char side = 1;
    const HRESULT read = model->GetValueSide(side);
    if (!KyrCheckBool(SUCCEEDED(read), "")) return 1;
    if (read == S_OK) return side;
    SetValueSide(2);
    return 2;
}

// The mode as stored in "DimLine" of the lines early object, valued or not.
int KyrDrwDimDimensionMdl::GetPositioningMode() {
    KyrIDrwDimDimension_var dimension(Self(this));
    if (!KyrCheckPointer(dimension.get(), "")) return 0;
    KyrIEarlySpec_var lines = DimLineBlockOf(dimension);
    if (!KyrCheckPointer(lines.get(), "")) return 0;
    return lines->GetInt(DimensionLineBlock.PositioningMode().SlotIndex);
}

// The codes of "DimMath"; a dimension that lacks either keeps both in free1 and free2 of "ExtensionLine".
HRESULT KyrDrwDimDimensionMdl::GetExtLinesVisibility(int& left, int& right) {
    left = right = 0;
    KyrIAnnDimensionModel_var model(Self(this));
    if (!KyrCheckPointer(model.get(), "")) return E_UNEXPECTED;
    unsigned char leftCode = 0, rightCode = 0;
    const HRESULT leftRead = model->GetLeftExtLineVisu(leftCode);
    left = leftCode;
    if (!KyrCheckBool(SUCCEEDED(leftRead), "")) return E_UNEXPECTED;
    const HRESULT rightRead = model->GetRightExtLineVisu(rightCode);
    right = rightCode;
    if (!KyrCheckBool(SUCCEEDED(rightRead), "")) return E_UNEXPECTED;
    if (leftRead == S_OK && rightRead == S_OK) return S_OK;
    if (!KyrCheckBool(SUCCEEDED(model->Getfree1(left)), "")) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(model->Getfree2(right)), "")) return E_UNEXPECTED;
    return S_OK;
}

int KyrDrwDimDimensionMdl::IsExtLine3D() {
    return Read<unsigned char>(this, &KyrIAnnDimensionModel::GetExtLine3DFlag, 0) != 0;
}
int KyrDrwDimDimensionMdl::GetDimStyleVersion() {
    return KeptOrRead(this, _buildDepth > 0, _keptStyleVersion, &KyrIAnnDimensionModel::GetVersion, 1);
}
int KyrDrwDimDimensionMdl::IsDimensionNull() {
    return Read<unsigned char>(this, &KyrIAnnDimensionModel::GetDimensionNullFlag, 0) != 0;
}
int KyrDrwDimDimensionMdl::GetGeometricAngleMode() {
    return Read(this, &KyrIAnnDimensionModel::GetGeometricAngleMode, 0);
}

// Computed on the first read: the dimension services write the status back through SetMultiTolStatus.
int KyrDrwDimDimensionMdl::GetMultiTolStatus() {
    if (_multiTolStatus == -1) KyrDrwDimServices::UpdateMultiTol(KyrIDrwDimDimension_var(Self(this)), 1);
    return _multiTolStatus;
}

// Each stored element once, at its first position. S_FALSE when the recorded count says otherwise; a partial
// dimension has at most two, so more is reported but still answered.
HRESULT KyrDrwDimDimensionMdl::GetLimitingElements(KyrListValKyrBaseUnknown_var& elements) {
    elements.RemoveAll();
    KyrISpecAttrAccess_var access(Self(this));
    if (!KyrCheckPointer(access.get(), "")) return E_UNEXPECTED;
    KyrISpecAttrKey_var countKey = KyrAdopt(access->GetAttrKey("NbLimitingElt"));
    const int recorded = countKey ? access->GetInteger(countKey) : -1;
    KyrISpecAttrKey* listKey = KyrKeySetDraftCatalog::GetKeyDrwDimensionLimitingElts();
    if (!listKey || !access->IsValuated(listKey)) return recorded > 0 ? S_FALSE : E_FAIL;
    const int size = access->GetListSize(listKey);
    for (int position = 1; position <= size; ++position) {
        KyrBaseUnknown_var element = KyrAdopt(access->GetLink(listKey, position));
        if (element && !Contains(elements, element.get())) elements.Append(element);
    }
    const HRESULT status = recorded > 0 && recorded != elements.Size() ? S_FALSE : S_OK;
    KyrCheckBool(elements.Size() <= 2, "Corrupted model");
    return status;
}

// The stored sector; without one, the sector of the dimension's constraint.
HRESULT KyrDrwDimDimensionMdl::GetAngleSector(int& sector) {
    sector = 0;
    KyrISpecAttrAccess_var access(Self(this));
    if (!KyrCheckPointer(access.get(), "")) return E_UNEXPECTED;
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwDimensionAngleSector();
    if (key && access->IsDefined(key) && access->IsValuated(key)) {
        sector = access->GetInteger(key);
        return S_OK;
    }
    KyrIDrwDimDimension_var dimension(Self(this));
    if (!KyrCheckPointer(dimension.get(), "")) return E_UNEXPECTED;
    KyrIAnnDimConstraintGeomHandler_var handler(ConstraintOrParameterOf(dimension).get());
    if (handler) sector = handler->GetConstraintAngleSector();
    return S_OK;
}

HRESULT KyrDrwDimDimensionMdl::GetMeasuringRepresentationModes(int& measuringMode, int& representationMode) {
    KyrIDrwDimDimensionLine_var held;
    KyrDrwDimDimensionLine* line = DimensionLineOf(this, held);
    if (!line) return E_FAIL;
    KyrDrwDimMeasuringMode measuring = static_cast<KyrDrwDimMeasuringMode>(measuringMode);
    KyrDrwDimRepresentationMode representation = static_cast<KyrDrwDimRepresentationMode>(representationMode);
    const HRESULT status = line->GetMeasuringRepresentationModes(measuring, representation);
    measuringMode = measuring;
    representationMode = representation;
    return status;
}

// The direction is the dimension line's; E_FAIL without one.
HRESULT KyrDrwDimDimensionMdl::GetDirection(int& measuringMode, int& representationMode, KyrBaseUnknown_var& element,
                                            double& angle) {
    KyrIDrwDimDimensionLine_var held;
    KyrDrwDimDimensionLine* line = DimensionLineOf(this, held);
    if (!line) return E_FAIL;
    KyrDrwDimMeasuringMode measuring = static_cast<KyrDrwDimMeasuringMode>(measuringMode);
    KyrDrwDimRepresentationMode representation = static_cast<KyrDrwDimRepresentationMode>(representationMode);
    const HRESULT status = line->GetDirection(measuring, representation, element, angle);
    measuringMode = measuring;
    representationMode = representation;
    return status;
}
HRESULT KyrDrwDimDimensionMdl::GetDirection(int& measuringMode, int& representationMode, double* direction) {
    KyrIDrwDimDimensionLine_var held;
    KyrDrwDimDimensionLine* line = DimensionLineOf(this, held);
    if (!line) return E_FAIL;
    KyrDrwDimMeasuringMode measuring = static_cast<KyrDrwDimMeasuringMode>(measuringMode);
    KyrDrwDimRepresentationMode representation = static_cast<KyrDrwDimRepresentationMode>(representationMode);
    const HRESULT status = line->GetDirection(measuring, representation, direction);
    measuringMode = measuring;
    representationMode = representation;
    return status;
}

HRESULT KyrDrwDimDimensionMdl::GetLgcDimension(KyrILgcDimension_var& element) {
    element = nullptr;
    KyrILinkableObject_var linked;
    KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(Self(this)), linked);
    element = KyrILgcDimension_var(linked.get());
    return element ? S_OK : E_FAIL;
}

// Flag 2 builds the feature, flag 1 is only cleared. A host error on the way is reported; the answer stays S_OK.
HRESULT KyrDrwDimDimensionMdl::ApplyBuildFlag() {
    HRESULT status = S_OK;
    const HRESULT guarded = KyrGuarded([&] {
        if (_buildFlag == 2) {
            SetBuildFlag(0);
            KyrISpecObject_var feature(Self(this));
            if (!KyrCheckPointer(feature.get(), "")) {
                status = E_UNEXPECTED;
                return;
            }
            feature->Build();
        } else if (_buildFlag == 1) {
            SetBuildFlag(0);
        }
    });
    KyrCheckBool(SUCCEEDED(guarded), "Unmovable Dimension");
    return status;
}

HRESULT KyrDrwDimDimensionMdl::GetBuildFlag(int* flag) {
    if (!flag) return E_INVALIDARG;
    *flag = _buildFlag;
    return S_OK;
}
