// An element an annotation is tied to, and the geometry it has as an annotation sees it. The stand-in has no
// geometric modeler: an element's geometry is the one a test scripts for it (ScriptGeometry, per session); a
// drafting connector with none of its own has that of the first cell it points at (its topology). A sketcher 2D
// element with nothing scripted has the geometry built from it (KyrAnnGeomToolBox::Build2DGeometry).
#pragma once
#include <optional>
#include <vector>

#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAssociativity.h"
#include "KyrAnnGeometryTypes.h"
#include "KyrAnnVersionServices.h"
#include "KyrISpecObject.h"
#include "KyrLists.h"
#include "KyrMathPlane.h"
#include "KyrMathTransformation.h"
#include "KyrSmartPtr.h"

class KyrAnnAnnotable {
public:
    virtual ~KyrAnnAnnotable() = default;
    // The 2D kind of the element; E_FAIL, kind untouched, when it has no 2D geometry (the second argument
    // selects nothing here).
    virtual HRESULT Get2DType(KyrAnn2DType& kind, int flag) const;
    // The element's 2D geometry: in the view with flag 0; with the true-dimension flag 1 and a true-dimension plane
    // given (SetTrueDimPlane), its 3D wireframe geometry projected into that plane (as in the view without one).
    // E_FAIL, geometry untouched, when it has none.
    virtual HRESULT Get2DGeometry(KyrAnn2DGeometry& geometry, int flag) const;
    // The element's 3D geometry; E_FAIL, geometry untouched, when it has none.
    virtual HRESULT Get3DGeometry(KyrAnn3DGeometry& geometry) const;
    // The 3D wireframe geometry of the element: its 3D geometry here; a selection of 3D geometry seen in a view
    // answers the wireframe geometry it comes from.
    virtual HRESULT Get3DWFGeometry(KyrAnn3DGeometry& geometry) const { return Get3DGeometry(geometry); }
    // The annotable's type: the one set (SetType) or, derived, 0 for a sketcher wireframe geometry or an element
    // with only 2D geometry scripted, 1 for one with 3D geometry. E_FAIL, type untouched, for no element or
    // none to derive from. The flag tells which: 0 the type as the annotable is formatted now (0 once its
    // data were formatted as 2D, KyrAnn3D2DSelection::FormatReliantData), any other the element's own type.
    HRESULT GetType(KyrAnnType& type, int flag) const;
    // Test hook: any type code, in place of the derived one.
    void SetType(int type) {
        _type = type;
        _typeSet = true;
    }
    // The element itself (index -1, or 1 for the first of its geometries); E_FAIL, null, when there is none.
    HRESULT GetGeometry(KyrBaseUnknown_var& geometry, int index) const;
    // The associativity record of the element: how the annotation hangs on it (a new record, coding nothing,
    // until set).
    HRESULT GetAssociativity(KyrAnnAssociativity& associativity) const {
        associativity = _associativity;
        return S_OK;
    }
    void SetAssociativity(const KyrAnnAssociativity& associativity) { _associativity = associativity; }
    // The placements of the element: the aligned transformation of its view and the assembly transformation of
    // its instance. S_OK with the one set; E_FAIL, output untouched, without one.
    virtual HRESULT GetAlignedTransfo(KyrMathTransformation& transformation) const;
    virtual HRESULT GetAssemblyTransfo(KyrMathTransformation& transformation) const;
    void SetAlignedTransfo(const KyrMathTransformation& transformation) { _aligned = transformation; }
    void SetAssemblyTransfo(const KyrMathTransformation& transformation) { _assembly = transformation; }
    // The cutting profile of a section the element is seen in (the flag selects nothing here): S_OK with the one
    // set; E_FAIL with null without one.
    HRESULT GetCuttingProfile(KyrISpecObject_var& profile, int flag) const;
    void SetCuttingProfile(KyrISpecObject* profile) { _profile = profile; }
    // The flag the host answers with the cutting profile (how the section cuts the element: 0 until set).
    int GetCuttingProfileFlag() const { return _profileFlag; }
    void SetCuttingProfile(KyrISpecObject* profile, int flag) {
        _profile = profile;
        _profileFlag = flag;
    }
    // A cutting profile set aside (the element is then seen without it): S_OK with the one set; E_FAIL with null
    // without one.
    HRESULT GetFalseCuttingProfile(KyrISpecObject_var& profile) const {
        profile = _falseProfile;
        return profile ? S_OK : E_FAIL;
    }
    void SetFalseCuttingProfile(KyrISpecObject* profile) { _falseProfile = profile; }
    // The element the annotable stands for (no reference added).
    KyrBaseUnknown* GetElement() const { return _element.get(); }

    // The 3D data of the element (KyrAnn3DElement): its 3D type, edge type and surface type; E_FAIL, output
    // untouched, for an element without 3D data.
    HRESULT Get3DType(KyrAnn3DType& type) const;
    HRESULT GetEdgeType(KyrAnnEdgeType& type) const;
    HRESULT GetSurfType(KyrAnnSurfType& type) const;

    // The plane a true-3D measure of the element is taken in. Once given, Get2DGeometry with the true-dimension
    // flag 1 answers a 3D element's geometry projected into it. S_OK.
    virtual HRESULT SetTrueDimPlane(const KyrMathPlane& plane);
    // The plane given; E_FAIL, plane untouched, before one is.
    HRESULT GetTrueDimPlane(KyrMathPlane& plane) const;
    // How the element's 3D data are computed (0 until set). S_OK.
    HRESULT GetCompute3DType(int& type) const {
        type = _compute3DType;
        return S_OK;
    }
    HRESULT SetCompute3DType(int type) {
        _compute3DType = type;
        return S_OK;
    }
    // How a face of revolution (cylinder, cone, torus) lies against the plane (KyrAnn3DElement::
    // GetRevolutionOrientation): 0 its axis along the normal, 1 its axis in the plane, 2 otherwise (within t4).
    // E_FAIL, orientation untouched, for any other element.
    virtual HRESULT GetOrientation(const KyrMathPlane& plane, int& orientation) const;
    // The canonical geometry of the element (index -1 the element's own; the flag selects nothing here): the
    // one a test gave; E_FAIL, null, without one.
    virtual HRESULT GetCanonicalGeometry(KyrBaseUnknown_var& geometry, int index, int flag) const;
    void SetCanonicalGeometry(KyrBaseUnknown* geometry) { _canonical = geometry; }
    // 1 when the element is an applicative connector (KyrIAnnApplicativeConnector), else 0.
    int IsAnnApplicativeConnector() const;
    // Takes the data of the element an applicative connector wraps (KyrIAnnApplicativeConnector::
    // GetWrappedElement): its 2D and 3D geometry and 3D data then stand for the annotable's, GetGeometry still
    // answering the connector. The mode (1 a value measured on connectors, 2 a true-3D measure, 3 the same in a
    // sub-expert) selects nothing here. S_OK; E_FAIL for an element that is no connector or wraps none.
    virtual HRESULT FillDataForAnnApplicativeConnector(int mode);

    // Makes the element canonical: an edge or wire curve of code 5 (3D type or edge type) whose 3D geometry is
    // a circle read another way (an ellipse of equal semi-axes, a curve whose vertices lie on one circle, all
    // within t1) has that circle as its 3D geometry from then on (Get3DGeometry, Get3DWFGeometry). S_OK when
    // made canonical; S_FALSE, nothing changed, for an element already canonical or of another code; E_FAIL,
    // nothing changed, for one without 3D geometry.
    virtual HRESULT Canonize();
    // The number of geometric elements the annotable stands on beside its own: 0 for a selection of one element,
    // else its faces (KyrAnnSelection::AppendFace); for a parent the cells it is made of (0 when none). S_OK.
    virtual HRESULT GetGeomListSize(int& size) const;
    // The 2D geometries that bound the element in its view (emptied first): a face's boundary edges projected into
    // the view plane, any other element its own 2D geometry. The performance mode selects nothing here. S_OK with
    // at least one; E_FAIL, empty, with none.
    virtual HRESULT GetLimiting2DGeometries(std::vector<KyrAnn2DGeometry>& geometries, int perfoMode) const;

    // The class of the annotable, by name: 1 when it is of that class or derives from it, else 0.
    static const char* ClassName() { return "KyrAnnAnnotable"; }
    virtual int IsAKindOf(const char* className) const;
    // The annotation configuration the annotable was made under (the host's default until set). S_OK.
    HRESULT GetAnnConfig(KyrAnnConfiguration& configuration) const {
        configuration = _configuration;
        return S_OK;
    }
    void SetAnnConfig(const KyrAnnConfiguration& configuration) { _configuration = configuration; }
    // Test hook: a surface type answered by GetSurfType in place of the 3D data's (also without 3D data).
    void SetSurfType(int type) { _surfType = type; }

    // Test hook: the 2D and 3D geometry of the element, in every view.
    static void ScriptGeometry(KyrBaseUnknown* element, const KyrAnn2DGeometry& geometry2D,
                               const KyrAnn3DGeometry& geometry3D);
    // The geometries of an element: scripted for it or, for a connector with none, for its first cell. False,
    // both untouched, when there are none.
    static bool ScriptedGeometry(KyrBaseUnknown* element, KyrAnn2DGeometry& geometry2D, KyrAnn3DGeometry& geometry3D);

protected:
    // The canonical 3D geometry Canonize made, into the output: true; false, output untouched, before.
    bool Canonized(KyrAnn3DGeometry& geometry) const {
        if (!_canonized) return false;
        geometry = *_canonized;
        return true;
    }
    // The plane the element is seen in: the XY plane here; a selection's or parent's view plane.
    virtual KyrMathPlane GetSeeingPlane() const { return KyrMathPlane(); }
    // With flag 1 and a true-dimension plane: the 3D wireframe geometry projected into the plane (S_OK, or E_FAIL
    // without one); S_FALSE, geometry untouched, otherwise.
    HRESULT InTrueDimPlane(KyrAnn2DGeometry& geometry, int flag) const;
    // The element whose data the annotable reads: the element itself, or the one a connector wraps once filled.
    KyrBaseUnknown* DataElement() const { return _data ? _data.get() : _element.get(); }
    // Reads the data from that element from then on (the annotable still standing for its own element).
    void SetDataElement(KyrBaseUnknown* data) { _data = data; }

    KyrBaseUnknown_var _element;
    KyrAnnAssociativity _associativity;
    // Whether the data were last formatted as 2D (GetType with flag 0 then answers 0).
    bool _formattedAs2D = false;

private:
    int _type = 0;
    bool _typeSet = false;
    std::optional<KyrMathTransformation> _aligned, _assembly;
    KyrISpecObject_var _profile;
    int _profileFlag = 0;
    KyrISpecObject_var _falseProfile;
    std::optional<KyrMathPlane> _trueDimPlane;
    int _compute3DType = 0;
    KyrBaseUnknown_var _canonical, _data;
    std::optional<KyrAnn3DGeometry> _canonized;
    KyrAnnConfiguration _configuration = KyrAnnConfiguration::Default;
    std::optional<int> _surfType;
};
