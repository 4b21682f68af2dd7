// An annotation selection: the element a user picked for an annotation, with what the annotation modeler knows
// of it (the selected geometry and its body, its associativity record, the object it designates in the
// product, its link to 3D, its legacy dittos). It is an annotable: the element it stands for is the selected
// geometry, whose geometry as an annotation sees it is the one scripted for it. The stand-in holds what a test
// gives it.
#pragma once
#include "KyrAnnAnnotable.h"
#include "KyrAnnAssociativity.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIDrwConnector.h"
#include "KyrLists.h"
#include "KyrMathPoint2D.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

class KyrAnnSelection : public KyrAnnAnnotable {
public:
    KyrAnnSelection() = default;
    // The element picked in the view at a point (null: no pick), with what the pick means (KyrAnnInfo: 0 nothing
    // said, 1 the centre or axis meant, 2 the element itself).
    KyrAnnSelection(KyrIAnn2DPresentationContext* view, KyrBaseUnknown* element, const KyrMathPoint2D* pick,
                    int info);
    // The target seen from the context descriptor, without element: its view is the context's leaf when that is
    // a presentation context. The configuration selects nothing here.
    KyrAnnSelection(PLMIOmbVirtualObjectDescriptor* context, PLMIOmbVirtualObjectDescriptor* target,
                    const KyrMathPoint2D* pick, int info, const class KyrAnnConfiguration& configuration);
    // The element picked on a plane, without a view.
    KyrAnnSelection(const KyrMathPlane& plane, KyrBaseUnknown* element, const KyrMathPoint2D* pick, int info);

    // The point the element was picked at: S_OK; E_FAIL, point untouched, for a selection made without one.
    HRESULT GetPoint(KyrMathPoint2D& point) const {
        if (!_picked) return E_FAIL;
        point = _pick;
        return S_OK;
    }
    void SetPoint(const KyrMathPoint2D& point) {
        _pick = point;
        _picked = true;
    }
    // What the pick means (0 until set). S_OK.
    HRESULT GetInfo(KyrAnnInfo& info) const {
        info = KyrAnnInfo(_info);
        return S_OK;
    }
    void SetInfo(int info) { _info = info; }
    // The same as the host hands it back (the flag selects nothing here). S_OK.
    HRESULT SetInfo(KyrAnnInfo info, int /*flag*/) {
        _info = info;
        return S_OK;
    }
    // What the selection's second information says of the element (KyrAnnExpert's torus path: 0 to 3; 0 until
    // set). S_OK.
    HRESULT SetSecondInfo(int info) {
        _secondInfo = info;
        return S_OK;
    }
    HRESULT GetSecondInfo(int& info) const {
        info = _secondInfo;
        return S_OK;
    }
    // The cell index of the selected element: the one set on the selection, else its 3D data's (KyrAnn3DElement),
    // else 1. S_OK.
    HRESULT GetCellIndex(int& index) const;
    void SetCellIndex(int index) {
        _cellIndex = index;
        _cellIndexSet = true;
    }
    // Computes the selection's 2D data from its 3D data in its view: a selection of 2D geometry has them
    // already. S_OK.
    virtual HRESULT Compute2DDataFor3DSelection() { return S_OK; }
    // The faces the selection was made of (emptied first); E_FAIL with none.
    HRESULT GetListOfFaces(KyrListValKyrBaseUnknown_var& faces) const {
        faces = _faces;
        return _faces.Size() > 0 ? S_OK : E_FAIL;
    }
    void AppendFace(KyrBaseUnknown* face) { _faces.Append(KyrBaseUnknown_var(face)); }
    // The view the selection was made in (null when made without; no reference added).
    KyrIAnn2DPresentationContext* GetView() const { return _view.get(); }
    // The plane the selection was made on: the plane given, else its view's plane (the XY plane without either).
    // S_OK.
    virtual HRESULT GetViewPlane(KyrMathPlane& plane) const {
        plane = GetSeeingPlane();
        return S_OK;
    }
    // Formats the selection's data: S_OK once the element's geometry in the view is read; E_FAIL for an element
    // without one (or no element).
    HRESULT FormatData() {
        KyrAnn2DGeometry geometry;
        return SUCCEEDED(Get2DGeometry(geometry, 0)) ? S_OK : E_FAIL;
    }
    // The host's mark on a selection whose reliant data are to be formatted before use: set by a test, cleared
    // when the data are formatted (KyrAnn3D2DSelection::FormatReliantData).
    bool IsFormatPending() const { return _formatPending; }
    void SetFormatPending(bool pending) { _formatPending = pending; }

    // Formats a record of the selection for a section view: when asked (forSection not 0) and the selection
    // lies in a section, gives the section feature and its index (from 1) and turns the record into the
    // section's (the record given by SetSection). S_OK; the record and outputs are untouched otherwise.
    HRESULT FormatForSection(unsigned char forSection, KyrAnnAssociativity& record, KyrBaseUnknown_var& section,
                             int& index) const;
    void SetSection(KyrBaseUnknown* section, int index, const KyrAnnAssociativity& record);

    // The object the selection designates in the product; E_FAIL, null, without one.
    HRESULT GetTarget(PLMIOmbVirtualObjectDescriptor_var& target) const;
    void SetTarget(PLMIOmbVirtualObjectDescriptor* target) { _target = target; }
    // The descriptor of the place the selection was made in (the product context the view is seen in); E_FAIL,
    // null, without one.
    HRESULT GetContextVOD(PLMIOmbVirtualObjectDescriptor_var& context) const {
        context = _context;
        return _context ? S_OK : E_FAIL;
    }
    void SetContextVOD(PLMIOmbVirtualObjectDescriptor* context) { _context = context; }

    // The body the selected geometry (GetGeometry) belongs to; E_FAIL, null, when there is none.
    HRESULT GetBody(KyrBaseUnknown_var& body) const;
    void SetGeometry(KyrBaseUnknown* geometry, KyrBaseUnknown* body = nullptr) {
        _element = geometry;
        _body = body;
    }

    // The drafting connector the selection was made from; E_FAIL, null, without one.
    HRESULT GetDrwConnector(KyrIDrwConnector_var& connector) const;
    void SetDrwConnector(KyrIDrwConnector* connector) { _connector = connector; }

    // The 3D object the selection stands for (a tolerancing link ...); E_FAIL, null, without one.
    HRESULT GetLinkTo3D(KyrBaseUnknown_var& link) const;
    void SetLinkTo3D(KyrBaseUnknown* link) { _linkTo3D = link; }

    // The legacy dittos the selected geometry is seen through, outermost first (emptied first).
    HRESULT GetListDittoLgc(KyrListValKyrBaseUnknown_var& dittos) const;
    void AppendDittoLgc(KyrBaseUnknown* ditto) { _dittos.Append(KyrBaseUnknown_var(ditto)); }

    // The draw item of the selection: a 2D element is its own (the element's own type, whatever its data were
    // formatted as); a 3D one the generated item attached (SetDrawItem). S_OK; E_FAIL, null, with none.
    HRESULT GetDrawItem(KyrBaseUnknown_var& item) const;
    void SetDrawItem(KyrBaseUnknown* item) { _drawItem = item; }
    // The point where the selected line meets another of the same dimension (a chamfer's): S_OK; E_FAIL,
    // untouched, before one is set.
    HRESULT SetAmbiguityPoint(const KyrMathPoint2D& point) {
        _ambiguity = point;
        _hasAmbiguity = true;
        return S_OK;
    }
    HRESULT GetAmbiguityPoint(KyrMathPoint2D& point) const {
        if (!_hasAmbiguity) return E_FAIL;
        point = _ambiguity;
        return S_OK;
    }
    // The applicative connector the selection is linked through: the one given (SetAnnApplicativeConnectorBase);
    // a selection told to make one (MakeAnnApplicativeConnectorBase) makes it on its first request, wrapping its
    // element (an open KyrAnnApplicativeConnectorStandIn). S_OK; E_FAIL, null, with none.
    HRESULT GetAnnApplicativeConnectorBase(KyrBaseUnknown_var& connector) const;
    void SetAnnApplicativeConnectorBase(KyrBaseUnknown* connector) { _applicative = connector; }
    void MakeAnnApplicativeConnectorBase(bool make) { _makesApplicative = make; }

    // The host's mark on a selection taken on 3D geometry (off until set).
    bool Has3DMark() const { return _mark3D; }
    void Set3DMark(bool marked) { _mark3D = marked; }

    // The class of the selection, by name (KyrAnnAnnotable::IsAKindOf).
    static const char* ClassName() { return "KyrAnnSelection"; }
    int IsAKindOf(const char* className) const override;

    // Its faces' count when made of faces, else 0.
    HRESULT GetGeomListSize(int& size) const override {
        size = _faces.Size();
        return S_OK;
    }

protected:
    KyrMathPlane GetSeeingPlane() const override;

private:
    KyrIAnn2DPresentationContext_var _view;
    KyrMathPlane _plane;
    bool _onPlane = false;
    KyrMathPoint2D _pick;
    bool _picked = false;
    int _info = 0;
    int _secondInfo = 0;
    bool _formatPending = false;
    int _cellIndex = 1;
    bool _cellIndexSet = false;
    KyrListValKyrBaseUnknown_var _faces;
    KyrBaseUnknown_var _section;
    int _sectionIndex = 0;
    KyrAnnAssociativity _sectionRecord;
    PLMIOmbVirtualObjectDescriptor_var _target, _context;
    KyrBaseUnknown_var _body, _linkTo3D;
    KyrIDrwConnector_var _connector;
    KyrListValKyrBaseUnknown_var _dittos;
    KyrBaseUnknown_var _drawItem;
    KyrMathPoint2D _ambiguity;
    bool _hasAmbiguity = false;
    mutable KyrBaseUnknown_var _applicative;
    bool _makesApplicative = false;
    bool _mark3D = false;
};

// Selections handed over by pointer (not owned), numbered from 1.
typedef KyrListVal<KyrAnnSelection*> KyrListPtrKyrAnnSelection;
