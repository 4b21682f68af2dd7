// A dimension representation: the presentation a generated dimension can be made from, and through which a
// dimension's description is recomputed. A caller gives the inputs through the setters, then calls Compute with
// a description and a build mode; it may then read the move data and the sector the computation settled on.
#pragma once
#include "AnnPositioningMode.h"
#include "KyrAnnAngleComputation.h"
#include "KyrDrwDimAngleSector.h"
#include "KyrDrwDimBuildOrigin.h"
#include "KyrDrwDimMeasuringMode.h"
#include "KyrDrwDimRepresentationMode.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrILinkableObject.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

class KyrAnnAnnotable;
class KyrAnnConfiguration;
class KyrAnnDescription;
class KyrAnnLimitingPoints;

extern const KyrIID IID_KyrIDrwDimRepresentation;

class KyrIDrwDimRepresentation : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // Where the dimension line passes (null: nowhere given), how the dimension measures, its direction (two
    // doubles, null when none), the limiting points of a partial dimension (null when none) and the offset.
    virtual HRESULT SetLocationData(KyrMathPoint2D*, KyrDrwDimMeasuringMode, KyrDrwDimRepresentationMode, double*,
                                    KyrAnnLimitingPoints*, double) {
        return E_NOTIMPL;
    }
    virtual HRESULT SetMoveData(AnnPositioningMode, KyrDimPositioningDomain, double) { return E_NOTIMPL; }
    virtual HRESULT GetMoveData(AnnPositioningMode&, KyrDimPositioningDomain&, double&) { return E_NOTIMPL; }
    virtual HRESULT SetAngularSector(KyrDrwDimAngleSector) { return E_NOTIMPL; }
    virtual HRESULT GetComputedSector(KyrDrwDimAngleSector&) { return E_NOTIMPL; }
    virtual HRESULT SetGeometricAngleComputation(KyrAnnAngleComputation) { return E_NOTIMPL; }
    virtual HRESULT SetSlantAngle(double) { return E_NOTIMPL; }
    // Computes the description in the build mode; a negative status on failure.
    virtual HRESULT Compute(KyrAnnDescription&, KyrDrwDimBuildOrigin) { return E_NOTIMPL; }
    virtual HRESULT SetOldValue(double) { return E_NOTIMPL; }
    // The feature behind the representation.
    virtual HRESULT GetSpecAsLinkableObject(KyrILinkableObject_var&) { return E_NOTIMPL; }
    // The dimension's parents (room for three; the caller owns what is written) for the description.
    virtual HRESULT GetAnnParents(int& /*count*/, KyrAnnAnnotable** /*parents*/, KyrAnnDescription& /*description*/,
                                  const KyrAnnConfiguration& /*configuration*/) {
        return E_NOTIMPL;
    }
};
typedef KyrSmartPtr<KyrIDrwDimRepresentation> KyrIDrwDimRepresentation_var;
