/*
 * Represents a thread or threaded hole seen in a view, for as long as a dimension on it is being
 * worked out. CreateVolatileThreadDimRep picks one of two constructors, which gather the view, the
 * feature, the optional boundary access and the transformations, and it keeps the result only if
 * both a view and a thread feature were found. GetThreadCylinder then turns those members into a
 * cylinder made in the view's geometry factory, caches it and leaves its removal to the
 * destructor. BuildGenDimInfo goes the other way and writes the gathered members into a new
 * persistent description. The constructors return early when something is missing, so the methods
 * check the members they need.
 */
#include "KyrDftVolatileFeatureDimRep.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <set>
#include <string>

#include "KyrAnnGeomToolBox.h"
#include "KyrAnnSurfEval.h"
#include "KyrAnnTopoServices.h"
#include "KyrCylinder.h"
#include "KyrDfsLinksToolbox.h"
#include "KyrDibTolerances.h"
#include "KyrDrwDimServices.h"
#include "KyrElementarySurface.h"
#include "KyrError.h"
#include "KyrGeoFactory.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIDrawItem.h"
#include "KyrIDrwFactory.h"
#include "KyrIDrwThread.h"
#include "KyrIMmiGeometryAccess.h"
#include "KyrIPathObject.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "KyrMfSymbolicLinkServices.h"
#include "KyrPrtThread.h"

KyrCheckSource("Velmora\\KyrDftDimension.m\\src\\KyrDftVolatileFeatureDimRep");

KyrImplementClass(KyrDftVolatileFeatureDimRep, Implementation, KyrBaseUnknown, KyrNull);

namespace {
// Null stands for "no transformation to apply", which spares later code a useless product; a
// failed allocation also gives null. The caller owns the copy.
KyrMathTransformation* CopyUnlessIdentity(const KyrMathTransformation& transformation) {
    KyrMathTransformation copy(transformation);
    return SUCCEEDED(KyrDrwDimServices::IsTransfoIdentity(&copy)) ? nullptr
                                                                  : new (std::nothrow) KyrMathTransformation(copy);
}

// The interface alone is not enough: the definition check must succeed and also set a non-zero
// flag.
bool IsThreadStandardWithFlag(const KyrBaseUnknown_var& object) {
    KyrIPrtThreadStandard_var standard(object.get());
    int flag = 0;
    return standard && SUCCEEDED(standard->CheckDefinition(flag)) && flag != 0;
}

KyrISpecObject_var AsSpec(const KyrBaseUnknown_var& object) {
    return KyrISpecObject_var(object.get());
}

bool Finite(const KyrMathVector& v) {
    return std::isfinite(v.GetX()) && std::isfinite(v.GetY()) && std::isfinite(v.GetZ());
}

// Makes a finite, non-null direction a unit vector, scaling it by its largest component first so that a direction
// whose length overflows (or underflows) a double still gives its unit vector; false, the vector unchanged, for a
// direction that is not finite or is null.
bool ToUnit(KyrMathVector& v) {
    if (!Finite(v)) return false;
    // For (3e200, 4e200, 0) the squared length would overflow; divided by 4e200 the vector is
    // (0.75, 1, 0), of length 1.25, and normalizes to (0.6, 0.8, 0).
    const double largest = std::max({std::fabs(v.GetX()), std::fabs(v.GetY()), std::fabs(v.GetZ())});
    if (!(largest > 0.0)) return false;
    KyrMathVector scaled(v.GetX() / largest, v.GetY() / largest, v.GetZ() / largest);
    if (!scaled.Normalize()) return false;
    v = scaled;
    return true;
}

// A unit vector perpendicular to the unit direction d: w = (y² − xz, z² − xy, x² − yz) is perpendicular to it but
// vanishes along ±(1, 1, 1)/√3; below the tolerance another perpendicular, d × (the axis d is least along), is used.
KyrMathVector Perpendicular(const KyrMathVector& d) {
    const double x = d.GetX(), y = d.GetY(), z = d.GetZ();
    // For d = (0, 0, 1) this gives (0, 1, 0).
    KyrMathVector w(y * y - x * z, z * z - x * y, x * x - y * z);
    if (w.Norm() < KyrDibTolerances::GetTolerance(3)) {
        // Choosing the axis with the smallest component keeps the cross product far from null.
        // With three equal components the first test wins: d × (1, 0, 0) = (0, z, −y), about (0,
        // 0.707, −0.707) once normalized.
        const double ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
        const KyrMathVector axis = ax <= ay && ax <= az   ? KyrMathVector(1.0, 0.0, 0.0)
                                   : ay <= ax && ay <= az ? KyrMathVector(0.0, 1.0, 0.0)
                                                          : KyrMathVector(0.0, 0.0, 1.0);
        w = d.Cross(axis);
    }
    w.Normalize();
    return w;
}
}  // namespace

// Fills the members from a draw item or, failing that, from a thread; an element that is both is
// treated as a draw item. An early return leaves the feature unset, which the creator turns into a
// failure.
KyrDftVolatileFeatureDimRep::KyrDftVolatileFeatureDimRep(const KyrBaseUnknown_var& element, int version)
    : _version(version) {
    KyrIDrawItem_var item(element.get());
    KyrIDrwThread_var thread(element.get());
    if (!KyrCheckBool(item || thread, "")) return;
    _element = AsSpec(element);
    KyrBaseUnknown_var cell, body;
    if (item) {
        _linkable = KyrIDftLinkableObject_var(item->GetGeneratingElement().get());
    } else {
        // The cell and body are kept for SearchThreadFeature at the end, which needs them to
        // compute a boundary access.
        thread->GetTopology(cell, body);
        thread->GetLinkableElement(_linkable);
    }
    KyrIAnnEltInContext_var inContext(element.get());
    if (!KyrCheckPointer(inContext.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIAnn2DPresentationContext_var context;
    inContext->GetPresentationContext(context);
    _view = KyrIView_var(context.get());
    if (!KyrCheckPointer(_view.get(), KYR_CHECK_NULL_HANDLER)) return;
    if (_linkable) {
        KyrMathTransformation relative;
        if (SUCCEEDED(KyrDfsLinksToolbox::GetRelativeTransfo(_view.get(), _linkable.get(), relative)))
            _relative = CopyUnlessIdentity(relative);
    }
    if (item) {
        KyrBaseUnknown_var source;
        if (SUCCEEDED(item->GetUnfoldSource(1, source)) && source) {
            _unfoldSource = AsSpec(source);
            KyrMathTransformation* unfold = nullptr;
            KyrAnnGeomToolBox::GetUnfoldTransform(source.get(), unfold);
            if (unfold) _unfold = CopyUnlessIdentity(*unfold);
            // _unfold holds its own copy, so the transformation handed out here is freed at once.
            delete unfold;
        }
        KyrBaseUnknown_var feature, contextElement;
        KyrMathTransformation transformation;
        if (SUCCEEDED(item->GetFeatureWithContext(feature, contextElement, _contextKey, transformation)) && feature) {
            _feature = AsSpec(feature);
            _contextElement = AsSpec(contextElement);
            // The transformation is stored only together with its context element, so a null
            // _context means that the feature's coordinates are used as they are.
            if (_contextElement) _context = new (std::nothrow) KyrMathTransformation(transformation);
        }
        return;
    }
    KyrBaseUnknown_var feature;
    thread->Get3DFeature(feature);
    if (feature) SearchThreadFeature(feature, cell, body);
}

// Fills the members from an existing dimension description. The view comes from the presentation
// context of the description's father, and the feature, transformation and boundary access are
// read from the description itself. The context element stays null on this path.
KyrDftVolatileFeatureDimRep::KyrDftVolatileFeatureDimRep(const KyrIDftGenDimInfo_var& info, int version)
    : _version(version) {
    if (!KyrCheckPointer(info.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrBaseUnknown_var first;
    info->GetGeneratingElements(first, nullptr);
    _linkable = KyrIDftLinkableObject_var(first.get());
    KyrISpecObject_var spec(info.get());
    if (!KyrCheckPointer(spec.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrISpecObject_var father = KyrAdopt(spec->GetFather());
    KyrIAnnEltInContext_var inContext(father.get());
    if (!KyrCheckPointer(inContext.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIAnn2DPresentationContext_var context;
    inContext->GetPresentationContext(context);
    _view = KyrIView_var(context.get());
    if (!_view) return;
    KyrBaseUnknown_var feature, object;
    info->GetFeatureAndObject(feature, object);
    _feature = AsSpec(feature);
    KyrMathTransformation* transformation = nullptr;
    info->GetTransformationForView(_view.get(), transformation);
    // Ownership passes to the member, which the destructor deletes.
    _context = transformation;
    KyrBaseUnknown_var access;
    info->GetBoundaryAccess(access);
    _boundaryAccess = KyrIBRepAccess_var(access.get());
}

KyrDftVolatileFeatureDimRep::~KyrDftVolatileFeatureDimRep() {
    // The cylinder was created inside a geometry container, so dropping the handler does not take
    // it out of there. The factory is looked up again from _factoryHolder, the view that supplied
    // it in GetThreadCylinder.
    if (_cylinder) {
        // A host error out of the removal would leave the destructor: it is caught, released and reported.
        const HRESULT removed = KyrGuarded([&] {
            GkxTkCompatCtx scope;
            KyrGeoFactory* factory = nullptr;
            KyrAnnGeomToolBox::GetGkxOrLgcContFromFeature(_factoryHolder.get(), factory);
            if (factory) factory->Remove(_cylinder.get());
        });
        if (FAILED(removed)) KyrReportInternalCheck("", "", kyrCheckSource, __LINE__);
    }
    delete _relative;
    delete _unfold;
    delete _context;
}

// Finds the feature that carries the thread data, trying the most direct source first: the feature
// itself, the single internal feature of a user feature, the features behind the boundary access,
// and last the pattern chain. When nothing fits, _feature stays null and the creation fails.
void KyrDftVolatileFeatureDimRep::SearchThreadFeature(const KyrBaseUnknown_var& feature,
                                                      const KyrBaseUnknown_var& cell, const KyrBaseUnknown_var& body) {
    if (KyrIPrtTechResThread_var(feature.get())) {
        _feature = AsSpec(feature);
        return;
    }
    if (KyrIPrtThreadStandard_var(feature.get())) {
        if (!IsThreadStandardWithFlag(feature)) return;
        _feature = AsSpec(feature);
        _boundaryAccess = ComputeBoundaryAccess(cell, body);
        // A missing boundary access is reported but the feature is kept; GetThreadCylinder then
        // works from the feature's own axis.
        KyrCheckBool(_boundaryAccess, "Geometry not supported");
        return;
    }
    if (KyrIUdfFeatureInstancePrivate_var udf{feature.get()}) {
        std::unique_ptr<KyrListValKyrBaseUnknown_var> internal(udf->GetInternalFeatures());
        // The list counts from 1. With several internal features the choice would be ambiguous, so
        // none is taken.
        if (internal && internal->Size() == 1 && IsThreadStandardWithFlag((*internal)[1]))
            _feature = AsSpec((*internal)[1]);
        return;
    }
    _boundaryAccess = ComputeBoundaryAccess(cell, body);
    if (!_boundaryAccess) return;
    KyrListValKyrBaseUnknown_var features;
    _boundaryAccess->GetFeatures(features);
    // The loop does not stop at a match: if features 1 and 3 are both standard threads, feature 3
    // is kept.
    for (int i = 1; i <= features.Size(); ++i)
        if (KyrIPrtThreadStandard_var(features[i].get())) _feature = AsSpec(features[i]);
    if (_feature) return;
    // The pattern chain, which stops at an object already visited: a cyclic chain would not end.
    std::set<const void*> visited;
    KyrBaseUnknown_var current = feature;
    // Climbs from a pattern to what it repeats: for a pattern of a pattern of a thread, two steps
    // reach the thread. An object that is neither a pattern nor a standard thread ends the search
    // without a result.
    while (KyrIPrtPattern_var pattern{current.get()}) {
        if (!visited.insert(current->GetImpl()).second) return;
        KyrBaseUnknown_var source = KyrAdopt(pattern->GetPatternedElement());
        if (!source) return;
        if (KyrIPrtThreadStandard_var(source.get())) {
            _feature = AsSpec(source);
            return;
        }
        current = source;
    }
}

// Turns a cell and its body into a boundary access as seen from the view. The linkable object may
// be the access itself; otherwise it is asked for one through its geometry interface. The result
// is null when neither way works.
KyrIBRepAccess_var KyrDftVolatileFeatureDimRep::ComputeBoundaryAccess(const KyrBaseUnknown_var& cell,
                                                                     const KyrBaseUnknown_var& body) {
    KyrILinkableObject_var linkable;
    KyrAnnTopoServices::ComputeLinkableObject(KyrCell_var(cell.get()), KyrBody_var(body.get()),
                                              KyrBaseUnknown_var(_view.get()), linkable, nullptr);
    KyrIBRepAccess_var access(linkable.get());
    if (access || !linkable) return access;
    KyrIMmiGeometryAccess_var geometry(linkable.get());
    KyrBaseUnknown_var reached;
    if (geometry) geometry->GetBRepAccess(reached);
    return KyrIBRepAccess_var(reached.get());
}

// Builds the representation and checks that it is usable before handing it out. The work runs
// under KyrGuarded, so an error raised inside becomes a reported E_FAIL instead of leaving the
// function.
HRESULT KyrDftVolatileFeatureDimRep::CreateVolatileThreadDimRep(const KyrBaseUnknown_var& element, int version,
                                                                KyrIDrwDimRepresentation_var& representation) {
    if (!KyrCheckPointer(element.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    HRESULT answer = E_FAIL;
    const HRESULT guarded = KyrGuarded([&] {
        GkxTkCompatCtx scope;
        KyrBaseUnknown_var input = element;
        // A path is replaced by its last element, but only if that element is a thread; otherwise
        // the path object itself goes on. This list counts from 0.
        if (KyrIPathObject_var path{input.get()}) {
            KyrOmxBaseVector elements;
            path->GetPath(elements);
            const int count = elements.Size();
            if (count > 0) {
                KyrBaseUnknown* last = elements[count - 1];
                if (KyrIDrwThread_var(last)) input = last;
            }
        }
        // The creator's own reference, released however the creation ends.
        KyrSmartPtr<KyrDftVolatileFeatureDimRep> made;
        if (KyrIDrawItem_var(input.get()) || KyrIDrwThread_var(input.get())) {
            made = KyrAdopt(new KyrDftVolatileFeatureDimRep(input, version));
        } else if (KyrIDftGenDimInfo_var info{input.get()}) {
            KyrBaseUnknown_var description;
            // The test is meant to fail: a description that already has a generated dimension is
            // not handled here, but is what KyrDftVolatileGenDimRep::CreateVolatileDimRep
            // requires.
            if (FAILED(info->GetGenDimDescription(description)))
                made = KyrAdopt(new KyrDftVolatileFeatureDimRep(info, version));
        }
        if (!made) return;
        KyrIDrwDimRepresentation_var asked(static_cast<KyrBaseUnknown*>(made.get()));
        if (asked) {
            // The representation is set first and withdrawn again if the view or a thread feature
            // is missing, so a caller does not receive a half-filled object. Once made is gone
            // too, the object is freed.
            representation = asked;
            if (made->_feature && made->_view &&
                (KyrIPrtTechResThread_var(made->_feature.get()) || KyrIPrtThreadStandard_var(made->_feature.get())))
                answer = S_OK;
            else
                representation = nullptr;
        }
    });
    if (FAILED(guarded)) {
        const std::string kind = "Unexpected error in KyrDftVolatileFeatureDimRep::CreateVolatileThreadDimRep";
        KyrReportInternalCheck(kind.substr(0, 32).c_str(), "", kyrCheckSource, __LINE__);
        return E_FAIL;
    }
    return answer;
}

// Returns 0 and fills the output when a transformation is stored. It returns 1 and leaves the
// output untouched when there is none, so the caller must have initialized it.
int KyrDftVolatileFeatureDimRep::GetRelativeTransformation(KyrMathTransformation& transformation) const {
    if (!_relative) return 1;
    transformation = *_relative;
    return 0;
}

int KyrDftVolatileFeatureDimRep::GetUnfoldTransformation(KyrMathTransformation& transformation) const {
    if (!_unfold) return 1;
    transformation = *_unfold;
    return 0;
}

// Succeeds even when no view was found, in which case the output is null.
HRESULT KyrDftVolatileFeatureDimRep::GetView(KyrBaseUnknown_var& view) {
    view = KyrBaseUnknown_var(_view.get());
    return S_OK;
}

// Computes the thread's diameter, length, origin and direction from whichever interface the
// feature offers, lets the supporting face correct the axis, applies the transformations and
// creates the cylinder. The result is cached, so later calls return the same object and ignore
// changes made to the feature since.
HRESULT KyrDftVolatileFeatureDimRep::GetThreadCylinder(KyrBaseUnknown_var& geometry) {
    if (_cylinder) {
        geometry = _cylinder;
        return S_OK;
    }
    if (!KyrCheckPointer(_view.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrGeoFactory* factory = nullptr;
    KyrAnnGeomToolBox::GetGkxOrLgcContFromFeature(_view.get(), factory);
    if (!KyrCheckPointer(factory, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(_feature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    KyrMathTransformation local;
    const KyrIPrtHole_var placed(_feature.get());
    if (placed) placed->GetHoleTransformation(local);
    double diameter = 0.0, length = 0.0;
    KyrMathPoint origin;
    // The Z direction and the zero sizes are starting values for getters whose status is not
    // tested; a size left at zero is refused further down.
    KyrMathVector direction(0.0, 0.0, 1.0);
    bool faceDecides = false;
    if (KyrIPrtTechResThread_var result{_feature.get()}) {
        result->GetThreadDiameter(diameter);
        result->GetThreadLength(length);
        KyrBaseUnknown_var axisObject;
        result->GetThreadAxis(axisObject);
        KyrITerTechResBase_var axis(axisObject.get());
        if (axis) {
            KyrMathVector first, second;
            axis->GetAxis(origin, first, second, direction);
        }
    } else if (KyrINewHole_var hole{_feature.get()}) {
        int type = 0;
        hole->GetHoleType(type, 1);
        // Holes of another type have no single cylinder that this branch can describe, so they end
        // here.
        if (!KyrCheckBool(type == 1, "")) return E_UNEXPECTED;
        hole->GetHoleLength(length);
        hole->GetHoleDiameter(diameter);
        hole->GetHoleOrigin(origin);
        hole->GetHoleDirection(direction);
        int first = 0, second = 0;
        hole->GetLimitSettings(first, second);
        KyrICounterBoredHole_var counterBored(_feature.get());
        if (first == 2 && second == 0 && counterBored) {
            double depth = 0.0;
            counterBored->GetCounterboreDepth(depth);
            KyrMathVector unit = direction;
            if (!unit.Normalize()) unit = KyrMathVector(1.0, 0.0, 0.0);
            // The thread starts below the counterbore, so the origin moves down the hole by its
            // depth: from (0, 0, 0) along (0, 0, 1) with a depth of 5 it becomes (0, 0, 5). The
            // direction is normalized first, or its length would scale the shift.
            origin = origin + unit * depth;
        }
        faceDecides = true;
    } else if (KyrIThread_var thread{_feature.get()}; thread && KyrIPrtThread_var(_feature.get())) {
        thread->GetThreadSizes(length, diameter);
        KyrBaseUnknown_var face;
        thread->GetSupportFace(face);
        KyrElementarySurface_var support(face.get());
        if (!KyrCheckPointer(support.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        KyrMathPoint supportOrigin;
        KyrMathVector first, second, candidate, reference;
        support->GetAxisSystem(supportOrigin, first, second, candidate);
        KyrIPrtThread_var(_feature.get())->GetThreadPlacement(origin, reference);
        // A surface axis has no preferred sense, so it is turned to the side of the thread's own
        // placement: axis (0, 0, 1) with reference (0, 0, −1) gives a product of −1 and becomes
        // (0, 0, −1).
        if (candidate.Dot(reference) < 0.0) candidate = -candidate;
        candidate.Normalize();
        direction = candidate;
        faceDecides = true;
    } else {
        return E_FAIL;
    }
    // The face of a known boundary access decides the axis of a hole or a thread on a face.
    if (faceDecides && _boundaryAccess) {
        KyrListValKyrBaseUnknown_var cells;
        // Elements of versions 1 to 51999 keep resolving their cells through the symbolic link
        // services; other versions, 0 included, ask the access directly.
        if (_version >= 1 && _version <= 51999)
            KyrMfSymbolicLinkServices::GetFinalScopeAccess(_boundaryAccess.get(), 5, cells);
        else
            _boundaryAccess->GetCells(cells);
        KyrBaseUnknown_var cell;
        // The first cell of the list, which counts from 1, is used; an empty list falls back on
        // the topological cell of the access.
        if (cells.Size() > 0)
            cell = cells[1];
        else
            _boundaryAccess->GetTopoCell(cell);
        if (!cell) return E_FAIL;
        const KyrAnnSurfEval evaluation(cell.get(), KyrAnnConfiguration(_version, 0, 1.0, 0));
        KyrBaseUnknown_var surface = evaluation.GetCylinder();
        // A cone is accepted when the face is not a cylinder, because only its axis is needed.
        if (!surface) surface = evaluation.GetCone();
        KyrElementarySurface_var elementary(surface.get());
        if (!KyrCheckPointer(elementary.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        KyrMathVector first, second;
        // Origin and direction are replaced as a whole, including a counterbore shift or a
        // reversed axis worked out above. Diameter and length still come from the feature.
        elementary->GetAxisSystem(origin, first, second, direction);
    }

    // Written as !(x > 0) so that a NaN is refused as well as zero and negative sizes.
    if (!(diameter > 0.0) || !(length > 0.0) || !std::isfinite(diameter) || !std::isfinite(length)) return E_FAIL;
    if (_context) {
        direction = *_context * direction;
        // A transformation may change the length of a vector, so the direction is made a unit
        // vector again. A failure is not tested here because ToUnit leaves the vector as it is and
        // the check before the axis is built refuses it.
        ToUnit(direction);
        origin = *_context * origin;
    }
    // The hole's own placement is applied only when no boundary access is known.
    if (!_boundaryAccess && placed) {
        direction = local * direction;
        ToUnit(direction);
        origin = local * origin;
    }
    if (!ToUnit(direction) || !std::isfinite(origin.GetX()) ||
        !std::isfinite(origin.GetY()) || !std::isfinite(origin.GetZ()))
        return E_FAIL;
    // A cylinder has no natural X direction, so one is derived from the axis. For direction (0, 0,
    // 1), w is (0, 1, 0) and v is (−1, 0, 0), which form a right-handed system with it.
    const KyrMathVector w = Perpendicular(direction);
    KyrMathVector v = direction.Cross(w);
    v.Normalize();
    const KyrMathAxis axis(origin, KyrMathDirection(w), KyrMathDirection(v), KyrMathDirection(direction));
    // A diameter of 10 and a length of 20 give radius 5, from 0 to 20 along the axis and over the
    // full turn.
    KyrCylinder* cylinder = factory->CreateCylinder(axis, diameter / 2.0, 0.0, length, 0.0, Kyr2PI);
    if (!cylinder) return E_FAIL;
    _cylinder = KyrBaseUnknown_var(cylinder);
    // The view is remembered along with the cylinder because the destructor needs it to find the
    // same factory.
    _factoryHolder = KyrBaseUnknown_var(_view.get());
    geometry = _cylinder;
    return S_OK;
}

HRESULT KyrDftVolatileFeatureDimRep::GetThreadValueText(KyrUnicodeString& text, KyrDrwDimType type) {
    // This type leaves the text untouched and succeeds, even without a feature, since the test
    // comes first.
    if (type == 2) return S_OK;
    if (!KyrCheckPointer(_feature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (KyrIPrtTechResThread_var result{_feature.get()})
        result->GetThreadValueText(text);
    else if (KyrIPrtThreadStandard_var standard{_feature.get()})
        standard->GetThreadValueText(text);
    return S_OK;
}

// Creates a description object in the container that holds the view, then copies the links,
// context and boundary access into it. Failures before the object exists give an error.
HRESULT KyrDftVolatileFeatureDimRep::BuildGenDimInfo(KyrIDftGenDimInfo_var& info) {
    if (!KyrCheckPointer(_view.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckPointer(_feature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var view(_view.get());
    if (!KyrCheckPointer(view.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwFactory_var drafting(KyrAdopt(view->GetFeatContainer()).get());
    if (!KyrCheckPointer(drafting.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var made;
    if (FAILED(drafting->CreateDrwObject(IID_KyrIDftGenDimInfo, made))) return E_FAIL;
    info = KyrIDftGenDimInfo_var(made.get());
    if (!info) return E_FAIL;
    KyrBaseUnknown_var product, instance;
    if (_linkable) _linkable->GetProductAndInstance(product, instance);
    KyrBaseUnknown_var link = KyrDfsLinksToolbox::BuildDftLink(KyrILinkableObject_var(_feature.get()).get(),
                                                               instance.get(), KyrListValKyrIPrdObject_var(),
                                                               product.get());
    // A link that cannot be built is reported but does not fail the call: the caller then gets
    // S_OK and a description without generating links.
    if (!link)
        KyrReportInternalCheck("", "", kyrCheckSource, __LINE__);
    else
        info->SetGeneratingLinks(link.get(), 0, _unfoldSource.get());
    // The context element is set by the draw item constructor alone, so representations made
    // otherwise skip this step.
    if (_contextElement) info->SetGenerationContext(_contextElement.get(), _contextKey, _context);
    if (_boundaryAccess) info->SetBoundaryAccess(_boundaryAccess.get());
    return S_OK;
}
