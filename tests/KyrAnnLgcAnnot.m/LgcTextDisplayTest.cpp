// The display of legacy texts, frames, broken texts, datums and coordinate dimensions: the legacy element's
// representation, placed by the view's 2D-to-3D matrix, in a session opened after the element number is read;
// the empty bag when there is nothing to draw.
#include <algorithm>
#include <string>
#include <vector>

#include "CCPTestDoubles.h"
#include "Kyr2DAnnotationRep.h"
#include "KyrGraphicPrimitive.h"
#include "KyrI2DGeoVisu.h"
#include "KyrIActivateInternal.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrLgcState.h"
#include "KyrSpecKinds.h"
#include "KyrvaModel.h"
#include "LgcAnnotationBuilder.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
int g_deactivated = 0;
class Activity : public KyrIActivateInternal {
public:
    int IsDeactivated() override { return g_deactivated; }
};

// The late types drawn through their legacy text, and the visualisation class that draws them.
struct Kind {
    const char* lateType;
    const char* visu;
};
const Kind kKinds[] = {{"DrwSimpleText", "KyrDrwTextVisu"},         {"DrwGDT", "KyrDrwTextVisu"},
                       {"DrwTextBroken", "KyrDrwTextVisu"},         {"DrwDatumTarget", "KyrDrwAnnDittoVisu"},
                       {"DrwDatumFeature", "KyrDrwAnnDittoVisu"},   {"DrwCoordDimension", "KyrDrwAnnDittoVisu"}};
}  // namespace

class LgcTextDisplay : public VelmoraTest {
protected:
    void SetUp() override {
        model = drawing.LegacyModel();
        ASSERT_NE(nullptr, model);
        KyrvaModel::SetCurrent(model);
        g_deactivated = 0;
    }
    static KyrRep* Build(KyrISpecObject* feature) {
        KyrI2DGeoVisu_var visu(feature);
        EXPECT_TRUE(visu);
        return visu ? visu->BuildRep() : nullptr;
    }

    TestDrawing drawing;
    KyrvaModel* model = nullptr;
};

TEST_F(LgcTextDisplay, EachKindIsDrawnFromItsLegacyTextInASessionOpenedAfterItsElementNumber) {
    // A broken text has no wrapper of the legacy generation: it is an annotation component of the host's.
    ccp::Attach<KyrIDrwAnnotationComponent, ccp::AnnotationComponent>("DrwTextBroken");
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.lateType);
        LgcAnnotationBuilder annotation(drawing, kind.lateType, "Annotation");
        KyrLgcElement& element = annotation.LinkLegacyText();
        KyrI2DGeoVisu_var visu(annotation.feature.get());
        ASSERT_TRUE(visu);
        EXPECT_STREQ(kind.visu, visu->GetMetaObject()->GetClassName());
        KyrLgcState& legacy = KyrLgcState::Get();
        legacy.ClearJournal();
        const int opened = legacy.prjOpened;
        KyrRep* rep = visu->BuildRep();
        ASSERT_NE(nullptr, rep);
        ASSERT_TRUE(rep->IsAKindOf("Kyr2DAnnotationRep"));
        auto* drawn = static_cast<Kyr2DAnnotationRep*>(rep);
        EXPECT_EQ(element.number, drawn->GetElementNumber());
        ASSERT_NE(nullptr, drawn->GetModelIdentificator());
        EXPECT_EQ(annotation.feature->GetImpl(), drawn->GetModelIdentificator()->GetObject());
        EXPECT_EQ(1, legacy.prjOpened - opened);
        EXPECT_EQ(0, legacy.prjDepth);
        std::vector<std::string> calls = legacy.CallNames();
        auto at = [&](const char* name) { return std::find(calls.begin(), calls.end(), name) - calls.begin(); };
        ASSERT_LT(at("rececc"), static_cast<long>(calls.size()));
        EXPECT_LT(at("rececc"), at("BeginPRJSession"));
        EXPECT_EQ("EndPRJSession", calls.back());
        rep->Destroy();
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcTextDisplay, NothingToDrawGivesTheEmptyBagWithoutReportOrSession) {
    LgcAnnotationBuilder text(drawing, "DrwSimpleText", "Text");
    auto expectEmptyBag = [&](const char* why) {
        SCOPED_TRACE(why);
        KyrLgcState& legacy = KyrLgcState::Get();
        const int opened = legacy.prjOpened;
        const int primitives = KyrGraphicPrimitive::LiveCount();
        KyrRep* rep = Build(text.feature);
        ASSERT_NE(nullptr, rep);
        EXPECT_STREQ("Kyr2DBagRep", rep->IsA());
        EXPECT_TRUE(static_cast<Kyr2DBagRep*>(rep)->GetChildren().empty());
        EXPECT_EQ(opened, legacy.prjOpened);
        EXPECT_EQ(primitives, KyrGraphicPrimitive::LiveCount());
        rep->Destroy();
        EXPECT_TRUE(Checks().empty());
    };
    expectEmptyBag("no legacy element");
    text.LinkLegacyText();
    ccp::Attach<KyrIActivateInternal, Activity>("DrwSimpleText");
    g_deactivated = 1;
    expectEmptyBag("deactivated");
    g_deactivated = 0;
    KyrLgcElement& dimension = model->CreateElement(KyrLgcDimensionType);
    KyrISpecAttrKey_var link = LgcAnnotationBuilder::Define(
        text.feature, KyrKeySetDraftCatalog::GetKeyDrwAnnotationComponentJeleLgcElt()->GetName(), KyrSpecKindLink);
    KyrISpecAttrAccess_var(text.feature.get())->SetLink(link, model->GetEntity(dimension.number)->GetPlug());
    expectEmptyBag("no legacy text");
}

TEST_F(LgcTextDisplay, AnElementNumberThatCannotBeReadIsReportedAndTheRepresentationMadeWithZero) {
    LgcAnnotationBuilder text(drawing, "DrwSimpleText", "Text");
    KyrLgcElement& element = text.LinkLegacyText();
    element.alive = false;
    KyrRep* rep = Build(text.feature);
    ASSERT_NE(nullptr, rep);
    ASSERT_TRUE(rep->IsAKindOf("Kyr2DAnnotationRep"));
    EXPECT_EQ(0, static_cast<Kyr2DAnnotationRep*>(rep)->GetElementNumber());
    EXPECT_EQ(0, KyrLgcState::Get().prjDepth);
    rep->Destroy();
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("BOOL IS FALSE", Checks()[0].kind);
}
