// Dimension services on partial dimensions and on the constraint data of a dimension.
#include "KyrAnnAssociativity.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrError.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimServices");

// The start point code (0) becomes the end point code (1) and back; any other code stays.
void TurnPointCode(KyrAnnAssociativity& associativity) {
    const int code = associativity.GetInt(2);
    if (code == 0 || code == 1) associativity.SetInt(2, 1 - code);
}

// The constraint-geometry handler of the object holding the dimension's references, or null.
KyrIAnnDimConstraintGeomHandler_var HandlerOf(KyrIDrwDimDimension* dimension) {
    KyrBaseUnknown* holder = nullptr;
    if (FAILED(dimension->GetConstraintOrParameter(holder)) || !holder) return nullptr;
    KyrBaseUnknown_var held = KyrAdopt(holder);
    return KyrIAnnDimConstraintGeomHandler_var(held.get());
}
}  // namespace

HRESULT KyrDrwDimServices::IsInvertPartialDimPossible(const KyrIDrwDimDimension_var& dimension) {
    KyrIDrwDimDimensionMdl_var model(dimension.get());
    if (!KyrCheckPointer(dimension && model, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrListValKyrBaseUnknown_var elements;
    return model->GetLimitingElements(elements) == S_OK && elements.Size() == 1 ? S_OK : S_FALSE;
}

HRESULT KyrDrwDimServices::InvertPartialDim(const KyrIDrwDimDimension_var& dimension) {
    if (!KyrCheckPointer(dimension, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckBool(IsInvertPartialDimPossible(dimension) == S_OK, "")) return E_UNEXPECTED;
    // Without a handler there is no constraint to turn: nothing is changed.
    KyrIAnnDimConstraintGeomHandler_var handler = HandlerOf(dimension.get());
    if (!KyrCheckPointer(handler, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrAnnAssociativity stored;
    GetCstAssocData(KyrISpecObject_var(handler.get()), stored);
    TurnPointCode(stored);
    KyrDrwDimExpertToolbox::PutAssoDataToCst(stored, handler.get());

    KyrBaseUnknown_var first = KyrAdopt(handler->GetConstrainedElement(1));
    if (KyrIDrwConnector_var connector{first.get()}) {
        KyrAnnAssociativity record;
        if (SUCCEEDED(connector->GetAssociativity(record))) {
            TurnPointCode(record);
            connector->SetAssociativity(record);
        }
    }
    if (KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine()) {
        int mode = 0, domain = 0;
        double shift = 5.0;
        line->GetPositioningInformations(mode, shift, domain);
        line->SetPositioningShift(-shift);
    }
    KyrISpecObject_var feature(dimension.get());
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return SUCCEEDED(KyrGuarded([&] { feature->Update(nullptr); })) ? S_OK : E_FAIL;
}
