// The definition of a dimension as a host command hands it over: its elements (each with the point it was
// picked at and what the pick means), associativity, type, measuring and representation modes with the
// direction, location point, cumulate mode, null activation and support plane; and, as the annotation modeler
// checks it, which measuring and representation modes its dimension line may take. The stand-in holds what a
// test gives it; every getter can be made to fail (SetFailing), answering E_FAIL with its outputs untouched.
#pragma once
#include <vector>

#include "KyrBaseUnknown.h"
#include "KyrDrwDimMeasuringMode.h"
#include "KyrDrwDimRepresentationMode.h"
#include "KyrDrwDimType.h"
#include "KyrMathPlane.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

class KyrDimensionDefinition {
public:
    explicit KyrDimensionDefinition(int dimensionType);

    int GetDimensionType() const { return _type; }
    // Gives the dimension line the modes, along the element or the angle where the modes need a direction. S_OK
    // when the dimension type accepts the pair, E_FAIL when it does not: by default measuring modes 1 to 5 with
    // representation modes 1 to 7 are accepted and every other pair refused, unless the session decided the pair
    // for the type (SetAccepted). An accepted pair is kept with its element and angle (GetDimLineOrientation).
    HRESULT SetDimLineOrientation(KyrDrwDimMeasuringMode measuringMode, KyrDrwDimRepresentationMode representationMode,
                                  KyrBaseUnknown* element, double angle);

    // Decides, for the session, whether a dimension type accepts a pair of modes; Forget goes back to the default.
    static void SetAccepted(int dimensionType, int measuringMode, int representationMode, bool accepted);
    static void Forget(int dimensionType, int measuringMode, int representationMode);

    // The getters a command's definition is read through.
    enum Getter {
        DimElement,
        AssociativityMode,
        DimensionType,
        DimLineOrientation,
        SupportPlane,
        LocationPoint,
        CumulateMode,
    };
    // Element index (0 to 2): the element, its pick point and what the pick means. E_FAIL beyond the elements.
    HRESULT GetDimElement(int index, KyrBaseUnknown_var& element, KyrMathPoint2D& point, int& info) const;
    HRESULT GetAssociativityMode(int& mode) const;
    HRESULT GetDimensionType(KyrDrwDimType& type) const;
    HRESULT GetDimLineOrientation(KyrDrwDimMeasuringMode& measuringMode,
                                  KyrDrwDimRepresentationMode& representationMode, KyrBaseUnknown_var& element,
                                  double& angle) const;
    // E_FAIL, plane untouched, before one is given.
    HRESULT GetSupportPlane(KyrMathPlane& plane) const;
    // E_FAIL, point untouched, before one is given.
    HRESULT GetLocationPoint(double point[2]) const;
    HRESULT GetCumulateMode(int& mode) const;
    // Whether a new dimension may be associated on approximated geometry (1 until set), and whether it may
    // have the value zero (0 until set).
    int GetAssocOnApprox() const { return _assocOnApprox; }
    int GetDimNullActivation() const { return _nullActivation; }

    void AddDimElement(KyrBaseUnknown* element, const KyrMathPoint2D& point, int info);
    void SetAssociativityMode(int mode) { _associativityMode = mode; }
    void SetSupportPlane(const KyrMathPlane& plane) {
        _plane = plane;
        _hasPlane = true;
    }
    void SetLocationPoint(double x, double y) {
        _location[0] = x;
        _location[1] = y;
        _hasLocation = true;
    }
    void SetCumulateMode(int mode) { _cumulate = mode; }
    void SetAssocOnApprox(int flag) { _assocOnApprox = flag; }
    void SetDimNullActivation(int flag) { _nullActivation = flag; }
    // Test hook: the getter answers E_FAIL (true) or reads again (false).
    void SetFailing(Getter getter, bool failing);

    // The settings a definition may carry for the dimension it makes; each getter answers E_FAIL, outputs
    // untouched, until its setting is given. Chamfer: representation type (2 or 3) and value format (1 to 4);
    // half-dimension mode (the symmetry mode); value orientation code (0 to 8 as given) with its angle; the
    // dimension line's representation.
    HRESULT GetChamferParameters(int& representationType, int& valueFormat) const;
    HRESULT GetHalfDimMode(int& mode) const;
    HRESULT GetValueOrientation(int& code, double& angle) const;
    HRESULT GetDimLineRepresentation(int& representation) const;
    void SetChamferParameters(int representationType, int valueFormat);
    void SetHalfDimMode(int mode);
    void SetValueOrientation(int code, double angle);
    void SetDimLineRepresentation(int representation);
    // The shift of the dimension line from what it measures; E_FAIL, output untouched, until given.
    HRESULT GetDimLineShift(double& shift) const;
    void SetDimLineShift(double shift);

    // Replaces element index (0 to 2) with its pick point and what the pick means; an index equal to the number
    // of elements adds one. E_INVALIDARG for any other index or a null element, nothing changed.
    HRESULT SetDimElement(int index, KyrBaseUnknown* element, const KyrMathPoint2D& point, int info);

private:
    bool Fails(Getter getter) const { return (_failing >> getter) & 1U; }

    struct Element {
        KyrBaseUnknown_var element;
        KyrMathPoint2D point;
        int info = 0;
    };
    int _type;
    std::vector<Element> _elements;
    int _associativityMode = 1;
    KyrDrwDimMeasuringMode _measuringMode{};
    KyrDrwDimRepresentationMode _representationMode{};
    KyrBaseUnknown_var _direction;
    double _angle = 0.0;
    KyrMathPlane _plane;
    bool _hasPlane = false;
    double _location[2] = {0.0, 0.0};
    bool _hasLocation = false;
    int _cumulate = 0;
    int _assocOnApprox = 1;
    int _nullActivation = 0;
    unsigned _failing = 0;
    struct Settings {
        bool chamfer = false, half = false, orientation = false, representation = false;
        int chamferRepresentation = 0, chamferFormat = 0, halfMode = 0, orientationCode = 0, lineRepresentation = 0;
        double orientationAngle = 0.0;
        bool shift = false;
        double lineShift = 0.0;
    } _settings;
};
