// Stand-ins for the dimension feature's own objects until they are built: the dimension object on
// "DrwDimension" and its dimension model. They keep their data
// where the dimension stores it (the early blocks and the feature's attributes), so a test sets stored data and
// it outlives the objects. The dimension feature also answers the drafting standard of its drawing.
#pragma once
#include <vector>

#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimDimensionMdlLocal.h"
#include "KyrDrwAnnotation.h"
#include "KyrDrwDimension.h"

namespace TestDimensionObjects {
// Makes the session's dimensions and lines early objects answer them; without dimensionDoubles the dimension
// object and the dimension model are the library's own.
void Attach(bool dimensionDoubles = true);
// The reference holder the dimension answers instead of its stored constraint (null: the stored one again).
void SetHolder(KyrBaseUnknown* dimension, KyrBaseUnknown* holder);
// The values and status the dimension's local model answers instead of its value object's value.
void SetValues(KyrBaseUnknown* dimension, std::vector<double> values, HRESULT status = S_OK);
}  // namespace TestDimensionObjects

// The dimension model's local services: the values the test set (SetValues), else the value of the value object
// (E_FAIL without one).
class TestDimDimensionMdlLocal : public KyrIDrwDimDimensionMdlLocal {
public:
    HRESULT GetDimensionValues(KyrRawColldouble& values) override;
};

// The dimension as a drafting annotation: it keeps the position and orientation it is given and counts the
// calls.
class TestDimAnnotation : public KyrDrwAnnotation {
public:
    HRESULT GetPosition(double& x, double& y) override {
        x = positionX;
        y = positionY;
        return S_OK;
    }
    HRESULT SetPosition(double x, double y) override {
        positionX = x;
        positionY = y;
        ++positionWrites;
        return S_OK;
    }
    double GetOrientation() override { return orientation; }
    HRESULT SetOrientation(double angle) override {
        orientation = angle;
        ++orientationWrites;
        return S_OK;
    }

    double positionX = 0.0, positionY = 0.0, orientation = 0.0;
    int positionWrites = 0, orientationWrites = 0;
};

// The dimension object, on the library's base (whose tolerance operations are the ones tested): the parts,
// type and symmetry mode read through the attribute model; everything else answers its neutral value.
class TestDimDimension : public KyrDrwDimension {
public:
    int GetDimType() override;
    int GetViewMode() override { return 0; }
    KyrIDrwDimExtensionLine_var GetExtensionLine() override { return nullptr; }
    KyrIDrwDimDimensionLine_var GetDimensionLine() override;
    KyrIDrwDimValue_var GetValue() override;
    unsigned char GetSymmetryMode() override;
    void SetSymmetryMode(unsigned char mode) override;
    void SetPosition(const double*) override {}
    void SetViewMode(unsigned char) override {}
    void MoveDimLine(const KyrMathPoint2D&, int) override {}
    HRESULT MoveValue(const KyrMathPoint2D&, int, int) override { return E_NOTIMPL; }
    void MoveSecondaryPart(const KyrMathPoint2D&) override {}
    HRESULT ShiftValue(double, double) override { return E_NOTIMPL; }
    void Translate(const double*) override {}
    void GetValuePosition(double*, int) override {}
    void ResetValuePosition() override {}
    void ShowDualValue() override {}
    void HideDualValue() override {}
    void SetAngleSector(int) override {}
    void GetAngleSector(int&) override {}
    void GetLgcDimLineData(double*, int*, int*, double*, int*, int*, int*, double*) override {}
    void GetLgcExtLinesData(void*, int*, double*, double*, int*, int*, double*, double*, int*, int*) override {}
    HRESULT GetAutoMode(int&) override { return E_NOTIMPL; }
    HRESULT SetAutoMode(int) override { return E_NOTIMPL; }
    HRESULT IsAutoModeAvailable(unsigned char&) override { return E_NOTIMPL; }
    HRESULT GetValueSide(int&) override { return E_NOTIMPL; }
    HRESULT SetValueSide(int) override { return E_NOTIMPL; }
    HRESULT IsValueSideAvailable(unsigned char&) override { return E_NOTIMPL; }
    // The holder a test set for the dimension (SetHolder), else the link stored in DimInst's Constraint; E_FAIL
    // with null when there is none.
    HRESULT GetConstraintOrParameter(KyrBaseUnknown*& holder) override;
    HRESULT GetAnalysisType(KyrRawCollint&) override { return E_NOTIMPL; }
    HRESULT SetClipping(const double*, int) override { return E_NOTIMPL; }
    HRESULT GetClipping(double*, int&) override { return E_NOTIMPL; }
    // Counts the removals (clippingRemovals).
    HRESULT RemoveClipping() override {
        ++clippingRemovals;
        return S_OK;
    }
    HRESULT GetClippingMode(int&) override { return E_NOTIMPL; }
    unsigned char CanBeDriving() override { return 0; }
    HRESULT SetDriving(unsigned char) override { return E_NOTIMPL; }
    HRESULT IsDriving(unsigned char&) override { return E_NOTIMPL; }
    HRESULT SetDrivingValue(double) override { return E_NOTIMPL; }
    HRESULT GetDrivingValue(double&) override { return E_NOTIMPL; }

    int clippingRemovals = 0;
};

// The dimension model: the creation type, style version, impossible-update state, limiting elements, measuring
// and representation modes (the representation word "RepMode" of "DimStyle"), string value ("StringValue") and
// multiple-tolerance state as the dimension model reads and keeps them; the other operations answer E_NOTIMPL
// or their neutral value.
class TestDimDimensionMdl : public KyrIDrwDimDimensionMdl {
public:
    int GetCreationType() override;
    void SetCreationType(int type) override;
    void Move(const double*, int) override {}
    HRESULT Rebuild() override { return E_NOTIMPL; }
    HRESULT Build(int) override { return E_NOTIMPL; }
    int HasImpossibleUpdateColor(int* state) override;
    // The value side a test set (valueSide); 2, as for a dimension storing none, until then.
    int GetValueSide() override { return valueSide; }
    void SetValueSide(unsigned char side) override { valueSide = side; }
    HRESULT SetPositioningMode(int) override { return E_NOTIMPL; }
    int GetPositioningMode() override { return 0; }
    HRESULT SetExtLinesVisibility(unsigned char, unsigned char) override { return E_NOTIMPL; }
    HRESULT GetExtLinesVisibility(int&, int&) override { return E_NOTIMPL; }
    HRESULT SetExtLine3DFlag(unsigned char) override { return E_NOTIMPL; }
    int IsExtLine3D() override { return 0; }
    int GetDimStyleVersion() override;
    HRESULT SetDimensionNullFlag(unsigned char) override { return E_NOTIMPL; }
    int IsDimensionNull() override { return 0; }
    HRESULT SetGeometricAngleMode(int) override { return E_NOTIMPL; }
    int GetGeometricAngleMode() override { return 0; }
    HRESULT RerouteReference(KyrBaseUnknown*, KyrBaseUnknown*) override { return E_NOTIMPL; }
    HRESULT ReplaceReferences(KyrListPtrKyrAnnSelection&, int) override { return E_NOTIMPL; }
    // The state the last update recorded; -1 until one did, and the getter then computes it first.
    int GetMultiTolStatus() override;
    void SetMultiTolStatus(int status) override {
        multiTolStatus = status;
        ++multiTolWrites;
    }
    HRESULT GetLimitingElements(KyrListValKyrBaseUnknown_var& elements) override;
    // Stores at most two elements (count "NbLimitingElt", links under DrwDimensionLimitingElts); more are refused
    // with E_UNEXPECTED after a report. Connectors the list no longer holds are not deleted here.
    HRESULT SetLimitingElements(KyrListValKyrBaseUnknown_var& elements, int flag) override;
    HRESULT SetStringValue(KyrUnicodeString text) override;
    HRESULT GetStringValue(KyrUnicodeString& text) override;
    HRESULT SetAngleSector(int) override { return E_NOTIMPL; }
    HRESULT GetAngleSector(int&) override { return E_NOTIMPL; }
    HRESULT GetAddBreakGap(int&) override { return E_NOTIMPL; }
    HRESULT SetAddBreakGap(int) override { return E_NOTIMPL; }
    HRESULT GetBreakMode(int&) override { return E_NOTIMPL; }
    HRESULT SetBreakMode(int) override { return E_NOTIMPL; }
    HRESULT GetBreakGap(double&) override { return E_NOTIMPL; }
    HRESULT SetBreakGap(double) override { return E_NOTIMPL; }
    // The word holds 100 x representation mode + 10 x measuring mode + representation; a word of 10 or less is
    // the older form, read as modes 0 and 0. Setting keeps the representation digit.
    HRESULT SetMeasuringRepresentationModes(int measuringMode, int representationMode) override;
    HRESULT GetMeasuringRepresentationModes(int& measuringMode, int& representationMode) override;
    HRESULT GetDirection(int&, int&, KyrBaseUnknown_var&, double&) override { return E_NOTIMPL; }
    HRESULT GetDirection(int&, int&, double*) override { return E_NOTIMPL; }
    HRESULT SetDirection(int, int, KyrBaseUnknown_var, double) override { return E_NOTIMPL; }
    HRESULT SetDirection(int, int, double*) override { return E_NOTIMPL; }

    int multiTolStatus = -1;
    int multiTolWrites = 0;
    int valueSide = 2;
};

