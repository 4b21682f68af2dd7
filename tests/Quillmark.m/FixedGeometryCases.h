// Which elements count as fixed when a dimension would drive them, one table for both states of the switch
// "DYS_DIAG_MODE_NOT_SOLVED" (read once per process: its "on" case runs in a program of its own).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "KyrDMGeometry2D.h"
#include "KyrDrwConnector.h"
#include "KyrEDimKyrIDrivingDimServices.h"
#include "KyrI2DConstraintAnalysisStandIn.h"
#include "KyrI2DCstDiagnostic.h"
#include "KyrMetaClass.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace fixed {
// A 2D element whose constraint diagnosis answers a value, or fails.
class DiagnosedLine : public KyrDMLine2D, public KyrI2DCstDiagnostic {
public:
    DiagnosedLine(HRESULT status, int value) : KyrDMLine2D({0, 0}, {1, 0}), _status(status), _value(value) {}
    HRESULT GetDiagnosis(int& value) override {
        if (SUCCEEDED(_status)) value = _value;
        return _status;
    }
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrI2DCstDiagnostic) return static_cast<KyrI2DCstDiagnostic*>(this);
        return KyrDMLine2D::QueryOwnInterface(iid);
    }

private:
    HRESULT _status;
    int _value;
};

// An axis line of a view's axis system: its class is a kind of "2DAxis_HDirection".
class AxisLine : public KyrDMLine2D {
public:
    AxisLine() : KyrDMLine2D({0, 0}, {1, 0}) {}
    static KyrMetaClass* MetaObject() {
        static KyrMetaClass* meta = KyrMetaClass::Create("2DAxis_HDirection", Implementation, "KyrNull", "Tests",
                                                         KyrDMLine2D::MetaObject(), sizeof(AxisLine));
        return meta;
    }
    KyrMetaClass* GetMetaObject() const override { return MetaObject(); }
};

inline KyrBaseUnknown_var Adopt(IDMCurve2D* curve) {
    return KyrAdopt(static_cast<KyrBaseUnknown*>(curve));
}

// Every rule, in order, with the switch on or off.
inline void ExpectTheRules(bool switchOn) {
    TestDrawing drawing;
    ASSERT_EQ(S_OK, KyrI2DConstraintAnalysisStandIn::Attach());
    KyrI2DConstraintAnalysis_var analysis(drawing.view.get());
    ASSERT_TRUE(analysis);
    KyrBaseUnknown_var coded = Adopt(new DiagnosedLine(S_OK, 5));
    KyrI2DConstraintAnalysisStandIn::Of(drawing.view.get()).codes[coded.get()] = {3, 11};
    auto connector = KyrAdopt(new KyrDrwConnector());
    struct Case {
        const char* what;
        KyrBaseUnknown_var element;
        bool withAnalysis, fixed;
    } const cases[] = {
        {"no element", nullptr, true, true},
        {"a connector", KyrBaseUnknown_var(static_cast<KyrIDrwConnector*>(connector.get())), true, true},
        {"an axis line", Adopt(new AxisLine), true, true},
        {"an element the analysis codes fixed", coded, true, true},
        {"the same without analysis (diagnosis 5)", coded, false, false},
        {"an element without diagnosis", Adopt(new KyrDMLine2D({0, 0}, {1, 1})), true, false},
        {"a diagnosis that fails", Adopt(new DiagnosedLine(E_FAIL, 3)), true, false},
        {"diagnosis 5", Adopt(new DiagnosedLine(S_OK, 5)), true, false},
        {"diagnosis 0", Adopt(new DiagnosedLine(S_OK, 0)), true, !switchOn},
        {"diagnosis 3", Adopt(new DiagnosedLine(S_OK, 3)), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.fixed, KyrEDimKyrIDrivingDimServices::IsGeometryFixed(c.withAnalysis ? analysis.get() : nullptr,
                                                                          c.element.get()));
    }
}
}  // namespace fixed
