// Sketch geometry is an element in a context once it lies in a view: it answers that view's presentation
// context; without a view it answers no context at all.
#include "KyrDMGeometry2D.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnEltInContext.h"
#include "VelmoraTest.h"

namespace {
struct Context : public KyrIAnn2DPresentationContext {
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnn2DPresentationContext) return static_cast<KyrIAnn2DPresentationContext*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetContextKind(int& kind) override {
        kind = 1;
        return S_OK;
    }
};

using SketchEltInContextTest = VelmoraTest;

TEST_F(SketchEltInContextTest, SketchGeometryAnswersTheContextOfItsView) {
    auto context = KyrAdopt(new Context);
    auto plain = KyrAdopt(new KyrBaseUnknown);
    KyrSmartPtr<KyrDMElement2D> elements[] = {KyrAdopt<KyrDMElement2D>(new KyrDMLine2D({0, 0}, {1, 0})),
                                              KyrAdopt<KyrDMElement2D>(new KyrDMPoint2D({0, 0})),
                                              KyrAdopt<KyrDMElement2D>(new KyrDMCircle2D({0, 0}, 2, 0, 1))};
    for (const auto& element : elements) {
        SCOPED_TRACE(element->GetLateType());
        KyrBaseUnknown* asElement = static_cast<KyrI2DWFGeometry*>(element.get());
        EXPECT_FALSE(KyrIAnnEltInContext_var(asElement));
        element->SetView(static_cast<KyrIAnn2DPresentationContext*>(context.get()));
        KyrIAnnEltInContext_var inContext(asElement);
        ASSERT_TRUE(inContext);
        KyrIAnn2DPresentationContext_var found;
        EXPECT_EQ(S_OK, inContext->GetPresentationContext(found));
        EXPECT_EQ(static_cast<KyrIAnn2DPresentationContext*>(context.get()), found.get());
        // A view that is no presentation context gives none.
        element->SetView(plain.get());
        EXPECT_EQ(E_FAIL, KyrIAnnEltInContext_var(asElement)->GetPresentationContext(found));
        EXPECT_FALSE(found);
    }
}
}  // namespace
