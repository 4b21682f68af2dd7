// Elements placed in a view answer, to annotations, the presentation context of their view: a connector given a
// view, and any element of the late types extended that answers its view.
#include "KyrDrwConnector.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnEltInContext.h"
#include "PasteFixture.h"

namespace {
// An element of a view as the drafting model gives it: the view the test sets.
class ElementOfView : public KyrIDrwEltInView {
public:
    KyrIView_var GetView() override { return View(); }
    static KyrIView_var& View() {
        static KyrIView_var view;
        return view;
    }
};

class ElementInContext : public PasteTest {
protected:
    ~ElementInContext() override { ElementOfView::View() = nullptr; }
    static HRESULT ContextOf(KyrBaseUnknown* element, KyrIAnn2DPresentationContext_var& context) {
        KyrIAnnEltInContext_var inContext(element);
        EXPECT_TRUE(inContext);
        if (!inContext) return E_NOINTERFACE;
        return inContext->GetPresentationContext(context);
    }
    const CheckReport kNoView{"ON POINTER ", "NULL handler", "Velmora\\Quillmark.m\\src\\KyrEAnnEltInContext"};
};
}  // namespace

TEST_F(ElementInContext, AConnectorAnswersTheContextOfItsView) {
    auto connector = KyrAdopt(new KyrDrwConnector(1));
    connector->SetView(otherView.get());
    KyrBaseUnknown* element = static_cast<KyrIDrwConnector*>(connector.get());
    KyrIAnn2DPresentationContext_var context;
    EXPECT_EQ(S_OK, ContextOf(element, context));
    EXPECT_TRUE(Same(context.get(), otherView.get()));
    EXPECT_TRUE(Checks().empty());
    // One never put in a view: reported, E_UNEXPECTED.
    auto outside = KyrAdopt(new KyrDrwConnector(1));
    context = nullptr;
    EXPECT_EQ(E_UNEXPECTED, ContextOf(static_cast<KyrIDrwConnector*>(outside.get()), context));
    EXPECT_FALSE(context);
    EXPECT_EQ(std::vector<CheckReport>{kNoView}, Checks());
}

TEST_F(ElementInContext, EveryExtendedTypeAnswersThroughItsView) {
    for (const char* type : {"SketchElement", "DrwDressUp", "DrwEmbeddedObjectSite", "2DFixTogether", "ConstraintHYB",
                             "KyrDrwActivViewCstrLineEarly"}) {
        SCOPED_TRACE(type);
        ccp::Attach<KyrIDrwEltInView, ElementOfView>(type);
        KyrISpecObject_var element = drawing.MakeFeature(type, "element", false);
        ElementOfView::View() = otherSheetView;
        KyrIAnn2DPresentationContext_var context;
        EXPECT_EQ(S_OK, ContextOf(element.get(), context));
        EXPECT_TRUE(Same(context.get(), otherSheetView.get()));
        // A view that is no presentation context gives none.
        ElementOfView::View() = nullptr;
        EXPECT_EQ(E_FAIL, ContextOf(element.get(), context));
        EXPECT_FALSE(context);
    }
    EXPECT_TRUE(Checks().empty());
}
