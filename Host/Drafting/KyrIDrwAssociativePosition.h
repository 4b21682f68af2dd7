// The associative position of an annotation or of a leader point: the element it is attached to, how it follows
// that element, and the values the attachment keeps.
#pragma once
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"

// How an associative position follows its reference element.
enum KyrAssPositioningBehavior { KyrAssPositioningFree = 0, KyrAssPositioningFollow = 1 };
// How the position is held: 2 keeps local coordinates relative to the reference element; 5 follows a dimension by
// its box (what a pasted annotation takes on a dimension).
enum KyrAssProjectingMode {
    KyrAssProjectingNone = 0,
    KyrAssProjectingOnElement = 1,
    KyrAssProjectingLocal = 2,
    // The modes a markup follows a dimension by: its edges, the ends of its line, its box, its line, its
    // geometry, a line of given direction.
    KyrAssProjectingEdges = 3,
    KyrAssProjectingLineEnds = 4,
    KyrAssProjectingBox = 5,
    KyrAssProjectingLine = 6,
    KyrAssProjectingGeometry = 7,
    KyrAssProjectingDirection = 9,
    KyrAssProjectingOtherGeometry = 11,
    KyrAssProjectingLast = 15
};

extern const KyrIID IID_KyrIDrwAssociativePosition;

class KyrIDrwAssociativePosition : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The first reference (the element pointed at) and the second one; either may be null.
    virtual HRESULT GetReferences(KyrBaseUnknown_var& first, KyrBaseUnknown_var& second) = 0;
    // The 2D point the position gives in the view.
    virtual HRESULT GetPoint(KyrMathPoint2D& point) = 0;
    virtual KyrAssPositioningBehavior GetPositioningBehavior() = 0;
    virtual KyrAssProjectingMode GetProjectingMode() = 0;
    // An integer setting of the attachment, kept over a move.
    virtual int GetSetting() = 0;
    virtual HRESULT SetSetting(int setting) = 0;
    // The integer handed to the view-point computation of the reference element.
    virtual int GetParameter() = 0;
    // The signed value of the position.
    virtual double GetValue() = 0;
    virtual HRESULT SetValue(double value) = 0;
    // Whether the attachment may be released when its point is moved away.
    virtual int CanBeReleased() = 0;
    // The version of the position's data (0 when it has none).
    virtual int GetVersion() { return 0; }
    // Re-targets the position onto another element, keeping the values it holds. By default: E_NOTIMPL.
    virtual HRESULT SetReference(KyrBaseUnknown* /*element*/, int /*first*/, int /*second*/) { return E_NOTIMPL; }
    // Replaces both references (the second may be null; the integer is the caller's); moves the position's
    // point (the flag is the caller's); destroys the position (the integers are the caller's). By default:
    // E_NOTIMPL.
    virtual HRESULT SetReferences(KyrBaseUnknown* /*first*/, KyrBaseUnknown* /*second*/, int /*mode*/) {
        return E_NOTIMPL;
    }
    virtual HRESULT SetPositionPoint(const KyrMathPoint2D& /*point*/, int /*flag*/) { return E_NOTIMPL; }
    virtual HRESULT DestroyPosition(int /*first*/, int /*second*/) { return E_NOTIMPL; }
};
typedef KyrSmartPtr<KyrIDrwAssociativePosition> KyrIDrwAssociativePosition_var;
