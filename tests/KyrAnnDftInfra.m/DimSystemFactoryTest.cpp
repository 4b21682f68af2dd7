// Dimension systems made through a view's annotation factory: the first dimensions a system starts from, the
// settings each system type takes from its definition with and without the style, the refusals that make
// nothing, and a failed member creation that takes the new system away again.
#include <optional>
#include <string>
#include <vector>

#include "CCPTestDoubles.h"
#include "DimensionBuilder.h"
#include "KyrAnnDimFactory.h"
#include "KyrDftElementWithStyleForDimensionSystem.h"
#include "KyrDftStyle.h"
#include "KyrDftStyleToolbox.h"
#include "KyrDrwDimSystemFactory.h"
#include "KyrDrwView.h"
#include "KyrIDrwDimSystemMdl.h"
#include "KyrIView.h"
#include "KyrDimSystemDefinition.h"
#include "KyrIAnnFactory.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrIDftElementWithStyle.h"
#include "KyrSpecContainer.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "contracts/TestDimSystem.h"

namespace {
// A system whose style applies when the test says so: then the library's own application of the style runs,
// otherwise it fails.
bool g_styleApplies = false;
class Styled : public KyrDftElementWithStyleForDimensionSystem {
public:
    HRESULT SetStyle(KyrIDftStyle* style, DftStyleApplyMode mode, DftStyleApplyContext context) override {
        return g_styleApplies ? KyrDftElementWithStyleForDimensionSystem::SetStyle(style, mode, context) : E_FAIL;
    }
};

class DimSystemFactory : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        // The systems are the library's own, their line-up the recording double; the view keeps its annotations
        // in a dress-up, where systems take their members from.
        TestDimSystem::AttachLineUp();
        auto* view = dynamic_cast<KyrDrwView*>(drawing.view->GetImpl());
        ASSERT_NE(nullptr, view);
        ASSERT_NE(nullptr, view->CreateDressUp());
        g_styleApplies = false;
        ASSERT_EQ(S_OK, (ccp::Attach<KyrIDftElementWithStyle, Styled>("DrwDimSystem", true)));
        KyrDftStyleToolbox::GetStyle("DimensionsSystem")->Clear();
    }
    KyrIAnnFactory_var Factory() { return KyrIAnnFactory_var(drawing.view.get()); }
    int Features() const { return KyrSpecContainer::FromComponent(drawing.container)->FeatureCount(); }
    // A system of the definition from a new dimension of the type; the status, and the system when made.
    HRESULT Make(int dimensionType, KyrDimSystemDefinition& definition, KyrIDrwDimSystem_var& system) {
        TestDimension first = DimensionBuilder::NewDressedDimension(drawing, dimensionType);
        dimension = KyrIDrwDimDimension_var(first.feature.get());
        return Make(dimension.get(), definition, system);
    }
    HRESULT Make(KyrIDrwDimDimension* first, KyrDimSystemDefinition& definition, KyrIDrwDimSystem_var& system) {
        KyrIDrwDimSystem* made = nullptr;
        HRESULT hr = Factory()->CreateDimensionSystem(first, &definition, &made);
        system = KyrAdopt(made);
        return hr;
    }

    // The members a system lists.
    static std::vector<KyrBaseUnknown*> Members(KyrIDrwDimSystem* system) {
        KyrListValKyrBaseUnknown_var listed;
        EXPECT_EQ(S_OK, system->GetDimensions(listed));
        std::vector<KyrBaseUnknown*> members;
        for (int i = 1; i <= listed.Size(); ++i) members.push_back(listed[i] ? listed[i]->GetImpl() : nullptr);
        return members;
    }

    TestDrawing drawing;
    KyrIDrwDimDimension_var dimension;
};

TEST_F(DimSystemFactory, ASystemStartsFromADistanceAnOffsetDistanceOrAnAngle) {
    struct First {
        int type;
        bool accepted;
    };
    for (const First& f :
         {First{0, true}, First{1, true}, First{4, true}, First{2, false}, First{5, false}, First{14, false}}) {
        SCOPED_TRACE(f.type);
        KyrDimSystemDefinition definition(1);
        TestDimension first = DimensionBuilder::NewDressedDimension(drawing, f.type);
        KyrIDrwDimDimension_var asked(first.feature.get());
        ASSERT_TRUE(asked);
        ASSERT_EQ(f.type, asked->GetDimType());
        const int before = Features();
        KyrIDrwDimSystem_var system;
        EXPECT_EQ(f.accepted ? S_OK : E_FAIL, Make(asked.get(), definition, system));
        EXPECT_EQ(f.accepted, bool(system));
        EXPECT_EQ(before + (f.accepted ? 1 : 0), Features()) << "a refused first dimension makes no system";
        if (system) {
            EXPECT_EQ(std::vector<KyrBaseUnknown*>{asked->GetImpl()}, Members(system.get()));
        }
    }
}

TEST_F(DimSystemFactory, RefusalsMakeNothing) {
    TestDimension first = DimensionBuilder::NewDressedDimension(drawing, 0);
    KyrIDrwDimDimension_var distance(first.feature.get());
    KyrListPtrKyrAnnSelection none;
    KyrBaseUnknown_var annotated =
        KyrAnnDimFactory(drawing.view.get()).CreateAnnDimension(0, none, nullptr, 3, 3, nullptr, 0, 0);
    KyrIDrwDimDimension_var annotationDimension(annotated.get());
    ASSERT_TRUE(annotationDimension);
    KyrDimSystemDefinition symmetric(4), chained(1);
    struct Refusal {
        const char* what;
        KyrIDrwDimDimension* first;
        KyrDimSystemDefinition* definition;
    };
    for (const Refusal& r :
         {Refusal{"a symmetric system", distance.get(), &symmetric},
          Refusal{"a dimension of the annotation modeler", annotationDimension.get(), &chained},
          Refusal{"no first dimension", nullptr, &chained}, Refusal{"no definition", distance.get(), nullptr}}) {
        SCOPED_TRACE(r.what);
        const int before = Features();
        const size_t applications = KyrDftStyleToolbox::Applications().size();
        KyrIDrwDimSystem* made = nullptr;
        EXPECT_EQ(E_FAIL, Factory()->CreateDimensionSystem(r.first, r.definition, &made));
        EXPECT_EQ(nullptr, made);
        EXPECT_EQ(before, Features());
        EXPECT_EQ(applications, KyrDftStyleToolbox::Applications().size());
    }
}

TEST_F(DimSystemFactory, AFailedMemberCreationTakesTheNewSystemAway) {
    // A distance held by a view itself, no owner a system takes members from.
    KyrIView_var plain = KyrAdopt(drawing.sheet->CreateView("Plain view"));
    ASSERT_TRUE(plain);
    TestDimension first = DimensionBuilder::NewDressedDimension(drawing, 0, false);
    ASSERT_EQ(S_OK, plain->AddComponent(first.feature.get()));
    KyrIDrwDimDimension_var distance(first.feature.get());
    const int before = Features();
    KyrDimSystemDefinition definition(2);
    KyrIDrwDimSystem_var system;
    EXPECT_EQ(E_FAIL, Make(distance.get(), definition, system));
    EXPECT_FALSE(system);
    EXPECT_EQ(before, Features());
    // The dimension itself stays where it was.
    KyrISpecObject_var father = KyrAdopt(first.feature->GetFather());
    ASSERT_TRUE(father);
    EXPECT_EQ(plain->GetImpl(), father->GetImpl());
}

// The settings each system type takes: the definition holds some of them; the style applies or not. A setting
// not held and written anyway (no style) is 0. The offset mode, value alignment and funnel flag share the octet
// "PositioningMode" (bits 0-3, 4-6 and 7).
struct Settings {
    const char* what;
    int type;
    bool styled;
    std::optional<int> offsetMode, alignmentMode, funnel;
    std::optional<double> valueOffset, alignmentOffset;
    // What the model holds afterwards (unset: never written).
    std::optional<int> storedMode;
    std::optional<double> storedGap, storedValueOffset;
};

constexpr int Packed(int offsetMode, int alignment, int funnel) {
    return offsetMode | (alignment << 4) | (funnel << 7);
}

const Settings kSettings[] = {
    {"chained, styled: alignment 1 whatever the definition says", 1, true, {}, 5, {}, {}, {}, Packed(0, 1, 0), {}, {}},
    {"chained, not styled, nothing held: alignment 1", 1, false, {}, {}, {}, {}, {}, Packed(0, 1, 0), {}, {}},
    {"stacked, styled, only the value offset held", 2, true, {}, {}, {}, 7.5, {}, {}, 7.5, {}},
    {"stacked, not styled, nothing held: four zeros, no alignment", 2, false, {}, {}, {}, {}, {}, 0, 0.0, 0.0},
    {"stacked, not styled, all held", 2, false, 1, 3, 1, 7.5, 2.5, Packed(1, 3, 1), 7.5, 2.5},
    {"stacked, styled, all held", 2, true, 0, 6, 1, 4.0, 1.5, Packed(0, 6, 1), 4.0, 1.5},
    {"stacked, not styled, only the alignment held", 2, false, {}, 6, {}, {}, {}, Packed(0, 6, 0), 0.0, 0.0},
    {"cumulated, styled, only the funnel held", 3, true, {}, {}, 1, {}, {}, Packed(0, 0, 1), {}, {}},
    {"cumulated, not styled, nothing held: three zeros", 3, false, {}, {}, {}, {}, {}, 0, {}, 0.0},
    {"cumulated, not styled, the offsets held", 3, false, {}, {}, {}, 9.0, 2.0, 0, {}, 2.0},
    {"basic, not styled, all held: nothing", 0, false, 1, 3, 1, 7.5, 2.5, {}, {}, {}},
};

// A stored field: its value, unset when never written.
template <class T>
std::optional<T> Stored(HRESULT status, T value) {
    EXPECT_TRUE(status == S_OK || status == S_FALSE) << status;
    return status == S_OK ? std::optional<T>(value) : std::nullopt;
}

TEST_F(DimSystemFactory, EachTypeTakesItsSettingsFromTheDefinitionOrTheStyle) {
    for (const Settings& s : kSettings) {
        SCOPED_TRACE(s.what);
        g_styleApplies = s.styled;
        KyrDimSystemDefinition definition(s.type);
        if (s.offsetMode) definition.SetOffsetMode(*s.offsetMode);
        if (s.alignmentMode) definition.SetValueAlignmentMode(*s.alignmentMode);
        if (s.funnel) definition.SetAutoFunnelMode(*s.funnel);
        if (s.valueOffset) definition.SetValueOffset(*s.valueOffset);
        if (s.alignmentOffset) definition.SetValueAlignmentOffset(*s.alignmentOffset);

        KyrIDrwDimSystem_var system;
        ASSERT_EQ(S_OK, Make(0, definition, system));
        ASSERT_TRUE(system);
        // The first dimension taken in and lined up, then the values aligned.
        EXPECT_EQ((std::vector<std::string>{"AddDimension", "AlignValues"}), TestDimSystem::Of(system.get()).calls);
        EXPECT_EQ(std::vector<KyrBaseUnknown*>{dimension->GetImpl()}, Members(system.get()));
        KyrIDrwDimSystemMdl_var model(system.get());
        ASSERT_TRUE(model);
        int type = -1;
        EXPECT_EQ(S_OK, model->GetSystemType(type));
        EXPECT_EQ(s.type, type);
        KyrISpecAttrAccess_var access(system.get());
        KyrISpecAttrKey* mode = KyrKeySetDraftCatalog::GetKeyDrwDimSystemPositioningMode();
        EXPECT_EQ(s.storedMode,
                  access->IsValuated(mode) ? std::optional<int>(access->GetOctet(mode) & 0xFF) : std::nullopt);
        double gap = -1.0, offset = -1.0;
        const HRESULT gapRead = model->GetPositioningGap(gap), offsetRead = model->GetValueOffset(offset);
        EXPECT_EQ(s.storedGap, Stored(gapRead, gap));
        EXPECT_EQ(s.storedValueOffset, Stored(offsetRead, offset));
        // The style family applied to the system.
        ASSERT_FALSE(KyrDftStyleToolbox::Applications().empty());
        EXPECT_EQ("DimensionsSystem", KyrDftStyleToolbox::Applications().back().family);
        EXPECT_EQ(s.styled ? S_OK : E_FAIL, KyrDftStyleToolbox::Applications().back().status);
    }
}
// The style "DimensionsSystem" reaches the new system before its definition's settings: a funnel the style gives
// stays unless the definition holds one; without the style the definition's (or 0) is written.
TEST_F(DimSystemFactory, TheStylesFunnelIsKeptUnlessTheDefinitionHoldsOne) {
    KyrDftStyleToolbox::GetStyle("DimensionsSystem")->SetText("AlignAddFunnel", "Yes");
    struct Row {
        const char* what;
        int type;
        bool styled;
        std::optional<int> funnel;
        int storedMode;
    };
    const Row rows[] = {
        {"stacked, styled, no funnel held", 2, true, {}, Packed(0, 0, 1)},
        {"stacked, styled, funnel 0 held", 2, true, 0, Packed(0, 0, 0)},
        {"cumulated, styled, no funnel held", 3, true, {}, Packed(0, 0, 1)},
        {"chained, styled: the funnel, then alignment 1", 1, true, {}, Packed(0, 1, 1)},
        {"stacked, not styled: 0 written", 2, false, {}, Packed(0, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        g_styleApplies = row.styled;
        KyrDimSystemDefinition definition(row.type);
        if (row.funnel) definition.SetAutoFunnelMode(*row.funnel);
        KyrIDrwDimSystem_var system;
        ASSERT_EQ(S_OK, Make(0, definition, system));
        ASSERT_TRUE(system);
        KyrISpecAttrAccess_var access(system.get());
        KyrISpecAttrKey* mode = KyrKeySetDraftCatalog::GetKeyDrwDimSystemPositioningMode();
        ASSERT_TRUE(access->IsValuated(mode));
        EXPECT_EQ(row.storedMode, access->GetOctet(mode) & 0xFF);
        EXPECT_EQ(row.styled ? S_OK : E_FAIL, KyrDftStyleToolbox::Applications().back().status);
    }
}

// The new system's style step gives the drawing's legacy annotation standard the name of the drawing's standard.
TEST_F(DimSystemFactory, TheStyleStepNamesTheLegacyStandardAfterTheDrawingsStandard) {
    KyrISpecObject_var standard = KyrAdopt(drawing.drawing->GetStandard());
    ASSERT_TRUE(standard);
    KyrISpecAttrAccess_var access(standard.get());
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("StandardName"));
    ASSERT_EQ(S_OK, access->SetString(key, "JIS"));
    KyrIDrwAccessContainer_var container(drawing.container.get());
    ASSERT_TRUE(container);
    void* answered = nullptr;
    ASSERT_EQ(S_OK, container->GetLgcContainer(IID_KyrIAnnotationStandard, &answered));
    KyrIAnnotationStandard_var legacy = KyrAdopt(static_cast<KyrIAnnotationStandard*>(answered));
    ASSERT_TRUE(legacy);
    legacy->SetStandardName("ISO");

    KyrDimSystemDefinition definition(3);
    KyrIDrwDimSystem_var system;
    ASSERT_EQ(S_OK, Make(0, definition, system));
    EXPECT_EQ("JIS", std::string(legacy->GetStandardName().ConvertToChar()));
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}
// Where dimension systems answer neither their system object nor their model, the feature made is taken away.
class DimSystemFactoryWithoutSystems : public VelmoraTest {
protected:
    TestDrawing drawing;
};

TEST_F(DimSystemFactoryWithoutSystems, AFeatureThatIsNoSystemIsNotLeftBehind) {
    TestDimension first = DimensionBuilder::NewDressedDimension(drawing, 0);
    KyrIDrwDimDimension_var distance(first.feature.get());
    const int before = KyrSpecContainer::FromComponent(drawing.container)->FeatureCount();
    KyrDimSystemDefinition definition(1);
    KyrIDrwDimSystem* made = nullptr;
    KyrIAnnFactory_var factory(drawing.view.get());
    EXPECT_EQ(E_FAIL, factory->CreateDimensionSystem(distance.get(), &definition, &made));
    EXPECT_EQ(nullptr, made);
    EXPECT_EQ(before, KyrSpecContainer::FromComponent(drawing.container)->FeatureCount());
}
TEST_F(DimSystemFactoryWithoutSystems, TheModelEventsStepRefusesNothingAndPassesAFeatureWithoutFather) {
    KyrDrwDimSystemFactory factory(drawing.view.get());
    EXPECT_EQ(E_INVALIDARG, factory.ManageModelEvents(nullptr));
    KyrISpecObject_var orphan = drawing.MakeFeature("Point2D", nullptr, false);
    ASSERT_TRUE(orphan);
    ASSERT_FALSE(KyrISpecObject_var(KyrAdopt(orphan->GetFather())));
    EXPECT_EQ(S_OK, factory.ManageModelEvents(orphan.get()));
    KyrString type, client, catalogue;
    factory.GetInitSUH(type, client, catalogue);
    EXPECT_EQ("DrwDimSystem", std::string(type.CastToCharPtr()));
    EXPECT_EQ("", std::string(client.CastToCharPtr()));
    EXPECT_EQ("DraftCatalog.feat", std::string(catalogue.CastToCharPtr()));
}
}  // namespace
