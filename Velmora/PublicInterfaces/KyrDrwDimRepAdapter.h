// The base of the library's dimension representations: it keeps the inputs a caller gives through the setters and
// recomputes the dimension through the dimension expert of its type. A derived class tells only where the
// dimension comes from: its parents, its plane, its feature, its default move data, a last adjustment of the
// computed description, whether it is frozen, and what to record after a successful run.
#pragma once
#include "AnnPositioningMode.h"
#include "KyrAnnAngleComputation.h"
#include "KyrDrwDimAngleSector.h"
#include "KyrDrwDimBuildOrigin.h"
#include "KyrDrwDimMeasuringMode.h"
#include "KyrDrwDimRepresentationMode.h"
#include "KyrDrwDimType.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrMathPlane.h"
#include "KyrMathPoint2D.h"
#include "KyrMetaClass.h"

class KyrAnnExpert;
class KyrAnnLimitingPoints;

class KyrDrwDimRepAdapter : public KyrIDrwDimRepresentation {
    KyrDeclareClass;

public:
    KyrDrwDimRepAdapter();
    ~KyrDrwDimRepAdapter() override;
    KyrDrwDimRepAdapter(const KyrDrwDimRepAdapter&) = delete;
    KyrDrwDimRepAdapter& operator=(const KyrDrwDimRepAdapter&) = delete;

    // E_UNEXPECTED (reported), nothing changed, for measuring mode 4 without a direction. A null direction keeps
    // the one stored; the offset is taken only while no move data were set.
    HRESULT SetLocationData(KyrMathPoint2D* point, KyrDrwDimMeasuringMode measuringMode,
                            KyrDrwDimRepresentationMode representationMode, double* direction,
                            KyrAnnLimitingPoints* limitingPoints, double offset) override;
    HRESULT SetMoveData(AnnPositioningMode mode, KyrDimPositioningDomain domain, double offset) override;
    // Asks the derived class for its default move data while none were set; always S_OK.
    HRESULT GetMoveData(AnnPositioningMode& mode, KyrDimPositioningDomain& domain, double& offset) override;
    HRESULT SetAngularSector(KyrDrwDimAngleSector sector) override;
    // -1 until a computation settled on one.
    HRESULT GetComputedSector(KyrDrwDimAngleSector& sector) override;
    HRESULT SetGeometricAngleComputation(KyrAnnAngleComputation computation) override;
    HRESULT SetSlantAngle(double angle) override;
    // Recomputes the description through the expert: S_OK with the description replaced by the computed one;
    // on any failure the description is untouched (E_FAIL, or E_UNEXPECTED reported for a missing location point
    // or expert).
    HRESULT Compute(KyrAnnDescription& description, KyrDrwDimBuildOrigin origin) override;
    HRESULT SetOldValue(double value) override;
    HRESULT GetSpecAsLinkableObject(KyrILinkableObject_var& linkable) override = 0;
    HRESULT GetAnnParents(int& count, KyrAnnAnnotable** parents, KyrAnnDescription& description,
                          const KyrAnnConfiguration& configuration) override = 0;

protected:
    virtual HRESULT GetSupportPlane(KyrMathPlane& plane) = 0;
    virtual HRESULT ComputeMoveData() = 0;
    virtual HRESULT AdjustDescription(KyrAnnDescription& description) = 0;
    virtual bool IsAFrozenDim() = 0;
    virtual HRESULT SetAssociativityPos(KyrDrwDimType type, KyrAnnExpert* expert) = 0;

    // The stored inputs and results, read and written by derived classes.
    KyrMathPoint2D* _locationPoint = nullptr;
    double* _direction = nullptr;
    KyrMathPoint2D* _computedPoints = nullptr;
    double _computedValue = 0.0;
    double _oldValue = 0.0;
    KyrDrwDimMeasuringMode _measuringMode{};
    KyrDrwDimRepresentationMode _representationMode{};
    KyrDrwDimAngleSector _requestedSector = KyrDrwDimAngleSector(-1);
    KyrDrwDimAngleSector _computedSector = KyrDrwDimAngleSector(-1);
    KyrAnnAngleComputation _angleComputation{};
    KyrAnnLimitingPoints* _limitingPoints = nullptr;
    KyrDrwDimType _type = KyrDrwDimType(20);
    double _slantAngle = 0.0;
    AnnPositioningMode _positioningMode{};
    KyrDimPositioningDomain _positioningDomain = KyrDimPositioningDomain(2);
    double _offset = 5.0;
    unsigned char _moveDataSet = 0;

private:
    // The two dimension-line points of the description laid on its old points and moved through the point.
    static HRESULT EvalNewPtldcPoints(const KyrAnnDescription& description, const KyrMathPoint2D& point,
                                      KyrMathPoint2D& first, KyrMathPoint2D& second);
    HRESULT ComputeGuarded(KyrAnnDescription& description, KyrDrwDimBuildOrigin origin, KyrAnnAnnotable** parents,
                           KyrAnnExpert*& expert);
};
