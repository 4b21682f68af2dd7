// The dressing of a new dimension: its three early objects with their initial values, their links, and the tie
// to what the dimension measures (its geometry connection, or the constraint or parameter of a generated
// dimension).
#include <string>
#include <variant>
#include <vector>

#include "CCPTestDoubles.h"
#include "DimFactorySteps.h"
#include "KyrIDrwUpdateListener.h"
#include "DimensionBuilder.h"
#include "KyrAnnVersionServices.h"
#include "KyrConnection.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrPnxParm.h"
#include "KyrSpecContainer.h"
#include "KyrSpecKinds.h"
#include "KyrSpecObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// Empty on purpose: the connection-road test attaches it to "DrwDimension" so that a dimension
// answers for KyrIDrwUpdateListener, and nothing here looks at the updates it receives.
class UpdateListener : public KyrIDrwUpdateListener {};

// Compared with the source that each check report carries, so a check raised from another source
// file makes the expectation fail even when its kind and detail agree.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimFactory";

// Short names for the attribute tables. They are references, so the rows below take their slots
// from the tables themselves and follow a change of slot index without an edit here.
const KyrDrwDimValueInstanceBlock& ValInst = DimValueInstanceBlock;
const KyrDrwDimValueStyleBlock& ValStyle = DimValueStyleBlock;
const KyrDrwDimValueComponentBlock& Comp = DimValueComponentBlock;
const KyrDrwDimToleranceBlock& Tol = DimToleranceBlock;
const KyrDrwDimChamfValueBlock& Chamf = DimChamfValueBlock;
const KyrDrwDimensionStyleBlock& Style = DimensionStyleBlock;

// One stored value a new dimension must hold: block, attribute, element (for the attributes of several slots)
// and the value, an integer (integers and octets), a real or a text.
struct Stored {
    const char* block;
    // Held by reference, also in every copy of the row, so the descriptor must outlive the vectors
    // the rows are put in.
    const KyrDimEarlyAttrDescriptor& attribute;
    // Added to the descriptor's slot index; 0 for an attribute of one slot.
    int element;
    // The alternative must fit the descriptor's value type, because ExpectStored reads it with
    // std::get, which throws on a mismatch: a real has to be written 0.0, since 0 would be kept as
    // an integer.
    std::variant<int, double, std::string> value;
};

// Checks the rows one after the other against one early object. The block is selected anew for
// each row, so rows of several blocks may be mixed, and on return the block of the last row is
// still selected; callers that go on reading slots must select their own block first.
void ExpectStored(KyrIEarlySpec* early, const std::vector<Stored>& rows, const char* what) {
    for (const Stored& row : rows) {
        SCOPED_TRACE(std::string(what) + " " + row.block + "." + row.attribute.AttributeName.CastToCharPtr() + "[" +
                     std::to_string(row.element) + "]");
        // The slots are read from the selected block, so a failed selection would compare values
        // of a wrong one. ASSERT leaves this function only: the remaining rows are skipped, but
        // the calling test goes on.
        ASSERT_EQ(S_OK, early->SelectBlock(row.block));
        // For example, element 2 of FrameDescription is read two slots after the index its
        // descriptor gives.
        const int slot = row.attribute.SlotIndex + row.element;
        // The value type picks both the kind asked for and the getter. Integers and octets share
        // the int alternative of the row but are stored as different kinds, hence two cases.
        switch (row.attribute.ValueType) {
            case 1:
                // Asked before the value is compared, here and in the other cases: many rows
                // expect 0, 0.0 or an empty text, and the value alone might not tell a slot that
                // was set from one that was never filled.
                EXPECT_TRUE(early->IsValuated(KyrSpecKindInteger, slot));
                EXPECT_EQ(std::get<int>(row.value), early->GetInt(slot));
                break;
            case 6:
                EXPECT_TRUE(early->IsValuated(KyrSpecKindEarlyOctet, slot));
                EXPECT_EQ(std::get<int>(row.value), early->GetOctet(slot));
                break;
            case 2:
                EXPECT_TRUE(early->IsValuated(KyrSpecKindDouble, slot));
                EXPECT_DOUBLE_EQ(std::get<double>(row.value), early->GetDouble(slot));
                break;
            case 3:
                EXPECT_TRUE(early->IsValuated(KyrSpecKindString, slot));
                EXPECT_EQ(std::get<std::string>(row.value), early->GetString(slot).ConvertToChar());
                break;
            default:
                // A descriptor with another value type fails the test instead of letting its row
                // pass unchecked.
                ADD_FAILURE() << "no value type";
        }
    }
}

// The value component rows of one block (main or dual): the same twelve values in both.
std::vector<Stored> ComponentRows(const char* block) {
    std::vector<Stored> rows = {
        {block, Comp.TextColor(), 0, 0},
        {block, Comp.Angle(), 0, 0.0},
        {block, Comp.Spacing(), 0, 0.2},
        {block, Comp.Ratio(), 0, 1.0},
        {block, Comp.Size(), 0, 3.5},
        {block, Comp.Precision(), 0, 0.01},
        {block, Comp.PoliceName(), 0, std::string("SSS1.font")},
        {block, Comp.Type(), 0, 1},
        {block, Comp.Unit(), 0, 0},
        {block, Comp.NumDescrFmt(), 0, 0},
        {block, Comp.DisplayFact(), 0, 1},
    };
    // The texts fill eight consecutive slots, elements 0 to 7, each set to an empty text. With the
    // eleven rows above this makes 19 rows for a block.
    for (int text = 0; text < 8; ++text) rows.push_back({block, Comp.Texts(), text, std::string()});
    return rows;
}

// Eight rows, the same for the main and the dual tolerance: no tolerance values, empty alpha texts
// and mode 0 throughout.
std::vector<Stored> ToleranceRows(const char* block) {
    return {
        {block, Tol.DisplayMode(), 0, 0},
        {block, Tol.UpperValue(), 0, 0.0},
        {block, Tol.LowerValue(), 0, 0.0},
        {block, Tol.SecondAlphaTol(), 0, std::string()},
        {block, Tol.FirstAlphaTol(), 0, std::string()},
        {block, Tol.NoDescr(), 0, 0},
        {block, Tol.ConvertMode(), 0, 0},
        {block, Tol.ToleranceType(), 0, 0},
    };
}

// Every value a new dimension's value early object holds, whatever its type.
std::vector<Stored> ValueRows() {
    // These 18 rows are followed by 2 x 19 component rows and 2 x 8 tolerance rows, 72 in all.
    // HaveDimMainValue is 1 and HaveDimDualValue 0, yet the dual blocks are expected to be filled
    // like the main ones.
    std::vector<Stored> rows = {
        {"DimValInst", ValInst.DecValY(), 0, 0.0},
        {"DimValInst", ValInst.DecValX(), 0, 0.0},
        {"DimValInst", ValInst.FakeDualValue(), 0, std::string("*Fake*")},
        {"DimValInst", ValInst.FakeMainValue(), 0, std::string("*Fake*")},
        {"DimValInst", ValInst.FakeMode(), 0, 0},
        {"DimValInst", ValInst.HaveDimDualValue(), 0, 0},
        {"DimValInst", ValInst.HaveDimMainValue(), 0, 1},
        {"DimValStyle", ValStyle.Version(), 0, 1},
        {"DimValStyle", ValStyle.Angle(), 0, 0.0},
        {"DimValStyle", ValStyle.DualValueDisplay(), 0, 0},
        {"DimValStyle", ValStyle.FrameDescription(), 0, 0},
        {"DimValStyle", ValStyle.FrameDescription(), 1, 0},
        {"DimValStyle", ValStyle.FrameDescription(), 2, 0},
        {"DimValStyle", ValStyle.Reference(), 0, 2},
        {"DimValStyle", ValStyle.Orientation(), 0, 0},
        {"DimValStyle", ValStyle.ScoringDescription(), 0, 0},
        {"DimValStyle", ValStyle.ScoringDescription(), 1, 2},
        {"DimValStyle", ValStyle.ScoringDescription(), 2, 0},
    };
    // The copied rows keep only the pointer to the block name, which stays valid because the names
    // are string literals.
    for (const char* block : {"DimValCompMain", "DimValCompDual"})
        for (const Stored& row : ComponentRows(block)) rows.push_back(row);
    for (const char* block : {"DimTolMain", "DimTolDual"})
        for (const Stored& row : ToleranceRows(block)) rows.push_back(row);
    return rows;
}

// Fixture with a fresh drawing for each test. The tests either take a finished dimension from
// DimensionBuilder or dress a bare feature themselves, then look at the answer, the reported
// checks, the number of features and the stored attributes. Reports add up within a test, so
// ClearChecks has to come before a call whose reports are compared exactly.
class NewDimensionDressing : public VelmoraTest {
protected:
    // A dimension feature that is not dressed yet; a test that needs several dressings needs a new
    // one for each, as a second dressing is refused.
    KyrISpecObject_var Bare() { return drawing.Instanciate("DrwDimension"); }
    // Counts in the drawing's own container, so an equal count before and after a call shows that
    // the call left no additional feature there.
    int Features() const { return KyrSpecContainer::FromComponent(drawing.container.get())->FeatureCount(); }
    // Takes plain numbers so that case tables can hold them, and casts them to the enumerations.
    // Road 0 expects a geometry connection as the measured object; road 1 is the
    // generated-dimension road, which also accepts null.
    static HRESULT Dress(KyrBaseUnknown* feature, KyrBaseUnknown* measured, int type, unsigned char road,
                         int strength) {
        return DimFactorySteps::Dress(feature, measured, KyrDrwDimType(type), road, KyrDrwDimStrength(strength));
    }
    // A feature counts as dressed once the attribute for its dimension early object has a value;
    // an attribute that is merely defined is not enough.
    static bool IsDressed(const KyrISpecObject_var& feature) {
        KyrISpecAttrAccess_var access(feature.get());
        return access->IsValuated(KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly()) != 0;
    }
    // A list of exactly one report. Compared with Checks(), it also fails when the same check is
    // reported twice or another one comes with it.
    static std::vector<CheckReport> Failed(const char* kind, const char* detail) { return {{kind, detail, kSource}}; }

    TestDrawing drawing;
};

TEST_F(NewDimensionDressing, ADistanceAndAChamferGetTheValueTablesOnlyTheChamferTheChamferFormat) {
    TestDimension distance = DimensionBuilder::NewDressedDimension(drawing, 0);
    TestDimension chamfer = DimensionBuilder::NewDressedDimension(drawing, 14);
    // Stops here when an early object is missing, because the lines below dereference both.
    ASSERT_TRUE(distance.valueEarly && chamfer.valueEarly);
    EXPECT_TRUE(Checks().empty());

    // Both types are held against the same rows, which shows that these values do not depend on
    // the dimension type.
    ExpectStored(distance.valueEarly, ValueRows(), "distance");
    ExpectStored(chamfer.valueEarly, ValueRows(), "chamfer");
    EXPECT_FALSE(distance.valueEarly->HasBlock("DimValChfFmt"));
    // ASSERT rather than EXPECT, as the rows that follow select this block.
    ASSERT_TRUE(chamfer.valueEarly->HasBlock("DimValChfFmt"));
    ExpectStored(chamfer.valueEarly,
                 {{"DimValChfFmt", Chamf.DualNumDescrFmt(), 0, 0},
                  {"DimValChfFmt", Chamf.MainNumDescrFmt(), 0, 0},
                  {"DimValChfFmt", Chamf.DualPrecision(), 0, 0.01},
                  {"DimValChfFmt", Chamf.DualType(), 0, 1},
                  {"DimValChfFmt", Chamf.DualUnit(), 0, 0},
                  {"DimValChfFmt", Chamf.MainPrecision(), 0, 0.01},
                  {"DimValChfFmt", Chamf.MainType(), 0, 1},
                  {"DimValChfFmt", Chamf.MainUnit(), 0, 0}},
                 "chamfer");
    // The display factors of the chamfer format are left to the block.
    chamfer.valueEarly->SelectBlock("DimValChfFmt");
    // The slot indexes count within the selected block, which is why the block is selected just
    // before. Without a value here, the factor is neither 0 nor 1 but unset.
    EXPECT_FALSE(chamfer.valueEarly->IsValuated(KyrSpecKindEarlyOctet, Chamf.MainNumDispFact().SlotIndex));
    EXPECT_FALSE(chamfer.valueEarly->IsValuated(KyrSpecKindEarlyOctet, Chamf.DualNumDispFact().SlotIndex));
    // The dual blocks exist though the dimension shows no dual value.
    EXPECT_TRUE(distance.valueEarly->HasBlock("DimValCompDual"));
    EXPECT_TRUE(distance.valueEarly->HasBlock("DimTolDual"));
}

TEST_F(NewDimensionDressing, TheDimensionEarlyObjectHoldsItsStyleTypeAndLinks) {
    // Type 9 is a diameter; the same number must come back from DimType in the last row below.
    TestDimension dimension = DimensionBuilder::NewDressedDimension(drawing, 9);
    ASSERT_TRUE(dimension.dimensionEarly && dimension.linesEarly && dimension.valueEarly);
    ExpectStored(dimension.dimensionEarly,
                 {{"DimStyle", Style.RepMode(), 0, 0},
                  {"DimStyle", Style.Version(), 0, KyrAnnConfiguration::GetCurrentAnnVersion()},
                  {"DimStyle", Style.ChamferValFormat(), 0, 2},
                  {"DimStyle", Style.ChamferRepType(), 0, 2},
                  {"DimStyle", Style.ValueSide(), 0, 1},
                  {"DimStyle", Style.SymmetryMode(), 0, 0},
                  {"DimStyle", Style.ViewMode(), 0, 0},
                  {"DimStyle", Style.AutoMode(), 0, 2},
                  {"DimStyle", Style.GeometricAngleMode(), 0, 0},
                  {"DimInst", DimensionInstanceBlock.DimType(), 0, 9}},
                 "diameter");
    // ExpectStored ended with "DimInst" selected, so without this line the two questions below
    // would be put to slots of the wrong block.
    dimension.dimensionEarly->SelectBlock("DimStyle");
    EXPECT_FALSE(dimension.dimensionEarly->IsValuated(KyrSpecKindEarlyOctet, Style.DimensionNullFlag().SlotIndex));
    EXPECT_FALSE(dimension.dimensionEarly->IsValuated(KyrSpecKindEarlyOctet, Style.ExtLine3DFlag().SlotIndex));
    dimension.dimensionEarly->SelectBlock("DimInst");
    EXPECT_FALSE(
        dimension.dimensionEarly->IsValuated(KyrSpecKindInteger, DimensionInstanceBlock.CreationType().SlotIndex));
    // This block is not part of the dressing; it is added by CreateCumulateBlock, as the
    // cumulation test shows.
    EXPECT_FALSE(dimension.dimensionEarly->HasBlock("DimCumul"));
    // The value and lines objects are components of the dimension early object.
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(dimension.valueEarly->GetOwner()).get(), dimension.dimensionEarly.get()));
    // Ownership is compared by COM identity, since two interface pointers to one object can have
    // different addresses. KyrAdopt takes over the reference that GetOwner hands out, so it is
    // released again.
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(dimension.linesEarly->GetOwner()).get(), dimension.dimensionEarly.get()));
}

TEST_F(NewDimensionDressing, ASecondDressingAnswersUnexpectedAndCreatesNothing) {
    KyrISpecObject_var feature = Bare();
    ASSERT_EQ(S_OK, Dress(feature.get(), nullptr, 0, 1, 3));
    TestDimension first = DimensionBuilder::DimensionOf(feature);
    // Counted after the first dressing, so that only what the second one might add would change
    // the number.
    const int features = Features();
    ClearChecks();

    // The chamfer type is chosen because it would leave a trace: had the second dressing rebuilt
    // or extended the value object, the "DimValChfFmt" block asked for at the end would be there.
    EXPECT_EQ(E_UNEXPECTED, Dress(feature.get(), nullptr, 14, 1, 3));
    EXPECT_EQ(Failed(KYR_CHECK_BOOL_IS_FALSE, ""), Checks());
    EXPECT_EQ(features, Features());
    TestDimension after = DimensionBuilder::DimensionOf(feature);
    // The same objects as before, not equal new ones: the refusal neither replaces the early
    // objects nor detaches them.
    EXPECT_TRUE(KyrOmxAreCOMEqual(after.dimensionEarly.get(), first.dimensionEarly.get()));
    EXPECT_TRUE(KyrOmxAreCOMEqual(after.valueEarly.get(), first.valueEarly.get()));
    EXPECT_FALSE(after.valueEarly->HasBlock("DimValChfFmt"));
}

TEST_F(NewDimensionDressing, TheGeometryConnectionRoadLinksTheConnection) {
    // The dimension listens to the drafting updates of its connection.
    ccp::Attach<KyrIDrwUpdateListener, UpdateListener>("DrwDimension");
    KyrISpecObject_var connection = drawing.MakeFeature("AnnGeometryConnection", nullptr, false);
    KyrISpecObject_var feature = Bare();
    EXPECT_EQ(S_OK, Dress(feature.get(), connection.get(), 0, 0, 3));
    KyrISpecObject* link = nullptr;
    // The connection given on road 0 is read back through the model's GetConstraint, so this
    // covers the stored link and its reading together.
    KyrIAnnDimensionModel_var(feature.get())->GetConstraint(link);
    EXPECT_TRUE(KyrOmxAreCOMEqual(KyrAdopt(static_cast<KyrBaseUnknown*>(link)).get(), connection.get()));
    EXPECT_EQ(std::vector<CheckReport>{}, Checks());
}

// Bad input leaves nothing made: the answer and the check the dressing reports.
TEST_F(NewDimensionDressing, BadInputIsRefusedBeforeAnythingIsMade) {
    KyrISpecObject_var text = drawing.Instanciate("DfDrwText");
    KyrISpecObject_var plain = drawing.MakeFeature("TestPlainFeature", nullptr, false);
    struct Case {
        const char* what;
        // Plain pointers: the objects are kept alive by the smart pointers text, plain and bare,
        // which outlive the table.
        KyrBaseUnknown* feature;
        KyrBaseUnknown* measured;
        unsigned char road;
    };
    KyrISpecObject_var bare = Bare();
    // The first two cases use road 1, where a null measured object is accepted, so the refusal can
    // only come from the feature. The last two use a proper bare dimension on road 0, so there it
    // comes from the measured object.
    const Case cases[] = {
        {"no feature", nullptr, nullptr, 1},
        {"a feature without dimension model", text.get(), nullptr, 1},
        {"no connection on the connection road", bare.get(), nullptr, 0},
        {"an object that is no connection on the connection road", bare.get(), plain.get(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int features = Features();
        ClearChecks();
        // All four cases give the same answer and the same single report of a null handler; the
        // trace with the case name tells them apart on failure.
        EXPECT_EQ(E_UNEXPECTED, Dress(c.feature, c.measured, 0, c.road, 3));
        EXPECT_EQ(Failed(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER), Checks());
        EXPECT_EQ(features, Features());
    }
    // The last two cases share this feature, so one question after the loop covers both: neither
    // refused call left a dimension early object on it.
    EXPECT_FALSE(IsDressed(bare));
}

// The generated-dimension road keeps what the dimension comes from in "GenDimCstOrParameter": a component in
// the dimension's own container under strength 6 (the parameter's father constraint, or the parameter), else
// a link without value, and nothing without a measured object.
TEST_F(NewDimensionDressing, TheGeneratedRoadKeepsTheConstraintOrParameterByContainerAndStrength) {
    // A second drawing supplies a second container, needed for the case of a parameter that lives
    // elsewhere.
    TestDrawing other("Other");
    auto container = [](TestDrawing& d) { return KyrSpecContainer::FromComponent(d.container.get()); };
    // A parameter of the container, under a constraint when asked.
    auto parameter = [&](TestDrawing& d, const KyrISpecObject_var& father) {
        auto made = KyrAdopt(new KyrPnxParm("LengthParameter", "Length.1", 0.02));
        container(d)->AddFeature(made.get());
        // Holding the parameter as a component under "Parm" is what makes the constraint its
        // father. The attribute must be added first, as its key is then looked up to set the
        // value.
        if (father) {
            KyrAdopt(father->AddAttribute("Parm", KyrSpecKindComponent));
            KyrISpecAttrAccess_var access(father.get());
            KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("Parm"));
            // EXPECT and not ASSERT, because a fatal assertion returns without a value and the
            // lambda has to return the parameter.
            EXPECT_EQ(S_OK, access->SetSpecObject(key.get(),
                                                  KyrISpecObject_var(static_cast<KyrISpecObject*>(made.get())).get()));
        }
        return KyrISpecObject_var(static_cast<KyrISpecObject*>(made.get()));
    };
    auto constraint = [&](TestDrawing& d) {
        auto made = KyrAdopt(new KyrConnection("Distance.1"));
        container(d)->AddFeature(made.get());
        return KyrISpecObject_var(static_cast<KyrISpecObject*>(made.get()));
    };
    KyrISpecObject_var ownConstraint = constraint(drawing);
    KyrISpecObject_var constrained = parameter(drawing, ownConstraint);
    KyrISpecObject_var loose = parameter(drawing, nullptr);
    // It has a father constraint too, so at strength 6 only the container differs from the first
    // case below.
    KyrISpecObject_var foreign = parameter(other, constraint(other));

    struct Case {
        const char* what;
        KyrISpecObject* measured;
        int strength;
        int kind;                // 0: no attribute
        KyrISpecObject* stored;  // the value held, null for none
    };
    // With strength 6, the constrained parameter is replaced by its father, so ownConstraint is
    // held, while the loose one is held itself. Strength 0 on the same constrained parameter, or
    // strength 6 on the foreign one, leaves a link without value.
    const Case cases[] = {
        {"own container, strength 6, under a constraint", constrained.get(), 6, KyrSpecKindComponent,
         ownConstraint.get()},
        {"own container, strength 6, no constraint", loose.get(), 6, KyrSpecKindComponent, loose.get()},
        {"own container, strength 0", constrained.get(), 0, KyrSpecKindLink, nullptr},
        {"another container, strength 6", foreign.get(), 6, KyrSpecKindLink, nullptr},
        {"no object", nullptr, 6, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new feature for each case, since a dimension can be dressed only once.
        KyrISpecObject_var feature = Bare();
        EXPECT_EQ(S_OK, Dress(feature.get(), c.measured, 0, 1, c.strength));
        KyrISpecAttrAccess_var access(feature.get());
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey("GenDimCstOrParameter"));
        if (c.kind == 0) {
            // Without a measured object, either a missing key or a key that is not defined is
            // accepted; the test of the key comes first because it may be null.
            EXPECT_FALSE(key && access->IsDefined(key.get()));
            continue;
        }
        ASSERT_TRUE(key);
        EXPECT_EQ(c.kind, access->GetType(key.get()));
        if (c.stored) {
            KyrISpecObject_var held = KyrAdopt(access->GetSpecObject(key.get()));
            EXPECT_TRUE(KyrOmxAreCOMEqual(held.get(), c.stored));
        } else {
            // The attribute exists with the link kind but holds nothing, which differs from the
            // last case, where it does not exist at all.
            EXPECT_FALSE(access->IsValuated(key.get()));
        }
    }
    // The reports are not cleared between the cases, so this covers all five: falling back to an
    // empty link is a normal outcome and not a reported error.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(NewDimensionDressing, TheCumulationBlockComesOnlyOnADressedDimension) {
    TestDimension dimension = DimensionBuilder::NewDressedDimension(drawing, 0);
    // Must succeed before the rows are read, as "DimCumul" exists only from here on.
    ASSERT_EQ(S_OK, DimFactorySteps::CreateCumulateBlock(dimension.feature.get()));
    ExpectStored(
        dimension.dimensionEarly,
        {{"DimCumul", DimCumulateBlock.ZeroDisplay(), 0, 1}, {"DimCumul", DimCumulateBlock.NegativeValue(), 0, 1}},
        "cumulated");

    KyrISpecObject_var bare = Bare();
    ClearChecks();
    // A bare feature has no dimension early object to take the block, and this is reported in the
    // same way as the null feature below.
    EXPECT_EQ(E_UNEXPECTED, DimFactorySteps::CreateCumulateBlock(bare.get()));
    EXPECT_EQ(Failed(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER), Checks());
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, DimFactorySteps::CreateCumulateBlock(nullptr));
    EXPECT_EQ(Failed(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER), Checks());
}

TEST_F(NewDimensionDressing, EarlyObjectsNeedAContainer) {
    EXPECT_FALSE(DimFactorySteps::CreateDimensionEarly(nullptr));
    EXPECT_FALSE(DimFactorySteps::CreateValueEarly(nullptr));
    // One report for each of the two calls. The parentheses matter: they ask for two copies of one
    // report.
    EXPECT_EQ(std::vector<CheckReport>(2, {KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}), Checks());
}
}  // namespace
