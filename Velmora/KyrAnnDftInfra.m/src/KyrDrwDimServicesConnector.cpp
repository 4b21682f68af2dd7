// Dimension services on connectors made from selections and on the curve ends of partial dimensions.
#include "KyrAnn3D2DSelection.h"
#include "KyrAnnObjectDescriptorToolbox.h"
#include "KyrAnnSelection.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwDimServices.h"
#include "KyrI2DWFGeometry.h"
#include "KyrITTRSGeometry.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"
#include "KyrMathPlane.h"
#include "KyrMathPoint2D.h"
#include "KyrMathTransformation.h"

namespace {
// Builds a drawing connector from what a selection designates, and finds the two ends of the curve
// a partial dimension measures. For a connector, the selection's associativity record, section
// data, target, body and geometry are gathered into a creation context, and the kind of link or
// geometry then decides which factory call is made. For curve ends, the 2D geometry is read first,
// and its ends are the answer unless the measure is true 3D. In that mode the 3D wireframe ends
// are projected on the view plane, once the plane has been brought back through the inverses of
// two placements.
KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimServices");

// The connector on the selection's geometry by the first road that applies to it; null, reported, for
// geometry of no known kind.
KyrIDrwConnector_var MakeConnector(KyrBaseUnknown* owner, const KyrAnnSelection& selection, const CntrFactCtx& context,
                                   const KyrAnnAssociativity& record, KyrBaseUnknown* geometry, KyrBaseUnknown* body,
                                   unsigned char topology) {
    KyrIDrwConnector_var connector;
    KyrBaseUnknown_var link;
    selection.GetLinkTo3D(link);
    KyrBaseUnknown* impl = geometry->GetImpl();
    // The tests run from the link to the geometry, and the first match wins: a TTRS found through
    // the 3D link is used even if the geometry itself would match a later branch.
    if (KyrITTRSGeometry_var ttrs{link.get()}) {
        KyrDbiDrwConnectorFact::CreateDrwConnector(context, ttrs.get(), connector);
    } else if (impl->IsAKindOf("KyrGkxObject")) {
        KyrDbiDrwConnectorFact::CreateDrwConnector(context, CntrFactTopoSpecZeo(geometry, body, topology), connector);
    } else if (KyrI2DWFGeometry_var wireframe{geometry}) {
        // This factory call takes the view from the owner instead of the context, so the record
        // held by the context does not reach it and is set on the connector afterwards.
        KyrDbiDrwConnectorFact::CreateDrwConnector(wireframe.get(), KyrIView_var(owner).get(), connector);
        if (connector) connector->SetAssociativity(record);
    } else if (impl->IsAKindOf("KyrElement")) {
        KyrListValKyrBaseUnknown_var dittos;
        selection.GetListDittoLgc(dittos);
        KyrDbiDrwConnectorFact::CreateDrwConnector(context, CntrFactTopoSpecLgc(geometry, body, &dittos), connector);
    } else {
        KyrReportInternalCheck("", "Unexpected error in KyrDrwDimServices::CreateConnectorFromSelection",
                               kyrCheckSource, __LINE__);
    }
    // Still null when no branch matched or the factory gave nothing; the caller turns that into
    // E_FAIL.
    return connector;
}
}  // namespace

HRESULT KyrDrwDimServices::CreateConnectorFromSelection(KyrBaseUnknown* owner, KyrAnnSelection* selection,
                                                        KyrIDrwConnector_var& connector, int, unsigned char forSection,
                                                        unsigned char, unsigned char topology) {
    if (!KyrCheckPointer(selection && owner, "")) return E_UNEXPECTED;
    KyrAnnAssociativity record;
    selection->GetAssociativity(record);
    KyrBaseUnknown_var section;
    int sectionIndex = 0;
    // Has to precede the filling of the context, which takes the record and the section data as
    // they stand after this call.
    selection->FormatForSection(forSection, record, section, sectionIndex);
    KyrIDftLinkableObject_var linkable;
    PLMIOmbVirtualObjectDescriptor_var target;
    // The target is optional: without one, linkable stays null and the context is built on the
    // owner alone.
    if (SUCCEEDED(selection->GetTarget(target)) && target)
        KyrAnnObjectDescriptorToolbox::ConvertVirtualObjectDescriptor2DftLinkableObject(target.get(), linkable);
    KyrBaseUnknown_var body, geometry;
    selection->GetBody(body);
    selection->GetGeometry(geometry, -1);
    if (!KyrCheckPointer(geometry, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    CntrFactCtx context(owner, linkable.get());
    context.SetAssociativity(record);
    if (section) context.SetSectionData(section.get(), sectionIndex);
    connector = MakeConnector(owner, *selection, context, record, geometry.get(), body.get(), topology);
    return connector ? S_OK : E_FAIL;
}

namespace {
// Compared with the measuring mode; any other mode stops at the 2D ends.
constexpr int kTrue3D = 5;

// The start and end points of a geometry that is a curve (a line or another curve, with two points or more).
template <class Geometry, class Point>
bool CurveEnds(const Geometry& geometry, Point& start, Point& end) {
    const int type = geometry.GetGeometryType();
    const auto& points = geometry.GetPoints();
    // Two points are the minimum for distinct first and last entries. With five points the ends
    // are the first and the fifth; on false, start and end are left as they were.
    if ((type != 2 && type != 4) || points.size() < 2) return false;
    start = points.front();
    end = points.back();
    return true;
}

// The plane moved by the transformation.
KyrMathPlane Moved(const KyrMathPlane& plane, const KyrMathTransformation& transformation) {
    // The origin and both directions go through the same transformation, so the 2D axes turn with
    // the plane.
    return KyrMathPlane(transformation * plane.GetOrigin(), transformation * plane.GetFirstDirection(),
                        transformation * plane.GetSecondDirection());
}
}  // namespace

HRESULT KyrDrwDimServices::GetCurvesExtremitiesForPartialDim(const KyrAnn3D2DSelection* selection,
                                                             KyrDrwDimMeasuringMode mode, KyrMathPoint2D& start,
                                                             KyrMathPoint2D& end) {
    if (!KyrCheckPointer(selection, "")) return E_UNEXPECTED;
    KyrAnn2DGeometry seen;
    KyrMathPoint2D first, last;
    if (FAILED(selection->Get2DGeometry(seen, 0)) || !CurveEnds(seen, first, last)) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    // Written only after both ends are known, so a failure in 2D leaves the caller's points alone.
    // A later failure in true 3D returns an error with these 2D ends already in place.
    start = first;
    end = last;
    if (mode != kTrue3D) return S_OK;
    KyrAnn3DGeometry wireframe;
    KyrMathPoint from, to;
    if (FAILED(selection->Get3DWireframeGeometry(wireframe)) || !CurveEnds(wireframe, from, to)) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    KyrMathPlane plane;
    KyrMathTransformation aligned, assembly, alignedBack, assemblyBack;
    selection->GetViewPlane(plane);
    selection->GetAlignedTransformation(aligned);
    selection->GetAssemblyTransformation(assembly);
    // A placement that cannot be inverted gives no plane to project on (the Part's inversion would raise).
    if (!KyrCheckBool(SUCCEEDED(aligned.Inverse(alignedBack)) && SUCCEEDED(assembly.Inverse(assemblyBack)), ""))
        return E_UNEXPECTED;
    // The aligned placement is undone first, then the assembly one. Moving the plane once lets
    // both wireframe points be projected with the coordinates they were read with.
    plane = Moved(Moved(plane, alignedBack), assemblyBack);
    start = plane.To2D(from);
    end = plane.To2D(to);
    return S_OK;
}
