// KyrILgcText on the legacy text element ("Kyr_98_1"). No state; the operations that would change the text
// are refused and only report it.
#pragma once
#include "KyrILgcText.h"

class Extension_LgcText : public KyrILgcText {
    KyrDeclareClass;

  public:
    void NoOperation(int unused) override;
    int GetJele() override;
    void ModifyPosition(double x, double y) override;
    int AddSymbolBox(int unused) override;
    int AddToleranceBox(int unused) override;
    int AddReferenceBox(int unused) override;
    int AddLeader(KyrBaseUnknown_var leader) override;
    void GetVisuPoints(KyrRawCollPV& points, KyrRawCollint& codes) override;
    int ModifySubText(int unused1, int unused2, KyrUnicodeString text) override;
    void GetBoxCorners(KyrMathPoint2D& q1, KyrMathPoint2D& q2, KyrMathPoint2D& q3, KyrMathPoint2D& q4) override;
    void GetVisuScaleAndAngle(double& scale, double& angle) override;
    void SetVisuScaleAndAngle(double scale, double angle) override;

  private:
    // The element number with the display context set to 2; 0 after a failed check.
    int Prepare();
};
