// A constraint feature of the constraint modeler (the base of "ConstraintDRW" and "ConstraintDYS"): its type,
// mode text, three elements, text and real attributes, value parameter, angle sector and radius flag, answered
// through KyrICst, KyrICstInternal and KyrIDimCst (KyrIParmSelector selects the value parameter). KyrICst speaks
// millimetres and degrees; the value parameter holds what the derived class's units say (LengthScale: millimetres per
// stored unit).
#pragma once
#include <map>
#include <string>

#include "KyrICst.h"
#include "KyrICstInternal.h"
#include "KyrIDimCst.h"
#include "KyrIParmSelector.h"
#include "KyrPnxParm.h"
#include "KyrSketchSolver.h"
#include "KyrSpecObject.h"

class KyrMfCst : public KyrSpecObject,
                 public KyrICst,
                 public KyrICstInternal,
                 public KyrIDimCst,
                 public KyrIParmSelector,
                 public KyrSketchEquation {
    KyrDeclareClass;

public:
    // A measured constraint of that type, with no element; lengthScale is millimetres per stored length unit.
    KyrMfCst(const char* lateType, const char* name, int type, double lengthScale);
    ~KyrMfCst() override;
    void* QueryOwnInterface(const KyrIID& iid) override;

    // KyrICst
    int GetCstType() override { return _type; }
    KyrUnicodeString GetCstAttribute(const KyrUnicodeString& name) override;
    double ReadCstValue() override { return GetCstValue(1); }
    void SetCstAttribute(const KyrUnicodeString& name, const KyrUnicodeString& text, int) override;
    void SetCstRealAttribute(const KyrUnicodeString& name, double value, int) override;
    KyrUnicodeString GetCstMode() override { return _mode; }
    void SetCstMode(KyrUnicodeString mode) override;
    KyrBaseUnknown_var GetCstElement(int index) override;
    void GetCstElements(KyrBaseUnknown_var& e1, KyrBaseUnknown_var& e2, KyrBaseUnknown_var& e3) override;
    // E_INVALIDARG for an index outside 1 to 3.
    HRESULT SetCstElement(int index, KyrBaseUnknown* element) override;
    KyrListValKyrBaseUnknown_var GetValues() override;
    // The value in millimetres or degrees; a measured constraint measures its geometry when it can.
    double GetCstValue(int index) override;
    // Parameters 1 (the value parameter) to 4 (a chamfer's lengths and angles); other indexes are ignored.
    void SetCstValueParameter(int index, KyrIPnxParm_var parameter) override;
    void SetCstParameter(KyrIPnxParm_var parameter) override { SetCstValueParameter(1, parameter); }
    // A non-finite value is refused.
    void SetCstValue(int index, double value) override;
    void SetAngleSector(int sector) override {
        _sector = sector;
        KyrSketchSolver::Changed(*this);
    }
    int GetAngleSector() override { return _sector; }

    // KyrICstInternal
    KyrIPnxParm_var GetCstAttr(const KyrUnicodeString&) override { return nullptr; }
    KyrIPnxParm_var GetValue(int index) override;
    void SetValue(int index, KyrIPnxParm_var parameter) override { SetCstValueParameter(index, parameter); }
    double ReadDistance(int) override { return GetCstValue(1); }
    double ReadAngle(int) override { return GetCstValue(1); }
    // Solves the constraint's component (and the others changed): E_FAIL when it did not converge (the geometry
    // put back, diagnosis 0).
    HRESULT UpdateDYSConstraint() override;
    KyrListValKyrBaseUnknown_var ListElements() override;

    // KyrIDimCst
    KyrIPnxParm_var GetValueParameter() override;
    // The parameters from the first to the last held (a gap answers a null entry); none without the first.
    KyrBaseUnknown_var* ListValueParameters(int& count) override;
    bool GetDimCstBoolean() override { return _radius; }
    int GetDimCstAngleSector() override { return _sector; }
    void SetDimCstInteger(int sector) override {
        _sector = sector;
        KyrSketchSolver::Changed(*this);
    }

    // KyrIParmSelector: the value parameter.
    KyrIPnxParm_var SelectParameter() override { return GetValueParameter(); }

    void SetRadius(bool radius) {
        _radius = radius;
        KyrSketchSolver::Changed(*this);
    }
    void SetType(int type) {
        _type = type;
        KyrSketchSolver::Changed(*this);
    }
    // The real attribute of that name into value: false, value untouched, when none was written.
    bool ReadRealAttribute(const KyrUnicodeString& name, double& value) const;
    // The solver's diagnosis: 1 once solved, 0 when its component did not converge (1 when made).
    int GetDiagnosis() const { return _diagnosis; }
    void SetDiagnosis(int diagnosis) override { _diagnosis = diagnosis; }
    // The value of the parameter in millimetres or degrees (0 without one), whatever the mode.
    double StoredValueInUnits() const;
    bool IsAngle() const { return _type == 7; }
    // The stored value of the parameter, in its own units.
    double StoredValue() const { return _parameter ? _parameter->Value() : 0.0; }

    // KyrSketchEquation: the constraint itself, while its mode is KyrCstVal_Mode_Constrained.
    int EquationType() override { return _type; }
    KyrBaseUnknown_var EquationElement(int index) override { return GetCstElement(index); }
    bool IsDriving() override;
    double TargetValue() override { return StoredValueInUnits(); }
    int EquationSector() override { return _sector; }
    bool IsRadiusEquation() override { return _radius; }
    KyrUnicodeString EquationDirection() override;

protected:
    // What the geometry measures now, in millimetres or degrees (the sketch solver's measure); false when it
    // cannot be measured.
    virtual bool Measure(double& value);

private:
    int _type;
    double _lengthScale;
    KyrUnicodeString _mode;
    KyrBaseUnknown_var _elements[3];
    std::map<std::string, KyrUnicodeString> _texts;
    std::map<std::string, double> _reals;
    KyrSmartPtr<KyrPnxParm> _parameter;
    KyrSmartPtr<KyrPnxParm> _further[3];  // parameters 2 to 4
    int _sector = 0;
    bool _radius = false;
    int _diagnosis = 1;

public:
    // The dimensional answers: the type code in slot 1 (2 distance, 6 length, 7 angle, 13 radius or diameter, 16
    // chamfer), the three elements whatever the container, the count under the code 0x4000 (other codes 0), the
    // dimension style and math set, and the internal feature of the type name set (none until set).
    int GetDimCstDimension() override { return _type; }
    HRESULT GetDimCstElements(KyrBaseUnknown_var& e1, KyrBaseUnknown_var& e2, KyrBaseUnknown_var& e3,
                              KyrIContainer*) override;
    int GetDimCstInteger(int code) override { return code == 0x4000 ? _count : 0; }
    KyrDimMath GetDimMath() override { return _math; }
    KyrIDimDimensionStyle_var GetDimensionStyle() override { return _style; }
    KyrBaseUnknown_var GetCstObjectType() override;
    void SetCount(int count) { _count = count; }
    void SetDimensionStyle(KyrIDimDimensionStyle_var style) { _style = std::move(style); }
    void SetDimMath(const KyrDimMath& math) { _math = math; }
    void SetInternalFeatureType(std::string type) { _internalType = std::move(type); }
    void ReleaseContents() override;

private:
    int _count = 1;
    KyrIDimDimensionStyle_var _style;
    KyrDimMath _math;
    std::string _internalType;
    KyrISpecObject_var _internalFeature;
};
