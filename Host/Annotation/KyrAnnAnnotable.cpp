/*
 * Answers what an annotated element is (2D or 3D, its kind codes) and gives its geometry. Geometry
 * scripted for an element is kept in a map of the host session, shared by the objects of that
 * session; other answers come from the element's 3D data, from its 2D wireframe or from values set
 * on the object. SetTrueDimPlane, Canonize and FillDataForAnnApplicativeConnector change what is
 * stored on the object, so they have to run before the queries that should see their effect.
 */
#include "KyrAnnAnnotable.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "KyrAnn3DElement.h"
#include "KyrAnnGeomToolBox.h"
#include "KyrCntrTopoUtilities.h"
#include "KyrDibTolerances.h"
#include "KyrHostSession.h"
#include "KyrIAnnApplicativeConnector.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIConnector.h"
#include "KyrIDrwConnector.h"

namespace {
// One map entry. A geometry of kind 0 means that the element has none on that side, so readers
// test the kind before using it.
struct Scripted {
    KyrBaseUnknown_var element;
    KyrAnn2DGeometry geometry2D;
    KyrAnn3DGeometry geometry3D;
};
struct ScriptedGeometries : KyrSessionState {
    std::map<KyrBaseUnknown*, Scripted> geometries;
};

// The key is what GetImpl gives, not the pointer passed in; ScriptGeometry stores under the same
// key, and the two must stay in step. The pointer returned leads into the map and, as std::map
// keeps its nodes in place, outlives the insertion of other elements.
const Scripted* Find(KyrBaseUnknown* element) {
    if (!element) return nullptr;
    auto& geometries = KyrHostSession::State<ScriptedGeometries>().geometries;
    auto found = geometries.find(element->GetImpl());
    return found == geometries.end() ? nullptr : &found->second;
}

// The scripted geometries of the element or, for a connector with none, of its first cell.
const Scripted* Resolve(KyrBaseUnknown* element) {
    // The element's own entry wins over that of a cell.
    if (const Scripted* own = Find(element)) return own;
    KyrIDrwConnector_var connector(element);
    KyrListValKyrBaseUnknown_var cells;
    if (!connector || FAILED(KyrCntrTopoUtilities::GetTopology(connector.get(), cells, 0)) || cells.Size() == 0)
        return nullptr;
    // The list counts from 1, so cells[1] is the first cell. Find is called rather than Resolve,
    // so a cell that is itself a connector is not followed further.
    return Find(cells[1].get());
}
}  // namespace

// Flag 0 keeps the true-dimension plane out of it: the kind is that of the element's own 2D
// geometry.
HRESULT KyrAnnAnnotable::Get2DType(KyrAnn2DType& kind, int) const {
    KyrAnn2DGeometry geometry;
    if (FAILED(Get2DGeometry(geometry, 0))) return E_FAIL;
    kind = geometry.GetGeometryType();
    return S_OK;
}

// Answers 0 for 2D and 1 for 3D, from the first source that knows: the 2D formatting (for flag 0
// only), the type set on the object, the 3D data, the scripted geometries, the 2D wireframe
// interface. The first two need no data element. On E_FAIL the type is untouched.
HRESULT KyrAnnAnnotable::GetType(KyrAnnType& type, int flag) const {
    if (flag == 0 && _formattedAs2D) {
        type = KyrAnnType(0);
        return S_OK;
    }
    if (_typeSet) {
        type = KyrAnnType(_type);
        return S_OK;
    }
    if (!DataElement()) return E_FAIL;
    // An element built with 3D data is a 3D element.
    if (KyrAnn3DElement::Find(DataElement())) {
        type = KyrAnnType(1);
        return S_OK;
    }
    if (const Scripted* scripted = Resolve(DataElement())) {
        // 3D is tested first, so an element scripted with both geometries counts as 3D.
        if (scripted->geometry3D.GetGeometryType() != 0) {
            type = KyrAnnType(1);
            return S_OK;
        }
        if (scripted->geometry2D.GetGeometryType() != 0) {
            type = KyrAnnType(0);
            return S_OK;
        }
    }
    if (!KyrI2DWFGeometry_var(DataElement())) return E_FAIL;
    type = KyrAnnType(0);
    return S_OK;
}

HRESULT KyrAnnAnnotable::Get2DGeometry(KyrAnn2DGeometry& geometry, int flag) const {
    const HRESULT projected = InTrueDimPlane(geometry, flag);
    // S_FALSE means that the plane does not apply and the search goes on. Any other result is
    // final, E_FAIL included: a failed projection does not fall back on the element's own 2D
    // geometry. S_FALSE is a success code, so FAILED could not tell these cases apart.
    if (projected != S_FALSE) return projected;
    const Scripted* scripted = Resolve(DataElement());
    if (!scripted) {
        // A connector on one wireframe element of a view answers that element's geometry.
        if (KyrIDrwConnector_var connector{DataElement()}) {
            KyrIConnector_var feature(DataElement());
            KyrListValKyrBaseUnknown_var pointed;
            // Only a connector with exactly one pointed element takes this way; with none or
            // several, the geometry is built from the data element itself.
            if (feature && SUCCEEDED(feature->GetPointedElements("KyrGeometry", pointed, 0)) && pointed.Size() == 1 &&
                KyrI2DWFGeometry_var(pointed[1].get()))
                return KyrAnnGeomToolBox::Build2DGeometry(pointed[1].get(), KyrAnnConfiguration::Default, geometry);
        }
        return KyrAnnGeomToolBox::Build2DGeometry(DataElement(), KyrAnnConfiguration::Default, geometry);
    }
    // A scripted element with 3D geometry only fails here; the wireframe is not tried for it.
    if (scripted->geometry2D.GetGeometryType() == 0) return E_FAIL;
    geometry = scripted->geometry2D;
    return S_OK;
}

HRESULT KyrAnnAnnotable::Get3DGeometry(KyrAnn3DGeometry& geometry) const {
    // A canonized geometry goes before the scripted one.
    if (Canonized(geometry)) return S_OK;
    const Scripted* scripted = Resolve(DataElement());
    if (!scripted || scripted->geometry3D.GetGeometryType() == 0) return E_FAIL;
    geometry = scripted->geometry3D;
    return S_OK;
}

HRESULT KyrAnnAnnotable::GetGeometry(KyrBaseUnknown_var& geometry, int index) const {
    // The output is overwritten in any case, so another index leaves it null.
    geometry = index == -1 || index == 1 ? _element : nullptr;
    return geometry ? S_OK : E_FAIL;
}

void KyrAnnAnnotable::ScriptGeometry(KyrBaseUnknown* element, const KyrAnn2DGeometry& geometry2D,
                                     const KyrAnn3DGeometry& geometry3D) {
    if (!element) return;
    // Scripting an element again replaces both its geometries; passing one of kind 0 removes that
    // side.
    KyrHostSession::State<ScriptedGeometries>().geometries[element->GetImpl()] = {KyrBaseUnknown_var(element),
                                                                                  geometry2D, geometry3D};
}

// True says only that an entry exists: either geometry may still be of kind 0. On false both
// outputs are untouched.
bool KyrAnnAnnotable::ScriptedGeometry(KyrBaseUnknown* element, KyrAnn2DGeometry& geometry2D,
                                       KyrAnn3DGeometry& geometry3D) {
    const Scripted* scripted = Resolve(element);
    if (!scripted) return false;
    geometry2D = scripted->geometry2D;
    geometry3D = scripted->geometry3D;
    return true;
}

HRESULT KyrAnnAnnotable::GetAlignedTransfo(KyrMathTransformation& transformation) const {
    if (!_aligned) return E_FAIL;
    transformation = *_aligned;
    return S_OK;
}

HRESULT KyrAnnAnnotable::GetAssemblyTransfo(KyrMathTransformation& transformation) const {
    if (!_assembly) return E_FAIL;
    transformation = *_assembly;
    return S_OK;
}

HRESULT KyrAnnAnnotable::GetCuttingProfile(KyrISpecObject_var& profile, int) const {
    profile = _profile;
    return profile ? S_OK : E_FAIL;
}

namespace {
// One code of the element's 3D data into the output; E_FAIL, output untouched, without 3D data.
template <class Code>
HRESULT ReadCode(KyrBaseUnknown* element, int KyrAnn3DElement::*field, Code& code) {
    const KyrAnn3DElement* data = KyrAnn3DElement::Find(element);
    if (!data) return E_FAIL;
    // The member pointer selects which integer code of the 3D data is read; it is cast to the
    // caller's enumeration without a range check.
    code = Code(data->*field);
    return S_OK;
}
}  // namespace

HRESULT KyrAnnAnnotable::Get3DType(KyrAnn3DType& type) const {
    return ReadCode(DataElement(), &KyrAnn3DElement::type3D, type);
}

HRESULT KyrAnnAnnotable::GetEdgeType(KyrAnnEdgeType& type) const {
    return ReadCode(DataElement(), &KyrAnn3DElement::edgeType, type);
}

HRESULT KyrAnnAnnotable::GetSurfType(KyrAnnSurfType& type) const {
    // A surface type set on the object wins, and is answered even when the element has no 3D data.
    if (_surfType) {
        type = KyrAnnSurfType(*_surfType);
        return S_OK;
    }
    return ReadCode(DataElement(), &KyrAnn3DElement::surfaceType, type);
}

int KyrAnnAnnotable::IsAKindOf(const char* className) const {
    // Compares with this object's own class name only; the name of a base class gives 0, as does
    // null.
    return className && std::string(className) == ClassName() ? 1 : 0;
}

HRESULT KyrAnnAnnotable::SetTrueDimPlane(const KyrMathPlane& plane) {
    _trueDimPlane = plane;
    return S_OK;
}

HRESULT KyrAnnAnnotable::GetTrueDimPlane(KyrMathPlane& plane) const {
    if (!_trueDimPlane) return E_FAIL;
    plane = *_trueDimPlane;
    return S_OK;
}

HRESULT KyrAnnAnnotable::GetOrientation(const KyrMathPlane& plane, int& orientation) const {
    const KyrAnn3DElement* face = KyrAnn3DElement::Find(DataElement());
    // A negative value stands for no orientation, whether the 3D data is absent or gives none for
    // this plane.
    const int lying = face ? face->GetRevolutionOrientation(plane) : -1;
    if (lying < 0) return E_FAIL;
    orientation = lying;
    return S_OK;
}

HRESULT KyrAnnAnnotable::GetCanonicalGeometry(KyrBaseUnknown_var& geometry, int, int) const {
    geometry = _canonical;
    return geometry ? S_OK : E_FAIL;
}

int KyrAnnAnnotable::IsAnnApplicativeConnector() const {
    return KyrIAnnApplicativeConnector_var(_element.get()) ? 1 : 0;
}

HRESULT KyrAnnAnnotable::FillDataForAnnApplicativeConnector(int) {
    KyrIAnnApplicativeConnector_var connector(_element.get());
    KyrBaseUnknown_var wrapped;
    if (!connector || FAILED(connector->GetWrappedElement(wrapped)) || !wrapped) return E_FAIL;
    // Reached only with a wrapped element that is not null, so a failure leaves the earlier data
    // in place.
    _data = wrapped;
    return S_OK;
}

HRESULT KyrAnnAnnotable::InTrueDimPlane(KyrAnn2DGeometry& geometry, int flag) const {
    // Three results: S_FALSE when the flag is not 1 or no plane is set, E_FAIL when the 3D
    // geometry is missing or cannot be projected, S_OK with the projection. Get2DGeometry relies
    // on the difference.
    if (flag != 1 || !_trueDimPlane) return S_FALSE;
    KyrAnn3DGeometry geometry3D;
    if (FAILED(Get3DWFGeometry(geometry3D))) return E_FAIL;
    return SUCCEEDED(geometry3D.ProjectOnPlane(*_trueDimPlane, geometry)) ? S_OK : E_FAIL;
}

namespace {
double Length(const KyrMathVector& v) {
    return std::sqrt(v.SquareNorm());
}

// The circle through three points (null radius when they lie on one line): centre and unit normal.
bool CircleThrough(const KyrMathPoint& a, const KyrMathPoint& b, const KyrMathPoint& c, KyrMathPoint& centre,
                   KyrMathVector& normal) {
    const KyrMathVector ab = b - a, ac = c - a;
    normal = ab.Cross(ac);
    const double square = normal.SquareNorm();
    // The cross product is null when the points are on one line or two of them coincide; leaving
    // here avoids a division by zero.
    if (square == 0.0) return false;
    // For a = (0,0,0), b = (2,0,0), c = (0,2,0) the normal is (0,0,4) and square 16; the sum is
    // (0,32,0) + (32,0,0), divided by 32, so the centre is (1,1,0). The formula needs the normal
    // at its full length, hence Normalize comes after it.
    centre = a + (normal.Cross(ab) * ac.SquareNorm() + ac.Cross(normal) * ab.SquareNorm()) / (2.0 * square);
    normal.Normalize();
    return true;
}

// The circle a geometry carries read another way: an ellipse of equal, perpendicular semi-axes, or a curve whose
// vertices lie on one circle (a closed curve the whole circle, an open one the arc through its vertices).
bool CarriedCircle(const KyrAnn3DGeometry& geometry, double tolerance, KyrAnn3DGeometry& circle) {
    const std::vector<KyrMathPoint>& points = geometry.GetPoints();
    if (geometry.GetGeometryType() == 4 && points.size() >= 3) {
        const KyrMathVector u = geometry.GetFirstAxis(), v = geometry.GetSecondAxis();
        const double r = Length(u);
        // u·v is r times the component of v along u, so the bound grows with r to hold that
        // component within the tolerance; below a radius of 1 the bound stays at the tolerance
        // itself.
        if (std::fabs(r - Length(v)) > tolerance || std::fabs(u.Dot(v)) > tolerance * std::max(r, 1.0)) return false;
        // With u as start and u × v as normal, the circle's parameter runs as the ellipse's did,
        // so the limits pass over unchanged.
        circle = KyrAnn3DGeometry::Circle(points[0], u.Cross(v), u, r, geometry.IsClosed() == 1, geometry.GetStart(),
                                          geometry.GetEnd());
        return true;
    }
    if (geometry.GetGeometryType() != 5 || points.size() < 3) return false;
    KyrMathPoint centre;
    KyrMathVector normal;
    // The first, middle and last vertices fix a candidate circle; with five vertices these are 0,
    // 2 and 4. The loop below then holds each vertex to it.
    if (!CircleThrough(points.front(), points[points.size() / 2], points.back(), centre, normal)) return false;
    const KyrMathVector start = points.front() - centre;
    const double r = Length(start);
    for (const KyrMathPoint& point : points) {
        const KyrMathVector offset = point - centre;
        // Both tests are needed: the first keeps the distance to the centre, the second the height
        // over the circle's plane.
        if (std::fabs(Length(offset) - r) > tolerance || std::fabs(offset.Dot(normal)) > tolerance) return false;
    }
    if (geometry.IsClosed()) {
        circle = KyrAnn3DGeometry::Circle(centre, normal, start, r);
        return true;
    }
    // The arc runs from the first vertex through the others: turn the normal so that they follow counter-clockwise.
    const KyrMathVector second = points[1] - centre;
    // With start (1,0,0), second (0,-1,0) and normal (0,0,1), the cross product is (0,0,-1) and
    // the normal is turned over. The sense is read from the first step alone.
    if (start.Cross(second).Dot(normal) < 0.0) normal = normal * -1.0;
    const KyrMathVector across = normal.Cross(start);
    const KyrMathVector last = points.back() - centre;
    double end = std::atan2(last.Dot(across) / r, last.Dot(start) / r);
    // atan2 answers between -π and π while the arc's end must come after its start at 0: a last
    // vertex at -π/2 becomes 3π/2.
    if (end <= 0.0) end += 2.0 * 3.14159265358979323846;
    circle = KyrAnn3DGeometry::Circle(centre, normal, start, r, false, 0.0, end);
    return true;
}
}  // namespace

// Stores a circle in place of a geometry that amounts to one. E_FAIL means no 3D geometry; S_FALSE
// means that nothing was changed, because neither code is 5, the geometry is a circle already, or
// it does not fit one within the tolerance.
HRESULT KyrAnnAnnotable::Canonize() {
    const KyrAnn3DElement* data = KyrAnn3DElement::Find(DataElement());
    KyrAnn3DGeometry geometry;
    if (FAILED(Get3DWFGeometry(geometry))) return E_FAIL;
    if (!data || (data->type3D != 5 && data->edgeType != 5) || geometry.GetGeometryType() == 3) return S_FALSE;
    KyrAnn3DGeometry circle;
    if (!CarriedCircle(geometry, KyrDibTolerances::GetTolerance(1), circle)) return S_FALSE;
    _canonized = circle;
    return S_OK;
}

HRESULT KyrAnnAnnotable::GetGeomListSize(int& size) const {
    size = 0;
    return S_OK;
}

HRESULT KyrAnnAnnotable::GetLimiting2DGeometries(std::vector<KyrAnn2DGeometry>& geometries, int) const {
    geometries.clear();
    const KyrAnn3DElement* face = KyrAnn3DElement::Find(DataElement());
    // A face of this kind is answered by its boundary edges seen in the seeing plane; anything
    // else by its own 2D geometry.
    if (face && face->type3D == 11) {
        const KyrMathPlane plane = GetSeeingPlane();
        for (const KyrAnn3DGeometry& edge : face->GetBoundaryEdges()) {
            KyrAnn2DGeometry projected;
            // An edge that cannot be projected is passed over, so S_OK may come with fewer
            // geometries than there are edges.
            if (SUCCEEDED(edge.ProjectOnPlane(plane, projected))) geometries.push_back(projected);
        }
    } else {
        KyrAnn2DGeometry own;
        if (SUCCEEDED(Get2DGeometry(own, 0))) geometries.push_back(own);
    }
    // E_FAIL goes with an empty list, since the caller's earlier content was cleared at the start.
    return geometries.empty() ? E_FAIL : S_OK;
}
