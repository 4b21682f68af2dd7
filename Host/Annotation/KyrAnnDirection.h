// A direction of an annotation: a reference angle (degrees), an associativity flag and, for an associative
// direction, what defines it: an element, or a selection whose element it is. The element's own direction is
// that of a 2D line (IDMLine2D), or of the first 2D line a drafting connector gives among its elements; the
// direction is that one turned counter-clockwise by the angle. A direction made from an angle alone is the
// view's x axis turned by the angle. Another element, or a line that gives no direction, gives none.
#pragma once
#include "KyrAnnVersionServices.h"
#include "KyrMathVector2D.h"
#include "KyrSmartPtr.h"

class KyrAnnSelection;

class KyrAnnDirection {
public:
    // From an angle alone (no element, no selection).
    KyrAnnDirection(double angle, unsigned char associative, const KyrAnnConfiguration& configuration);
    // From a selection (not owned: the caller keeps it alive while the direction is used); its element defines
    // the direction.
    KyrAnnDirection(KyrAnnSelection* selection, double angle, unsigned char associative);
    // From an element; the element is also the direction's stored constraint element.
    KyrAnnDirection(KyrBaseUnknown* element, double angle, int associative, const KyrAnnConfiguration& configuration);
    virtual ~KyrAnnDirection() = default;

    // The unit direction vector (computed once, on first need); E_FAIL, vector untouched, when there is none.
    virtual HRESULT GetDirection(KyrMathVector2D& direction) const;
    // A direction that is not associative keeps no element to turn the angle from: its reference angle is then
    // that of its computed direction to the view's x axis, so the angle alone gives the same direction.
    virtual HRESULT GetRefAngle(double& angle) const;
    // A new angle: the direction is computed again on next need.
    virtual HRESULT SetRefAngle(double angle) {
        _angle = angle;
        _computed = false;
        return S_OK;
    }
    // The associativity mode's low byte is the flag.
    virtual HRESULT SetAssociativityMode(int mode) {
        _associative = static_cast<unsigned char>(mode & 0xFF);
        return S_OK;
    }
    virtual unsigned char IsDirectionAssociative() const { return _associative; }

    // Whether a direction has been computed, and the computation itself (S_OK when one was found).
    bool HasComputedDirection() const { return _computed; }
    HRESULT ComputeDirection() const;

    // The selection the direction was made from (null for one made otherwise).
    KyrAnnSelection* GetSelection() const { return _selection; }
    // The stored constraint element (null unless the direction was made from an element).
    const KyrBaseUnknown_var& GetStoredConstraintElt() const { return _element; }

private:
    KyrBaseUnknown_var _element;
    KyrAnnSelection* _selection = nullptr;
    double _angle;
    unsigned char _associative;
    bool _fromAngle = false;
    mutable bool _computed = false;
    mutable KyrMathVector2D _direction;
};
