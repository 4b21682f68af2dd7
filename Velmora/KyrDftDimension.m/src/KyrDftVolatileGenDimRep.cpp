/*
 * Recomputes a generated dimension from its stored description without changing the drawing's own
 * representation. CreateVolatileDimRep accepts a description that already has a generated
 * dimension and pairs it with a presentation context. Callers may then set a location point and
 * move data before Compute, which passes the description's feature, value text and transformation
 * to the view's legacy services. Settings that a generated dimension cannot take are refused
 * through Unsupported().
 */
#include "KyrDftVolatileGenDimRep.h"

#include <memory>

#include "KyrAnnDescription.h"
#include "KyrIAnnViewLegacyServices.h"
#include "KyrISpecObject.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDftDimension.m\\src\\KyrDftVolatileGenDimRep");

KyrImplementClass(KyrDftVolatileGenDimRep, Implementation, KyrBaseUnknown, KyrNull);

namespace {
// Reports the refused call and gives the status its callers return; the line in the report is the
// one in this helper.
HRESULT Unsupported() {
    KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", kyrCheckSource, __LINE__);
    return E_UNEXPECTED;
}
}  // namespace

KyrDftVolatileGenDimRep::KyrDftVolatileGenDimRep(const KyrIDftGenDimInfo_var& info, const KyrBaseUnknown_var& context)
    : _info(info), _context(context) {}

KyrDftVolatileGenDimRep::~KyrDftVolatileGenDimRep() { delete _locationPoint; }

HRESULT KyrDftVolatileGenDimRep::CreateVolatileDimRep(const KyrBaseUnknown_var& element,
                                                      const KyrIAnn2DPresentationContext_var& context,
                                                      KyrIDrwDimRepresentation_var& representation) {
    if (!KyrCheckPointer(element.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDftGenDimInfo_var info(element.get());
    if (!info) return E_FAIL;
    KyrBaseUnknown_var description;
    if (FAILED(info->GetGenDimDescription(description))) return E_FAIL;
    KyrBaseUnknown_var where(context.get());
    // Without a given context, the father of the description is used, normally its view. If that
    // fails too, the problem is reported and the object is still made with a null context.
    if (!where) {
        KyrISpecObject_var spec(info.get());
        if (KyrCheckPointer(spec.get(), KYR_CHECK_NULL_HANDLER)) {
            KyrISpecObject_var father = KyrAdopt(spec->GetFather());
            if (KyrCheckPointer(father.get(), "")) where = KyrBaseUnknown_var(father.get());
        }
        if (!where) KyrCheckPointer(where.get(), KYR_CHECK_NULL_HANDLER);
    }
    KyrBaseUnknown* made = new KyrDftVolatileGenDimRep(info, where);
    representation = KyrIDrwDimRepresentation_var(made);
    // The handler holds its own reference by now, so the creation reference is dropped. If the
    // interface was not obtained, this release destroys the object and the call returns E_FAIL.
    made->Release();
    return representation ? S_OK : E_FAIL;
}

HRESULT KyrDftVolatileGenDimRep::SetLocationData(KyrMathPoint2D* point, KyrDrwDimMeasuringMode measuringMode,
                                                 KyrDrwDimRepresentationMode, double* values,
                                                 KyrAnnLimitingPoints* limitingPoints, double offset) {
    delete _locationPoint;
    // The point is copied, and replaced before the other arguments are checked, so a call refused
    // below has still changed it. A null point clears the stored one.
    _locationPoint = point ? new KyrMathPoint2D(*point) : nullptr;
    if (values || measuringMode == 4 || limitingPoints) return Unsupported();
    // An offset from SetMoveData takes precedence whatever the order of the calls: with 5 set
    // there and 2 passed here, 5 remains.
    if (!_moveDataSet) _offset = offset;
    return S_OK;
}

HRESULT KyrDftVolatileGenDimRep::SetMoveData(AnnPositioningMode mode, KyrDimPositioningDomain domain, double offset) {
    _positioningMode = mode;
    _positioningDomain = domain;
    _offset = offset;
    _moveDataSet = true;
    return S_OK;
}

// The offset may come from SetLocationData if SetMoveData has not been called.
HRESULT KyrDftVolatileGenDimRep::GetMoveData(AnnPositioningMode& mode, KyrDimPositioningDomain& domain,
                                             double& offset) {
    mode = AnnPositioningMode(_positioningMode);
    domain = KyrDimPositioningDomain(_positioningDomain);
    offset = _offset;
    return S_OK;
}

HRESULT KyrDftVolatileGenDimRep::SetAngularSector(KyrDrwDimAngleSector) { return Unsupported(); }

HRESULT KyrDftVolatileGenDimRep::SetGeometricAngleComputation(KyrAnnAngleComputation) { return Unsupported(); }

HRESULT KyrDftVolatileGenDimRep::SetSlantAngle(double) { return Unsupported(); }

HRESULT KyrDftVolatileGenDimRep::SetOldValue(double) { return Unsupported(); }

HRESULT KyrDftVolatileGenDimRep::GetComputedSector(KyrDrwDimAngleSector& sector) {
    // The output gets −1, which marks it as not computed, along with E_NOTIMPL.
    sector = KyrDrwDimAngleSector(-1);
    return E_NOTIMPL;
}

// The description is both input and output: its mode gives the dimension type at the start, and
// its content is replaced only after the build has succeeded, so a failure leaves it unchanged.
HRESULT KyrDftVolatileGenDimRep::Compute(KyrAnnDescription& description, KyrDrwDimBuildOrigin) {
    if (!KyrCheckPointer(_info.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIView_var view(_context.get());
    KyrBaseUnknown_var feature, object;
    if (FAILED(_info->GetFeatureAndObject(feature, object))) return E_FAIL;
    KyrMathTransformation* transformation = nullptr;
    if (FAILED(_info->GetTransformationForView(view.get(), transformation))) {
        // The transformation may have been allocated even though the call failed; deleting null
        // does nothing.
        delete transformation;
        return E_FAIL;
    }
    // Freed on every return from here.
    std::unique_ptr<KyrMathTransformation> held(transformation);
    KyrUnicodeString valueText;
    _info->GetValueText(valueText);
    const KyrDrwDimType type = KyrDrwDimType(description.GetMode());
    int flag = 1;
    KyrBaseUnknown_var generated;
    _info->GetGenDimDescription(generated);
    if (!KyrCheckPointer(generated.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnnViewLegacyServices_var services(_context.get());
    if (!services) return E_FAIL;
    // The preparation must come before the build, which works on the same generated object, flag,
    // type and transformation.
    services->PrepareGeneratedDimension(_context.get(), feature.get(), generated.get(), flag, type, 0, valueText,
                                        object.get(), held.get());
    std::unique_ptr<KyrAnnDescription> built(
        services->BuildGeneratedDimDescription(generated.get(), flag, type, _locationPoint, held.get()));
    if (!built) return E_FAIL;
    // The content is copied into the caller's object, and the built one is freed on return.
    description = *built;
    return S_OK;
}

HRESULT KyrDftVolatileGenDimRep::GetSpecAsLinkableObject(KyrILinkableObject_var& linkable) {
    linkable = KyrILinkableObject_var(_info.get());
    return S_OK;
}
