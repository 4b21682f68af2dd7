// The stored settings of a dimension system: unvalued, set and packed, the kind its first member gives it and
// the removal of a member.
#include <cmath>
#include <limits>

#include "DimSystemFixture.h"
#include "KyrSysLog.h"

namespace {
// Reads the packed octet straight from the attribute, past the model's getters, so that a setter
// and a getter sharing the same wrong bit position would still be caught.
int Octet(KyrBaseUnknown* system) {
    KyrISpecAttrAccess_var access(system);
    return access->GetOctet(KyrKeySetDraftCatalog::GetKeyDrwDimSystemPositioningMode());
}
}  // namespace

class DimSystemModel : public DimSystemFixture {};

TEST_F(DimSystemModel, FieldsNeverWrittenAnswerSFalseWithZero) {
    // Instantiated directly and not through NewSystem, so the test itself writes no setting before
    // the getters are tried.
    KyrISpecObject_var system = drawing->Instanciate("DrwDimSystem");
    KyrIDrwDimSystemMdl_var model(system.get());
    ASSERT_TRUE(model);
    // The outputs start away from zero, so a getter that leaves its output untouched cannot pass
    // for one that writes 0.
    int i = -1;
    double d = -1.0;
    unsigned char c = 9;
    struct Row {
        const char* name;
        HRESULT status;
        double value;
    };
    // Each row resets its variable, calls the getter and only then copies the result. This relies
    // on braces evaluating their elements from left to right: the status is computed before the
    // value is read, and each row is finished before the next one resets the shared variable.
    const Row rows[] = {
        {"offset mode", (i = -1, model->GetOffsetMode(i)), double(i)},
        {"value alignment", (i = -1, model->GetValueAlignment(i)), double(i)},
        {"funnel", (c = 9, model->GetFunnelMode(c)), double(c)},
        {"gap", (d = -1, model->GetPositioningGap(d)), d},
        {"value offset", (d = -1, model->GetValueOffset(d)), d},
        {"outer symbol", (i = -1, model->GetOuterSymbol(i)), double(i)},
        {"inner symbol", (i = -1, model->GetInnerSymbol(i)), double(i)},
        {"display mode", (i = -1, model->GetDisplayMode(i)), double(i)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(S_FALSE, row.status);
        EXPECT_EQ(0.0, row.value);
    }
    // The system type is read without the test.
    EXPECT_EQ(S_OK, model->GetSystemType(i));
    EXPECT_EQ(0, i);
}

// Three settings share one octet: the offset mode in bit 0, the value alignment in bits 4 to 6 and
// the funnel in bit 7. Each setter has to read the octet, replace its own bits and keep the rest.
TEST_F(DimSystemModel, PackedFieldsRewriteOnlyTheirOwnBits) {
    KyrISpecObject_var system = NewSystem(2);
    KyrIDrwDimSystemMdl_var model(system.get());
    // 0x81: offset mode 1, funnel on.
    ASSERT_EQ(S_OK, model->SetOffsetMode(1));
    ASSERT_EQ(S_OK, model->SetFunnelMode(1));
    EXPECT_EQ(0x81, Octet(system.get()));
    ASSERT_EQ(S_OK, model->SetValueAlignment(5));
    // Alignment 5 shifted by four bits is 0x50, and 0x81 with 0x50 added gives 0xD1. Clearing the
    // offset mode afterwards takes away only the lowest bit.
    EXPECT_EQ(0xD1, Octet(system.get()));
    ASSERT_EQ(S_OK, model->SetOffsetMode(0));
    EXPECT_EQ(0xD0, Octet(system.get()));
    // Only the low three bits of an alignment count.
    ASSERT_EQ(S_OK, model->SetValueAlignment(9));
    int alignment = -1, mode = -1;
    unsigned char funnel = 0;
    EXPECT_EQ(S_OK, model->GetValueAlignment(alignment));
    EXPECT_EQ(S_OK, model->GetOffsetMode(mode));
    EXPECT_EQ(S_OK, model->GetFunnelMode(funnel));
    // 9 is binary 1001, and its low three bits are 001. Without the mask the fourth bit would run
    // into the funnel's place.
    EXPECT_EQ(1, alignment);
    EXPECT_EQ(0, mode);
    EXPECT_EQ(1, funnel);
    ASSERT_EQ(S_OK, model->SetFunnelMode(0));
    // The octet stood at 0x90, alignment 1 with the funnel on; switching the funnel off leaves
    // just the alignment.
    EXPECT_EQ(0x10, Octet(system.get()));
    // The plain octets keep what they are given.
    ASSERT_EQ(S_OK, model->SetDisplayMode(200));
    ASSERT_EQ(S_OK, model->SetInnerSymbol(7));
    ASSERT_EQ(S_OK, model->SetOuterSymbol(255));
    // The three values differ, so fields that were mixed up would show. 200 and 255 lie above 127
    // and would come back negative if an octet were read as signed.
    int display = 0, inner = 0, outer = 0;
    EXPECT_EQ(S_OK, model->GetDisplayMode(display));
    EXPECT_EQ(S_OK, model->GetInnerSymbol(inner));
    EXPECT_EQ(S_OK, model->GetOuterSymbol(outer));
    EXPECT_EQ(200, display);
    EXPECT_EQ(7, inner);
    EXPECT_EQ(255, outer);
}

TEST_F(DimSystemModel, AGapOrOffsetThatIsNotFiniteIsRefusedAndNothingWritten) {
    KyrISpecObject_var system = NewSystem(2);
    KyrIDrwDimSystemMdl_var model(system.get());
    ASSERT_EQ(S_OK, model->SetPositioningGap(7.5));
    ASSERT_EQ(S_OK, model->SetValueOffset(2.25));
    // NaN and both infinities go to both setters. The values stored before are still there
    // afterwards, so the test is made ahead of the write.
    for (double bad :
         {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(E_INVALIDARG, model->SetPositioningGap(bad));
        EXPECT_EQ(E_INVALIDARG, model->SetValueOffset(bad));
    }
    double gap = 0.0, offset = 0.0;
    EXPECT_EQ(S_OK, model->GetPositioningGap(gap));
    EXPECT_EQ(S_OK, model->GetValueOffset(offset));
    EXPECT_EQ(7.5, gap);
    EXPECT_EQ(2.25, offset);
}

// Goes through the states of the member list: missing, empty, starting with something that is no
// dimension, and starting with a dimension. The first gives S_FALSE, the next two E_FAIL, all
// three with 20 as the output; only the last gives a kind of its own.
TEST_F(DimSystemModel, TheKindComesFromTheFirstMemberByTheListsState) {
    // A feature without the member list at all.
    KyrISpecObject_var bare = drawing->MakeFeature("DrwDimSystem");
    KyrIDrwDimSystemMdl_var bareModel(bare.get());
    ASSERT_TRUE(bareModel);
    int kind = 0;
    EXPECT_EQ(S_FALSE, bareModel->GetDimensionKind(kind));
    EXPECT_EQ(20, kind);

    KyrISpecObject_var system = NewSystem(0);
    KyrIDrwDimSystemMdl_var model(system.get());
    EXPECT_EQ(E_FAIL, model->GetDimensionKind(kind));
    EXPECT_EQ(20, kind);

    // A first entry that is no dimension.
    KyrISpecObject_var text = drawing->Instanciate("DfDrwText", nullptr, false);
    KyrISpecAttrAccess_var access(system.get());
    ASSERT_EQ(S_OK, access->SetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList(), text.get(), 0));
    EXPECT_EQ(E_FAIL, model->GetDimensionKind(kind));
    EXPECT_EQ(20, kind);
    // Takes the text out again; otherwise the angle would not be the first entry and the kind
    // would still be read from the text.
    access->UnsetAttributeValue(KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList());

    KyrISpecObject_var angle = NewDimension(4);
    ASSERT_EQ(S_OK, Take(system.get(), angle.get()));
    EXPECT_EQ(S_OK, model->GetDimensionKind(kind));
    EXPECT_EQ(4, kind);
}

TEST_F(DimSystemModel, TheSystemTypeWithoutAttributeAccessIsAFatalCheck) {
    // An object of the late type that is no feature: no attribute access.
    struct Bare : KyrBaseUnknown {
        // Naming the system's late type is what lets the model interface be found on an object
        // that has no attributes behind it.
        const char* GetLateType() const override { return "DrwDimSystem"; }
    };
    auto bare = KyrAdopt(static_cast<KyrBaseUnknown*>(new Bare));
    KyrIDrwDimSystemMdl_var model(bare.get());
    ASSERT_TRUE(model);
    int type = 0;
    // Reading the system type throws when there is no attribute access, whereas the other
    // accessors below report a check and return E_UNEXPECTED.
    EXPECT_THROW(model->GetSystemType(type), KyrFatalErrorRaised);
    int mode = -1;
    EXPECT_EQ(E_UNEXPECTED, model->GetOffsetMode(mode));
    // The getter sets its output to 0 even when it fails, so the -1 put in beforehand does not
    // survive.
    EXPECT_EQ(0, mode);
    EXPECT_EQ(E_UNEXPECTED, model->SetValueOffset(1.0));
    // Two reports, one for the getter and one for the setter. The fatal check arrives as the
    // exception and is not in this list.
    EXPECT_EQ((std::vector<CheckReport>{
                  {"ON POINTER ", "NULL handler", "Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDrwDimSystemMdl"},
                  {"ON POINTER ", "NULL handler", "Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDrwDimSystemMdl"}}),
              Checks());
}

TEST_F(DimSystemModel, RemovingAMemberChildTellsTheLineUp) {
    TestDimSystem::AttachLineUp();  // what the line-up is told is read from the recording one
    KyrISpecObject_var system = NewSystem(0);
    KyrISpecObject_var a = NewDimension(0);
    ASSERT_EQ(S_OK, Take(system.get(), a.get()));
    ASSERT_EQ(system->GetImpl(), FatherOf(a.get()));
    // Removing the child from the feature directly, without the system object's RemoveDimension,
    // must still tell the line-up and empty the member list.
    EXPECT_EQ(S_OK, system->Remove(a.get()));
    TestDimSystemMembers& record = TestDimSystem::Of(system.get());
    EXPECT_EQ(std::vector<KyrBaseUnknown*>{a->GetImpl()}, record.removed);
    EXPECT_TRUE(Members(system.get()).empty());
}
