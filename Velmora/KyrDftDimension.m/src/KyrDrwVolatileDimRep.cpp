/*
 * Answers the annotation side's questions about a KyrDftVolatileFeatureDimRep: its linkable
 * object, parent, support plane, placement and description. The methods reach that object through
 * Implementation and give up with E_UNEXPECTED when the cast fails. Much of the behaviour turns on
 * _type, and the radius of the computed cylinder shapes both the offset in ComputeMoveData and the
 * points moved in AdjustDescription. ComputeMoveData keeps its result in the object's fields and
 * does its work only once.
 */
#include "KyrDrwVolatileDimRep.h"

#include <new>

#include "KyrAnnAssociativity.h"
#include "KyrAnnDescription.h"
#include "KyrAnnGeomPrivateToolBox.h"
#include "KyrAnnParent.h"
#include "KyrCylinder.h"
#include "KyrDftVolatileFeatureDimRep.h"
#include "KyrDibTolerances.h"
#include "KyrExtensionClass.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrInternalCheck.h"
#include "KyrMathLine2D.h"

KyrCheckSource("Velmora\\KyrDftDimension.m\\src\\KyrDrwVolatileDimRep");

KyrImplementExtension(KyrDrwVolatileDimRep, DataExtension, KyrDrwDimRepAdapter, "KyrDftVolatileFeatureDimRep");

// The flag decides only whether a failed cast goes through a check; the result is null either way,
// so callers must test it.
KyrDftVolatileFeatureDimRep* KyrDrwVolatileDimRep::Implementation(bool report) {
    KyrDftVolatileFeatureDimRep* implementation = KyrSysDynamicCast<KyrDftVolatileFeatureDimRep>(GetImpl());
    if (report) KyrCheckPointer(implementation, "");
    return implementation;
}

HRESULT KyrDrwVolatileDimRep::GetSpecAsLinkableObject(KyrILinkableObject_var& linkable) {
    KyrDftVolatileFeatureDimRep* implementation = Implementation();
    if (!implementation) return E_UNEXPECTED;
    KyrIDftGenDimInfo_var info;
    // The build's own result is not looked at: if it leaves the information null, the conversion
    // gives a null linkable and the check below catches it.
    implementation->BuildGenDimInfo(info);
    linkable = KyrILinkableObject_var(info.get());
    if (!KyrCheckPointer(linkable.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return S_OK;
}

// Offers exactly one parent. A caller that passes null for parents learns the count and the new
// parent is deleted again; otherwise parents needs room for one entry and the caller takes over
// the pointer, which is not deleted here.
HRESULT KyrDrwVolatileDimRep::GetAnnParents(int& count, KyrAnnAnnotable** parents, KyrAnnDescription&,
                                            const KyrAnnConfiguration& configuration) {
    KyrDftVolatileFeatureDimRep* implementation = Implementation();
    if (!implementation) return E_UNEXPECTED;
    KyrBaseUnknown_var view;
    implementation->GetView(view);
    if (!KyrCheckPointer(view.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var cylinder;
    implementation->GetThreadCylinder(cylinder);
    KyrAnnAssociativity associativity;
    // Type 2 sets the pair (1, 2) and type 11 the pair (2, 7); another type, such as 9, leaves the
    // associativity as constructed.
    if (_type == 2)
        associativity.SetInt(1, 2);
    else if (_type == 11)
        associativity.SetInt(2, 7);
    KyrListValKyrBaseUnknown_var cells;
    // The cylinder is optional: without it the parent is built on an empty list of cells.
    if (cylinder) cells.Append(cylinder);
    auto* parent = new (std::nothrow)
        KyrAnnParent(KyrIAnn2DPresentationContext_var(view.get()), cells, associativity, configuration);
    if (!KyrCheckPointer(parent, "")) return E_UNEXPECTED;
    KyrMathTransformation transformation;
    // Status 0 means that a transformation was delivered. The two queries are independent, so the
    // parent may get both, one or none.
    if (implementation->GetRelativeTransformation(transformation) == 0)
        parent->SetAssemblyTransformation(transformation);
    if (implementation->GetUnfoldTransformation(transformation) == 0) parent->SetAlignedTransformation(transformation);
    count = 1;
    if (parents) parents[0] = parent;
    else delete parent;
    return S_OK;
}

HRESULT KyrDrwVolatileDimRep::GetSupportPlane(KyrMathPlane& plane) {
    KyrDftVolatileFeatureDimRep* implementation = Implementation();
    if (!implementation) return E_UNEXPECTED;
    KyrBaseUnknown_var view;
    implementation->GetView(view);
    // A missing view is a plain failure here, without the check made in GetAnnParents, and the
    // plane is left untouched.
    if (!view) return E_FAIL;
    KyrAnnGeomPrivateToolBox::GetMathPlane(KyrIAnn2DPresentationContext_var(view.get()), plane);
    return S_OK;
}

HRESULT KyrDrwVolatileDimRep::ComputeMoveData() {
    // Type 2 adds the radius to the offset, so a second run would add it again: with radius 5, an
    // offset of 0 becomes 5 and would then become 10. The flag is set only at the end, and the
    // failing exits come before the fields change, so a failed call can be repeated.
    if (_moveDataSet) return S_OK;
    KyrDftVolatileFeatureDimRep* implementation = Implementation();
    if (!implementation) return E_UNEXPECTED;
    if (!KyrCheckBool(_type == 2 || _type == 9 || _type == 10 || _type == 11, "")) return E_UNEXPECTED;
    // The cylinder is required for all accepted types, although only type 2 reads its radius.
    KyrCylinder_var cylinder(implementation->GetComputedCylinder().get());
    if (!KyrCheckPointer(cylinder.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (_type == 2) {
        _positioningMode = AnnPositioningMode(1);
        _positioningDomain = KyrDimPositioningDomain(1);
        _offset += cylinder->GetRadius();
    } else if (_type == 9) {
        _positioningMode = AnnPositioningMode(0);
        _positioningDomain = KyrDimPositioningDomain(0);
        // Type 9 discards an offset set earlier, while types 10 and 11 keep it.
        _offset = 0.0;
    } else {
        _positioningMode = AnnPositioningMode(1);
        _positioningDomain = KyrDimPositioningDomain(_type == 11 ? 2 : 1);
    }
    _moveDataSet = 1;
    return S_OK;
}

// Sets the text for whatever type, then for type 2 shifts points 4 and 5 by the cylinder's radius
// along their extension lines. S_OK is also returned when the geometry does not allow the shift
// and the points stay.
HRESULT KyrDrwVolatileDimRep::AdjustDescription(KyrAnnDescription& description) {
    KyrDftVolatileFeatureDimRep* implementation = Implementation();
    if (!implementation) return E_UNEXPECTED;
    KyrUnicodeString text;
    implementation->GetThreadValueText(text, _type);
    description.SetStringValue(text);
    if (_type != 2) return S_OK;
    const double tolerance = KyrDibTolerances::GetTolerance(1);
    const KyrMathPoint2D m1 = description.GetPoint(4), m2 = description.GetPoint(5);
    const KyrMathPoint2D d1 = description.GetPoint(1), d2 = description.GetPoint(2);
    KyrCylinder_var cylinder(implementation->GetComputedCylinder().get());
    if (!KyrCheckPointer(cylinder.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    const double r = cylinder->GetRadius();
    KyrMathVector2D u = d1 - m1;
    // The length is tested as !(length > tolerance), so a length that is not a number stops there
    // too, before the division.
    const double length = u.Norm();
    // An extension line of zero length has no direction to move along: the points stay.
    if (!(length > tolerance)) return S_OK;
    u = u / length;
    const KyrMathLine2D first(m1, d1 - m1), second(m2, d2 - m2);
    const KyrMathPoint2D plus1 = m1 + u * r, plus2 = m2 + u * r, minus1 = m1 - u * r, minus2 = m2 - u * r;
    // The direction comes from the first line only. Testing the shifted points against both lines
    // makes sure that the second runs the same way; if it does not, neither point moves.
    if (first.DistanceTo(plus1) > tolerance || second.DistanceTo(plus2) > tolerance ||
        first.DistanceTo(minus1) > tolerance || second.DistanceTo(minus2) > tolerance)
        return S_OK;
    // The candidate nearer to d1 wins, and the second point follows to the same side. With m1 at
    // (0, 0), d1 at (10, 0) and radius 3, plus1 is (3, 0) at distance 7 and minus1 is (-3, 0) at
    // distance 13, so point 4 becomes (3, 0).
    if (plus1.DistanceTo(d1) < minus1.DistanceTo(d1)) {
        description.SetPoint(4, plus1);
        description.SetPoint(5, plus2);
    } else {
        description.SetPoint(4, minus1);
        description.SetPoint(5, minus2);
    }
    return S_OK;
}
