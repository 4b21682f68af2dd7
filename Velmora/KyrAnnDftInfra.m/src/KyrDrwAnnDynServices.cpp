#include "KyrDrwAnnDynServices.h"

#include "KyrAnnModelToolbox.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDoVisuConnections.h"
#include "KyrDrwDimCCPServices.h"
#include "KyrDrwDimServices.h"
#include "KyrIDrwAreaFill.h"
#include "KyrIDrwAxisLine.h"
#include "KyrIDrwCenterLine.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwPicture.h"
#include "KyrIIsolate.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwAnnDynServices");

namespace {
// A pasted dimension is built after its references are looked at (17) or reduced (22) when they are missing.
constexpr int kPastedBuild = 17;
constexpr int kReducedUpdate = 22;

// Checks the pasted dimension's descriptions against its drawing's standard, isolates it when its references
// cannot give a full build, and builds it: E_FAIL when the descriptions do not fit (no build).
HRESULT CheckPastedDimension(const KyrBaseUnknown_var& element) {
    KyrIDrwDimDimension_var dimension(element.get());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimDimensionMdl_var model(element.get());
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    int mode = kPastedBuild;
    if (KyrIIsolate_var isolate{element.get()}) {
        KyrISpecObject_var feature(element.get());
        if (FAILED(KyrDrwDimCCPServices::CheckDescriptions(feature.get(), nullptr))) return E_FAIL;
        mode = kReducedUpdate;
        if (!model->HasImpossibleUpdateColor(nullptr)) {
            const int availability = KyrDrwDimServices::IsDimAvailableForBuild(dimension);
            if (availability >= -1 && availability <= 1)
                isolate->Isolate(0);
            else
                mode = kPastedBuild;
        }
    }
    model->Build(mode);
    return S_OK;
}
}  // namespace

HRESULT KyrDrwAnnDynServices_AfterCCPCheck(const KyrBaseUnknown_var& element, KyrBaseUnknown* parent) {
    if (!KyrCheckPointer(element.get(), KYR_CHECK_NULL_HANDLER)) return E_INVALIDARG;
    if (!KyrIDrwDimDimension_var(element.get())) {
        const bool takenAsItIs = KyrIDrwAxisLine_var(element.get()) || KyrIDrwCenterLine_var(element.get()) ||
                                 KyrIDrwAreaFill_var(element.get()) || KyrIDrwPicture_var(element.get());
        return takenAsItIs ? S_OK : E_INVALIDARG;
    }
    if (FAILED(CheckPastedDimension(element)))
        KyrAnnModelToolbox::DeleteSpec(element.get());
    else if (parent)
        KyrDibVisuEventsToolbox::Connect(parent, element.get());
    else
        KyrDoVisuConnections(element.get());
    return S_OK;
}
