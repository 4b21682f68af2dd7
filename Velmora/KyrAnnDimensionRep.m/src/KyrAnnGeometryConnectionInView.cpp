/*
 * Represents a geometry connection in one view for the recompute adapter. The connection supplies
 * one or two geometries, which GetAnnParents wraps as parents placed in the view, and the view
 * supplies the support plane. Other hooks give fixed answers that let the adapter's computation go
 * on. The object holds a counted reference on both the connection and the view for its whole life.
 */
#include "KyrAnnGeometryConnectionInView.h"

#include <new>

#include "KyrAnnAssociativity.h"
#include "KyrAnnGeomPrivateToolBox.h"
#include "KyrAnnParent.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnAnnotableElt.h"
#include "KyrInternalCheck.h"
#include "KyrLists.h"

KyrCheckSource("Velmora\\KyrAnnDimensionRep.m\\src\\KyrAnnGeometryConnectionInView");

KyrImplementClass(KyrAnnGeometryConnectionInView, Implementation, KyrDrwDimRepAdapter, KyrNull);

KyrAnnGeometryConnectionInView::KyrAnnGeometryConnectionInView(KyrIAnnGeometryConnection* connection,
                                                               KyrBaseUnknown* view)
    : _connection(connection), _view(view) {
    // Null pointers are accepted here; GetAnnParents later refuses a null connection, and
    // GetSupportPlane a null view.
    if (_connection) _connection->AddRef();
    if (_view) _view->AddRef();
}

KyrAnnGeometryConnectionInView::~KyrAnnGeometryConnectionInView() {
    if (_view) _view->Release();
    if (_connection) _connection->Release();
}

HRESULT KyrAnnGeometryConnectionInView::GetSpecAsLinkableObject(KyrILinkableObject_var& linkable) {
    linkable = KyrILinkableObject_var(static_cast<KyrBaseUnknown*>(_connection));
    return S_OK;
}

// The parents are made with new and become the caller's to delete, as the adapter does after each
// computation. The count is 0 on every failure return.
HRESULT KyrAnnGeometryConnectionInView::GetAnnParents(int& count, KyrAnnAnnotable** parents, KyrAnnDescription&,
                                                      const KyrAnnConfiguration& configuration) {
    count = 0;
    if (!KyrCheckPointer(_connection, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!parents) return E_UNEXPECTED;
    KyrListValKyrBaseUnknown_var components;
    _connection->GetGeometries(components);
    const int size = components.Size();
    // No geometry is an ordinary failure, whereas three or more fail a check, since only two
    // parents can be held.
    if (size < 1) return E_FAIL;
    if (!KyrCheckBool(size < 3, "")) return E_UNEXPECTED;
    KyrIAnn2DPresentationContext_var view(_view);
    KyrAnnAnnotable* made[2] = {nullptr, nullptr};
    for (int i = 1; i <= size; ++i) {
        const KyrBaseUnknown_var& component = components[i];
        KyrIAnnAnnotableElt_var element(component.get());
        // An annotable element is wrapped directly; another component goes in as a list of one
        // cell with an empty associativity.
        if (element) {
            made[i - 1] = new (std::nothrow) KyrAnnParent(element.get(), view.get(), configuration);
        } else {
            KyrListValKyrBaseUnknown_var cells;
            cells.Append(component);
            made[i - 1] = new (std::nothrow) KyrAnnParent(view, cells, KyrAnnAssociativity(), configuration);
        }
        KyrCheckPointer(made[i - 1], "");
    }
    count = size;
    parents[0] = made[0];
    // With one geometry the second slot is left untouched, so the caller should have set it to
    // null.
    if (size == 2) parents[1] = made[1];
    return S_OK;
}

HRESULT KyrAnnGeometryConnectionInView::GetSupportPlane(KyrMathPlane& plane) {
    if (!KyrCheckPointer(_view, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrAnnGeomPrivateToolBox::GetMathPlane(KyrIAnn2DPresentationContext_var(_view), plane);
    return S_OK;
}

// Nothing is computed here: it succeeds once SetMoveData has been called and fails a check before
// that.
HRESULT KyrAnnGeometryConnectionInView::ComputeMoveData() {
    return KyrCheckBool(_moveDataSet, "") ? S_OK : E_UNEXPECTED;
}

HRESULT KyrAnnGeometryConnectionInView::AdjustDescription(KyrAnnDescription&) {
    return S_OK;
}

// False lets the adapter pass the requested sector to the expert instead of 0.
bool KyrAnnGeometryConnectionInView::IsAFrozenDim() {
    return false;
}

// The adapter does not read this status, so a computation still succeeds.
HRESULT KyrAnnGeometryConnectionInView::SetAssociativityPos(KyrDrwDimType, KyrAnnExpert*) {
    return E_NOTIMPL;
}
