/*
 * Fills a selection's 3D and 2D geometry from its element and keeps the two in step when the
 * viewing plane changes. The constructor tries a recorded 3D element, then scripted geometry, then
 * a bare 2D point. Later formats and recomputations all end in ComputeDataSeenFrom, which replaces
 * both geometries together or neither.
 */
#include "KyrAnn3D2DSelection.h"

#include <cstring>
#include <map>

#include "IDMPoint2D.h"
#include "KyrAnn3DElement.h"
#include "KyrAnnGeomPrivateToolBox.h"
#include "KyrHostSession.h"

namespace {
// Keyed by the element's implementation object, not by the selection, so requests made through any
// copy of a selection land in one list.
struct FormatJournal : KyrSessionState {
    std::map<KyrBaseUnknown*, std::vector<KyrAnn3D2DSelection::FormatRequest>> requests;
};
}  // namespace

KyrAnn3D2DSelection::KyrAnn3D2DSelection(KyrIAnn2DPresentationContext* context, KyrBaseUnknown* element,
                                         const KyrMathPoint2D* pick, int info,
                                         const KyrAnnConfiguration& configuration)
    : KyrAnnSelection(context, element, pick, info), _context(context) {
    SetAnnConfig(configuration);
    if (const KyrAnn3DElement* seen = KyrAnn3DElement::Find(element)) {
        // A 3D element: seen in the context's view plane from the pick, and projected there.
        KyrAnnGeomPrivateToolBox::GetMathPlane(KyrIAnn2DPresentationContext_var(context), _plane);
        _geometry3D = seen->Seen(_plane, pick);
        // A failed projection leaves a 2D geometry of kind 0, which Get2DGeometry reports as
        // E_FAIL, while the 3D geometry stays available.
        if (FAILED(_geometry3D.ProjectOnPlane(_plane, _geometry2D))) _geometry2D = KyrAnn2DGeometry();
        // A selection of a cylinder or cone face records which of its parts it sees, as the face's extraction does.
        const int part = seen->SeenPart(_plane, pick);
        // For these two surface types the part is 0 or 1 for the left or right generator and 2 or
        // 3 for the base or top circle.
        if (seen->type3D == 11 && (seen->surfaceType == 2 || seen->surfaceType == 3) && part >= 0)
            _associativity.SetInt(1, part);
        return;
    }
    if (KyrAnnAnnotable::ScriptedGeometry(element, _geometry2D, _geometry3D)) return;
    IDMPoint2D_var point(element);
    KyrMathPoint2D coordinates;
    if (point && SUCCEEDED(point->GetCoordinates(coordinates))) _geometry2D = KyrAnn2DGeometry(1, {coordinates});
}

HRESULT KyrAnn3D2DSelection::FormatReliantData(int measuringMode, unsigned char secondPass, KyrAnn3DType hint,
                                               unsigned char formatOption, const KyrMathPlane* plane,
                                               unsigned char last) {
    KyrBaseUnknown* element = _element ? _element->GetImpl() : nullptr;
    KyrHostSession::State<FormatJournal>().requests[element].push_back(
        {measuringMode, secondPass, hint, formatOption, plane != nullptr, last});
    SetFormatPending(false);
    _formattedAs2D = secondPass == 1;
    // The outcome is not passed on: when the recomputation answers E_FAIL, the earlier 2D and 3D
    // data simply stay in place.
    if (plane)
        ComputeDataSeenFrom(*plane);
    else
        Compute2DDataFor3DSelection();
    return S_OK;
}

std::vector<KyrAnn3D2DSelection::FormatRequest> KyrAnn3D2DSelection::GetFormatRequests(KyrBaseUnknown* element) {
    auto& requests = KyrHostSession::State<FormatJournal>().requests;
    auto found = requests.find(element ? element->GetImpl() : nullptr);
    return found == requests.end() ? std::vector<FormatRequest>() : found->second;
}

HRESULT KyrAnn3D2DSelection::Get2DGeometry(KyrAnn2DGeometry& geometry, int flag) const {
    const HRESULT projected = InTrueDimPlane(geometry, flag);
    // S_FALSE means that no true-dimension plane applies and the view's own geometry is used; any
    // other result, failures included, is final.
    if (projected != S_FALSE) return projected;
    if ((flag != 0 && flag != 1) || _geometry2D.GetGeometryType() == 0) return E_FAIL;
    geometry = _geometry2D;
    return S_OK;
}

HRESULT KyrAnn3D2DSelection::Get3DWireframeGeometry(KyrAnn3DGeometry& geometry) const {
    if (_geometry3D.GetGeometryType() == 0) return E_FAIL;
    geometry = _geometry3D;
    return S_OK;
}

HRESULT KyrAnn3D2DSelection::Compute2DDataFor3DSelection() {
    KyrMathPlane plane = _plane;
    // Works on a copy, so repeated calls do not accumulate. The order matters: the aligned inverse
    // is applied first and the assembly inverse to its result, which undoes a placement by the
    // assembly followed by the alignment.
    for (const KyrMathTransformation& placement : {_aligned, _assembly}) {
        const KyrMathTransformation inverse = placement.Inverse();
        plane = KyrMathPlane(inverse * plane.GetOrigin(), inverse * KyrMathVector(plane.GetFirstDirection()),
                             inverse * KyrMathVector(plane.GetSecondDirection()));
    }
    return ComputeDataSeenFrom(plane);
}

HRESULT KyrAnn3D2DSelection::ComputeDataSeenFrom(const KyrMathPlane& plane) {
    // Without a recorded 3D element the stored wireframe itself is projected anew; only a recorded
    // one can change the part it shows with the plane.
    KyrAnn3DGeometry seen = _geometry3D;
    if (const KyrAnn3DElement* element = KyrAnn3DElement::Find(DataElement())) {
        KyrMathPoint2D pick;
        const bool picked = SUCCEEDED(GetPoint(pick));
        seen = element->Seen(plane, picked ? &pick : nullptr);
    }
    KyrAnn2DGeometry projected;
    if (seen.GetGeometryType() == 0 || FAILED(seen.ProjectOnPlane(plane, projected))) return E_FAIL;
    _geometry3D = seen;
    _geometry2D = projected;
    return S_OK;
}

int KyrAnn3D2DSelection::IsAKindOf(const char* className) const {
    return (className && std::strcmp(className, ClassName()) == 0) || KyrAnnSelection::IsAKindOf(className);
}
