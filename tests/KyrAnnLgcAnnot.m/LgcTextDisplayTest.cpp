// The display of legacy texts, frames, broken texts, datums and coordinate dimensions: the legacy element's
// representation, placed by the view's 2D-to-3D matrix, in a session opened after the element number is read;
// the empty bag when there is nothing to draw.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "CCPTestDoubles.h"
#include "Kyr2DAnnotationRep.h"
#include "KyrDrwView.h"
#include "KyrExtIVisu.h"
#include "KyrGraphicPrimitive.h"
#include "KyrI2DGeoVisu.h"
#include "KyrIActivateInternal.h"
#include "KyrIDftDittoVisu.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrLgcState.h"
#include "KyrModifyVisProperties.h"
#include "KyrVisManager.h"
#include "KyrSpecKinds.h"
#include "KyrvaModel.h"
#include "LgcAnnotationBuilder.h"
#include "LgcDisplayChecks.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// The late types drawn through their legacy text, and the visualisation class that draws them.
struct Kind {
    // The late type given to the builder, which makes the feature the test draws.
    const char* lateType;
    // Compared with the class name of the visualisation found; it also tells the loop whether a
    // ditto interface is expected.
    const char* visu;
};
const Kind kKinds[] = {{"DrwSimpleText", "KyrDrwTextVisu"},         {"DrwGDT", "KyrDrwTextVisu"},
                       {"DrwTextBroken", "KyrDrwTextVisu"},         {"DrwDatumTarget", "KyrDrwAnnDittoVisu"},
                       {"DrwDatumFeature", "KyrDrwAnnDittoVisu"},   {"DrwCoordDimension", "KyrDrwAnnDittoVisu"}};
}  // namespace

class LgcTextDisplay : public VelmoraTest {
protected:
    // Runs before each test body. The fatal assertion keeps a body from running without a current
    // legacy model.
    void SetUp() override {
        model = drawing.LegacyModel();
        ASSERT_NE(nullptr, model);
        KyrvaModel::SetCurrent(model);
    }
    // For tests that need only the representation. The handler ends with the call while the raw
    // representation goes to the caller, who destroys it. A feature without visualisation is a
    // test failure and gives null instead of a call through an empty handler.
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
        // Only datums and coordinate dimensions are shown inside dittos.
        EXPECT_EQ(std::string(kind.visu) == "KyrDrwAnnDittoVisu",
                  static_cast<bool>(KyrIDftDittoVisu_var(annotation.feature.get())));
        KyrLgcState& legacy = KyrLgcState::Get();
        // Cleared after the feature is set up and its interfaces are queried, so the journal holds
        // only the calls of BuildRep.
        legacy.ClearJournal();
        // The state is shared by all rows of the loop, so sessions are counted as a difference.
        const int opened = legacy.prjOpened;
        KyrRep* rep = visu->BuildRep();
        ASSERT_NE(nullptr, rep);
        // The static_cast below checks nothing itself, so a representation of another class has to
        // stop the test here.
        ASSERT_TRUE(rep->IsAKindOf("Kyr2DAnnotationRep"));
        auto* drawn = static_cast<Kyr2DAnnotationRep*>(rep);
        EXPECT_EQ(element.number, drawn->GetElementNumber());
        ASSERT_NE(nullptr, drawn->GetModelIdentificator());
        // The identificator refers to the implementation object, not to the handler the test
        // holds.
        EXPECT_EQ(annotation.feature->GetImpl(), drawn->GetModelIdentificator()->GetObject());
        EXPECT_EQ(1, legacy.prjOpened - opened);
        EXPECT_EQ(0, legacy.prjDepth);
        std::vector<std::string> calls = legacy.CallNames();
        // The index of the first call of that name, or the number of calls when there is none. The
        // next line therefore proves that the element number was read at all before its position
        // is compared.
        auto at = [&](const char* name) { return std::find(calls.begin(), calls.end(), name) - calls.begin(); };
        ASSERT_LT(at("rececc"), static_cast<long>(calls.size()));
        EXPECT_LT(at("rececc"), at("BeginPRJSession"));
        // No legacy call may follow the end of the session, so the closing call has to be the last
        // one recorded.
        EXPECT_EQ("EndPRJSession", calls.back());
        rep->Destroy();
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcTextDisplay, NothingToDrawGivesTheEmptyBagWithoutReportOrSession) {
    LgcAnnotationBuilder text(drawing, "DrwSimpleText", "Text");
    // The link is passed as a callback, so the text starts without legacy text and the helper can
    // add it in its own time.
    lgcdisplay::ExpectEmptyBagWithNothingToDraw(text, model, "DrwSimpleText", [&] { text.LinkLegacyText(); });
}

TEST_F(LgcTextDisplay, AnElementNumberThatCannotBeReadIsReportedAndTheRepresentationMadeWithZero) {
    LgcAnnotationBuilder text(drawing, "DrwSimpleText", "Text");
    KyrLgcElement& element = text.LinkLegacyText();
    // The link to the element stays in place; only reading the element goes wrong.
    element.alive = false;
    KyrRep* rep = Build(text.feature);
    ASSERT_NE(nullptr, rep);
    ASSERT_TRUE(rep->IsAKindOf("Kyr2DAnnotationRep"));
    EXPECT_EQ(0, static_cast<Kyr2DAnnotationRep*>(rep)->GetElementNumber());
    // The session is closed on this path too, although the number could not be read.
    EXPECT_EQ(0, KyrLgcState::Get().prjDepth);
    rep->Destroy();
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ("BOOL IS FALSE", Checks()[0].kind);
}

namespace {
// The legacy visualisation's transformation as the last representation set it: its scale and 2x2 matrix part.
struct Placement {
    float scale;
    std::vector<float> matrix;
};
// Picks values 0, 1, 3 and 4, the 2x2 part of a matrix stored three to a row. The result is a
// copy, because the next representation built overwrites the shared visualisation state.
Placement LastPlacement() {
    const KyrLgcVisu& visu = KyrLgcState::Get().visu;
    return {visu.scale, {visu.matrix[0], visu.matrix[1], visu.matrix[3], visu.matrix[4]}};
}
}  // namespace

TEST_F(LgcTextDisplay, ADatumTargetInADittoIsDrawnAsInItsViewUnderTheDittosMatrixAndParameter) {
    // A view scale of 4 differs from the ditto's 2, so the scale found later shows which of the
    // two was applied.
    ASSERT_EQ(S_OK, drawing.view->SetScale(4.0));
    LgcAnnotationBuilder target(drawing, "DrwDatumTarget", "Target");
    KyrLgcElement& element = target.LinkLegacyText();
    KyrI2DGeoVisu_var visu(target.feature.get());
    KyrIDftDittoVisu_var ditto(target.feature.get());
    ASSERT_TRUE(visu && ditto);
    KyrRep* inView = visu->BuildRep();
    ASSERT_NE(nullptr, inView);
    Placement view = LastPlacement();
    EXPECT_EQ(4.0f, view.scale);
    EXPECT_EQ((std::vector<float>{1, 0, 0, 1}), view.matrix);

    // A ditto turned a quarter and scaled by 2; from parameter 51400 on, its own scaling applies.
    const Kyr3x3Matrix turn(KyrMathVector2Df(0, 2), KyrMathVector2Df(-2, 0), KyrMathPoint2Df(10, 20));
    struct Case {
        int parameter;
        float scale;
    };
    // One parameter on each side of 51400: 51500 gives the ditto's scale 2, 51300 keeps the view's
    // scale 4.
    for (const Case& c : {Case{51500, 2.0f}, Case{51300, 4.0f}}) {
        SCOPED_TRACE(c.parameter);
        KyrRep* inDitto = ditto->BuildDittoRep(nullptr, &turn, c.parameter);
        ASSERT_NE(nullptr, inDitto);
        ASSERT_TRUE(inDitto->IsAKindOf("Kyr2DAnnotationRep"));
        auto* drawn = static_cast<Kyr2DAnnotationRep*>(inDitto);
        auto* plain = static_cast<Kyr2DAnnotationRep*>(inView);
        EXPECT_EQ(element.number, drawn->GetElementNumber());
        // Compared with the representation drawn in the view, which is why that one is destroyed
        // only after the loop.
        EXPECT_EQ(plain->GetGPCount(), drawn->GetGPCount());
        // The turn's determinant is 0*0 - (-2)*2 = 4. It is positive, so nothing is mirrored.
        EXPECT_EQ(0, drawn->GetMirroredFlag());
        Placement placed = LastPlacement();
        EXPECT_EQ(c.scale, placed.scale);
        // The ditto's vectors (0, 2) and (-2, 0) are the columns, so the rows read 0, -2 and 2, 0.
        // The matrix is the same for both parameters; only the scale depends on them.
        EXPECT_EQ((std::vector<float>{0, -2, 2, 0}), placed.matrix);
        inDitto->Destroy();
    }
    // A mirroring ditto.
    const Kyr3x3Matrix mirror(KyrMathVector2Df(1, 0), KyrMathVector2Df(0, -1), KyrMathPoint2Df(0, 0));
    KyrRep* mirrored = ditto->BuildDittoRep(nullptr, &mirror, 51500);
    ASSERT_NE(nullptr, mirrored);
    // The determinant is 1*(-1) = -1, and a negative one sets the flag.
    EXPECT_EQ(1, static_cast<Kyr2DAnnotationRep*>(mirrored)->GetMirroredFlag());
    EXPECT_EQ((std::vector<float>{1, 0, 0, -1}), LastPlacement().matrix);
    mirrored->Destroy();
    inView->Destroy();
    // The ditto's other two operations answer nothing.
    EXPECT_EQ(nullptr, ditto->GetDittoRep(nullptr));
    EXPECT_EQ(0, ditto->UpdateMemberRep(nullptr, nullptr, &turn, nullptr, 1));
    EXPECT_EQ(0, KyrLgcState::Get().prjDepth);
}

TEST_F(LgcTextDisplay, TheViewsTwoDToThreeDMatrixPlacesTheDrawing) {
    // The plane is set on the implementation class, so the test goes from the interface to the
    // object behind it.
    KyrDrwView* view = dynamic_cast<KyrDrwView*>(drawing.view->GetImpl());
    ASSERT_NE(nullptr, view);
    // Set before the text is drawn. The third axis is the cross product (0, 1, 0) x (0, 0, 1) =
    // (1, 0, 0).
    view->SetViewPlane(KyrMathPlane(KyrMathPoint(1, 2, 3), KyrMathVector(0, 1, 0), KyrMathVector(0, 0, 1)));
    LgcAnnotationBuilder text(drawing, "DrwSimpleText", "Text");
    text.LinkLegacyText();
    KyrRep* rep = Build(text.feature);
    ASSERT_NE(nullptr, rep);
    // The display context takes the matrix's axes and origin: first (0, 1, 0), second (0, 0, 1), third
    // (1, 0, 0), origin (1, 2, 3).
    const KyrLgcMirrorContext& context = KyrLgcState::Get().mirror;
    EXPECT_EQ(1, context.flag);
    // The axes are a cyclic exchange, so neither an identity nor a transposed matrix would pass.
    EXPECT_EQ((std::array<double, 12>{0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 2, 3}), context.matrix);
    rep->Destroy();
}

TEST_F(LgcTextDisplay, AChangeOfVisualPropertiesKeepsTheRepresentationAndOthersGoToTheBase) {
    LgcAnnotationBuilder text(drawing, "DrwSimpleText", "Text");
    text.LinkLegacyText();
    KyrI2DGeoVisu_var visu(text.feature.get());
    // The representation and notification calls belong to the extension class, not to the
    // interface.
    auto* extension = dynamic_cast<KyrExtIVisu*>(visu.get());
    ASSERT_NE(nullptr, extension);
    // Made before any notification, so there is a representation that could be lost.
    KyrRep* kept = extension->GiveRep();
    ASSERT_NE(nullptr, kept);
    KyrSmartPtr<KyrModifyVisProperties> change =
        KyrAdopt(new KyrModifyVisProperties(text.feature, 1, 0, KyrVisPropertiesValues()));
    EXPECT_EQ(0, extension->ModifyRep(change.get()));
    // ModifyRep answers 0 on both paths, so the base's counter is what tells them apart: 0 here, 1
    // after the plain notification.
    EXPECT_EQ(0, extension->BaseModifyCount());
    EXPECT_EQ(kept, extension->GetRep());
    KyrSmartPtr<KyrNotification> other = KyrAdopt(new KyrNotification);
    EXPECT_EQ(0, extension->ModifyRep(other.get()));
    EXPECT_EQ(1, extension->BaseModifyCount());
    EXPECT_EQ(kept, extension->GetRep());
}

TEST_F(LgcTextDisplay, APickAddsTheAnnotationAndTheManagerDecodesTheRest) {
    LgcAnnotationBuilder datum(drawing, "DrwDatumFeature", "Datum");
    KyrExtIVisu* extension = lgcdisplay::VisuOf(datum.feature);
    ASSERT_NE(nullptr, extension);
    lgcdisplay::ExpectPickDecoded(*extension, datum.feature->GetImpl(), S_FALSE);
}
