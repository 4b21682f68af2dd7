// The legacy text element ("Kyr_98_1"): its element number, the points and box of its visualisation, and the
// scale and rotation of that visualisation. The operations that would change the text are refused.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrLists.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrILgcText;

class KyrILgcText : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual void NoOperation(int unused) = 0;
    virtual int GetJele() = 0;
    virtual void ModifyPosition(double x, double y) = 0;
    virtual int AddSymbolBox(int unused) = 0;
    virtual int AddToleranceBox(int unused) = 0;
    virtual int AddReferenceBox(int unused) = 0;
    virtual int AddLeader(KyrBaseUnknown_var leader) = 0;
    // Appends the visualisation points (each a new double[2] that the caller owns and frees with delete[]) and
    // their codes.
    virtual void GetVisuPoints(KyrRawCollPV& points, KyrRawCollint& codes) = 0;
    virtual int ModifySubText(int unused1, int unused2, KyrUnicodeString text) = 0;
    virtual void GetBoxCorners(KyrMathPoint2D& q1, KyrMathPoint2D& q2, KyrMathPoint2D& q3, KyrMathPoint2D& q4) = 0;
    virtual void GetVisuScaleAndAngle(double& scale, double& angle) = 0;
    virtual void SetVisuScaleAndAngle(double scale, double angle) = 0;
};
typedef KyrSmartPtr<KyrILgcText> KyrILgcText_var;
