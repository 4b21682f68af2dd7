// KyrILgcDimension on the legacy dimension element ("Kyr_98_2"). No state: every operation reads or writes the
// element afresh through the legacy routines.
#pragma once
#include "KyrILgcDimension.h"

class Extension_LgcDimension : public KyrILgcDimension {
    KyrDeclareClass;

  public:
    void ModifyLineCf(int line) override;
    void ModifyUcf(int value) override;
    int GetJele() override;
    void SetMod() override;
    LgcDimValueInfo GetValueInfo() override;
    bool ReadDimensionData(void* area1, void* area2, void* area3, void* area4, void* area5) override;
    bool GetClPoints(KyrMathPoint2D& a, KyrMathPoint2D& b, KyrMathPoint2D& c, void* area1, bool& flag,
                     void* area2) override;
    void ModifyVc(double angle, int a, int b) override;
    void SetCi(int value) override;
    int GetCi() override;
    void SetValueOffsets(int valueIndex, double along, double across) override;
    void ModifyLineSs(int line, int value) override;
    void ModifyFromDescription(const KyrAnnDescription& description) override;
    void ModifyExtensionLinesSs(int first, int second, int version) override;
    void GetValuePosition(int valueIndex, KyrMathPoint2D& position, int recompute) override;
    void GetExtensionLineNumbers(int& first, int& second) override;
    void ResetValuePosition(int valueIndex) override;
    void ModifyExtensionLinesGv(double d1, double d2, double d3, double d4) override;
    void GetDimensionLine(KyrMathPoint2D& p1, int& flagA, int& lineA, KyrMathPoint2D& p2, int& flagB, int& lineB,
                          int& arc, KyrMathPoint2D& centre) override;
    void GetSideGeometry(int ignored, int& kindFlag, KyrMathPoint2D& b1, KyrMathPoint2D& e1, int& flagA, int& lineA,
                         KyrMathPoint2D& b2, KyrMathPoint2D& e2, int& flagB, int& lineB) override;
    HRESULT SetText(KyrUnicodeString text, int index) override;
    void GetBoxCorners(KyrMathPoint2D& q1, KyrMathPoint2D& q2, KyrMathPoint2D& q3, KyrMathPoint2D& q4) override;
    void ModifyBl(int count1, double* array1, int count2, double* array2) override;
    bool IsScaled(int which) override;
    HRESULT ModifyStandardParameter(const KyrLgcStdParameter& record, int value1, int value2, int value3,
                                    int value4) override;
    HRESULT ResetSymbolParameter() override;
    void GetVisuScaleAndAngle(double& scale, double& angle) override;
    void SetVisuScaleAndAngle(double scale, double angle) override;
    HRESULT ProjectPoint(const KyrMathPoint2D& point, void* area, KyrMathPoint2D* projected,
                         KyrMathVector2D* direction) override;
    HRESULT GetMidPoints(KyrMathPoint2D& m1, KyrMathPoint2D& m2) override;
    HRESULT GetNumberOfValues(int& count) override;
    HRESULT GetVr2(void* area1, void* area2) override;
    HRESULT GetValueFormat(int valueIndex, int& format, int& factor) override;
    HRESULT GetGraphismNumbers(KyrRawCollint& list) override;
    HRESULT GetIndexedValue(int index, double& value) override;
    int GetValueSide() override;

  private:
    // The element number, with the annotation display context set to 2.
    int Prepare();
    // The same, followed by tcbinl when there is an element.
    int PrepareAndBegin();
    bool LineIsGuarded(int n, int line, bool alsoKind2);
};
