// The drafting extensions of the constraint modeler's dimension context, math and solution: what they keep,
// what they hand back, and copies that share components and own points and texts.
#include <gtest/gtest.h>

#include <memory>

#include "KyrDimContext.h"
#include "KyrDimContextDftDim.h"
#include "KyrDimMath.h"
#include "KyrDimMathDftDim.h"
#include "KyrDimSolutionDftDim.h"
#include "KyrSpecObject.h"
#include "VelmoraTest.h"

namespace {
// A cell of a body; one that refuses its own interface stands for a stored object that is no cell.
class TestCell : public KyrCell {
public:
    explicit TestCell(bool answers) : answers(answers) {}
    int GetDimension() override { return 1; }
    // The flag decides the answer for the cell interface alone; other identifiers go to the base
    // class. With the flag false, a pointer that already has the type KyrCell still gets null when
    // asked for that interface.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrCell) return answers ? static_cast<KyrCell*>(this) : nullptr;
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    bool answers;
};

class DimModelerExtensions : public VelmoraTest {
protected:
    KyrSmartPtr<KyrSpecObject> feature = KyrAdopt(new KyrSpecObject("Point2D", "Point"));
    KyrSmartPtr<KyrSpecObject> view = KyrAdopt(new KyrSpecObject("View", "View"));
    KyrSmartPtr<TestCell> cell = KyrAdopt(new TestCell(true));
};

// Receives the three outputs of GetSelection and gives them back at scope end, also when a failed
// ASSERT returns from the test early. Feature and cell each carry a reference to release, while
// the point is the caller's own to delete, so at destruction it must be null or come from new.
struct Outputs {
    KyrISpecObject* feature = nullptr;
    KyrMathPoint2D* point = nullptr;
    KyrCell* cell = nullptr;
    ~Outputs() {
        if (feature) feature->Release();
        if (cell) cell->Release();
        delete point;
    }
};

TEST_F(DimModelerExtensions, ASelectionOfAnotherIndexIsRefusedAndClearsTheOutputs) {
    KyrDimContextDftDim context(2, view.get());
    const KyrMathPoint2D point(1.0, 2.0);
    ASSERT_EQ(S_OK, context.SetSelection(1, feature.get(), &point, cell.get()));
    for (int index : {0, 3}) {
        EXPECT_EQ(E_FAIL, context.SetSelection(index, nullptr, nullptr, nullptr)) << index;
        Outputs out;
        KyrMathPoint2D callerPoint(9.0, 9.0);
        // A non-null start shows that the refusal itself writes the null. The address is that of a
        // local variable, which the destructor of Outputs could not delete; after the call it
        // finds null there.
        out.point = &callerPoint;
        EXPECT_EQ(E_FAIL, context.GetSelection(index, out.feature, out.point, out.cell)) << index;
        EXPECT_EQ(nullptr, out.feature);
        EXPECT_EQ(nullptr, out.point);
        EXPECT_EQ(nullptr, out.cell);
    }
    // Selection 1 is as it was set; selection 2 was never set.
    Outputs first;
    EXPECT_EQ(S_OK, context.GetSelection(1, first.feature, first.point, first.cell));
    EXPECT_EQ(static_cast<KyrISpecObject*>(feature.get()), first.feature);
    ASSERT_NE(nullptr, first.point);
    EXPECT_EQ(point, *first.point);
    EXPECT_EQ(static_cast<KyrCell*>(cell.get()), first.cell);
    Outputs second;
    // Index 2 is in range, yet an unset selection fails with the same code as an index out of
    // range.
    EXPECT_EQ(E_FAIL, context.GetSelection(2, second.feature, second.point, second.cell));
}

TEST_F(DimModelerExtensions, ASelectionOfAFeatureOnlyLeavesPointAndCellAsTheCallerSetThem) {
    KyrDimContextDftDim context(2, view.get());
    ASSERT_EQ(S_OK, context.SetSelection(2, feature.get(), nullptr, nullptr));
    // The outputs start with the caller's own point and cell, which tells "left alone" from "set
    // to null". S_OK therefore does not mean that all three outputs were written.
    KyrMathPoint2D callerPoint(4.0, 5.0);
    KyrSmartPtr<TestCell> callerCell = KyrAdopt(new TestCell(true));
    KyrISpecObject* featureOut = nullptr;
    KyrMathPoint2D* pointOut = &callerPoint;
    KyrCell* cellOut = callerCell.get();
    EXPECT_EQ(S_OK, context.GetSelection(2, featureOut, pointOut, cellOut));
    EXPECT_EQ(static_cast<KyrISpecObject*>(feature.get()), featureOut);
    EXPECT_EQ(&callerPoint, pointOut);
    EXPECT_EQ(static_cast<KyrCell*>(callerCell.get()), cellOut);
    // Only the feature carries a reference from the call. Point and cell still belong to the test,
    // so plain variables are used here: Outputs would release the cell once too often and delete a
    // local point.
    featureOut->Release();
}

TEST_F(DimModelerExtensions, AStoredCellThatIsNoCellClearsAllThreeOutputs) {
    KyrDimContextDftDim context(2, view.get());
    KyrSmartPtr<TestCell> notACell = KyrAdopt(new TestCell(false));
    const KyrMathPoint2D point(1.0, 1.0);
    // Storing succeeds although the object refuses the cell interface; the mismatch shows only
    // when the selection is read.
    ASSERT_EQ(S_OK, context.SetSelection(1, feature.get(), &point, notACell.get()));
    // AddRef returns the count after the increment, so subtracting 1 gives the count before it,
    // and the Release on the next line restores it.
    const ULONG before = feature->AddRef() - 1;
    feature->Release();
    Outputs out;
    EXPECT_EQ(E_NOINTERFACE, context.GetSelection(1, out.feature, out.point, out.cell));
    EXPECT_EQ(nullptr, out.feature);
    EXPECT_EQ(nullptr, out.point);
    EXPECT_EQ(nullptr, out.cell);
    // The feature found first was given back.
    EXPECT_EQ(before + 1, feature->AddRef());
    feature->Release();
}

TEST_F(DimModelerExtensions, TextsAreCopiedInAndOutAndANullTextFreesThem) {
    KyrDimContextDftDim context(6, view.get());
    EXPECT_EQ(nullptr, context.GetIdentifier());
    KyrUnicodeString identifier("Length.1");
    context.SetIdentifier(&identifier);
    // Changing the caller's string after the call shows that the context took a copy: the read
    // below still gives Length.1.
    identifier = "changed";
    // Each read hands out a string that the caller must delete, hence the unique_ptr.
    std::unique_ptr<KyrUnicodeString> read(context.GetIdentifier());
    ASSERT_TRUE(read);
    EXPECT_EQ(KyrUnicodeString("Length.1"), *read);
    context.SetIdentifier(nullptr);
    EXPECT_EQ(nullptr, context.GetIdentifier());
    KyrUnicodeString text("a text");
    context.SetTextInfo(&text);
    std::unique_ptr<KyrUnicodeString> readText(context.GetTextInfo());
    ASSERT_TRUE(readText);
    EXPECT_EQ(text, *readText);
}

TEST_F(DimModelerExtensions, CopiesShareComponentsAndOwnPointsAndTexts) {
    KyrDimContextDftDim context(7, view.get());
    const KyrMathPoint2D point(3.0, 4.0);
    context.SetSelection(1, feature.get(), &point, cell.get());
    KyrUnicodeString identifier("Angle.1");
    context.SetIdentifier(&identifier);
    context.SetAppDimension(feature.get());

    // The pointer must be null on entry: the end of this test shows that Copy does not write to
    // one already set.
    KyrDimContextExt* copied = nullptr;
    context.Copy(copied);
    std::unique_ptr<KyrDimContextExt> owned(copied);
    ASSERT_NE(nullptr, copied);
    EXPECT_STREQ(KyrDimContextDftDim::ClassName(), copied->IsA());
    auto* copy = dynamic_cast<KyrDimContextDftDim*>(copied);
    ASSERT_NE(nullptr, copy);
    // The original's texts and points change; the copy keeps its own.
    KyrUnicodeString other("other");
    context.SetIdentifier(&other);
    const KyrMathPoint2D moved(8.0, 8.0);
    context.SetSelection(1, feature.get(), &moved, cell.get());
    EXPECT_EQ(7, copy->GetDimType());
    EXPECT_EQ(view->GetImpl(), copy->GetView()->GetImpl());
    std::unique_ptr<KyrUnicodeString> copiedIdentifier(copy->GetIdentifier());
    ASSERT_TRUE(copiedIdentifier);
    EXPECT_EQ(KyrUnicodeString("Angle.1"), *copiedIdentifier);
    Outputs out;
    ASSERT_EQ(S_OK, copy->GetSelection(1, out.feature, out.point, out.cell));
    ASSERT_NE(nullptr, out.point);
    // The copy still has (3, 4), not the (8, 8) now in the original, so the two hold separate
    // points.
    EXPECT_EQ(point, *out.point);
    // Components are the same objects.
    EXPECT_EQ(static_cast<KyrISpecObject*>(feature.get()), out.feature);
    EXPECT_EQ(static_cast<KyrCell*>(cell.get()), out.cell);
    KyrBaseUnknown* dimension = nullptr;
    ASSERT_EQ(S_OK, copy->GetAppDimension(dimension));
    EXPECT_EQ(feature->GetImpl(), dimension->GetImpl());
    dimension->Release();

    // A copy into a pointer already set leaves it and its object alone.
    KyrDimContextExt* before = copied;
    context.Copy(copied);
    EXPECT_EQ(before, copied);
    EXPECT_EQ(7, copy->GetDimType());
}

TEST_F(DimModelerExtensions, TheContextsApplicationDimensionIsAFeatureOrAFailure) {
    KyrDimContextDftDim context(2, view.get());
    // The pointer is preset without taking a reference, so the test has nothing to release; the
    // null afterwards must come from the failing call.
    KyrBaseUnknown* dimension = feature.get();
    EXPECT_EQ(E_FAIL, context.GetAppDimension(dimension));
    EXPECT_EQ(nullptr, dimension);
    KyrSmartPtr<TestCell> notAFeature = KyrAdopt(new TestCell(true));
    // This cell answers for the cell interface but is no feature. The setter takes it, and the
    // getter then tells an object of the wrong kind, E_NOINTERFACE, from no object at all, E_FAIL.
    context.SetAppDimension(notAFeature.get());
    EXPECT_EQ(E_NOINTERFACE, context.GetAppDimension(dimension));
    EXPECT_EQ(nullptr, dimension);
}

TEST_F(DimModelerExtensions, TheContextIsItsOwnKindAndTheBasesKind) {
    KyrDimContextDftDim context(2, view.get());
    EXPECT_EQ(1, context.IsAKindOf("KyrDimContextDftDim"));
    EXPECT_EQ(1, context.IsAKindOf("KyrDimContextExt"));
    EXPECT_EQ(0, context.IsAKindOf("KyrDimMathDftDim"));
    // The context keeps a copy of the extension attached to it.
    KyrDimContext modelerContext;
    modelerContext.SetCtxExtension(&context);
    ASSERT_NE(nullptr, modelerContext.GetCtxExtension());
    EXPECT_NE(static_cast<const KyrDimContextExt*>(&context), modelerContext.GetCtxExtension());
    EXPECT_STREQ("KyrDimContextDftDim", modelerContext.GetCtxExtension()->IsA());
}

TEST_F(DimModelerExtensions, TheMathExtensionAnswersItsDimensionAlwaysAndIsHandedOutAsACopy) {
    KyrDimMathDftDim empty(nullptr, "description");
    // Presetting the variable shows that a missing dimension overwrites it with null while the
    // call still returns S_OK. A caller must test the pointer here, whereas the context in the
    // tests above reports the same case as E_FAIL.
    KyrBaseUnknown_var dimension = feature.get();
    EXPECT_EQ(S_OK, empty.GetAppDimension(dimension));
    EXPECT_FALSE(dimension);

    KyrDimMathDftDim extension(feature.get(), "Distance");
    extension.SetIdentifier("Id.7");
    KyrDimMath math;
    math.SetMathExtension(&extension);
    KyrDimMathExt* handed = nullptr;
    ASSERT_EQ(S_OK, math.GetMathExtension(handed));
    // The owner is set before the next assertion, so the copy is deleted even if that assertion
    // ends the test.
    std::unique_ptr<KyrDimMathExt> owned(handed);
    ASSERT_NE(static_cast<KyrDimMathExt*>(&extension), handed);
    // The class name is one text, compared by pointer.
    EXPECT_EQ(KyrDimMathDftDim::ClassName(), handed->IsA());
    EXPECT_EQ(1, handed->IsAKindOf("KyrDimMathExt"));
    auto* copy = static_cast<KyrDimMathDftDim*>(handed);
    EXPECT_EQ(KyrUnicodeString("Distance"), copy->GetDescription());
    EXPECT_EQ(KyrUnicodeString("Id.7"), copy->GetIdentifier());
    ASSERT_EQ(S_OK, copy->GetAppDimension(dimension));
    EXPECT_EQ(feature->GetImpl(), dimension->GetImpl());

    KyrDimMath bare;
    KyrDimMathExt* none = nullptr;
    EXPECT_EQ(E_FAIL, bare.GetMathExtension(none));
    EXPECT_EQ(nullptr, none);
}

TEST_F(DimModelerExtensions, TheCommonNodeGoesOnlyIntoANullOutput) {
    KyrDimSolutionDftDim solution(feature.get());
    KyrBaseUnknown* node = nullptr;
    ASSERT_EQ(S_OK, solution.GetCommonNode(node));
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(feature->GetImpl(), node->GetImpl());

    // An output already set is given back and nulled: the count after it is one less than while it was held.
    const ULONG held = feature->AddRef() - 1;
    feature->Release();
    EXPECT_EQ(E_FAIL, solution.GetCommonNode(node));
    EXPECT_EQ(nullptr, node);
    // With 2 references held, for example, the refused call releases one and leaves 1, and this
    // AddRef returns 2 again. Without that release it would return 3.
    EXPECT_EQ(held, feature->AddRef());
    feature->Release();

    // The variable node is null at this point, so the failure comes from the missing common node
    // and not from an output already set.
    KyrDimSolutionDftDim none(nullptr);
    EXPECT_EQ(E_FAIL, none.GetCommonNode(node));
    EXPECT_EQ(nullptr, node);
    KyrDimSolutionExt* copy = nullptr;
    solution.Copy(copy);
    std::unique_ptr<KyrDimSolutionExt> owned(copy);
    ASSERT_NE(nullptr, copy);
    KyrBaseUnknown* copiedNode = nullptr;
    EXPECT_EQ(S_OK, static_cast<KyrDimSolutionDftDim*>(copy)->GetCommonNode(copiedNode));
    EXPECT_EQ(feature->GetImpl(), copiedNode->GetImpl());
    copiedNode->Release();
}
}  // namespace
