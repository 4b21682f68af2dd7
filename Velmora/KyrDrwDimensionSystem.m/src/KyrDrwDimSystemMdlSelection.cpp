// One more member of a system from a user's selection, measured from the system's reference.
#include <memory>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnnGeomToolBox.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDftFurtiveGeomFromDim.h"
#include "KyrDibTolerances.h"
#include "KyrDrwDimDirection.h"
#include "KyrDrwDimFactory.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwDimSystemMdl.h"
#include "KyrI2DWFGeometry.h"
#include "IDMCircle2D.h"
#include "IDMPoint2D.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnViewSpec.h"
#include "KyrIDftLinkableObject.h"
#include "KyrIDrawItem.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIPathObject.h"
#include "KyrInternalCheck.h"
#include "LifeCycleObject.h"

KyrCheckSource("Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDrwDimSystemMdl");

namespace {
HRESULT NullHandler(int line) {
    KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, line);
    return E_UNEXPECTED;
}

// Ends the life of a connector this operation made when no member came of it.
void RemoveMade(const KyrIDrwConnector_var& made) {
    if (!made) return;
    if (LifeCycleObject* life = dynamic_cast<LifeCycleObject*>(made->GetImpl())) life->remove(0);
}

// Whether the reference's own geometry already stands on the centre: a circle of that centre or a point on it.
// False with the check failed when the reference claims a circle or a point and gives none.
bool ReferenceOnCentre(KyrBaseUnknown* reference, const KyrMathPoint2D& centre, bool& checked) {
    checked = true;
    if (!reference) return false;
    KyrAnn2DGeometry geometry2D;
    KyrAnn3DGeometry geometry3D;
    const HRESULT read =
        KyrAnnGeomToolBox::Get2DElem(reference, KyrAnnConfiguration::Default, geometry2D, geometry3D, 0);
    const bool claimsCircle = IDMCircle2D_var(reference) || geometry2D.GetGeometryType() == 3;
    const bool claimsPoint = IDMPoint2D_var(reference) || geometry2D.GetGeometryType() == 1;
    const double r = KyrDibTolerances::GetTolerance(1);
    if (claimsCircle) {
        const KyrAnnCircle2D* circle = SUCCEEDED(read) ? geometry2D.AsCircle() : nullptr;
        if (!circle) {
            checked = KyrCheckBool(false, "CircleFromFirstElem");
            return false;
        }
        return circle->GetCurve().GetCenter().DistanceTo(centre) <= r;
    }
    if (claimsPoint) {
        const KyrMathPoint2D* point = SUCCEEDED(read) ? geometry2D.AsPoint() : nullptr;
        if (!point) {
            checked = KyrCheckBool(false, "PointFromFirstElem");
            return false;
        }
        return point->DistanceTo(centre) <= r;
    }
    return false;
}
}  // namespace

HRESULT KyrDrwDimSystemMdl::AddDimensionFromSelection(KyrAnnSelection* selection, KyrBaseUnknown** created,
                                                      unsigned char flag, int option) {
    KyrBaseUnknown* self = GetImpl();
    if (!CheckedAccess(__LINE__)) return E_UNEXPECTED;
    KyrIDrwDimSystem_var system(self);
    if (!system) return NullHandler(__LINE__);
    KyrIAnn2DPresentationContext_var context;
    if (FAILED(KyrAnnModelToolbox::Get2DPresentationContext(self, context)) || !context) return NullHandler(__LINE__);
    KyrIAnnViewSpec_var viewSpec(context.get());
    if (!viewSpec) return NullHandler(__LINE__);
    if (!selection || !selection->IsAKindOf(KyrAnn3D2DSelection::ClassName())) return E_INVALIDARG;
    auto* selected = static_cast<KyrAnn3D2DSelection*>(selection);

    KyrMathPoint2D point;
    selected->GetPoint(point);
    KyrBaseUnknown_var reference;
    KyrAnnSelection* found = nullptr;
    KyrMathPoint2D origin;
    const HRESULT referenced = FindSystemReference(reference, origin, &point, &found);
    const std::unique_ptr<KyrAnnSelection> referenceSelection(found);
    if (FAILED(referenced)) return E_FAIL;

    // The element of the new member, by the kind of the reference.
    KyrBaseUnknown_var element;
    KyrIDrwConnector_var made;     // a connector made here for the selection
    KyrIDrwConnector_var furtive;  // a connector made on temporary geometry of a picked draw item
    if (KyrIDrawItem_var(reference.get())) {
        if (FAILED(selected->GetDrawItem(element)) || !element) selected->GetGeometry(element, 1);
    } else if (KyrIAnnGeometryConnection_var(reference.get())) {
        // A reference on a geometry connection: the factory makes the member from the reference's selection and
        // this one, measured as the system measures, placed at the origin.
        if (!referenceSelection) return NullHandler(__LINE__);
        selected->Compute2DDataFor3DSelection();
        KyrListPtrKyrAnnSelection selections;
        selections.Append(referenceSelection.get());
        selections.Append(selected);
        int kind = 20;
        GetDimensionKind(kind);
        int measuring = 0, representation = 0;
        KyrBaseUnknown_var direction;
        double angle = 0.0;
        GetDirection(measuring, representation, direction, angle);
        int systemType = 0;
        if (FAILED(GetSystemType(systemType))) return E_FAIL;
        KyrDrwDimDirection along(angle, flag, KyrAnnConfiguration::Default);
        double at[2] = {origin.GetX(), origin.GetY()};
        KyrDrwDimFactory factory(context.get());
        KyrIDrwDimDimension_var dimension = factory.CreateDrwDimension(
            KyrDrwDimType(kind), selections, at, KyrDrwDimMeasuringMode(measuring),
            KyrDrwDimRepresentationMode(representation), &along, option != 0 ? 1 : 0, systemType == 3 ? 1 : 0, false);
        if (dimension) element = KyrBaseUnknown_var(dimension.get());
    } else {
        int measuring = 0, representation = 0;
        KyrBaseUnknown_var direction;
        double angle = 0.0;
        GetDirection(measuring, representation, direction, angle);
        const unsigned char value = measuring == 5 ? 10 : 0;
        if (FAILED(selected->FormatReliantData(3, option == 0 ? 1 : 0, KyrAnn3DType{}, value, nullptr, 0)))
            selected->FormatReliantData(3, 1, KyrAnn3DType{}, 0, nullptr, 0);
        KyrBaseUnknown_var geometry;
        if (FAILED(selected->GetGeometry(geometry, 1)) || !geometry) return E_FAIL;
        KyrIDrawItem_var item(geometry.get());
        KyrIDftLinkableObject_var linkable;
        if (KyrI2DWFGeometry_var(geometry.get())) {
            element = geometry;
        } else if (item && FAILED(item->GetLinkableObject(linkable))) {
            // A draw item whose origin cannot be read is dimensioned as it is.
            element = geometry;
        } else if (item) {
            // Other draw items are dimensioned on a connector standing on temporary geometry of their curve.
            furtive = KyrDftFurtiveGeomFromDim::CreateConnectorOnFurtiveGeom(item);
            if (furtive) element = KyrBaseUnknown_var(furtive.get());
        } else {
            // Other geometry becomes a connector: a path object's through the host's connector factory.
            KyrIDrwConnector_var connector;
            const HRESULT connected =
                KyrIPathObject_var(geometry.get())
                    ? KyrDbiDrwConnectorFact::CreateDrwConnector(CntrFactCtx(context.get(), nullptr),
                                                                 CntrFactTopoSpecZeo(geometry.get(), nullptr, 0),
                                                                 connector)
                    : KyrDrwDimServices::CreateConnectorFromSelection(context.get(), selected, connector, 0, 0, 0, 0);
            if (SUCCEEDED(connected) && connector) {
                made = connector;
                element = KyrBaseUnknown_var(connector.get());
            }
        }
    }

    // The position: the pick, or the centre or point the selection means.
    KyrMathPoint2D position = point;
    KyrAnnInfo info{};
    selected->GetInfo(info);
    if (static_cast<int>(info) == 1) {
        KyrAnn2DGeometry geometry;
        if (SUCCEEDED(selected->Get2DGeometry(geometry, 0))) {
            if (const KyrAnnCircle2D* circle = geometry.AsCircle()) {
                bool checked = true;
                const KyrMathPoint2D centre = circle->GetCurve().GetCenter();
                const bool onCentre = ReferenceOnCentre(reference.get(), centre, checked);
                // A reference that claims a circle or a point and gives none cannot be compared: nothing made.
                if (!checked) {
                    RemoveMade(made);
                    RemoveMade(furtive);
                    return E_FAIL;
                }
                if (!onCentre) position = centre;
            } else if (const KyrAnnEllipse2D* ellipse = geometry.AsEllipse()) {
                position = ellipse->GetCurve().GetCenter();
            } else if (const KyrMathPoint2D* at = geometry.AsPoint()) {
                position = *at;
            }
        }
    }

    // No element for the new member: nothing is made.
    if (!KyrCheckPointer(element.get(), "pCstElt")) {
        RemoveMade(made);
        return E_FAIL;
    }
    const HRESULT status = system->CreateSystemDimensions(element.get(), created, &position, flag != 0, option);
    if (FAILED(status)) RemoveMade(made);
    if (furtive) {
        // The temporary geometry served the creation only; the new member is marked as made on it.
        RemoveMade(furtive);
        if (KyrIDrwDimDimensionMdl_var model(SUCCEEDED(status) && created ? *created : nullptr); model)
            model->SetCreationType(8);
    }
    return status;
}
