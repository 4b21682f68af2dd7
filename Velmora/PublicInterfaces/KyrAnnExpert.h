// The abstract base of the dimension experts. An expert is made for one dimension type from one to three
// annotables (2D selections, 3D elements seen in a view, parents of an existing dimension), the view plane,
// positioning data and the document's annotation configuration; run once it computes the dimension's
// description (type, seven 2D points, value), one associativity record per selection and the positioning data.
//
// Callers: Create, optional settings, SetLineDirection (a failure there means: do not run), Run (1 success,
// 0 failure), read the results, delete the expert. Experts are plain classes, used on the host's thread.
#pragma once
#include <array>
#include <memory>
#include <optional>

#include "AnnPositioningMode.h"
#include "KyrAnn2DGeometry.h"
#include "KyrAnn3DGeometry.h"
#include "KyrAnnAngleComputation.h"
#include "KyrAnnAnnotable.h"
#include "KyrAnnAssociativity.h"
#include "KyrAnnDescription.h"
#include "KyrAnnLimitingPoints.h"
#include "KyrAnnVersionServices.h"
#include "KyrDrwDimBuildOrigin.h"
#include "KyrDrwDimType.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrMathDirection2D.h"
#include "KyrMathPlane.h"
#include "KyrMathPoint2D.h"
#include "KyrCstModes.h"
#include "KyrUnicodeString.h"

class KyrAnnOperator3D2D;

// The constraint modes an expert is given (KyrCstVal_Mode_Measured, KyrCstVal_Mode_Constrained) are the
// constraint modeler's, in KyrCstModes.h.

class KyrAnnExpert {
public:
    // The expert of the type, with the offset and positioning domain given: null when the type has no expert
    // or refuses the count (reported "ON POINTER "), or the count is below 1 (not reported). The annotables
    // are copied; the caller keeps its own.
    static KyrAnnExpert* Create(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count,
                                KyrAnnAnnotable** annotables, double offset, KyrDimPositioningDomain domain,
                                AnnPositioningMode mode, const KyrAnnConfiguration& configuration);
    // The same with a positioning point (view coordinates); the offset stays 5.0 and the domain 2.
    static KyrAnnExpert* Create(KyrDrwDimType type, const KyrMathPlane& viewPlane, int count,
                                KyrAnnAnnotable** annotables, const KyrMathPoint2D& point, AnnPositioningMode mode,
                                const KyrAnnConfiguration& configuration);

    KyrAnnExpert(const KyrAnnExpert&) = delete;
    KyrAnnExpert& operator=(const KyrAnnExpert&) = delete;

    // Virtual operations, in slot order.
    virtual ~KyrAnnExpert();
    // The measuring and representation modes, an optional 2D measuring direction (mode 4) and an optional
    // plane (true 3D). E_UNEXPECTED (reported) for modes the type refuses, E_FAIL for a mode that cannot be
    // set up (the modes then go back to 3 where so stated).
    virtual HRESULT SetLineDirection(int measuringMode, int representationMode, const double* direction,
                                     const KyrMathPlane* plane);
    virtual HRESULT GetPositioningData(double& offset, KyrDimPositioningDomain& domain);
    virtual HRESULT SetAngleCreationMode(int sector);
    virtual int GetComputedAngleSector();
    virtual HRESULT SetChamferRepType(int type);

protected:
    // The steps of Run.
    virtual HRESULT Generate3D2DPerfoMode();
    virtual HRESULT DispatchOperator3D2D();
    virtual HRESULT Generate3D();
    virtual HRESULT Generate2D();
    virtual HRESULT Compute2DPoints() = 0;
    virtual HRESULT ComputeValue();
    virtual HRESULT CheckLocalRules() = 0;
    virtual HRESULT CheckLocal2DRules();
    virtual HRESULT ApplyGraphics();

public:
    // Runs the steps in their fixed order: 1 when all succeeded, else 0. Host errors raised by a step pass on
    // to the caller, with the compatibility context closed.
    int Run();

    HRESULT GetDescription(KyrAnnDescription& description) const;
    // Record i (1 to 3, whatever the selection count); E_INVALIDARG otherwise, output untouched.
    HRESULT GetAssociativity(int i, KyrAnnAssociativity& associativity) const;
    int GetNbSelection() const { return _count; }
    HRESULT GetPositioningPoint(KyrMathPoint2D& point) const;

    // Settings.
    HRESULT SetAngle(double degrees);
    HRESULT SetCstMode(const KyrUnicodeString& mode);
    // E_FAIL for null.
    HRESULT SetExtLineDirection(const double* direction);
    HRESULT SetGeometricAngleComputation(KyrAnnAngleComputation computation);
    HRESULT SetHalfDimMode(unsigned char mode);
    // Null keeps the current limiting points; otherwise a copy of the given ones replaces them.
    HRESULT SetLimitingPoints(const KyrAnnLimitingPoints* points);
    HRESULT SetOriginBuild(KyrDrwDimBuildOrigin origin);
    void SetPerfoMode() { _perfoMode = 1; }

    // Whether the dimension line P1P2 and the anchor line P4P5 are parallel and point the same way; E_FAIL for
    // null.
    HRESULT IsSlantable(unsigned char* slantable);
    // Moves P1 and P2 onto the extension lines through P4 and P5 turned by the slant angle from the direction:
    // S_OK (also unchanged for no slant), S_FALSE when not slantable, E_FAIL for null or no intersection.
    HRESULT ComputeSlantedPoints(const KyrMathDirection2D* direction);

protected:
    // The point-taking and the offset-taking constructors of the factory.
    KyrAnnExpert(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables,
                 const KyrMathPoint2D& point, AnnPositioningMode mode, const KyrAnnConfiguration& configuration);
    KyrAnnExpert(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables, double offset,
                 KyrDimPositioningDomain domain, AnnPositioningMode mode, const KyrAnnConfiguration& configuration);

    // Drafting tolerance of kind k (0 coordinates bound, 1 length, 3 value, 4 angle) of the configuration.
    double Tolerance(int kind) const;

    // The steps of Run that are not virtual.
    HRESULT FillAsso();
    HRESULT CheckRules();
    HRESULT CheckDimension();
    HRESULT Project();

    int _count = 0;
    KyrMathPlane _workingPlane, _viewPlane, _trueDimPlane;
    std::unique_ptr<KyrAnnAnnotable> _annotables[3];
    int _representationMode = 3;
    int _measuringMode = 3;
    double _measuringDirection[2] = {0.0, 0.0};
    std::optional<std::array<double, 2>> _extLineDirection;
    KyrAnnDescription _description;
    std::unique_ptr<KyrAnnOperator3D2D> _operators[3];
    KyrAnn3DGeometry _geometries3D[3];
    KyrAnn2DGeometry _geometries2D[3];
    KyrAnn2DGeometry _viewGeometries2D[3];
    std::optional<KyrMathPoint2D> _selectionPoints[3];
    KyrAnnAssociativity _associativities[3];
    int _angleCreationMode = 1;
    int _computedAngleSector = -1;
    KyrAnnAngleComputation _angleComputation{};
    std::unique_ptr<KyrAnnLimitingPoints> _limitingPoints;
    std::optional<KyrMathPoint2D> _positioningPoint;
    double _offset = 5.0;
    KyrMathPoint2D _computedPositioningPoint;
    KyrDimPositioningDomain _positioningDomain = KyrDimPositioningDomain(2);
    AnnPositioningMode _positioningMode{};
    int _trueDimension = 0;
    unsigned char _halfDimMode = 0;
    double _slantAngle = 0.0;
    KyrUnicodeString _cstMode;
    KyrDrwDimBuildOrigin _buildOrigin{};
    int _perfoMode = 0;
    KyrAnnConfiguration _configuration;
    KyrDrwDimType _type = KyrDrwDimType(20);
    unsigned char _subExpert = 0;

private:
    void Initialize(const KyrMathPlane& viewPlane, int count, KyrAnnAnnotable** annotables);
    void RangeByViewScale(const KyrAnnAnnotable& first);
    HRESULT DispatchTorus();
    int RunSteps();
    HRESULT SetTrueDimension(const KyrMathPlane* plane);
    HRESULT ValueFromConnectors();
    bool AlongViewNormal(const KyrMathPoint& point, KyrMathPoint& hit) const;
};
