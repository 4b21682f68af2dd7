// An element an annotation is tied to, seen from a view. The stand-in has no geometric modeler: the 2D kind of
// an element is the one a test scripts for it (Script2DType), per session.
#pragma once
#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnGeometryTypes.h"
#include "KyrSmartPtr.h"

class KyrAnnAnnotable {
public:
    virtual ~KyrAnnAnnotable() = default;
    // The 2D kind of the element; E_FAIL, kind untouched, when none is scripted (the second argument selects
    // nothing here).
    HRESULT Get2DType(KyrAnn2DType& kind, int flag);
    // The element the annotable stands for (no reference added).
    KyrBaseUnknown* GetElement() const { return _element.get(); }

    // Test hook: the 2D kind the element's geometry has in every view.
    static void Script2DType(KyrBaseUnknown* element, KyrAnn2DType kind);
    // The scripted kind of an element; false when there is none.
    static bool Scripted2DType(KyrBaseUnknown* element, KyrAnn2DType& kind);
    // Test hook: the whole 2D and 3D geometry of the element (its 2D kind is the 2D geometry's).
    static void ScriptGeometry(KyrBaseUnknown* element, const KyrAnn2DGeometry& geometry2D,
                               const KyrAnn3DGeometry& geometry3D);
    // The scripted geometries of an element; false when none is scripted.
    static bool ScriptedGeometry(KyrBaseUnknown* element, KyrAnn2DGeometry& geometry2D, KyrAnn3DGeometry& geometry3D);

protected:
    KyrBaseUnknown_var _element;
};
