// The drawing access tool: the drawing, drawing container and standard name of objects of a drawing, and what
// it answers for objects outside one.
#include <gtest/gtest.h>

#include "KyrAnnViewContAccessTool.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrISpecAttrAccess.h"
#include "KyrOsmSUHandler.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
const char* const kSource = "Velmora\\KyrAnnDftLegacy.m\\src\\KyrAnnViewContAccessTool";

// Writes a string attribute through its key. The assertions leave only this helper when they fail;
// the test that called it goes on.
void SetText(KyrBaseUnknown* feature, const char* attribute, const char* value) {
    KyrISpecAttrAccess_var access(feature);
    ASSERT_TRUE(access != nullptr);
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(attribute));
    ASSERT_TRUE(key != nullptr);
    ASSERT_EQ(S_OK, access->SetString(key, value));
}
}  // namespace

// A drawing with a dimension and a text, built anew for each test. The features are released
// before the drawing they belong to, and the drawing before the base class tears down.
class ViewContAccessToolTest : public VelmoraTest {
protected:
    void SetUp() override {
        VelmoraTest::SetUp();
        drawing = std::make_unique<TestDrawing>("Drawing1");
        dimension = drawing->Instanciate("DrwDimension");
        text = drawing->Instanciate("DfDrwText");
        ASSERT_TRUE(dimension != nullptr && text != nullptr);
    }
    void TearDown() override {
        dimension = nullptr;
        text = nullptr;
        drawing.reset();
        VelmoraTest::TearDown();
    }
    std::unique_ptr<TestDrawing> drawing;
    KyrISpecObject_var dimension, text;
};

// The search starts from any level: the drawing itself, its sheet, its view, or an annotation in
// the view.
TEST_F(ViewContAccessToolTest, FindsTheDrawingOfItselfItsViewsAndItsAnnotations) {
    for (KyrBaseUnknown* object :
         {static_cast<KyrBaseUnknown*>(drawing->drawing.get()), static_cast<KyrBaseUnknown*>(drawing->sheet.get()),
          static_cast<KyrBaseUnknown*>(drawing->view.get()), static_cast<KyrBaseUnknown*>(dimension.get()),
          static_cast<KyrBaseUnknown*>(text.get())}) {
        // The result is a raw pointer with a reference for the caller, so it is adopted here and
        // released with the handle.
        KyrIDrawing_var found = KyrAdopt(KyrAnnViewContAccessTool::FindDrawing(object));
        ASSERT_TRUE(found != nullptr);
        // Compared as COM objects, because two interface pointers to the same object need not have
        // the same address.
        EXPECT_TRUE(KyrOmxAreCOMEqual(found, drawing->drawing));
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ViewContAccessToolTest, OutsideADrawingThereIsNoDrawing) {
    // A feature of the drawing container that no view or sheet holds: no drawing among its fathers.
    KyrISpecObject_var loose = drawing->Instanciate("DrwLeader", "Loose", false);
    ASSERT_TRUE(loose != nullptr);
    // A feature without a drawing above it is an ordinary answer and makes no report, unlike the
    // null object and the container below, which report once each.
    EXPECT_EQ(nullptr, KyrAnnViewContAccessTool::FindDrawing(loose));
    EXPECT_TRUE(Checks().empty());

    EXPECT_EQ(nullptr, KyrAnnViewContAccessTool::FindDrawing(nullptr));
    EXPECT_EQ(nullptr, KyrAnnViewContAccessTool::FindDrawing(drawing->container));
    ASSERT_EQ(2u, Checks().size());
    for (const CheckReport& report : Checks()) EXPECT_EQ((CheckReport{"ON POINTER ", "", kSource}), report);
}

// A feature leads to the container it lives in, and a drawing container to itself.
TEST_F(ViewContAccessToolTest, TheContainerOfFeaturesAndDrawingContainers) {
    for (KyrBaseUnknown* object :
         {static_cast<KyrBaseUnknown*>(dimension.get()), static_cast<KyrBaseUnknown*>(drawing->view.get()),
          static_cast<KyrBaseUnknown*>(drawing->container.get())}) {
        KyrIContainer_var container = KyrAnnViewContAccessTool::GetDrwCont(object);
        ASSERT_TRUE(container != nullptr);
        EXPECT_TRUE(KyrOmxAreCOMEqual(container, drawing->container));
    }
    // A feature of another document: its own container, whatever its kind.
    auto part = KyrSpecDocument::New("Part1");
    KyrSpecContainer* partContainer = part->CreateContainer("KyrPrtCont", "Part1");
    KyrISpecObject_var other = drawing->Instanciate("DrwLeader", "Other", false);
    KyrISpecObject_var foreign;
    KyrOsmSUHandler handler("DrwLeader", "VelmoraTest", "DraftCatalog.feat");
    // The feature is created straight in the part's container, so the answer below must be that
    // container although it is no drawing container.
    ASSERT_EQ(S_OK, handler.Instanciate(foreign, static_cast<KyrIContainer*>(partContainer), "Foreign"));
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAnnViewContAccessTool::GetDrwCont(foreign), partContainer));
    // A 2D-layout container is answered as itself.
    KyrSpecContainer* layout = part->CreateContainer("KyrTlvCont", "Layout");
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAnnViewContAccessTool::GetDrwCont(static_cast<KyrIContainer*>(layout)), layout));
    EXPECT_TRUE(Checks().empty());
}

// A container that is neither a drawing nor a 2D-layout one is still answered as itself, but only
// after a search for its drawing. That search leaves the same report as FindDrawing does for a
// container.
TEST_F(ViewContAccessToolTest, AContainerOfAnotherKindIsAnsweredAfterTheDrawingSearch) {
    KyrIDrwAccessContainer_var access(drawing->container.get());
    ASSERT_TRUE(access != nullptr);
    void* raw = nullptr;
    ASSERT_EQ(S_OK, access->GetLgcContainer(KyrIContainer::ClassId(), &raw));
    // The container comes back as void* with a reference to release. It was asked for as
    // KyrIContainer, so it is cast back to exactly that type before being adopted.
    KyrIContainer_var legacy = KyrAdopt(static_cast<KyrIContainer*>(raw));
    KyrIContainer_var answered = KyrAnnViewContAccessTool::GetDrwCont(legacy);
    EXPECT_TRUE(KyrOmxAreCOMEqual(answered, legacy));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"ON POINTER ", "", kSource}), Checks()[0]);
}

// Two null answers that differ in their reports: an object that is neither feature nor container
// is silent, whereas a null object reports once.
TEST_F(ViewContAccessToolTest, NeitherFeatureNorContainerGivesNothingAndNoReport) {
    KyrvaModel* model = KyrvaModel::GetCurrent();
    ASSERT_NE(nullptr, model);
    // The element's own object in the current model, which is neither a feature nor a container.
    KyrBaseUnknown* element = model->GetEntity(model->CreateElement(KyrLgcTextType).number)->GetPlug();
    EXPECT_TRUE(KyrAnnViewContAccessTool::GetDrwCont(element) == nullptr);
    EXPECT_TRUE(Checks().empty());
    EXPECT_TRUE(KyrAnnViewContAccessTool::GetDrwCont(nullptr) == nullptr);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"ON POINTER ", "", kSource}), Checks()[0]);
}

TEST_F(ViewContAccessToolTest, TheStandardNameOfTheDrawing) {
    KyrISpecObject_var standard = KyrAdopt(drawing->drawing->GetStandard());
    ASSERT_TRUE(standard != nullptr);
    // The name is written on the standard the drawing refers to, so the view, the dimension and
    // the container all have to reach it through the drawing.
    SetText(standard, "StandardName", "ISO");
    for (KyrBaseUnknown* object :
         {static_cast<KyrBaseUnknown*>(drawing->view.get()), static_cast<KyrBaseUnknown*>(dimension.get()),
          static_cast<KyrBaseUnknown*>(drawing->container.get())})
        EXPECT_EQ(KyrUnicodeString("ISO"), KyrAnnViewContAccessTool::GetDrwStandardName(object));
    EXPECT_TRUE(Checks().empty());
}

// The report tells at which step the search stopped: a null object, an object without a container,
// or a drawing whose standard is null. The name is empty in all three.
TEST_F(ViewContAccessToolTest, AStandardThatCannotBeFoundGivesAnEmptyName) {
    KyrvaModel* model = KyrvaModel::GetCurrent();
    KyrBaseUnknown* element = model->GetEntity(model->CreateElement(KyrLgcTextType).number)->GetPlug();
    struct Case {
        KyrBaseUnknown* object;
        CheckReport report;
    } cases[] = {
        {nullptr, {"ON POINTER ", "", kSource}},
        {element, {"BOOL IS FALSE", "", kSource}},
    };
    for (const Case& c : cases) {
        // Reports add up across calls, so they are cleared for each case to keep the count at one.
        ClearChecks();
        EXPECT_TRUE(KyrAnnViewContAccessTool::GetDrwStandardName(c.object).IsEmpty());
        ASSERT_EQ(1u, Checks().size());
        EXPECT_EQ(c.report, Checks()[0]);
    }
    // A drawing without a standard: the standard is found null.
    KyrISpecAttrAccess_var access(drawing->drawing.get());
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("Standard"));
    ASSERT_TRUE(key != nullptr);
    // Only the link to the standard is removed; the drawing is still found from its view, and the
    // search gets as far as the missing standard.
    access->UnsetAttributeValue(key);
    ClearChecks();
    EXPECT_TRUE(KyrAnnViewContAccessTool::GetDrwStandardName(drawing->view).IsEmpty());
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"ON POINTER ", "NULL handler", kSource}), Checks()[0]);
}
