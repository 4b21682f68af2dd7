// Creation of legacy dimension elements from a description: the creation context, the model tolerances, the
// curve information, and the refusal to create outside a prepared context.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "KyrDibTolerances.h"
#include "KyrILgcDimension.h"
#include "LgcDimensionFactory.h"
#include "KyrIDrwAccessContainer.h"
#include "LgcTest.h"
#include "TestDrawing.h"

namespace {
// Every expected check report below is compared as a whole with this source path, so a report of
// the right kind raised elsewhere still fails the test.
const char* const kSource = "Velmora\\KyrAnnLgcContainer.m\\src\\LgcDimensionFactory";
// The journalled tczcot call: the 16 head words, the curve flag, whether each curve array was given, and the
// further integer.
const int kCurveFlag = 16, kCurve1 = 17, kCurve2 = 18, kFurther = 19;
}  // namespace

// Each test has the factory create a dimension, through MakeDimension or directly, then reads what
// happened from three places: the journal of library calls, the elements of the model and the list
// of check reports.
class LgcDimensionFactoryTest : public LgcTest {};

TEST_F(LgcDimensionFactoryTest, CreatesTheElementInTheContextsModelBoundToTheInterface) {
    // A second model makes the model assertion below mean something: with a single one, the
    // element could not land in the wrong place.
    KyrvaModel* other = KyrvaModel::Create("Other drawing");
    ASSERT_NE(other, model);
    KyrAnnDescription description = DistanceDescription();
    description.lgcFurther = 17;
    KyrBaseUnknown_var made = MakeDimension(description);
    ASSERT_TRUE(made != nullptr);
    EXPECT_TRUE(KyrILgcDimension_var(made.get()) != nullptr);
    KyrvaEntity* entity = GetKyrvaEntity(made);
    ASSERT_NE(nullptr, entity);
    EXPECT_EQ(model, entity->IsOfModel());
    EXPECT_EQ(17, entity->GetElement()->further);
    EXPECT_TRUE(Checks().empty());

    // The comparison is by order as well as by name, so a call that is added, dropped or moved
    // fails here. Interface binding and tolerance forcing are filtered out of the journal first.
    const std::vector<std::string> expected = {"rececc", "SetCurrentAnndVisuContext", "tcbcx01", "tcbect", "tczcot"};
    std::vector<std::string> names;
    for (const std::string& name : Lgc().CallNames())
        if (name != "KyrvaBindInterface" && name != "KyrvaModel::ForceToler") names.push_back(name);
    EXPECT_EQ(expected, names);
    EXPECT_EQ((std::vector<long long>{2, 1, 1}), Lgc().LastCall("tcbcx01")->ints);
    // The same 17 was read from the element above; here it is found in the arguments of the
    // creating call.
    EXPECT_EQ(17, Lgc().LastCall("tczcot")->ints[kFurther]);
}

TEST_F(LgcDimensionFactoryTest, HeadWordSixFollowsTheCurveOfACurvilinearLength) {
    const double curve[4] = {0, 0, 10, 5};
    const double info[3] = {1, 2, 3};
    // Word 6 starts at 7 in each case. For type 3 it is overwritten: 1 without a curve, 3 with
    // one. For type 0 the 7 survives and neither flag nor arrays are passed, although a curve was
    // set on the description.
    struct Case {
        int type;
        bool curve;
        int headWord6, flag, arrays;
    } cases[] = {
        {3, false, 1, 0, 1},  // the information array is always there
        {3, true, 3, 1, 2},
        {0, true, 7, 0, 0},
    };
    for (const Case& c : cases) {
        KyrAnnDescription description = DistanceDescription();
        description.SetMode(c.type);
        description.SetLgcHeadWord(6, 7);
        if (c.curve) description.SetInfoLgcCurve(curve, 4, info);
        // Without this, LastCall could return the call of the case before and hide a missing one.
        Lgc().ClearJournal();
        ASSERT_TRUE(MakeDimension(description) != nullptr);
        const KyrLgcCall* call = Lgc().LastCall("tczcot");
        ASSERT_NE(nullptr, call);
        // Head word 6 counts from one, hence position 5.
        EXPECT_EQ(c.headWord6, call->ints[5]) << c.type;
        EXPECT_EQ(c.flag, call->ints[kCurveFlag]) << c.type;
        // The two entries are summed, so 1 means that one of the arrays was given and 2 that both
        // were.
        EXPECT_EQ(c.arrays, call->ints[kCurve1] + call->ints[kCurve2]) << c.type;
    }
}

TEST_F(LgcDimensionFactoryTest, ADraftingScaleOtherThanOneForcesTheModelTolerances) {
    // The first creation, before any scale is set, is the baseline: it shows that the forcing seen
    // later comes from the scale and not from creation itself.
    ASSERT_TRUE(MakeDimension() != nullptr);
    EXPECT_FALSE(model->TolerancesForced());

    // The scale is set on the container that serves as context, and must be there before the next
    // creation, which is when it takes effect.
    KyrDibTolerances::SetScaleOf(Container(), 2.0);
    ASSERT_TRUE(MakeDimension() != nullptr);
    ASSERT_TRUE(model->TolerancesForced());
    const std::vector<double> doubles = {0.1,   0.001, 100000.0, 1e-06, 1e-06, 0.03, 20.0,   0.01,
                                         0.1,   0.004, 0.001,    1e-12, 1.0,   2.0,  1000.0, 1188.0,
                                         840.0, 0,     0,        0,     0,     0,    0};
    // Both lists are compared exactly, trailing zeros and length included: 23 doubles and 12
    // integers.
    EXPECT_EQ(doubles, model->ForcedDoubles());
    EXPECT_EQ((std::vector<int>{5, 5, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0}), model->ForcedIntegers());
}

TEST_F(LgcDimensionFactoryTest, WithoutAPreparedContextNothingIsCreated) {
    // A null context, a component without legacy entity, and a context element that is gone: each is
    // reported once, and no element lands in whatever context is current.
    auto* bare = new LgcBareElement(KyrLgcContainerType);
    KyrLgcElement& gone = model->CreateElement(KyrLgcTextType);
    // The component is fetched while its element is still alive; marking the element as gone
    // afterwards leaves a valid component with nothing behind it.
    KyrBaseUnknown* goneComponent = model->GetEntity(gone.number)->GetPlug();
    gone.alive = false;
    struct Case {
        KyrBaseUnknown* context;
        // The kind of report tells the refusals apart: a missing pointer, whether context or
        // entity, gives the first kind, a lost element the second.
        const char* kind;
    } cases[] = {{nullptr, "ON POINTER "}, {bare, "ON POINTER "}, {goneComponent, "BOOL IS FALSE"}};
    for (const Case& c : cases) {
        ClearChecks();
        Lgc().ClearJournal();
        // Taken anew for each case, so that the comparison after the call covers that refusal
        // alone.
        size_t before = model->Numbers().size();
        EXPECT_TRUE(LgcDimensionFactory::CreateLgcDimension(c.context, DistanceDescription()) == nullptr);
        ASSERT_EQ(1u, Checks().size());
        EXPECT_EQ((CheckReport{c.kind, "", kSource}), Checks()[0]);
        // The refusal comes before the library is asked to create, so there is nothing to undo.
        EXPECT_EQ(0, Lgc().CountCalls("tczcot"));
        EXPECT_EQ(before, model->Numbers().size());
    }
    // Made with new and held by a plain pointer, so its reference is given back by hand, after the
    // last case has used it.
    bare->Release();
}

TEST_F(LgcDimensionFactoryTest, AContextOfAnotherDrawingIsNotUsed) {
    KyrvaModel* other = KyrvaModel::Create("Other drawing");
    // Creating a model does not make it current. The test rests on this, since the refusal is
    // about a context whose model is not the current one.
    ASSERT_NE(other, KyrvaModel::GetCurrent());
    size_t before = model->Numbers().size();
    EXPECT_TRUE(LgcDimensionFactory::CreateLgcDimension(other->GetContainer(), DistanceDescription()) == nullptr);
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ((CheckReport{"BOOL IS FALSE", "", kSource}), Checks()[0]);
    // Neither model gains an element: not the current one, and not the one that owns the context.
    EXPECT_EQ(before, model->Numbers().size());
    EXPECT_EQ(1u, other->Numbers().size());

    // Once its model is current, the same context receives the dimension.
    KyrvaModel::SetCurrent(other);
    KyrBaseUnknown_var made = LgcDimensionFactory::CreateLgcDimension(other->GetContainer(), DistanceDescription());
    ASSERT_TRUE(made != nullptr);
    EXPECT_EQ(other, GetKyrvaEntity(made)->IsOfModel());
}

TEST_F(LgcDimensionFactoryTest, TheDrawingsLegacyContainerReceivesItsDimensions) {
    TestDrawing drawing("Drawing2");
    KyrIDrwAccessContainer_var access(drawing.container.get());
    // The container comes back through an untyped pointer. The cast below is right because the
    // interface asked for is KyrBaseUnknown itself; another identifier would need another cast.
    void* raw = nullptr;
    ASSERT_EQ(S_OK, access->GetLgcContainer(IID_KyrBaseUnknown, &raw));
    KyrBaseUnknown_var legacy = KyrAdopt(static_cast<KyrBaseUnknown*>(raw));
    KyrvaModel* drawingModel = KyrvaModel::OfContainer(legacy);
    ASSERT_NE(nullptr, drawingModel);
    // Needed before the creation: a context whose model is not current is refused, as the test
    // above shows.
    KyrvaModel::SetCurrent(drawingModel);
    KyrBaseUnknown_var made = LgcDimensionFactory::CreateLgcDimension(legacy, DistanceDescription());
    ASSERT_TRUE(made != nullptr);
    EXPECT_EQ(drawingModel, GetKyrvaEntity(made)->IsOfModel());
    // The element belongs to the drawing's document.
    KyrILinkableObject_var linkable(made.get());
    ASSERT_TRUE(linkable != nullptr);
    KyrBaseUnknown_var document = KyrAdopt(linkable->GetDocument());
    KyrILinkableObject_var drawingFeature(drawing.drawing.get());
    KyrBaseUnknown_var drawingDocument = KyrAdopt(drawingFeature->GetDocument());
    // Checked first, so that two null documents cannot pass for the same one.
    EXPECT_TRUE(document != nullptr);
    EXPECT_TRUE(KyrOmxAreCOMEqual(document, drawingDocument));
}

TEST_F(LgcDimensionFactoryTest, NoElementFromTheLibraryGivesANullAnswer) {
    // Makes the library's creation call fail. The count of one below shows that the null answer
    // follows from that failure, not from an earlier refusal, and that the call is not repeated.
    Lgc().errors["tczcot"] = 1;
    EXPECT_TRUE(MakeDimension() == nullptr);
    EXPECT_EQ(1, Lgc().CountCalls("tczcot"));
}

// The value text of the description's legacy blocks is read no further than its field, in whole characters.
TEST_F(LgcDimensionFactoryTest, TheValueTextIsReadWithinItsField) {
    // Both fields are 133 bytes long, of which at most 132 are read. The first gives 132 letters.
    // In the second, the two-byte character takes bytes 132 and 133, so it is dropped whole and
    // 131 letters remain, rather than half a character.
    struct Case {
        std::string field, text;
    } cases[] = {
        {std::string(KyrLgcValueTextSize, 'a'), std::string(132, 'a')},  // a full field without terminator
        {std::string(131, 'b') + "\xC3\xA9", std::string(131, 'b')},     // the last character would not fit
    };
    for (const Case& c : cases) {
        KyrAnnDescription description = DistanceDescription();
        // Guards the lengths written out in the table: if the field size changes, the cases must
        // be worked out again.
        ASSERT_EQ(static_cast<size_t>(KyrLgcValueTextSize), c.field.size());
        // A raw copy of the whole field, which adds no terminator; a string copy would write one
        // past its end.
        std::memcpy(description.LgcBlocks().val.text, c.field.data(), c.field.size());
        KyrBaseUnknown_var made = MakeDimension(description);
        ASSERT_TRUE(made != nullptr);
        KyrLgcElement* element = ElementOf(made);
        ASSERT_NE(nullptr, element);
        // The text lives in an element of its own, reached by the number that the dimension
        // element holds.
        EXPECT_EQ(c.text, model->GetElement(element->textElement)->texts[1]);
    }
}
