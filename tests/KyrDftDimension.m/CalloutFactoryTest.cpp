// The callouts of views: each kind is made by the host's callout factory of its kind over the view, after the
// factory took the extremity symbols; a refusal of the symbols is reported and makes nothing. 2D-layout views
// also make the proxies of connections into other documents.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KyrAnnCalloutFactoryAdapter.h"
#include "KyrIAnnCalloutFactory.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionProxyProvider.h"
#include "KyrMetaClass.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const char* const kSource = "Velmora\\KyrDftDimension.m\\src\\KyrEAnnCalloutFactory";

class CalloutFactory : public VelmoraTest {
protected:
    KyrIAnnCalloutFactory_var Factory() { return KyrIAnnCalloutFactory_var(drawing.view.get()); }
    static const KyrAnnTypedRequest& Last() { return KyrAnnTypedFeatureFactory::Requests().back(); }
    TestDrawing drawing;
};

// Views, details and 2D-layout views make callouts through the one extension class; only 2D-layout views make
// proxies.
TEST_F(CalloutFactory, ViewsDetailsAndLayoutViewsAnswer) {
    struct Case {
        const char* lateType;
        bool proxies;
    };
    for (const Case& c : {Case{"DrwDetail", false}, Case{"ViewTlv", true}}) {
        KyrISpecObject_var view = drawing.MakeFeature(c.lateType, nullptr, false);
        ASSERT_TRUE(view) << c.lateType;
        KyrIAnnCalloutFactory_var factory(view.get());
        ASSERT_TRUE(factory) << c.lateType;
        EXPECT_STREQ("KyrEAnnCalloutFactory", factory->ClassName()) << c.lateType;
        EXPECT_EQ(c.proxies, KyrIAnnGeometryConnectionProxyProvider_var(view.get()) != nullptr) << c.lateType;
    }
    ASSERT_TRUE(Factory());
    EXPECT_STREQ("KyrEAnnCalloutFactory", Factory()->ClassName());
    EXPECT_FALSE(KyrIAnnGeometryConnectionProxyProvider_var(drawing.view.get()));
    // Both are cache extensions of the first type given, the callout factory declared an extension of the others.
    struct Meta {
        const char* className;
        std::vector<std::string> types;
    };
    for (const Meta& m : {Meta{"KyrEAnnCalloutFactory", {"View", "DrwDetail", "ViewTlv"}},
                          Meta{"KyrEViewTlvAnnGeometryConnectionProxyProvider", {"ViewTlv"}}}) {
        const KyrMetaClass* meta = KyrMetaClass::Find(m.className);
        ASSERT_NE(nullptr, meta) << m.className;
        EXPECT_EQ(4, meta->GetClassType()) << m.className;
        EXPECT_EQ(m.types[0], meta->GetLateType()) << m.className;
        std::vector<std::string> others;
        for (const std::string& type : meta->GetExtendedTypes())
            if (type != m.types[0]) others.push_back(type);
        EXPECT_EQ(std::vector<std::string>(m.types.begin() + 1, m.types.end()), others) << m.className;
    }
}

// Each slot reaches the factory of its kind, built over the view, with its element, points and both symbols;
// the callout is made in the view and answers as a callout.
TEST_F(CalloutFactory, EachSlotReachesItsOwnFactory) {
    KyrBaseUnknown_var element = drawing.MakeFeature("Point2D");
    KyrBaseUnknown_var s1 = drawing.MakeFeature("Point2D"), s2 = drawing.MakeFeature("Point2D");
    const KyrMathPoint2D a(1.0, 2.0), b(3.0, 4.0);
    KyrBaseUnknown* e = element.get();
    KyrBaseUnknown *t1 = s1.get(), *t2 = s2.get();
    struct Kind {
        const char* factory;
        std::function<HRESULT(KyrIAnnCalloutFactory*, KyrIAnnCallout_var&)> create;
        std::vector<double> numbers;
    };
    const Kind kinds[] = {
        {"KyrAnnSectionCalloutFactory",
         [&](KyrIAnnCalloutFactory* f, KyrIAnnCallout_var& out) {
             return f->CreateSectionCallout(e, a, b, out, t1, t2);
         },
         {1.0, 2.0, 3.0, 4.0}},
        {"KyrAnnMPSectionCalloutFactory",
         [&](KyrIAnnCalloutFactory* f, KyrIAnnCallout_var& out) { return f->CreateMPSectionCallout(e, out, t1, t2); },
         {}},
        {"KyrAnnMPProjectionCalloutFactory",
         [&](KyrIAnnCalloutFactory* f, KyrIAnnCallout_var& out) {
             return f->CreateMPProjectionCallout(e, out, t1, t2);
         },
         {}},
        {"KyrAnnProjectionCalloutFactory",
         [&](KyrIAnnCalloutFactory* f, KyrIAnnCallout_var& out) {
             return f->CreateProjectionCallout(e, a, b, out, t1, t2);
         },
         {1.0, 2.0, 3.0, 4.0}},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.factory);
        KyrIAnnCallout_var callout;
        ASSERT_EQ(S_OK, k.create(Factory().get(), callout));
        ASSERT_TRUE(callout);
        EXPECT_EQ(k.factory, Last().factory);
        EXPECT_EQ(drawing.view->GetImpl(), Last().object);
        EXPECT_EQ(k.numbers, Last().numbers);
        EXPECT_EQ((std::vector<const void*>{e, t1, t2}), Last().pointers);
        EXPECT_EQ(callout->GetImpl(), Last().made);
        KyrISpecObject_var feature(callout.get());
        ASSERT_TRUE(feature);
        EXPECT_EQ(KyrUnicodeString("AnnCallout"), feature->GetType());
        KyrISpecObject_var father = KyrAdopt(feature->GetFather());
        ASSERT_TRUE(father);
        EXPECT_EQ(drawing.view->GetImpl(), father->GetImpl());
    }
    EXPECT_EQ(0, KyrAnnTypedFeatureFactory::Alive());
    EXPECT_TRUE(Checks().empty());
}

// A factory refusing the extremity symbols: a report, E_UNEXPECTED, no callout asked for; a factory refusing
// the callout itself: its failure, no callout.
TEST_F(CalloutFactory, ARefusalMakesNothing) {
    KyrBaseUnknown_var element = drawing.MakeFeature("Point2D");
    const KyrMathPoint2D a(0.0, 0.0), b(10.0, 0.0);
    const std::function<HRESULT(KyrIAnnCallout_var&)> creations[] = {
        [&](KyrIAnnCallout_var& out) {
            return Factory()->CreateSectionCallout(element.get(), a, b, out, nullptr, nullptr);
        },
        [&](KyrIAnnCallout_var& out) {
            return Factory()->CreateMPSectionCallout(element.get(), out, nullptr, nullptr);
        },
        [&](KyrIAnnCallout_var& out) {
            return Factory()->CreateMPProjectionCallout(element.get(), out, nullptr, nullptr);
        },
        [&](KyrIAnnCallout_var& out) {
            return Factory()->CreateProjectionCallout(element.get(), a, b, out, nullptr, nullptr);
        },
    };
    KyrAnnCalloutFactoryAdapter::SetSymbolsRefused(true);
    for (const auto& create : creations) {
        ClearChecks();
        KyrIAnnCallout_var callout;
        EXPECT_EQ(E_UNEXPECTED, create(callout));
        EXPECT_FALSE(callout);
        EXPECT_TRUE(KyrAnnTypedFeatureFactory::Requests().empty());
        EXPECT_EQ((std::vector<CheckReport>{{"BOOL IS FALSE", "", kSource}}), Checks());
    }
    KyrAnnCalloutFactoryAdapter::SetSymbolsRefused(false);
    KyrAnnTypedFeatureFactory::SetRefusing("KyrAnnSectionCalloutFactory", true);
    KyrIAnnCallout_var callout;
    EXPECT_EQ(E_FAIL, creations[0](callout));
    EXPECT_FALSE(callout);
    EXPECT_EQ(0, KyrAnnTypedFeatureFactory::Alive());
}

// The proxy of a 2D-layout view: the output is emptied first and stays null when no proxy can be made (here, of
// nothing).
TEST_F(CalloutFactory, ALayoutViewGivesNoProxyWhenNoneIsMade) {
    KyrISpecObject_var view = drawing.MakeFeature("ViewTlv", nullptr, false);
    KyrIAnnGeometryConnectionProxyProvider_var provider(view.get());
    ASSERT_TRUE(provider);
    KyrISpecObject_var held = drawing.MakeFeature("AnnGeometryConnection", nullptr, false);
    KyrIAnnGeometryConnection_var out(held.get());
    ASSERT_TRUE(out);
    // The toolbox's refusal is answered.
    EXPECT_EQ(E_UNEXPECTED, provider->CreateProxy(nullptr, nullptr, out));
    EXPECT_FALSE(out);
}
}  // namespace
