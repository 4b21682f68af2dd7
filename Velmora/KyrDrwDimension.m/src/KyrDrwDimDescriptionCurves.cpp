// The description curves of a dimension: the representation of its dimension line for every dimension, and the
// curve of a curvilinear dimension line drawn as a curve.
#include "KyrAnnDescription.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrDrwDimDimensionMdlParts.h"
#include "KyrIDrwDimDimension.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl");
}  // namespace

// A curvilinear length (type 3) drawn as its measured curve translated (6) or offset (7) to the dimension line
// needs that curve in the description; the curve is not made yet, so such a dimension answers E_NOTIMPL.
HRESULT KyrDrwDimDimensionMdl::BuildDescriptionCurves(KyrAnnDescription& description, int mode, KyrBaseUnknown* view) {
    return BuildDescriptionCurves(description, mode, view, nullptr);
}

HRESULT KyrDrwDimDimensionMdl::BuildDescriptionCurves(KyrAnnDescription& description, int, KyrBaseUnknown*,
                                                      const int* representationMode) {
    KyrIDrwDimDimension_var dimension(KyrDrwDimDimensionMdlParts::Self(this));
    if (!dimension) return E_FAIL;
    KyrIDrwDimDimensionMdl_var model(dimension.get());
    if (!KyrCheckPointer(model.get(), "")) return E_UNEXPECTED;
    int measuring = 0, representation = 0;
    if (representationMode)
        representation = *representationMode;
    else
        model->GetMeasuringRepresentationModes(measuring, representation);
    description.SetRepresentation(representation);
    if (dimension->GetDimType() != 3 || (representation != 6 && representation != 7)) return S_OK;
    return E_NOTIMPL;
}
