// Services on drafting connectors.
#pragma once
#include "KyrAnn2DGeometry.h"
#include "KyrIDrwConnector.h"
#include "KyrLists.h"

#include <vector>

class KyrCntrUtilities {
public:
    // The connector's type: 3 is a connector on 3D geometry seen in the view (generated view geometry); every
    // other type stands on 2D geometry. E_INVALIDARG with 0 for a null connector; a failing connector's status
    // with 0.
    static HRESULT GetCntrType(KyrIDrwConnector* connector, int& type);
    // S_OK when the connector stands on furtive geometry, S_FALSE when not, E_INVALIDARG for null.
    static HRESULT IsOnFurtiveGeom(KyrIDrwConnector* connector);
    // S_OK when the connector computes its annotation 2D geometry, S_FALSE when not, E_INVALIDARG for null.
    static HRESULT IsComputeAnn2DGeomMode(KyrIDrwConnector* connector);
    // Appends the items generated from the connector's geometry that pass the filter (a mask of item kinds; the
    // flag selects nothing here). S_OK, S_FALSE when the connector's geometry generates no items to look at,
    // E_INVALIDARG for null; a host connector answers the items and status it was given, others none with S_OK.
    static HRESULT GetGenItems(KyrIDrwConnector* connector, KyrListValKyrBaseUnknown_var& items, int flag, int filter);
    // The section data of a connector standing on a section's cut; null when it has none or for null.
    static KyrBaseUnknown_var GetSectionData(KyrIDrwConnector* connector);
    // The 2D geometry the connector references in its view (the annotation geometry scripted for it or for its
    // first cell). E_FAIL, geometry untouched, when it has none; E_INVALIDARG for null.
    static HRESULT GetReference(KyrIDrwConnector* connector, KyrAnn2DGeometry& geometry);
    // The connector's 2D geometry in its view by the host's older rule: a new copy (the caller deletes it) of the
    // geometry GetReference answers; null when there is none, or for null.
    static KyrAnn2DGeometry* Get2DGeometry(KyrIDrwConnector* connector);
    // The reference state of the connector: the first integer of the record it fills (0 until a test sets it).
    // S_OK; E_INVALIDARG for null.
    static HRESULT GetReferenceState(KyrIDrwConnector* connector, int& state);
    static void SetReferenceState(KyrBaseUnknown* connector, int state);
    // The product instance the connector's element is seen through; null when none or for null.
    static KyrBaseUnknown_var GetProduct(KyrIDrwConnector* connector);

    // Isolation of a connector: it keeps a copy of the geometry given and no longer follows the original; the
    // copy is what GetReference answers afterwards. S_OK, or the status a test set for the connector (nothing
    // kept then); E_INVALIDARG for a null connector or geometry.
    static HRESULT Isolate(KyrIDrwConnector* connector, KyrAnn2DGeometry* geometry);
    // Test hooks: the status Isolate answers for the connector, and the connectors isolated in the session, in
    // order (not held).
    static void SetIsolateStatus(KyrBaseUnknown* connector, HRESULT status);
    static const std::vector<KyrBaseUnknown*>& Isolated();

    // The curves of the view the connector stands on: the p-curves of its generated items (KyrIDrawItem::GetCurve,
    // the items listed for any filter), in order, the list emptied first. S_OK with at least one; E_FAIL, empty,
    // when its items give none or their listing fails; E_INVALIDARG for null.
    static HRESULT GetCurvesFromConnector(KyrIDrwConnector* connector, KyrListValKyrBaseUnknown_var& curves);
    // Makes the connector compute its annotation 2D geometry (mode 1) or not (0). S_OK; E_INVALIDARG for null,
    // E_FAIL for a connector that is not the host's.
    static HRESULT SetComputeAnn2DGeometryMode(KyrIDrwConnector* connector, int mode);
};
