// The kind codes legacy coordinate dimensions and datums give the host's isolate and leaders-anchor adapters, and
// the module's registrations of frames, roughness symbols and the editing, isolate and anchor extensions.
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "KyrAnnIsolateAdapter.h"
#include "KyrAnnLeaderAnchor.h"
#include "KyrAnnLeadersAnchorAdapt.h"
#include "KyrRegistration.h"
#include "LgcAnnotationBuilder.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

// Declared with C linkage, so that the name matches the definition the linker finds. It returns an
// array of modules and writes its length to moduleCount.
extern "C" const KyrRegModule* KyrGetRegistrationModules(size_t* moduleCount);

class LgcKinds : public VelmoraTest {
protected:
    TestDrawing drawing;
};

// For each late type the test goes through the isolate adapter first and the leaders-anchor
// adapter second. Both are obtained from the feature by interface, then cast to the adapter class
// that has the kind query.
TEST_F(LgcKinds, EachTypeGivesTheAdaptersItsKindCodes) {
    struct Case {
        const char* lateType;
        int isolateKind, anchorKind;
    };
    // The coordinate dimension and the datum target share a leaders-anchor kind, not an isolate kind.
    for (const Case& c :
         {Case{"DrwCoordDimension", 10, 1}, Case{"DrwDatumFeature", 2, 9}, Case{"DrwDatumTarget", 3, 1}}) {
        SCOPED_TRACE(c.lateType);
        KyrISpecObject_var annotation = drawing.MakeFeature(c.lateType);
        KyrIAnnIsolate_var isolate(annotation.get());
        ASSERT_TRUE(isolate);
        // The interface handle is cast down because the kind and the specific isolation are asked
        // of the adapter class. A null result would mean that the type is served by some other
        // implementation.
        auto* isolation = dynamic_cast<KyrAnnIsolateAdapter*>(isolate.get());
        ASSERT_NE(nullptr, isolation);
        // No case expects 0, so a query that succeeds without writing the kind is noticed.
        int kind = 0;
        EXPECT_EQ(S_OK, isolation->GetIsolateKind(kind));
        EXPECT_EQ(c.isolateKind, kind);
        EXPECT_EQ(S_OK, isolation->DoSpecificIsolate());
        EXPECT_EQ(S_OK, isolate->Isolate(0));
        ASSERT_FALSE(KyrAnnIsolateAdapter::Isolated().empty());
        // The record pairs the isolated object with the kind used. Only the last entry is
        // compared, since the list may still hold those of earlier rounds; the assertion before it
        // keeps back() off an empty list.
        EXPECT_EQ(std::make_pair(annotation->GetImpl(), c.isolateKind), KyrAnnIsolateAdapter::Isolated().back());

        KyrIAnnLeadersAnchor_var anchors(annotation.get());
        ASSERT_TRUE(anchors);
        auto* anchoring = dynamic_cast<KyrAnnLeadersAnchorAdapt*>(anchors.get());
        ASSERT_NE(nullptr, anchoring);
        // Reset, so that the isolate kind left in the variable cannot be taken for an anchor kind.
        kind = 0;
        EXPECT_EQ(S_OK, anchoring->GetLeadersAnchorKind(kind));
        EXPECT_EQ(c.anchorKind, kind);
        KyrSmartPtr<KyrAnnLeaderAnchor> anchor = KyrAdopt(new KyrAnnLeaderAnchor(0.5));
        EXPECT_EQ(S_OK, anchors->SetLeaderAnchor(1, anchor.get()));
        KyrListValKyrBaseUnknown_var list;
        EXPECT_EQ(S_OK, anchors->GetLeaderAnchorList(list));
        ASSERT_EQ(1, list.Size());
        // The list must hold the very anchor that was set, so identity is compared and not the
        // delta of 0.5.
        EXPECT_EQ(static_cast<KyrBaseUnknown*>(anchor.get()), list[1].get());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LgcKinds, TheModuleRegistersFramesRoughnessSymbolsAndTheirExtensions) {
    typedef std::tuple<std::string, std::string, std::string> Entry;  // late type, interface, class
    // A set makes the order of registration irrelevant. A late type can appear with several
    // interfaces, and KyrDrwAnnDittoVisu stands twice because it serves two, so only the full
    // triple identifies an entry.
    const std::set<Entry> expected = {
        {"DrwGDT", "KyrIDrwGDT", "KyrDrwGDT"},
        {"DrwRough", "KyrIDrwRough", "KyrDrwRough"},
        {"DrwRough", "KyrIDrwAnnotationComponent", "KyrDrwRough"},
        {"DrwSimpleText", "KyrIDrwEltWithLeader", "KyrELgcAnnEltWithLeader"},
        {"DrwSimpleText", "KyrIDftEquivMatrixForExplode", "KyrELgcAnnEquivMatrixForExplode"},
        {"DrwSimpleText", "LifeCycleObject", "KyrELgcAnnLifeCycleObject"},
        {"DrwSimpleText", "KyrIMove2D", "KyrELgcAnnMove2D"},
        {"DrwSimpleText", "KyrIBuild", "KyrELgcAnnSpecObject"},
        {"DrwCoordDimension", "KyrIAnnIsolate", "KyrEDrwCoordDimensionAnnIsolate"},
        {"DrwDatumFeature", "KyrIAnnIsolate", "KyrEDrwDatumFeatureAnnIsolate"},
        {"DrwDatumTarget", "KyrIAnnIsolate", "KyrEDrwDatumTargetAnnIsolate"},
        {"DrwCoordDimension", "KyrIAnnLeadersAnchor", "KyrEDrwCoordDimAnnLeadersAnchor"},
        {"DrwDatumFeature", "KyrIAnnLeadersAnchor", "KyrEDrwDatumFeatureAnnLeadersAnchor"},
        {"DrwDatumTarget", "KyrIAnnLeadersAnchor", "KyrEDrwDatumTargetAnnLeadersAnchor"},
        {"DrwRough", "KyrI2DGeoVisu", "KyrDrwRoughnesVisu"},
        {"DrwSimpleText", "KyrI2DGeoVisu", "KyrDrwTextVisu"},
        {"DrwDatumTarget", "KyrI2DGeoVisu", "KyrDrwAnnDittoVisu"},
        {"DrwDatumTarget", "KyrIDftDittoVisu", "KyrDrwAnnDittoVisu"},
    };
    size_t count = 0;
    const KyrRegModule* modules = KyrGetRegistrationModules(&count);
    std::set<Entry> found;
    for (size_t m = 0; m < count; ++m) {
        // The array covers other modules too; their entries do not count, even if they name the
        // same types.
        if (std::string(modules[m].name) != "KyrAnnLgcAnnot.m") continue;
        for (size_t i = 0; i < modules[m].count; ++i) {
            const KyrRegEntry& entry = modules[m].entries[i];
            if (entry.kind != KyrRegImplementation) continue;
            Entry e{entry.lateType, entry.interfaceName, entry.className};
            // Entries that are not expected are passed over, so further registrations do not break
            // the test. Those expected must be there, each exactly once.
            if (expected.count(e)) {
                // The insertion reports false for a triple already found, which turns a double
                // registration into a failure that the comparison of the two sets could not show.
                EXPECT_TRUE(found.insert(e).second) << entry.className << " twice";
            }
        }
    }
    // Since found only takes expected entries, a difference here is always a missing registration,
    // and the printed sets show which.
    EXPECT_EQ(expected, found);
    // The visualisation of texts extends frames and broken texts, that of datum targets datum features and
    // coordinate dimensions; both are extensions of type 2.
    struct Visu {
        const char* name;
        const char* lateType;
        // The types extended besides the main late type. For the roughness symbol the list is
        // empty, so only its late type and class type are checked.
        std::vector<std::string> also;
    };
    for (const Visu& visu : {Visu{"KyrDrwRoughnesVisu", "DrwRough", {}},
                             Visu{"KyrDrwTextVisu", "DrwSimpleText", {"DrwGDT", "DrwTextBroken"}},
                             Visu{"KyrDrwAnnDittoVisu", "DrwDatumTarget", {"DrwDatumFeature", "DrwCoordDimension"}}}) {
        KyrMetaClass* meta = KyrMetaClass::Find(visu.name);
        ASSERT_NE(nullptr, meta) << visu.name;
        EXPECT_STREQ(visu.lateType, meta->GetLateType()) << visu.name;
        EXPECT_EQ(2, meta->GetClassType()) << visu.name;
        for (const std::string& other : visu.also) {
            // The main late type is answered by GetLateType, the further ones by this list, so
            // both are needed to know which types a class extends.
            const auto& extended = meta->GetExtendedTypes();
            EXPECT_NE(extended.end(), std::find(extended.begin(), extended.end(), other)) << visu.name << " " << other;
        }
    }
    // The editing extensions of texts extend frames as well.
    for (const char* name : {"KyrELgcAnnEltWithLeader", "KyrELgcAnnEquivMatrixForExplode", "KyrELgcAnnLifeCycleObject",
                             "KyrELgcAnnMove2D", "KyrELgcAnnSpecObject"}) {
        // Looked up by class name; a null result is fatal, since the meta class is dereferenced
        // right after.
        KyrMetaClass* meta = KyrMetaClass::Find(name);
        ASSERT_NE(nullptr, meta) << name;
        EXPECT_STREQ("DrwSimpleText", meta->GetLateType()) << name;
        const auto& extended = meta->GetExtendedTypes();
        EXPECT_NE(extended.end(), std::find(extended.begin(), extended.end(), std::string("DrwGDT"))) << name;
    }
}
