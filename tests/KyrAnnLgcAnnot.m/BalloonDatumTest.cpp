// Legacy balloons, datum features and datum targets: their types, the scoring they never have, the upper and
// lower texts of a datum target from its first two sub-texts, its diameter flag, and their refused changes.
#include <functional>

#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwBalloon.h"
#include "KyrIDrwDatumFeature.h"
#include "KyrIDrwDatumTarget.h"
#include "LgcTextFixture.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwBalloon";
}

class LgcBalloonDatum : public LgcTextFixture {};

TEST_F(LgcBalloonDatum, TypesAndScoringOfEachKind) {
    struct Case {
        const char* lateType;
        const char* type;
        int scoring;
    };
    const Case cases[] = {
        {"DrwBalloon", "AnnBalloon", 5}, {"DrwDatumFeature", "AnnDatumFeature", 0}, {"DrwDatumTarget", "AnnDatumTarget", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lateType);
        KyrISpecObject_var feature = drawing.MakeFeature(c.lateType, c.lateType);
        SetInteger(feature, "DrwSimpleTextGlobalTextScoring", 5);
        KyrIDrwAnnotationComponent_var component(feature.get());
        ASSERT_TRUE(component);
        EXPECT_EQ(c.type, std::string(component->GetType().CastToCharPtr()));
        KyrIDrwSimpleText_var text;
        if (std::string(c.lateType) == "DrwBalloon") text = KyrIDrwBalloon_var(feature.get());
        if (std::string(c.lateType) == "DrwDatumFeature") text = KyrIDrwDatumFeature_var(feature.get());
        if (std::string(c.lateType) == "DrwDatumTarget") text = KyrIDrwDatumTarget_var(feature.get());
        ASSERT_TRUE(text);
        EXPECT_EQ(c.scoring, text->GetGlobalTextScoring());
    }
}

TEST_F(LgcBalloonDatum, ADatumTargetReadsItsTextsFromItsFirstTwoSubTexts) {
    KyrISpecObject_var feature = drawing.MakeFeature("DrwDatumTarget", "Target");
    KyrIDrwDatumTarget_var target(feature.get());
    EXPECT_TRUE(target->GetUpText().IsEmpty());
    EXPECT_TRUE(target->GetLowText().IsEmpty());
    AddSubText(feature, "<DIAMETER>8");
    EXPECT_EQ("\xE2\x8C\x80" "8", target->GetUpText().str());
    EXPECT_TRUE(target->GetLowText().IsEmpty());
    AddSubText(feature, "A1");
    AddSubText(feature, "ignored");
    EXPECT_EQ("\xE2\x8C\x80" "8", target->GetUpText().str());
    EXPECT_EQ("A1", target->GetLowText().str());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcBalloonDatum, ADatumTargetTellsWhetherItIsADiameter) {
    KyrISpecObject_var feature = drawing.MakeFeature("DrwDatumTarget", "Target");
    KyrIDrwDatumTarget_var target(feature.get());
    EXPECT_EQ(0, target->GetDiameter());
    SetInteger(feature, "DrwDatumTargetHasDiameter", 1);
    EXPECT_EQ(1, target->GetDiameter());
}

TEST_F(LgcBalloonDatum, EveryChangeOfTheirTextsIsRefused) {
    KyrISpecObject_var balloon = drawing.MakeFeature("DrwBalloon", "Balloon");
    KyrISpecObject_var datum = drawing.MakeFeature("DrwDatumFeature", "Datum");
    KyrISpecObject_var target = drawing.MakeFeature("DrwDatumTarget", "Target");
    for (KyrISpecObject* feature : {balloon.get(), datum.get(), target.get()}) AddSubText(feature, "A");
    SetInteger(target, "DrwDatumTargetHasDiameter", 1);
    struct Refusal {
        const char* detail;
        std::function<void()> call;
    };
    const Refusal refusals[] = {
        {"SetText on DrwBalloon is not supported anymore", [&] { KyrIDrwBalloon_var(balloon.get())->SetText("B"); }},
        {"SetText on DrwDatumFeature is not supported anymore",
         [&] { KyrIDrwDatumFeature_var(datum.get())->SetText("B"); }},
        {"SetUpText on DrwDatumTarget is not supported anymore",
         [&] { KyrIDrwDatumTarget_var(target.get())->SetUpText("B"); }},
        {"SetLowText on DrwDatumTarget is not supported anymore",
         [&] { KyrIDrwDatumTarget_var(target.get())->SetLowText("B"); }},
        {"SetDiameter on DrwDatumTarget is not supported anymore",
         [&] { KyrIDrwDatumTarget_var(target.get())->SetDiameter(0); }},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.detail);
        ClearChecks();
        r.call();
        ExpectRefused(r.detail, kSource);
        EXPECT_EQ("A", KyrIDrwBalloon_var(balloon.get())->GetSubText(1)->GetText(0).str());
        EXPECT_EQ("A", KyrIDrwDatumFeature_var(datum.get())->GetSubText(1)->GetText(0).str());
        EXPECT_EQ("A", KyrIDrwDatumTarget_var(target.get())->GetUpText().str());
        EXPECT_EQ(1, KyrIDrwDatumTarget_var(target.get())->GetDiameter());
        EXPECT_EQ(1, KyrIDrwBalloon_var(balloon.get())->GetSubTextList()->GetListSize());
        EXPECT_EQ(1, KyrIDrwDatumFeature_var(datum.get())->GetSubTextList()->GetListSize());
    }
}
