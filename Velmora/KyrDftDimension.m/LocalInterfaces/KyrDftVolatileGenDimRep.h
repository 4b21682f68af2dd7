// The transient dimension representation of a dimension generated in a view that has a generated-dimension
// description: the view's legacy services recompute its 2D description, and its positioning data are read and
// written here. Never stored; made on request by CreateVolatileDimRep.
#pragma once
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIDftGenDimInfo.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrMetaClass.h"

class KyrDftVolatileGenDimRep : public KyrIDrwDimRepresentation {
    KyrDeclareClass;

public:
    KyrDftVolatileGenDimRep() = default;
    KyrDftVolatileGenDimRep(const KyrIDftGenDimInfo_var& info, const KyrBaseUnknown_var& context);
    ~KyrDftVolatileGenDimRep() override;
    KyrDftVolatileGenDimRep(const KyrDftVolatileGenDimRep&) = delete;
    KyrDftVolatileGenDimRep& operator=(const KyrDftVolatileGenDimRep&) = delete;

    // S_OK with a representation of the element's generated-dimension information (in the context given, else its
    // father); E_FAIL, none, for an element that is no such information or has no generated-dimension description;
    // E_UNEXPECTED (reported) for no element.
    static HRESULT CreateVolatileDimRep(const KyrBaseUnknown_var& element,
                                        const KyrIAnn2DPresentationContext_var& context,
                                        KyrIDrwDimRepresentation_var& representation);

    // The location point is replaced first; then a values array, measuring mode 4 or limiting points are refused
    // (E_UNEXPECTED, reported); otherwise the offset is taken while no move data were set.
    HRESULT SetLocationData(KyrMathPoint2D* point, KyrDrwDimMeasuringMode measuringMode,
                            KyrDrwDimRepresentationMode representationMode, double* values,
                            KyrAnnLimitingPoints* limitingPoints, double offset) override;
    HRESULT SetMoveData(AnnPositioningMode mode, KyrDimPositioningDomain domain, double offset) override;
    HRESULT GetMoveData(AnnPositioningMode& mode, KyrDimPositioningDomain& domain, double& offset) override;
    // Not supported: reported, E_UNEXPECTED, nothing changed.
    HRESULT SetAngularSector(KyrDrwDimAngleSector sector) override;
    HRESULT SetGeometricAngleComputation(KyrAnnAngleComputation computation) override;
    HRESULT SetSlantAngle(double angle) override;
    HRESULT SetOldValue(double value) override;
    // -1, E_NOTIMPL.
    HRESULT GetComputedSector(KyrDrwDimAngleSector& sector) override;
    // The description the view's legacy services build: S_OK once one is copied into the caller's, E_FAIL when
    // none comes; E_UNEXPECTED (reported) without the information or its generated-dimension description.
    HRESULT Compute(KyrAnnDescription& description, KyrDrwDimBuildOrigin origin) override;
    // The information as a linkable object (null when it is none); S_OK.
    HRESULT GetSpecAsLinkableObject(KyrILinkableObject_var& linkable) override;

private:
    KyrIDftGenDimInfo_var _info;
    KyrBaseUnknown_var _context;
    int _positioningMode = 0;
    int _positioningDomain = 2;
    double _offset = 5.0;
    KyrMathPoint2D* _locationPoint = nullptr;
    bool _moveDataSet = false;
};
