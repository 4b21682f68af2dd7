// A 3D dimensional constraint of the constraint modeler (a feature of late type "DimCst3D") as a test sets it:
// its type code (slot 1), value parameter, three elements, radius flag, count (read with 0x4000), dimension style
// and the type name of its internal feature (KyrICstInternal; none until set).
#pragma once
#include <string>

#include "KyrICstInternal.h"
#include "KyrIDimCst.h"
#include "KyrSpecObject.h"

class KyrDimCstStandIn : public KyrSpecObject, public KyrIDimCst, public KyrICstInternal {
public:
    explicit KyrDimCstStandIn(int typeCode) : KyrSpecObject("DimCst3D", "Constraint"), typeCode(typeCode) {}
    void* QueryOwnInterface(const KyrIID& iid) override;
    void ReleaseContents() override;

    int GetDimCstDimension() override { return typeCode; }
    KyrIPnxParm_var GetValueParameter() override { return value; }
    KyrDimMath GetDimMath() override { return math; }
    HRESULT GetDimCstElements(KyrBaseUnknown_var& e1, KyrBaseUnknown_var& e2, KyrBaseUnknown_var& e3,
                              KyrIContainer*) override {
        e1 = elements[0];
        e2 = elements[1];
        e3 = elements[2];
        return S_OK;
    }
    bool GetDimCstBoolean() override { return radius; }
    int GetDimCstInteger(int code) override { return code == 0x4000 ? count : 0; }
    KyrIDimDimensionStyle_var GetDimensionStyle() override { return style; }
    // The internal feature, whose type name tells the kind of measure.
    KyrBaseUnknown_var GetCstObjectType() override;

    int typeCode;
    KyrIPnxParm_var value;
    KyrBaseUnknown_var elements[3];
    bool radius = true;
    int count = 1;
    KyrIDimDimensionStyle_var style;
    KyrDimMath math;
    std::string featureType;

private:
    KyrISpecObject_var _feature;
};
