// The host's generation data of a generated view (a feature of late type "DrwGenData"): the definitions, mode,
// sub-mode, plane, axis system and source a test gives it.
#pragma once
#include "KyrIDrwGenerationData.h"
#include "KyrSpecObject.h"

class KyrDrwGenerationDataStandIn : public KyrSpecObject, public KyrIDrwGenerationData {
    KyrDeclareClass;

public:
    KyrDrwGenerationDataStandIn();
    void* QueryOwnInterface(const KyrIID& iid) override;

    KyrISpecObject_var GetDetailDefinition() override { return _detail; }
    KyrISpecObject_var GetSectionDefinition() override { return _section; }
    KyrISpecObject_var GetBreakDefinition() override { return _break; }
    int GetMode() override { return _mode; }
    HRESULT GetSubMode(int& subMode) override;
    KyrMathPlane GetPlane() override { return _plane; }
    HRESULT GetAxisSystem(KyrBaseUnknown_var& axisSystem) override;
    KyrISpecObject_var GetSource() override { return _source; }

    void SetDetailDefinition(KyrISpecObject* definition) { _detail = definition; }
    void SetSectionDefinition(KyrISpecObject* definition) { _section = definition; }
    void SetBreakDefinition(KyrISpecObject* definition) { _break = definition; }
    void SetMode(int mode) { _mode = mode; }
    // The sub-mode and the status its query answers.
    void SetSubMode(int subMode, HRESULT status = S_OK) {
        _subMode = subMode;
        _subModeStatus = status;
    }
    void SetPlane(const KyrMathPlane& plane) { _plane = plane; }
    void SetAxisSystem(KyrBaseUnknown* axisSystem) { _axisSystem = axisSystem; }
    void SetSource(KyrISpecObject* source) { _source = source; }

private:
    KyrISpecObject_var _detail, _section, _break, _source;
    KyrBaseUnknown_var _axisSystem;
    int _mode = 0, _subMode = 0;
    HRESULT _subModeStatus = S_OK;
    KyrMathPlane _plane;
};
typedef KyrSmartPtr<KyrDrwGenerationDataStandIn> KyrDrwGenerationDataStandIn_var;
