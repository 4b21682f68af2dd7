// The view of annotations (the first enclosing view that is not of kind 14) and of path objects (the view of the
// last element of their path).
#include <gtest/gtest.h>

#include "KyrDrwView.h"
#include "KyrIDrwEltInView.h"
#include "KyrISketchElement.h"
#include "KyrPathObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

// The drawing is held by pointer so that it is built after the base class's SetUp and destroyed
// before its TearDown, which a plain member would not allow.
class EltInViewTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        drawing = std::make_unique<TestDrawing>();
    }
    void TearDown() override {
        drawing.reset();
        VelmoraTest::TearDown();
    }
    std::unique_ptr<TestDrawing> drawing;
};

TEST_F(EltInViewTest, EachAnnotationKindAnswersTheViewItIsIn) {
    for (const char* type : {"DrwText", "DftBalloon", "DrwArrow", "DrwLeader", "DrwDimSystem", "AnnCallout"}) {
        SCOPED_TRACE(type);
        // With the type alone, the feature is put into the drawing's view, which is what the
        // comparison below relies on.
        KyrISpecObject_var feature = drawing->Instanciate(type);
        KyrIDrwEltInView_var inView(feature.get());
        ASSERT_TRUE(inView != nullptr);
        // Compares objects, not raw pointers: two interface pointers to one object may hold
        // different addresses.
        EXPECT_TRUE(KyrOmxAreCOMEqual(inView->GetView(), drawing->view));
    }
    // Outside any view: no view, no message.
    KyrISpecObject_var loose = drawing->Instanciate("DrwText", nullptr, false);
    EXPECT_TRUE(KyrIDrwEltInView_var(loose.get())->GetView() == nullptr);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(EltInViewTest, AViewOfKind14DoesNotCount) {
    auto inner = KyrAdopt(new KyrDrwView("Inner"));
    inner->SetViewType(14);
    // The nesting is text in inner, inner in drawing->view. While inner is of kind 14 the search
    // passes over it and answers the outer view.
    ASSERT_EQ(S_OK, drawing->view->AddComponent(static_cast<KyrIView*>(inner.get())));
    KyrISpecObject_var text = drawing->Instanciate("DrwText", nullptr, false);
    ASSERT_EQ(S_OK, inner->AddComponent(text));
    KyrIView_var view = KyrIDrwEltInView_var(text.get())->GetView();
    EXPECT_TRUE(KyrOmxAreCOMEqual(view, drawing->view));
    // Only the kind changes, the nesting stays. The answer moves to inner, so the kind is read at
    // each call.
    inner->SetViewType(3);
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrIDrwEltInView_var(text.get())->GetView(), static_cast<KyrIView*>(inner.get())));
}

TEST_F(EltInViewTest, APathObjectIsInTheViewOfItsLastElement) {
    auto path = KyrAdopt(new KyrPathObject);
    KyrISpecObject_var loose = drawing->Instanciate("DrwText", nullptr, false);
    KyrISpecObject_var placed = drawing->Instanciate("DrwText");
    path->AppendElement(loose);
    // Two elements without a view come before the placed one, so an answer taken from the first
    // element, or from the majority, would be no view.
    path->AppendElement(loose);
    path->AppendElement(placed);
    KyrBaseUnknown* object = static_cast<KyrIPathObject*>(path.get());
    KyrIDrwEltInView_var inView(object);
    ASSERT_TRUE(inView != nullptr);
    EXPECT_TRUE(KyrOmxAreCOMEqual(inView->GetView(), drawing->view));
    KyrISketchElement_var element(object);
    ASSERT_TRUE(element != nullptr);
    void* sketch = nullptr;
    EXPECT_EQ(S_OK, element->GetSketch(IID_KyrIView, &sketch));
    // KyrAdopt takes over the reference that GetSketch handed out through the void pointer, so
    // view releases it.
    KyrIView_var view = KyrAdopt(static_cast<KyrIView*>(sketch));
    EXPECT_TRUE(KyrOmxAreCOMEqual(view, drawing->view));
    // Designated by an element outside any view: no view.
    path->AppendElement(loose);
    // The same inView and element are asked again after the path has grown, so both must read the
    // path as it is now. GetView shows the lack of a view as null, GetSketch as E_FAIL.
    EXPECT_TRUE(inView->GetView() == nullptr);
    EXPECT_EQ(E_FAIL, element->GetSketch(IID_KyrIView, &sketch));
}

TEST_F(EltInViewTest, AnEmptyPathHasNoView) {
    auto path = KyrAdopt(new KyrPathObject);
    KyrBaseUnknown* object = static_cast<KyrIPathObject*>(path.get());
    // With no last element to ask, the answers are those of an element outside any view, and no
    // check is reported.
    EXPECT_TRUE(KyrIDrwEltInView_var(object)->GetView() == nullptr);
    void* sketch = reinterpret_cast<void*>(1);
    EXPECT_EQ(E_FAIL, KyrISketchElement_var(object)->GetSketch(IID_KyrIView, &sketch));
    EXPECT_TRUE(Checks().empty());
}
