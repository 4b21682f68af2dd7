// The annotation presentation of draw items: the view an item belongs to is its 2D presentation context; the
// operations meant for annotations are refused with a report naming them, the two getters still answering.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KyrDrawItemStandIn.h"
#include "KyrDrwView.h"
#include "KyrIAnnPresentation.h"
#include "KyrMetaClass.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const char* const kSource = "Velmora\\KyrDftDimension.m\\src\\KyrEDrawItemAnnPresentation";
const char* const kDrawItemTypes[] = {"KyrDrwItemCurve",  "KyrDrwItemEllipse",     "KyrDrwItemCircle",
                                      "KyrDrwItemLine",   "KyrDrwItemPoint",       "KyrEarlyGenItem",
                                      "KyrEarlyGenPoint", "KyrEarlyHRVStabilizer", "HlrViewFeat",
                                      "KyrEarlyGenShape", "KyrDrwBagOfItems",      "DrwGenHybridItem"};

class DrawItemPresentation : public VelmoraTest {
protected:
    KyrSmartPtr<KyrDrawItemStandIn> Item(const char* lateType, bool inView = true) {
        auto item = KyrAdopt(new KyrDrawItemStandIn(lateType));
        if (inView) item->view = drawing.view;
        return item;
    }
    static KyrIAnnPresentation_var PresentationOf(KyrDrawItemStandIn* item) {
        return KyrIAnnPresentation_var(static_cast<KyrIDrawItem*>(item));
    }
    TestDrawing drawing;
};

// Every draw-item late type answers through the one extension class, whose context is the item's view.
TEST_F(DrawItemPresentation, EveryDrawItemTypeGivesItsViewAsContext) {
    for (const char* type : kDrawItemTypes) {
        SCOPED_TRACE(type);
        auto item = Item(type);
        ASSERT_STREQ(type, item->GetLateType());
        KyrIAnnPresentation_var presentation = PresentationOf(item.get());
        ASSERT_TRUE(presentation);
        EXPECT_STREQ("KyrEDrawItemAnnPresentation", presentation->ClassName());
        KyrIAnn2DPresentationContext_var context;
        EXPECT_EQ(S_OK, presentation->Get2DPresentationContext(context));
        ASSERT_TRUE(context);
        EXPECT_EQ(drawing.view->GetImpl(), context->GetImpl());
    }
    EXPECT_TRUE(Checks().empty());
    // A data extension made for the first type and declared an extension of the others, in order.
    const KyrMetaClass* meta = KyrMetaClass::Find("KyrEDrawItemAnnPresentation");
    ASSERT_NE(nullptr, meta);
    EXPECT_EQ(2, meta->GetClassType());
    EXPECT_STREQ(kDrawItemTypes[0], meta->GetLateType());
    EXPECT_STREQ("Velmora", meta->GetFramework());
    std::vector<std::string> others;
    for (const std::string& type : meta->GetExtendedTypes())
        if (type != kDrawItemTypes[0]) others.push_back(type);
    EXPECT_EQ(std::vector<std::string>(std::begin(kDrawItemTypes) + 1, std::end(kDrawItemTypes)), others);
}

// An item in no view reports and answers E_UNEXPECTED; a view that is no presentation context gives E_FAIL.
TEST_F(DrawItemPresentation, AnItemOutsideAViewHasNoContext) {
    auto outside = Item("KyrDrwItemLine", false);
    KyrIAnn2DPresentationContext_var context;
    EXPECT_EQ(E_UNEXPECTED, PresentationOf(outside.get())->Get2DPresentationContext(context));
    EXPECT_FALSE(context);
    EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kSource}}), Checks());

    // A view feature of no view type: the item's view, yet no 2D presentation context.
    class BareView : public KyrDrwView {
    public:
        BareView() : KyrDrwView("TestBareView", "Bare") {}
    };
    auto bare = KyrAdopt(new BareView);
    ASSERT_FALSE(KyrIAnn2DPresentationContext_var(static_cast<KyrIView*>(bare.get())));
    auto item = Item("KyrDrwItemCurve", false);
    item->view = KyrIView_var(static_cast<KyrIView*>(bare.get()));
    ClearChecks();
    EXPECT_EQ(E_FAIL, PresentationOf(item.get())->Get2DPresentationContext(context));
    EXPECT_FALSE(context);
    EXPECT_TRUE(Checks().empty());
}

// The operations of annotations are refused, each with a report of no kind naming it; the type and the name are
// still given: one text of the process for the type, an empty name.
TEST_F(DrawItemPresentation, TheAnnotationOperationsAreRefusedWithAReport) {
    auto first = Item("KyrDrwItemLine"), second = Item("KyrEarlyGenShape");
    KyrIAnnPresentation_var a = PresentationOf(first.get()), b = PresentationOf(second.get());
    ASSERT_TRUE(a && b);
    auto detail = [](const char* operation) {
        return std::string("Do not use KyrIAnnPresentation::") + operation + " on draw item";
    };

    const KyrString type = a->GetAnnType();
    EXPECT_STREQ("DO NOT USE on drawItem", type.CastToCharPtr());
    EXPECT_TRUE(type.Compare(b->GetAnnType()));
    EXPECT_EQ((std::vector<CheckReport>{{"", detail("GetAnnType"), kSource}, {"", detail("GetAnnType"), kSource}}),
              Checks());

    ClearChecks();
    EXPECT_EQ(0, a->GetExternalName().GetLengthInChar());
    EXPECT_EQ((std::vector<CheckReport>{{"", detail("GetExternalName"), kSource}}), Checks());

    struct Case {
        const char* name;
        std::function<HRESULT()> call;
        const char* reported;
    };
    KyrBaseUnknown_var set = drawing.view.get();
    KyrIDrwStandard_var standard;
    KyrIAnnAnnotation_var definition;
    const Case cases[] = {
        {"SetExternalName", [&] { return a->SetExternalName(KyrUnicodeString("Item.1")); }, "SetExternalName"},
        {"the slot after it", [&] { return a->GetAnnotationSet(set); }, "SetExternalName"},
        {"GetStandard", [&] { return a->GetStandard(standard); }, "GetStandard"},
        {"GetDefinition", [&] { return a->GetDefinition(definition); }, "GetDefinition"},
    };
    for (const Case& c : cases) {
        ClearChecks();
        EXPECT_EQ(E_NOTIMPL, c.call()) << c.name;
        EXPECT_EQ((std::vector<CheckReport>{{"", detail(c.reported), kSource}}), Checks()) << c.name;
    }
    // Nothing was written through the refused operations.
    EXPECT_EQ(drawing.view->GetImpl(), set->GetImpl());
    EXPECT_FALSE(standard);
    EXPECT_FALSE(definition);
}
}  // namespace
