// The host interface of a legacy dimension element ("Kyr_98_2"); the library implements it on that late type.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrLists.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

class KyrAnnDescription;
struct KyrLgcStdParameter;

extern const KyrIID IID_KyrILgcDimension;

// Value information of a legacy dimension element, with its defaults.
struct LgcDimValueInfo {
    int Mode = 1;
    int Sense = 2;
    double AlongOffset = 0.0;
    double AcrossOffset = 0.0;
    KyrMathPoint2D Origin;
    KyrMathVector2D AcrossDirection;
    KyrMathVector2D AlongDirection;
    KyrMathVector2D ThirdDirection;
    int AlongScaled = 1;
    int AcrossScaled = 1;
    char Keyword1[7] = {0};
    char Keyword2[7] = {0};
    int Value1 = 1;
    int Value2 = 1;
    int TextKind = 1;
};

class KyrILgcDimension : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual void ModifyLineCf(int line) = 0;
    virtual void ModifyUcf(int value) = 0;
    virtual int GetJele() = 0;
    virtual void SetMod() = 0;
    virtual LgcDimValueInfo GetValueInfo() = 0;
    virtual bool ReadDimensionData(void* area1, void* area2, void* area3, void* area4, void* area5) = 0;
    virtual bool GetClPoints(KyrMathPoint2D& a, KyrMathPoint2D& b, KyrMathPoint2D& c, void* area1, bool& flag,
                             void* area2) = 0;
    virtual void ModifyVc(double angle, int a, int b) = 0;
    virtual void SetCi(int value) = 0;
    virtual int GetCi() = 0;
    virtual void SetValueOffsets(int valueIndex, double along, double across) = 0;
    virtual void ModifyLineSs(int line, int value) = 0;
    virtual void ModifyFromDescription(const KyrAnnDescription& description) = 0;
    virtual void ModifyExtensionLinesSs(int first, int second, int version) = 0;
    virtual void GetValuePosition(int valueIndex, KyrMathPoint2D& position, int recompute) = 0;
    virtual void GetExtensionLineNumbers(int& first, int& second) = 0;
    virtual void ResetValuePosition(int valueIndex) = 0;
    virtual void ModifyExtensionLinesGv(double d1, double d2, double d3, double d4) = 0;
    virtual void GetDimensionLine(KyrMathPoint2D& p1, int& flagA, int& lineA, KyrMathPoint2D& p2, int& flagB,
                                  int& lineB, int& arc, KyrMathPoint2D& centre) = 0;
    virtual void GetSideGeometry(int ignored, int& kindFlag, KyrMathPoint2D& b1, KyrMathPoint2D& e1, int& flagA,
                                 int& lineA, KyrMathPoint2D& b2, KyrMathPoint2D& e2, int& flagB, int& lineB) = 0;
    virtual HRESULT SetText(KyrUnicodeString text, int index) = 0;
    virtual void GetBoxCorners(KyrMathPoint2D& q1, KyrMathPoint2D& q2, KyrMathPoint2D& q3, KyrMathPoint2D& q4) = 0;
    virtual void ModifyBl(int count1, double* array1, int count2, double* array2) = 0;
    virtual bool IsScaled(int which) = 0;
    virtual HRESULT ModifyStandardParameter(const KyrLgcStdParameter& record, int value1, int value2, int value3,
                                            int value4) = 0;
    virtual HRESULT ResetSymbolParameter() = 0;
    virtual void GetVisuScaleAndAngle(double& scale, double& angle) = 0;
    virtual void SetVisuScaleAndAngle(double scale, double angle) = 0;
    virtual HRESULT ProjectPoint(const KyrMathPoint2D& point, void* area, KyrMathPoint2D* projected,
                                 KyrMathVector2D* direction) = 0;
    virtual HRESULT GetMidPoints(KyrMathPoint2D& m1, KyrMathPoint2D& m2) = 0;
    virtual HRESULT GetNumberOfValues(int& count) = 0;
    virtual HRESULT GetVr2(void* area1, void* area2) = 0;
    virtual HRESULT GetValueFormat(int valueIndex, int& format, int& factor) = 0;
    virtual HRESULT GetGraphismNumbers(KyrRawCollint& list) = 0;
    virtual HRESULT GetIndexedValue(int index, double& value) = 0;
    virtual int GetValueSide() = 0;
};
typedef KyrSmartPtr<KyrILgcDimension> KyrILgcDimension_var;
