// An element an annotation is tied to, and the geometry it has as an annotation sees it. The stand-in has no
// geometric modeler: an element's geometry is the one a test scripts for it (ScriptGeometry, per session); a
// drafting connector with none of its own has that of the first cell it points at (its topology).
#pragma once
#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnGeometryTypes.h"
#include "KyrSmartPtr.h"

class KyrAnnAnnotable {
public:
    virtual ~KyrAnnAnnotable() = default;
    // The 2D kind of the element; E_FAIL, kind untouched, when it has no 2D geometry (the second argument
    // selects nothing here).
    virtual HRESULT Get2DType(KyrAnn2DType& kind, int flag) const;
    // The element's 2D geometry in the view (index 0: all of it); E_FAIL, geometry untouched, when it has none.
    virtual HRESULT Get2DGeometry(KyrAnn2DGeometry& geometry, int index) const;
    // The element's 3D geometry; E_FAIL, geometry untouched, when it has none.
    virtual HRESULT Get3DGeometry(KyrAnn3DGeometry& geometry) const;
    // The 3D wireframe geometry of the element: its 3D geometry here; a selection of 3D geometry seen in a view
    // answers the wireframe geometry it comes from.
    virtual HRESULT Get3DWFGeometry(KyrAnn3DGeometry& geometry) const { return Get3DGeometry(geometry); }
    // The element itself (index -1, or 1 for the first of its geometries); E_FAIL, null, when there is none.
    HRESULT GetGeometry(KyrBaseUnknown_var& geometry, int index) const;
    // The element the annotable stands for (no reference added).
    KyrBaseUnknown* GetElement() const { return _element.get(); }

    // The 3D data of the element (KyrAnn3DElement): its 3D type, edge type and surface type; E_FAIL, output
    // untouched, for an element without 3D data.
    HRESULT Get3DType(KyrAnn3DType& type) const;
    HRESULT GetEdgeType(KyrAnnEdgeType& type) const;
    HRESULT GetSurfType(KyrAnnSurfType& type) const;

    // Test hook: the 2D and 3D geometry of the element, in every view.
    static void ScriptGeometry(KyrBaseUnknown* element, const KyrAnn2DGeometry& geometry2D,
                               const KyrAnn3DGeometry& geometry3D);
    // The geometries of an element: scripted for it or, for a connector with none, for its first cell. False,
    // both untouched, when there are none.
    static bool ScriptedGeometry(KyrBaseUnknown* element, KyrAnn2DGeometry& geometry2D, KyrAnn3DGeometry& geometry3D);

protected:
    KyrBaseUnknown_var _element;
};
