// A drafting dimension as the host and the other subsystems reach it: its parts (dimension line, extension
// lines, value), its stored presentation settings, clipping, legacy element, tolerances, driving state and the
// placement of its value.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimValue.h"
#include "KyrLists.h"
#include "KyrMathPoint2D.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

extern const KyrIID IID_KyrIDrwDimDimension;

class KyrIDrwDimDimension : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    virtual int GetDimType() = 0;
    virtual int GetViewMode() = 0;
    virtual KyrIDrwDimExtensionLine_var GetExtensionLine() = 0;
    virtual KyrIDrwDimDimensionLine_var GetDimensionLine() = 0;
    virtual KyrIDrwDimValue_var GetValue() = 0;
    virtual unsigned char GetSymmetryMode() = 0;
    virtual void SetSymmetryMode(unsigned char mode) = 0;
    virtual void SetPosition(const double* point) = 0;
    virtual void SetViewMode(unsigned char mode) = 0;
    virtual void MoveDimLine(const KyrMathPoint2D& point, int keepSector) = 0;
    virtual HRESULT MoveValue(const KyrMathPoint2D& point, int moveMode, int flag) = 0;
    virtual void MoveSecondaryPart(const KyrMathPoint2D& point) = 0;
    virtual HRESULT ShiftValue(double dx, double dy) = 0;
    virtual void Translate(const double* vector) = 0;
    virtual void GetValuePosition(double* point, int mode) = 0;
    virtual void ResetValuePosition() = 0;
    virtual void ShowDualValue() = 0;
    virtual void HideDualValue() = 0;
    virtual void SetAngleSector(int sector) = 0;
    virtual void GetAngleSector(int& sector) = 0;
    virtual void AddTolerance(KyrUnicodeString upper, KyrUnicodeString lower, int mainType, int dualType) = 0;
    virtual void AddTolerance(double upper, double lower, int mainType, int dualType) = 0;
    virtual void RemoveTolerance() = 0;
    virtual void GetLgcDimLineData(double* point1, int* value1, int* value2, double* point2, int* value3, int* value4,
                                   int* value5, double* point3) = 0;
    virtual void GetLgcExtLinesData(void* passed, int* value1, double* point1, double* point2, int* value2, int* value3,
                                    double* point3, double* point4, int* value4, int* value5) = 0;
    virtual HRESULT GetAutoMode(int& mode) = 0;
    virtual HRESULT SetAutoMode(int mode) = 0;
    virtual HRESULT IsAutoModeAvailable(unsigned char& available) = 0;
    virtual HRESULT GetValueSide(int& side) = 0;
    virtual HRESULT SetValueSide(int side) = 0;
    virtual HRESULT IsValueSideAvailable(unsigned char& available) = 0;
    virtual HRESULT GetConstraintOrParameter(KyrBaseUnknown*& holder) = 0;
    virtual HRESULT GetAnalysisType(KyrRawCollint& types) = 0;
    virtual HRESULT SetClipping(const double* point, int mode) = 0;
    virtual HRESULT GetClipping(double* point, int& mode) = 0;
    virtual HRESULT RemoveClipping() = 0;
    virtual HRESULT GetClippingMode(int& mode) = 0;
    virtual unsigned char CanBeDriving() = 0;
    virtual HRESULT SetDriving(unsigned char driving) = 0;
    virtual HRESULT IsDriving(unsigned char& driving) = 0;
    virtual HRESULT SetDrivingValue(double value) = 0;
    virtual HRESULT GetDrivingValue(double& value) = 0;
    virtual unsigned char HasTolerances() = 0;
};
typedef KyrSmartPtr<KyrIDrwDimDimension> KyrIDrwDimDimension_var;
