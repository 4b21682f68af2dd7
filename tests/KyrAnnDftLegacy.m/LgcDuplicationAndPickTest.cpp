// Duplication of legacy elements into another container, and the decoding of picks on legacy annotations.
#include <gtest/gtest.h>

#include <memory>

#include "DecodeAnndSelection.h"
#include "KyrAnnDimPickDecoding.h"
#include "KyrILgcDimension.h"
#include "KyrILgcDimensionSystem.h"
#include "KyrINewDuplicate.h"
#include "KyrLgcRoutines.h"
#include "KyrMetaClass.h"
#include "KyrPickPath.h"
#include "LgcTest.h"

namespace {
// Source path expected in the reports for pick paths that cannot be decoded.
const char* const kSource = "Velmora\\KyrAnnLgcContainer.m\\src\\DecodeAnndSelection";

// The id tcvcoj gives for (kind, sub-index, index).
int Code(int kind, int sub, int index) {
    // Code(4, 0, 2) is 4000002 and Code(2, 1, 1) is 2010001. The parts stay separate only while
    // sub is below 100 and index below 10000.
    return kind * 1000000 + sub * 10000 + index;
}

// Looks the class up by name before creating it, so a second request gets the existing one. In
// that case the base passed in is ignored.
KyrMetaClass* MetaNamed(const char* name, KyrMetaClass* base) {
    if (KyrMetaClass* found = KyrMetaClass::Find(name)) return found;
    return KyrMetaClass::Create(name, Implementation, "KyrNull", "KyrHost", base, 0);
}
}  // namespace

// Copies are made through DuplicateInto, then compared with their source in model, type, element
// and content.
class LgcDuplicationTest : public LgcTest {
protected:
    // Duplicates the component into the container of another model; the caller owns the list.
    std::unique_ptr<KyrListValKyrBaseUnknown_var> DuplicateInto(KyrBaseUnknown* component, KyrBaseUnknown* target) {
        KyrINewDuplicate_var duplicate(component);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void;
        // the null return below ends the attempt instead.
        EXPECT_TRUE(duplicate != nullptr);
        if (!duplicate) return nullptr;
        return std::unique_ptr<KyrListValKyrBaseUnknown_var>(duplicate->Duplicate(KyrBaseUnknown_var(target)));
    }
};

TEST_F(LgcDuplicationTest, TextDimensionAndSystemElementsAreCopiedIntoTheTargetContainer) {
    KyrvaModel* target = KyrvaModel::Create("Target drawing");
    KyrBaseUnknown_var dimension = MakeDimension();
    KyrBaseUnknown_var text = MakeText("NOTE");
    // The system element is created straight in the model, and its component is then reached
    // through the entity's plug.
    KyrLgcElement& system = model->CreateElement(KyrLgcDimSystemType);
    KyrBaseUnknown_var systemComponent(model->GetEntity(system.number)->GetPlug());
    EXPECT_TRUE(KyrILgcDimensionSystem_var(systemComponent.get()) != nullptr);

    for (KyrBaseUnknown* source : {dimension.get(), text.get(), systemComponent.get()}) {
        auto list = DuplicateInto(source, target->GetContainer());
        ASSERT_TRUE(list);
        ASSERT_EQ(1, list->Size());
        // The list counts from one, so this is its single entry.
        KyrBaseUnknown* copy = (*list)[1];
        KyrvaEntity* entity = GetKyrvaEntity(copy);
        ASSERT_NE(nullptr, entity);
        EXPECT_EQ(target, entity->IsOfModel());
        EXPECT_STREQ(source->GetLateType(), copy->GetLateType());
        // The copy must have an element of its own; sharing the source's would let an edit of one
        // change the other.
        EXPECT_NE(ElementOf(source), entity->GetElement());
    }
    // The journal's last duplication is that of the system element, the third source of the loop.
    const KyrLgcCall* call = Lgc().LastCall("KyrvaEntity::Duplicate");
    ASSERT_NE(nullptr, call);
    EXPECT_EQ(1, call->ints[2]);
    EXPECT_EQ(2, call->ints[3]);
}

TEST_F(LgcDuplicationTest, ADuplicatedDimensionKeepsItsContentAndItsText) {
    KyrvaModel* target = KyrvaModel::Create("Target drawing");
    KyrBaseUnknown_var dimension = MakeDimension();
    auto list = DuplicateInto(dimension, target->GetContainer());
    ASSERT_EQ(1, list->Size());
    KyrvaModel::SetCurrent(target);
    KyrILgcDimension_var copy((*list)[1].get());
    ASSERT_TRUE(copy != nullptr);
    KyrMathPoint2D p1, p2, centre;
    int flagA = 0, lineA = 0, flagB = 0, lineB = 0, arc = 0;
    copy->GetDimensionLine(p1, flagA, lineA, p2, flagB, lineB, arc, centre);
    // The end points are those of the source's line, so the geometry came across unchanged.
    EXPECT_EQ(KyrMathPoint2D(0, 10), p1);
    EXPECT_EQ(KyrMathPoint2D(50, 10), p2);
    KyrLgcElement* copied = ElementOf(copy);
    // The text number is looked up in the target model, not in the source's. Together with the
    // owner check below, this shows that both links, dimension to text and text to dimension,
    // point inside the target.
    KyrLgcElement* text = target->GetElement(copied->textElement);
    ASSERT_NE(nullptr, text);
    EXPECT_EQ("50", text->JoinedText());
    EXPECT_EQ(copied->number, text->owner);
    // Editing through the copy must reach the text element found above, and leave the source's at
    // 50.
    EXPECT_EQ(S_OK, copy->SetText(KyrUnicodeString("51"), 1));
    EXPECT_EQ("51", text->JoinedText());
    // The source's text is its own.
    EXPECT_EQ("50", model->GetElement(ElementOf(dimension)->textElement)->JoinedText());
    copy = nullptr;
}

TEST_F(LgcDuplicationTest, ATargetWithoutLegacyEntityGivesAnEmptyList) {
    KyrBaseUnknown_var text = MakeText("NOTE");
    // A component of container type with no legacy entity behind it. It is released by hand at the
    // end, as no smart variable holds it.
    auto* bare = new LgcBareElement(KyrLgcContainerType);
    auto list = DuplicateInto(text, bare);
    ASSERT_TRUE(list);
    EXPECT_EQ(0, list->Size());
    // A null target is answered like the bare one: a list is returned, but it is empty, so callers
    // may ask for its size without a null check.
    list = DuplicateInto(text, nullptr);
    ASSERT_TRUE(list);
    EXPECT_EQ(0, list->Size());
    EXPECT_EQ(0, Lgc().CountCalls("KyrvaEntity::Duplicate"));
    bare->Release();
}

// Covers both forms of DecodeAnndSelection: the one taking a packed code and the one taking a pick
// path, which either decodes the path's current sub-element, hands the path on, or falls back to a
// fixed answer.
class LgcPickDecodingTest : public LgcTest {};

TEST_F(LgcPickDecodingTest, SelectionCodesFromThePickedSubElement) {
    // With sub-index 0, known indices have their own answers: (2, 0, 3) gives 202 and (3, 0, 2)
    // gives 32. An index without one falls back to the kind, as (4, 0, 4) gives 4. With sub-index
    // 1, kind 2 stays 2 for both indices tried.
    struct Case {
        int kind, sub, index, answer;
    } cases[] = {
        {2, 0, 1, 2},  {2, 0, 2, 200}, {2, 0, 3, 202}, {3, 0, 1, 31}, {3, 0, 2, 32}, {4, 0, 1, 41}, {4, 0, 2, 42},
        {4, 0, 3, 43}, {2, 1, 1, 2},   {2, 1, 2, 2},   {5, 0, 1, 5},  {4, 0, 4, 4},  {3, 0, 3, 3},  {0, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.answer, DecodeAnndSelection(Code(c.kind, c.sub, c.index))) << c.kind << c.sub << c.index;
    // A code of 0 or less splits to zeros.
    EXPECT_EQ(0, DecodeAnndSelection(-7));
}

TEST_F(LgcPickDecodingTest, CodesMadeByTheLegacyLibraryRoundTrip) {
    int type = 2, index = 2, id = 0;
    tcvcoj(&type, &index, &id);
    EXPECT_EQ(200, DecodeAnndSelection(id));
    // Sets the id that the library gives for type 6, index 1. The answer is then 32, which follows
    // from the 3000002 in the id and not from the type passed in.
    Lgc().selectionIds[{6, 1}] = Code(3, 0, 2);
    type = 6;
    index = 1;
    tcvcoj(&type, &index, &id);
    EXPECT_EQ(32, DecodeAnndSelection(id));
}

TEST_F(LgcPickDecodingTest, PickPathsAreDecodedByTheirFatherRepresentation) {
    KyrMetaClass* annotationRep = MetaNamed("Kyr2DAnnotationRep", nullptr);
    KyrMetaClass* derivedRep = MetaNamed("KyrTestDerivedAnnotationRep", annotationRep);
    KyrMetaClass* otherRep = MetaNamed("KyrTestOtherRep", nullptr);
    KyrRep root(nullptr), derived(derivedRep), other(otherRep), bare(nullptr), leaf(nullptr);
    // A marker value that none of the codes here decode to, so seeing 77 proves that the path went
    // to the dimension decoder.
    ann::dim::SetDecodeDimPickPathAnswer(77);

    KyrPickPath path;
    path.SetCurrentSubElement(Code(4, 0, 2));
    // The father is the representation just before the last. Its class only derives from
    // Kyr2DAnnotationRep, which is enough for the sub-element 4000002 to be decoded, giving 42.
    path.SetReps({&root, &derived, &leaf});
    EXPECT_EQ(42, DecodeAnndSelection(&path));
    EXPECT_EQ(1, path.InitCount());

    path.SetReps({&root, &other, &leaf});
    EXPECT_EQ(77, DecodeAnndSelection(&path));
    // One call in all: the annotation path above did not reach the dimension decoder.
    EXPECT_EQ(1, ann::dim::DecodeDimPickPathCalls());

    // A father without a meta class gives 2, and no report is made.
    path.SetReps({&bare, &leaf});
    EXPECT_EQ(2, DecodeAnndSelection(&path));
    EXPECT_TRUE(Checks().empty());

    // A path with a single representation has no father. It answers 1 with a report, as does a
    // null path, hence two reports in the end.
    path.SetReps({&leaf});
    EXPECT_EQ(1, DecodeAnndSelection(&path));
    EXPECT_EQ(1, DecodeAnndSelection(static_cast<KyrPickPath*>(nullptr)));
    ASSERT_EQ(2u, Checks().size());
    for (const CheckReport& report : Checks()) EXPECT_EQ((CheckReport{"ON POINTER ", "", kSource}), report);
}
