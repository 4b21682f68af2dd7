// A legacy simple text of a test drawing with sub-texts of its own, their text parameters, formulas and styles,
// and the refusal check shared by the wrappers' tests: one report of empty kind with the detail, its logged line
// holding the detail cut to 40 characters.
#pragma once
#include <string>

#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrPnxParm.h"
#include "KyrPnxRelation.h"
#include "KyrSpecKinds.h"
#include "KyrSysLog.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

class LgcTextFixture : public VelmoraTest {
protected:
    // A feature of that late type, not in the view, with an attribute access.
    KyrISpecObject_var Feature(const char* lateType, const char* name) {
        return drawing.MakeFeature(lateType, name, false);
    }
    static KyrISpecAttrKey_var Defined(KyrISpecObject* feature, const char* name, int kind, int elementKind = 0) {
        KyrAdopt(feature->AddAttribute(name, kind, 0, elementKind));
        return KyrAdopt(KyrISpecAttrAccess_var(feature)->GetAttrKey(name));
    }
    static void SetComponent(KyrISpecObject* feature, const char* name, KyrISpecObject* value) {
        KyrISpecAttrKey_var key = Defined(feature, name, KyrSpecKindComponent);
        KyrISpecAttrAccess_var(feature)->SetSpecObject(key, value);
    }
    static void SetInteger(KyrISpecObject* feature, const char* name, int value) {
        KyrISpecAttrAccess_var(feature)->SetInteger(Defined(feature, name, KyrSpecKindInteger), value);
    }
    static void SetDouble(KyrISpecObject* feature, const char* name, double value) {
        KyrISpecAttrAccess_var(feature)->SetDouble(Defined(feature, name, KyrSpecKindDouble), value);
    }
    static void SetString(KyrISpecObject* feature, const char* name, const char* value) {
        KyrISpecAttrAccess_var(feature)->SetString(Defined(feature, name, KyrSpecKindString), value);
    }
    static void SetBoolean(KyrISpecObject* feature, const char* name, bool value) {
        KyrISpecAttrAccess_var(feature)->SetOctet(Defined(feature, name, KyrSpecKindOctet), value ? 1 : 0);
    }
    // A sub-text appended to the annotation's sub-text list, with a text parameter holding text when given.
    KyrISpecObject_var AddSubText(KyrISpecObject* annotation, const char* text) {
        KyrISpecObject_var subText = Feature("DrwSubText", "SubText");
        KyrISpecAttrKey_var list = Defined(annotation, "SubtextList", KyrSpecKindList, KyrSpecKindComponent);
        KyrISpecAttrAccess_var(annotation)->SetSpecObject(list, subText, 0);
        if (text) SetComponent(subText, "TextString", KyrPnxParm::MakeText("Text", text).get());
        return subText;
    }
    static KyrSmartPtr<KyrPnxRelation> Formula(const char* body) {
        return KyrAdopt(new KyrPnxRelation("Formula.1", body));
    }

    // One refusal of empty kind with that detail from that source, logged with the detail cut to 40.
    void ExpectRefused(const char* detail, const char* source) {
        ASSERT_EQ(1u, Checks().size());
        EXPECT_EQ((CheckReport{"", detail, source}), Checks()[0]);
        ASSERT_FALSE(KyrSysLogRecords().empty());
        const std::string logged = ": " + std::string(detail).substr(0, 40) + " [File:";
        EXPECT_NE(std::string::npos, KyrSysLogRecords().back().text.find(logged)) << KyrSysLogRecords().back().text;
    }

    TestDrawing drawing;
};
