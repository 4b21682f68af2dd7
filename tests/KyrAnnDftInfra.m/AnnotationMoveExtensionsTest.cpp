// The move and explode extensions of each annotation type: which protocol each answers, the text rule of the
// explode, the symbol's kept size, the refused explodes and the roughness symbol's kept association.
#include <gtest/gtest.h>

#include "KyrDrwAnnotation.h"
#include "KyrDrwAssociativePosition.h"
#include "KyrDrwMarkupableElement.h"
#include "KyrEAnn2DSymbolMove2D.h"
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIMove2D.h"
#include "AnnotationTest.h"

namespace {
// The first two coefficients are the image of the x unit vector, the next two that of the y unit
// vector: (x, y) goes to (a11 x + a21 y + tx, a12 x + a22 y + ty).
KyrMathTransformation2D Coef(double a11, double a12, double a21, double a22, double tx, double ty) {
    return TestTransformation(a11, a12, a21, a22, tx, ty);
}
}  // namespace

// Adds nothing to AnnotationTest; it only gives these tests a suite name of their own.
class AnnotationMoveExtensionsTest : public AnnotationTest {
protected:
};

TEST_F(AnnotationMoveExtensionsTest, EachTypeAnswersItsProtocols) {
    struct Row {
        const char* lateType;
        // The callout text is the one row without a move, so its extension is reached through the
        // explode alone.
        bool move, explode;
    };
    const Row rows[] = {{"DrwAnnSymbol", true, true}, {"AnnIndicatorEdge", true, true}, {"AnnViewText", true, true},
                        {"DftBalloon", true, true},   {"DftDatumFeature", true, true},  {"DftDatumTarget", true, true},
                        {"DftGDT", true, true},       {"DftRough", true, true},         {"DrwText", true, true},
                        {"DrwWelding", true, true},   {"AnnCalloutText", false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lateType);
        KyrISpecObject_var feature = drawing->Instanciate(row.lateType);
        // A failed ASSERT leaves the whole test, so the rows after a type that cannot be created
        // are not tried.
        ASSERT_TRUE(feature != nullptr);
        KyrIMove2D_var move(feature.get());
        KyrIDftEquivMatrixForExplode_var explode(feature.get());
        EXPECT_EQ(row.move, move != nullptr);
        EXPECT_EQ(row.explode, explode != nullptr);
        // One extension object serves both protocols.
        if (move && explode) {
            // Two interface pointers into one object may hold different addresses, so both are
            // converted to KyrBaseUnknown before they are compared.
            EXPECT_EQ(dynamic_cast<KyrBaseUnknown*>(move.get()), dynamic_cast<KyrBaseUnknown*>(explode.get()));
        }
    }
}

TEST_F(AnnotationMoveExtensionsTest, TextsWhoseScaleModesDisagreeAreMadeToFollowTheExplode) {
    for (const char* type : {"DftBalloon", "DftDatumFeature", "DftDatumTarget", "DrwText"}) {
        SCOPED_TRACE(type);
        KyrISpecObject_var text = annotations->Make(type, TestAnnotations::kAnnotation);
        auto& record = TestAnnotations::Of(text);
        // This answer to the scale mode query makes the explode set mode 1 before it scales. The
        // text then follows the factor: 3.5 * 2 = 7.0.
        record.scaleModeStatus = 0x00040202;
        KyrIDftEquivMatrixForExplode_var explode(text.get());
        EXPECT_EQ(S_OK, explode->EquivMove(Coef(2, 0, 0, 2, 0, 0)));
        // The vector holds one entry per setting, so this also shows that the mode is set once and
        // not again.
        EXPECT_EQ(std::vector<int>{1}, record.scaleModesSet);
        EXPECT_DOUBLE_EQ(7.0, record.fontSize);
    }
    // Any other answer leaves the scale mode alone; a mode of 0 then keeps the text size.
    KyrISpecObject_var text = annotations->Make("DrwText", TestAnnotations::kAnnotation);
    KyrIDftEquivMatrixForExplode_var(text.get())->EquivMove(Coef(2, 0, 0, 2, 0, 0));
    EXPECT_TRUE(TestAnnotations::Of(text).scaleModesSet.empty());
    EXPECT_DOUBLE_EQ(3.5, TestAnnotations::Of(text).fontSize);
    // A geometric tolerance keeps the base explode: its scale mode is never set.
    KyrISpecObject_var gdt = annotations->Make("DftGDT", TestAnnotations::kAnnotation);
    // The same answer as for the texts above, and the font still doubles to 7.0: the base explode
    // scales on this status without writing a mode.
    TestAnnotations::Of(gdt).scaleModeStatus = 0x00040202;
    KyrIDftEquivMatrixForExplode_var(gdt.get())->EquivMove(Coef(2, 0, 0, 2, 0, 0));
    EXPECT_TRUE(TestAnnotations::Of(gdt).scaleModesSet.empty());
    EXPECT_DOUBLE_EQ(7.0, TestAnnotations::Of(gdt).fontSize);
}

TEST_F(AnnotationMoveExtensionsTest, ASymbolFollowsPositionAndAngleButKeepsItsSize) {
    // Starting at (1, 0) makes a turn about the origin visible as a translation too.
    KyrISpecObject_var symbol = annotations->Make("DrwAnnSymbol", TestAnnotations::kAnnotation, 1, 0);
    KyrIMove2D_var move(symbol.get());
    move->BeforeMove();
    // A quarter turn combined with a scale of 2. Point (1, 0) goes to (0, 2), hence the Move by
    // (-1, 2) and the Rotate by 90 degrees below, while the factor 2 must not reach the font size.
    move->Move(Coef(0, 2, -2, 0, 0, 0));
    move->AfterMove();
    auto calls = KyrDrwAnnotation::Calls(symbol);
    // Stops here if the count differs, because the entries are read by index below. The first
    // recorded call is not examined.
    ASSERT_EQ(3u, calls.size());
    EXPECT_EQ("Move", calls[1].operation);
    EXPECT_DOUBLE_EQ(-1, calls[1].a);
    EXPECT_DOUBLE_EQ(2, calls[1].b);
    EXPECT_EQ("Rotate", calls[2].operation);
    EXPECT_DOUBLE_EQ(90, calls[2].a);
    EXPECT_DOUBLE_EQ(3.5, TestAnnotations::Of(symbol).fontSize);
    EXPECT_TRUE(Checks().empty());
    // ApplyMoveScale is called on the concrete class, not through KyrIMove2D, so the interface
    // pointer has to be cast down to the extension.
    auto* extension = dynamic_cast<KyrEAnn2DSymbolMove2D*>(static_cast<KyrIMove2D*>(move.get()));
    ASSERT_NE(nullptr, extension);
    // Although the symbol ignores the size of a scale, the factor must still be positive: zero and
    // negative values are refused, each with one check.
    for (double scale : {0.0, -2.0}) {
        ClearChecks();
        EXPECT_EQ(E_INVALIDARG, extension->ApplyMoveScale(scale, false));
        EXPECT_EQ(
            (std::vector<CheckReport>{{"BOOL IS FALSE", "", "Velmora\\KyrAnnDftInfra.m\\src\\KyrEAnn2DSymbolMove2D"}}),
            Checks());
    }
}

TEST_F(AnnotationMoveExtensionsTest, ViewAndCalloutTextsRefuseTheExplode) {
    struct Row {
        const char* lateType;
        const char* source;
    };
    for (const Row& row : {Row{"AnnViewText", "Velmora\\KyrAnnDftInfra.m\\src\\KyrEAnnViewTextMove"},
                           Row{"AnnCalloutText", "Velmora\\KyrAnnDftInfra.m\\src\\KyrEAnnCalloutTextExplode"}}) {
        SCOPED_TRACE(row.lateType);
        // The expected list is compared as a whole, so reports of the previous row must be gone.
        ClearChecks();
        KyrISpecObject_var text = annotations->Make(row.lateType, TestAnnotations::kAnnotation, 1, 1);
        KyrIDftEquivMatrixForExplode_var explode(text.get());
        EXPECT_EQ(E_NOTIMPL, explode->BeforeEquivMove());
        // If this translation by (5, 5) were carried out, the text would leave (1, 1) for (6, 6).
        // The position read at the end shows that the refusal has no side effect.
        EXPECT_EQ(E_NOTIMPL, explode->EquivMove(Coef(1, 0, 0, 1, 5, 5)));
        EXPECT_EQ(E_NOTIMPL, explode->AfterEquivMove());
        // Each of the three calls reports once, in call order, under the source of the type's own
        // extension.
        const std::vector<CheckReport> expected = {
            {"", "Shouldn't use KyrIDftEquivMatrixForExplode::BeforeEquivMove", row.source},
            {"", "Shouldn't use KyrIDftEquivMatrixForExplode::EquivMove", row.source},
            {"", "Shouldn't use KyrIDftEquivMatrixForExplode::AfterEquivMove", row.source}};
        EXPECT_EQ(expected, Checks());
        double x = 0, y = 0;
        KyrIDrwAnnotation_var(text.get())->GetPosition(x, y);
        EXPECT_EQ(1, x);
        EXPECT_EQ(1, y);
    }
    // A view text still moves.
    KyrISpecObject_var text = annotations->Make("AnnViewText", TestAnnotations::kAnnotation, 1, 1);
    KyrIMove2D_var move(text.get());
    EXPECT_EQ(S_OK, move->BeforeMove());
    // The same translation as the refused explode, now through the move: 1 + 5 = 6 on both axes.
    move->Move(Coef(1, 0, 0, 1, 5, 5));
    EXPECT_EQ(S_OK, move->AfterMove());
    double x = 0, y = 0;
    KyrIDrwAnnotation_var(text.get())->GetPosition(x, y);
    EXPECT_EQ(6, x);
    EXPECT_EQ(6, y);
}

TEST_F(AnnotationMoveExtensionsTest, ARoughnessSymbolKeepsItsAssociativePosition) {
    KyrISpecObject_var rough = annotations->Make("DftRough", TestAnnotations::kAnnotation, 2, 3);
    auto element = KyrAdopt(new KyrDrwMarkupableElement(0, 0));
    // The local projecting mode is chosen on purpose. On a plain text it makes BeforeMove answer
    // E_FAIL and AfterMove place the text again from its element; the roughness symbol must do
    // neither.
    auto position = KyrAdopt(new KyrDrwAssociativePosition(element, KyrAssPositioningFollow, KyrAssProjectingLocal));
    KyrIDrwAnnotation_var(rough.get())
        ->SetAssociativePosition(KyrIDrwAssociativePosition_var(static_cast<KyrIDrwAssociativePosition*>(position)));
    KyrIMove2D_var move(rough.get());
    EXPECT_EQ(S_OK, move->BeforeMove());
    EXPECT_FALSE(position->IsRemoved());
    // The move runs with the initial state: the associated symbol follows its geometry, it is not translated.
    move->Move(Coef(1, 0, 0, 1, 5, 5));
    EXPECT_EQ(S_OK, move->AfterMove());
    EXPECT_FALSE(position->IsRemoved());
    // Placing an annotation back from its element would count as a computation there, so zero
    // shows that this path was not taken.
    EXPECT_EQ(0, element->Computations());
    for (auto& call : KyrDrwAnnotation::Calls(rough)) EXPECT_NE("Move", call.operation);
    KyrIDftEquivMatrixForExplode_var explode(rough.get());
    // The explode's start and end must leave the association in place too, just like those of the
    // move.
    EXPECT_EQ(S_OK, explode->BeforeEquivMove());
    EXPECT_EQ(S_OK, explode->AfterEquivMove());
    EXPECT_FALSE(position->IsRemoved());
}

TEST_F(AnnotationMoveExtensionsTest, TheCoordinateDimensionMovesWithTheBaseAndExplodesWithUniformTexts) {
    // The x of 1 is followed to the end of the test: the explode doubles it to 2, and the later
    // move by 3 brings it to 5.
    KyrISpecObject_var coord = annotations->Make("DftCoordDimension", TestAnnotations::kAnnotation, 1, 0);
    auto& record = TestAnnotations::Of(coord);
    record.scaleModeStatus = 0x00040202;
    KyrIDftEquivMatrixForExplode_var explode(coord.get());
    ASSERT_TRUE(explode != nullptr);
    EXPECT_EQ(S_OK, explode->BeforeEquivMove());
    EXPECT_EQ(S_OK, explode->EquivMove(Coef(2, 0, 0, 2, 0, 0)));
    EXPECT_EQ(S_OK, explode->AfterEquivMove());
    // Mode 1 is set because of the scripted status, as for the other texts, even though the scale
    // then goes to the characters and not to the font size.
    EXPECT_EQ(std::vector<int>{1}, record.scaleModesSet);
    // The coordinate dimension is a text that keeps its sizes in its characters: the scale is applied to them.
    EXPECT_EQ((std::vector<std::pair<int, double>>{{KyrDrwTextPropertyAllSizes, 2.0}}), record.appliedScales);
    EXPECT_DOUBLE_EQ(3.5, record.fontSize);
    // A plain move keeps the scale mode and moves the dimension.
    KyrIMove2D_var move(coord.get());
    EXPECT_EQ(S_OK, move->BeforeMove());
    move->Move(Coef(1, 0, 0, 1, 3, 0));
    EXPECT_EQ(S_OK, move->AfterMove());
    double x = 0, y = 0;
    KyrIDrwAnnotation_var(coord.get())->GetPosition(x, y);
    EXPECT_DOUBLE_EQ(5, x);
    // Still the single entry written by the explode, so the move added none.
    EXPECT_EQ(std::vector<int>{1}, record.scaleModesSet);
}
