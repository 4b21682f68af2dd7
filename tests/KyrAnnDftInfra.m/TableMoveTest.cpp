// A change of scale of a table's move or explode reaches its row heights, column widths, table-wide sizes and
// cell texts.
#include <gtest/gtest.h>

#include "KyrDrwAnnotation.h"
#include "KyrDrwTableStandIn.h"
#include "KyrEDrwTableMove.h"
#include "KyrIDftEquivMatrixForExplode.h"
#include "KyrIMove2D.h"
#include "AnnotationTest.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrEDrwTableMove";

// A uniform scale with an optional shift along the first axis; Scale(1, 5) only translates.
KyrMathTransformation2D Scale(double s, double tx = 0.0) {
    return TestTransformation(s, 0, 0, s, tx, 0);
}
}  // namespace

class TableMoveTest : public AnnotationTest {
protected:
    void SetUp() override {
        AnnotationTest::SetUp();
        ASSERT_EQ(S_OK, KyrDrwTableStandIn::Attach());
        table = annotations->Make("DrwTable", KyrStandInAnnotation | KyrStandInProperties | KyrStandInTextProperties);
        ASSERT_TRUE(table != nullptr);
        // The table's own text properties do not answer the wrapping query.
        TestAnnotations::Of(table).wrappedStatus = E_NOTIMPL;
        KyrDrwTableContents& contents = Contents();
        contents.Resize(2, 3, 10.0f, 20.0f);
        // Rows, columns and the pair of table-wide sizes each get one zero beside a nonzero size,
        // so one table shows both what changes and what stays zero.
        contents.rows[0] = 0.0f;
        contents.columns[2] = 0.0f;
        contents.first = 5.0f;
        contents.second = 0.0f;
        // Two cells have a wrapping width of 30 but only this one is wrapped. Scaling by 2 must
        // give 60 here and leave 30 in cell (2, 2).
        contents.Cell(1, 1).wrapped = 1;
        contents.Cell(1, 1).wrappingWidth = 30;
        contents.Cell(2, 2).wrappingWidth = 30;
    }
    void TearDown() override {
        table = nullptr;
        AnnotationTest::TearDown();
    }
    KyrDrwTableContents& Contents() { return KyrDrwTableStandIn::Of(table); }
    // Reaches the implementing class behind the interface, so that tests can call ApplyMoveScale
    // and see its status. The cast gives null if another class answers the interface. The returned
    // pointer holds no reference of its own, so use it only while the table lives.
    KyrEDrwTableMove* Extension() {
        KyrIMove2D_var move(table.get());
        return dynamic_cast<KyrEDrwTableMove*>(static_cast<KyrIMove2D*>(move.get()));
    }
    // With s = 2 the rows become 0 and 20, the columns 40, 40 and 0, the first table-wide size 10,
    // each font size 7 and the wrapped cell's width 60.
    void ExpectScaled(double s) {
        KyrDrwTableContents& contents = Contents();
        EXPECT_EQ((std::vector<float>{0.0f, 10.0f * static_cast<float>(s)}), contents.rows);
        EXPECT_EQ((std::vector<float>{20.0f * static_cast<float>(s), 20.0f * static_cast<float>(s), 0.0f}),
                  contents.columns);
        EXPECT_FLOAT_EQ(5.0f * static_cast<float>(s), contents.first);
        EXPECT_FLOAT_EQ(0.0f, contents.second);
        // Cells are numbered from 1, while the row and column vectors start at 0.
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 3; ++c) EXPECT_DOUBLE_EQ(3.5 * s, contents.Cell(r, c).fontSize);
        EXPECT_DOUBLE_EQ(30 * s, contents.Cell(1, 1).wrappingWidth);
        EXPECT_DOUBLE_EQ(30, contents.Cell(2, 2).wrappingWidth);
    }
    KyrISpecObject_var table;
};

TEST_F(TableMoveTest, AScalingMoveScalesEverySizeButZeros) {
    KyrIMove2D_var move(table.get());
    ASSERT_TRUE(move != nullptr);
    move->BeforeMove();
    move->Move(Scale(2));
    move->AfterMove();
    ExpectScaled(2);
    EXPECT_EQ(1, TestAnnotations::Of(table).refreshes);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(TableMoveTest, AMoveThatOnlyTranslatesOrRotatesKeepsTheSizes) {
    // The second transformation is a quarter turn with a shift. Its diagonal is zero, so a scale
    // read from the diagonal alone would be 0 instead of 1.
    for (const KyrMathTransformation2D& t : {Scale(1, 5), TestTransformation(0, 1, -1, 0, 5, 0)}) {
        KyrIMove2D_var move(table.get());
        move->Move(t);
        ExpectScaled(1);
    }
    // The rotation did reach the table.
    int rotations = 0;
    // The calls of both passes are counted together, so a total of 1 also shows that the
    // translation sent no rotation.
    for (auto& call : KyrDrwAnnotation::Calls(table)) rotations += call.operation == "Rotate" ? 1 : 0;
    EXPECT_EQ(1, rotations);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(TableMoveTest, AnExplodeFollowsTheScaleModeAnswer) {
    struct Row {
        HRESULT status;
        int mode;
        bool scaled;
    };
    // Only S_OK together with mode 0 keeps the sizes. 0x00040202 is a success code too, yet it
    // scales, so testing for mere success would not be enough.
    for (const Row& row :
         {Row{S_OK, 0, false}, Row{HRESULT(0x00040202), 0, true}, Row{S_OK, 1, true}, Row{E_FAIL, 0, true}}) {
        SCOPED_TRACE(row.status);
        // A fresh table for each row; otherwise the second scaling row would find sizes already
        // doubled and end at four times the start.
        SetUp();
        TestAnnotations::Of(table).scaleModeStatus = row.status;
        TestAnnotations::Of(table).scaleMode = row.mode;
        KyrIDftEquivMatrixForExplode_var explode(table.get());
        EXPECT_EQ(S_OK, explode->EquivMove(Scale(2)));
        ExpectScaled(row.scaled ? 2 : 1);
    }
}

TEST_F(TableMoveTest, APairOfZeroSizesStays) {
    Contents().first = 0.0f;
    EXPECT_EQ(S_OK, Extension()->ApplyMoveScale(2, false));
    EXPECT_FLOAT_EQ(0.0f, Contents().first);
    EXPECT_FLOAT_EQ(0.0f, Contents().second);
}

TEST_F(TableMoveTest, AFailingSetterStopsTheScalingPartWay) {
    // The pair of sizes and the cells keep their values, which shows that the rows are written
    // before both. The caller gets E_UNEXPECTED, not the setter's own E_FAIL.
    Contents().setRowStatus = E_FAIL;
    EXPECT_EQ(E_UNEXPECTED, Extension()->ApplyMoveScale(2, false));
    EXPECT_FLOAT_EQ(5.0f, Contents().first);
    EXPECT_DOUBLE_EQ(3.5, Contents().Cell(1, 1).fontSize);
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
    // A failing column setter comes after the cells.
    SetUp();
    Contents().setColumnStatus = E_FAIL;
    EXPECT_EQ(E_UNEXPECTED, Extension()->ApplyMoveScale(2, false));
    // The cell stays at 7 although the call failed: what was scaled before the failure is not
    // rolled back.
    EXPECT_DOUBLE_EQ(7.0, Contents().Cell(1, 1).fontSize);
    EXPECT_FLOAT_EQ(20.0f, Contents().columns[1]);
}

TEST_F(TableMoveTest, ACellThatCannotBeScaledIsSkipped) {
    // One cell fails when its font size is written, the other when it is read. Neither stops the
    // loop, which still reaches cell (2, 2), and neither is reported.
    Contents().Cell(1, 2).setFontSizeStatus = E_FAIL;
    Contents().Cell(2, 1).fontSizeStatus = E_FAIL;
    EXPECT_EQ(S_OK, Extension()->ApplyMoveScale(2, false));
    EXPECT_DOUBLE_EQ(3.5, Contents().Cell(1, 2).fontSize);
    EXPECT_DOUBLE_EQ(3.5, Contents().Cell(2, 1).fontSize);
    EXPECT_DOUBLE_EQ(7.0, Contents().Cell(2, 2).fontSize);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(TableMoveTest, AWrappingAnswerOfTheTableIsUnexpectedAfterCompleteScaling) {
    // SetUp has this query fail, which is the expected answer. A success here turns the result
    // into E_UNEXPECTED, but only after all sizes are written.
    TestAnnotations::Of(table).wrappedStatus = S_OK;
    EXPECT_EQ(E_UNEXPECTED, Extension()->ApplyMoveScale(2, false));
    ExpectScaled(2);
    EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
    // Through the move, the base then skips its properties refresh.
    ClearChecks();
    KyrIMove2D_var(table.get())->Move(Scale(2));
    EXPECT_EQ(0, TestAnnotations::Of(table).refreshes);
    EXPECT_EQ(2u, Checks().size());
}

TEST_F(TableMoveTest, BadScalesAndMissingInterfacesChangeNothing) {
    // Zero and negative factors are refused before any size is touched.
    for (double scale : {0.0, -1.0}) EXPECT_EQ(E_INVALIDARG, Extension()->ApplyMoveScale(scale, false));
    ExpectScaled(1);
}

class TableMoveBareTest : public VelmoraTest {};

TEST_F(TableMoveBareTest, ATableWithoutTextPropertiesIsUnexpected) {
    TestDrawing drawing;
    KyrISpecObject_var bare = drawing.Instanciate("DrwTable");
    KyrIMove2D_var move(bare.get());
    auto* extension = dynamic_cast<KyrEDrwTableMove*>(static_cast<KyrIMove2D*>(move.get()));
    ASSERT_NE(nullptr, extension);
    EXPECT_EQ(E_UNEXPECTED, extension->ApplyMoveScale(2, false));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
    // With text properties but no table interface, the same.
    ASSERT_EQ(S_OK, KyrDrwAnnotationStandIn::Attach("DrwTable", KyrStandInTextProperties));
    ClearChecks();
    KyrISpecObject_var untabled = drawing.Instanciate("DrwTable");
    KyrIMove2D_var other(untabled.get());
    EXPECT_EQ(E_UNEXPECTED,
              dynamic_cast<KyrEDrwTableMove*>(static_cast<KyrIMove2D*>(other.get()))->ApplyMoveScale(2, false));
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());
}
