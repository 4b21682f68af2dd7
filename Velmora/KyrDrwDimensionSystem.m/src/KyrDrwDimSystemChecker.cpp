/*
 * Decides whether a dimension or an element may join a dimension system. Check picks the test from
 * the kind given at construction and first makes sure that the data for that test is present. The
 * stacked checker adds tests of the dimension type and of the system's reference to the shared
 * angle test. Refusals found by the angle, type and reference tests set the last error before the
 * failure is returned.
 */
#include "KyrDrwDimSystemChecker.h"

#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnGeomToolBox.h"
#include "KyrAnnVersionServices.h"
#include "KyrDibTolerances.h"
#include "KyrDrwError.h"
#include "KyrIDrwDimSystemMdl.h"

namespace {
const char* const kCatalog = "KyrAnnDimensionError";

// The dimension-system error: a drafting error that adds nothing.
class KyrDrwDimSystemError : public KyrDrwError {
public:
    explicit KyrDrwDimSystemError(const char* key) : KyrDrwError(key, kCatalog, DrwErrorReport) {}
};
}  // namespace

// The checker holds its own references and its own copy of the point, so the caller's may go away
// before Check. Null arguments are accepted here and sorted out in Check.
KyrDrwDimSystemChecker::KyrDrwDimSystemChecker(KyrIDrwDimSystem* system, KyrIDrwDimDimension* dimension,
                                               KyrBaseUnknown* element, const KyrMathPoint2D* point, int kind)
    : _system(system),
      _dimension(dimension),
      _element(element),
      _point(point ? new KyrMathPoint2D(*point) : nullptr),
      _kind(kind) {
    if (_system) _system->AddRef();
    if (_dimension) _dimension->AddRef();
    if (_element) _element->AddRef();
}

KyrDrwDimSystemChecker::~KyrDrwDimSystemChecker() {
    if (_system) _system->Release();
    if (_dimension) _dimension->Release();
    if (_element) _element->Release();
    delete _point;
}

void KyrDrwDimSystemChecker::RaiseError(const char* key) {
    auto* error = new KyrDrwDimSystemError(key);
    // Must come before the Release, which gives up the reference obtained from new.
    error->KyrSetLastError(nullptr);
    // The last error holds it from now on.
    error->Release();
}

// Missing data or an unknown kind gives a plain E_FAIL without setting a last error.
HRESULT KyrDrwDimSystemChecker::Check() {
    if (!_system) return E_FAIL;
    switch (_kind) {
        case 0:
            return _dimension ? CheckDimensionOfSystem() : E_FAIL;
        case 1:
            return _dimension ? CheckDimension() : E_FAIL;
        case 2:
            return _element && _point ? CheckElement() : E_FAIL;
        default:
            return E_FAIL;
    }
}

HRESULT KyrDrwDimSystemChecker::CheckElement() {
    return AngleCheck();
}

// A line added to an angular system must pass through the centre of the system's arcs.
HRESULT KyrDrwDimSystemChecker::AngleCheck() {
    KyrIDrwDimSystemMdl_var model(_system);
    if (!model) return E_FAIL;
    KyrListValKyrBaseUnknown_var members;
    // From here on, whatever cannot be measured is let through with S_OK: an empty system, a first
    // member of another type, no dimension line, or an element that is not a line. Only a line
    // measured off the centre is refused.
    if (FAILED(_system->GetDimensions(members)) || members.Size() == 0) return S_OK;
    KyrIDrwDimDimension_var first(members[1].get());
    if (!first || first->GetDimType() != 4) return S_OK;
    KyrIDrwDimDimensionLine_var line = first->GetDimensionLine();
    if (!line) return S_OK;
    double d1[2] = {0, 0}, d2[2] = {0, 0}, c[2] = {0, 0};
    // The third point returned is taken as the centre of the arcs.
    line->GetPoints(d1, d2, c);
    const KyrMathPoint2D centre(c[0], c[1]);
    KyrAnn2DGeometry geometry2D;
    KyrAnn3DGeometry geometry3D;
    if (FAILED(KyrAnnGeomToolBox::Get2DElem(_element, KyrAnnConfiguration::Default, geometry2D, geometry3D, 0)))
        return S_OK;
    const KyrAnnLine2D* element = geometry2D.AsLine();
    if (!element || element->IsPoint()) return S_OK;
    const KyrMathLine2D through = element->AsLine();
    // A line without direction has no meaningful distance to a point.
    if (through.GetDirection().Norm() <= 0.0) return S_OK;
    // For a line along the x axis and a centre at (5, 2) the distance is 2, so it is refused if
    // the tolerance is below 2.
    if (through.DistanceTo(centre) > KyrDibTolerances::GetTolerance(1)) {
        RaiseError("Error_DimSysAngle");
        return E_FAIL;
    }
    return S_OK;
}

HRESULT KyrDrwStackedSystemChecker::CheckElement() {
    if (!_element) return E_FAIL;
    // Tested before the angle, so a system without a usable reference reports the internal error
    // and not the angle one.
    const HRESULT referenced = CheckSystemReference(_element, _point);
    if (FAILED(referenced)) {
        RaiseError("Error_DimSysInternal");
        return referenced;
    }
    return AngleCheck();
}

// The type must equal the system's kind exactly. This sets no last error; the caller does.
HRESULT KyrDrwStackedSystemChecker::CheckDimensionType(int type) {
    KyrIDrwDimSystemMdl_var model(_system);
    if (!model) return E_FAIL;
    int kind = 20;
    if (FAILED(model->GetDimensionKind(kind))) return E_FAIL;
    return kind == type ? S_OK : E_FAIL;
}

HRESULT KyrDrwStackedSystemChecker::CheckSystemReference() {
    return CheckSystemReference(_element, _point);
}

// The element plays no part. The reference and origin are discarded, as only whether the model can
// supply them counts.
HRESULT KyrDrwStackedSystemChecker::CheckSystemReference(KyrBaseUnknown*, const KyrMathPoint2D* point) {
    KyrIDrwDimSystemMdl_var model(_system);
    if (!model) return E_FAIL;
    KyrBaseUnknown_var reference;
    KyrMathPoint2D origin;
    return model->GetSystemReference(reference, origin, point, nullptr);
}

HRESULT KyrDrwStackedSystemChecker::CheckStackedDimension() {
    if (!_dimension) return E_FAIL;
    const HRESULT typed = CheckDimensionType(_dimension->GetDimType());
    if (FAILED(typed)) {
        RaiseError("Error_DimSysType");
        return typed;
    }
    const HRESULT referenced = CheckSystemReference();
    if (FAILED(referenced)) {
        RaiseError("Error_DimSysInternal");
        // typed is a success by now, S_OK from the type test, so the OR leaves the code of the
        // reference check unchanged.
        return referenced | typed;
    }
    return S_OK;
}
