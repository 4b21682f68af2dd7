#include "KyrDrwDimDimensionFeat.h"

#include "CORBAAny.h"
#include "KyrDictionary.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwForshortenServices.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwSubscriber.h"
#include "KyrIProperty.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionFeat");

KyrImplementExtension(KyrDrwDimDimensionFeat, DataExtension, KyrSpecObjectExt, "DrwDimension");

namespace {
const char* const kOutputDimPos = "OutputDimPos";
const char* const kMirrorContainer = "KyrDrwMirrorCont";

// Creation types of a dimension that must always be rebuilt.
bool AlwaysRebuilt(KyrIDrwDimDimensionMdl* model) {
    const int type = model->GetCreationType();
    return type == 0 || type == 6;
}

// Whether the container is a mirror container, by its class or its late type.
bool IsMirrorContainer(KyrBaseUnknown* container) {
    if (container->IsAKindOf(kMirrorContainer)) return true;
    const char* lateType = container->GetLateType();
    if (!lateType) return false;
    for (const std::string& type : KyrDictionary::GetLateTypeChain(lateType))
        if (type == kMirrorContainer) return true;
    return false;
}

void ReportCheck(const char* detail, int line) {
    KyrReportInternalCheck(KYR_CHECK_ON_POINTER, detail, kyrCheckSource, line);
}
}  // namespace

HRESULT KyrDrwDimDimensionFeat::Build() {
    KyrBaseUnknown* feature = GetImpl();
    KyrIDrwDimDimension_var dimension(feature);
    if (!dimension) {
        ReportCheck(KYR_CHECK_NULL_HANDLER, __LINE__);
        return -1;
    }
    KyrIDrwDimDimensionMdl_var model(feature);
    if (!model) {
        ReportCheck(KYR_CHECK_NULL_HANDLER, __LINE__);
        return -1;
    }
    const int availability = KyrDrwDimServices::IsDimAvailableForBuild(dimension);
    if (availability != -1) {
        if (static_cast<unsigned int>(availability) <= 1u) {
            // Reduced update: its answer does not decide the state.
            model->Build(22);
        } else {
            KyrDrwDimBuildToolbox::UnsetImpossibleUpdateColor(feature);
            if (model->Build(10) != 0 && !model->HasImpossibleUpdateColor(nullptr))
                KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(feature, 0, 1);
            return S_OK;
        }
    }
    if (!model->HasImpossibleUpdateColor(nullptr)) KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(feature, 1, 1);
    return S_OK;
}

int KyrDrwDimDimensionFeat::Update(KyrBaseUnknown_var domain) {
    KyrBaseUnknown* feature = GetImpl();
    KyrBaseUnknown_var reference;
    if (FAILED(KyrDrwForshortenServices::ReadFSBeginingPointReference(feature, reference)))
        KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "Unexpected error while updating dimension", kyrCheckSource,
                               __LINE__);
    // The begin point of a foreshortened line is updated before the dimension.
    if (KyrISpecObject_var referenced{reference.get()}) referenced->Update(nullptr);
    KyrIDrwDimDimensionMdl_var model(feature);
    if (model && AlwaysRebuilt(model)) MarkForRebuild();
    return KyrSpecObjectExt::Update(domain);
}

int KyrDrwDimDimensionFeat::IsUpToDate(KyrBaseUnknown_var domain) {
    KyrIDrwDimDimensionMdl_var model(GetImpl());
    if (!model) {
        ReportCheck(KYR_CHECK_NULL_HANDLER, __LINE__);
        return 1;
    }
    const int upToDate = KyrSpecObjectExt::IsUpToDate(domain);
    return upToDate && AlwaysRebuilt(model) ? 0 : upToDate;
}

void KyrDrwDimDimensionFeat::remove(int flag) {
    KyrBaseUnknown* feature = GetImpl();
    KyrIDrwSubscriber_var subscriber(feature);
    if (!subscriber) {
        ReportCheck(KYR_CHECK_NULL_HANDLER, __LINE__);
        return;
    }
    subscriber->Unsubscribe();
    if (flag) {
        KyrSpecObjectExt::remove(flag);
        return;
    }
    if (KyrISpecObject_var father = KyrAdopt(GetFather())) {
        KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "Invalid Remove sequence", kyrCheckSource, __LINE__);
        KyrSpecObjectExt::remove(0);
        return;
    }
    KyrIDrwDimDimension_var dimension(feature);
    KyrIDrwDimDimensionMdl_var model(feature);
    if (!dimension || !model) {
        ReportCheck(KYR_CHECK_NULL_HANDLER, __LINE__);
        return;
    }
    KyrListValKyrBaseUnknown_var none;
    model->SetLimitingElements(none, 1);
    // The view of a driving dimension is taken before the removal and refreshed after it.
    KyrIView_var pendingRefresh;
    KyrBaseUnknown* holder = nullptr;
    dimension->GetConstraintOrParameter(holder);
    KyrBaseUnknown_var held = KyrAdopt(holder);
    int mode = 0;
    KyrIAnnDimConstraintGeomHandler_var constraint(held.get());
    if (constraint && SUCCEEDED(constraint->GetConstraintMode(mode)) && mode == 2) {
        KyrIAnnEltInContext_var inContext(feature);
        KyrIAnn2DPresentationContext_var context;
        if (inContext && SUCCEEDED(inContext->GetPresentationContext(context))) pendingRefresh = context.get();
    }
    KyrBaseUnknown_var container = KyrAdopt(GetFeatContainer());
    if (!container || !IsMirrorContainer(container))
        KyrDrwAnnComponentServices::DestroyLgcObject(KyrIDrwAnnotationComponent_var(feature), 1);
    KyrSpecObjectExt::remove(0);
    if (pendingRefresh) pendingRefresh->RefreshViewData();
}

KyrString KyrDrwDimDimensionFeat::GetType() {
    static const KyrString type("AnnDimension");
    return type;
}

HRESULT KyrDrwDimDimensionFeat::GetDefinition(KyrIAnnAnnotation_var& annotation) {
    annotation = nullptr;
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!dimension) {
        ReportCheck(KYR_CHECK_NULL_HANDLER, __LINE__);
        return E_UNEXPECTED;
    }
    KyrBaseUnknown* holder = nullptr;
    dimension->GetConstraintOrParameter(holder);
    KyrBaseUnknown_var held = KyrAdopt(holder);
    KyrIAnnGeometryConnection_var connection(held.get());
    if (!connection) return S_FALSE;
    KyrBaseUnknown_var definition;
    if (FAILED(connection->GetAnnotationDefinition(definition))) {
        ReportCheck(KYR_CHECK_NULL_HANDLER, __LINE__);
        return E_UNEXPECTED;
    }
    if (!definition) return S_FALSE;
    annotation = KyrIAnnAnnotation_var(definition.get());
    if (!annotation) {
        ReportCheck(KYR_CHECK_NULL_HANDLER, __LINE__);
        return E_UNEXPECTED;
    }
    return S_OK;
}

// A pair of doubles in "OutputDimPos" is the position; without one, the annotation's own. The pair is read
// first, so that the annotation's position, which it replaces, is read only when it is the answer.
HRESULT KyrDrwDimDimensionFeat::GetPosition(double& x, double& y) {
    KyrIProperty_var properties(GetImpl());
    if (!properties) {
        KyrDrwAnnotation::GetPosition(x, y);
        ReportCheck(KYR_CHECK_NULL_HANDLER, __LINE__);
        return E_UNEXPECTED;
    }
    // A property that does not exist is not read (GetProperty answers its absence).
    CORBAAny stored;
    if (SUCCEEDED(properties->GetProperty(kOutputDimPos, stored))) {
        _SEQUENCE_CORBAAny pair;
        double storedX = 0.0, storedY = 0.0;
        if ((stored >>= pair) && pair.length() == 2 && (pair[0] >>= storedX) && (pair[1] >>= storedY)) {
            x = storedX;
            y = storedY;
            return S_OK;
        }
    }
    KyrDrwAnnotation::GetPosition(x, y);
    return S_OK;
}

HRESULT KyrDrwDimDimensionFeat::SetPosition(double x, double y) {
    KyrDrwAnnotation::SetPosition(x, y);
    KyrIProperty_var properties(GetImpl());
    if (!properties) {
        ReportCheck(KYR_CHECK_NULL_HANDLER, __LINE__);
        return E_UNEXPECTED;
    }
    _SEQUENCE_CORBAAny pair(2);
    pair[0] <<= x;
    pair[1] <<= y;
    CORBAAny value;
    value <<= pair;
    // The write's own status is answered, so that a failed store is not reported as done.
    return properties->SetProperty(kOutputDimPos, value);
}

void KyrDrwDimDimensionFeat::Move(double dx, double dy) {
    KyrDrwAnnotation::Move(dx, dy);
}

// The ten associative operations of the annotation component are not a dimension's.
HRESULT KyrDrwDimDimensionFeat::GetAssociativePositionLink(KyrBaseUnknown_var& element, int& value) {
    element = nullptr;
    value = 0;
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionFeat::GetAssociativePosition(KyrIDrwAssociativePosition_var& position) {
    position = nullptr;
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionFeat::SetAssociativePosition(const KyrIDrwAssociativePosition_var&) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionFeat::SetAssociativePosition(KyrBaseUnknown*, double, bool, KyrAssPositioningBehavior,
                                                       KyrAssProjectingMode) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionFeat::GetAssociativeOrientation(KyrIDrwAssociativeOrientation_var& orientation) {
    orientation = nullptr;
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionFeat::GetAssociativeOrientationLink(KyrBaseUnknown_var& element, int& value) {
    element = nullptr;
    value = 0;
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionFeat::RemoveAssociativeOrientation() {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionFeat::SetAssociativeOrientation(const KyrIDrwAssociativeOrientation_var&) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionFeat::SetAssociativeOrientation(KyrBaseUnknown*, double) {
    return E_NOTIMPL;
}
HRESULT KyrDrwDimDimensionFeat::RemoveAssociativePosition() {
    return E_NOTIMPL;
}

// Blanking leaders on the box is not a dimension's.
HRESULT KyrDrwDimDimensionFeat::IsBlankingLeaderOnBBoxActive(unsigned char& active) {
    active = 0;
    return E_NOTIMPL;
}

int KyrDrwDimDimensionFeat::GetNb3DLeader() {
    return 0;
}
KyrIAnn3DLeader_var KyrDrwDimDimensionFeat::Get3DLeader(int) {
    return nullptr;
}
