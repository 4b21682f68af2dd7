// The elements a new dimension hangs on, made from its selections (with the code that tells how they were made),
// the records completed on the way, and the conversion of 3D selections into 2D ones for a creation tried again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FurtiveTestItems.h"
#include "KyrAnn3D2DSelection.h"
#include "KyrAnnApplicativeConnectorStandIn.h"
#include "KyrDMGeometry2D.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDftFurtiveLine.h"
#include "KyrDrawItemStandIn.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimFactoryServices.h"
#include "KyrGkxObject.h"
#include "KyrIPathObject.h"
#include "KyrInternalCheck.h"
#include "KyrSpecObject.h"
#include "TestDrawing.h"
#include "VelmoraScoped.h"
#include "VelmoraTest.h"
#include "GeneratedViews.h"

namespace {
// Reports are compared with this text character for character; each doubled backslash is a single
// one in the string.
const char* const kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimFactoryServices";

// A drafting connector that is a feature, of a kind, with a record.
class FeatureConnector : public KyrSpecObject, public KyrIDrwConnector {
public:
    // The record is copied, so a caller may pass a temporary such as Record(7, 2, 4.5).
    FeatureConnector(int kind, const KyrAnnAssociativity& record)
        : KyrSpecObject("DrwConnector", "Connector"), _kind(kind), _record(record) {}
    // The drafting interface is answered here and the rest by KyrSpecObject, so one object serves
    // both as connector and as feature. The static_cast matters: the class has two bases, and a
    // void* cannot be adjusted afterwards to the KyrIDrwConnector part.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDrwConnector) return static_cast<KyrIDrwConnector*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    using KyrSpecObject::GetType;
    // Declaring this overload hides the inherited functions of the same name; the using
    // declaration above keeps them callable.
    HRESULT GetType(int& kind) override {
        kind = _kind;
        return S_OK;
    }
    // Succeeds without touching the list, so the caller sees a connector that adds no elements.
    HRESULT GetElements(KyrOmxBaseVector&) override { return S_OK; }
    HRESULT GetAssociativity(KyrAnnAssociativity& record) override {
        record = _record;
        return S_OK;
    }

private:
    int _kind;
    KyrAnnAssociativity _record;
};

// Builds a record whose fields can be recognised after a copy. Record(7, 2, 4.5) reads back as
// GetInt(2) = 7, GetMode() = 2 and GetReferenceValue() = 4.5, while mode integers 1 and 2 are 11
// and 12 whatever the arguments.
KyrAnnAssociativity Record(int pointCode, int mode, double reference) {
    KyrAnnAssociativity record;
    record.SetInt(2, pointCode);
    record.SetMode(mode);
    record.SetModeInt(1, 11);
    record.SetModeInt(2, 12);
    record.SetReferenceValue(reference);
    return record;
}

// The fixture's helpers are public: the cases of a table build their selections through them.
class DimFactoryServices : public VelmoraTest {
public:
    // Replaces the base SetUp without calling it; these tests rely on the members as constructed.
    void SetUp() override {}

    // Makes a selection of the class asked for, plain KyrAnnSelection by default, and appends it
    // as the next position. The fixture owns it through owned, while the list gets its address, so
    // the returned reference is good until owned is cleared.
    template <class Selection = KyrAnnSelection>
    Selection& Add(KyrBaseUnknown* element, int type) {
        auto made = std::make_unique<Selection>();
        made->SetGeometry(element);
        // A negative type leaves the selection's type unset, which is a case of its own and not
        // the same as type 0.
        if (type >= 0) made->SetType(type);
        // Taken before the move below, after which made is empty.
        Selection& selection = *made;
        owned.push_back(std::move(made));
        selections.Append(&selection);
        return selection;
    }
    // A 3D element seen in the view, made under an older configuration.
    KyrAnn3D2DSelection& Add3D(KyrBaseUnknown* element = nullptr) {
        // Without an element each call makes a new object, so two such selections in one test
        // never share geometry.
        KyrBaseUnknown_var own = element ? KyrBaseUnknown_var(element) : Gkx();
        // Kept to the end of the test: format requests are journalled by element.
        kept.push_back(own);
        // The first number of the configuration, 63000, is the one the tests look for later as
        // GetReal(1) of a record.
        auto made = std::make_unique<KyrAnn3D2DSelection>(KyrIAnn2DPresentationContext_var(drawing.view.get()).get(),
                                                          own.get(), nullptr, 0, KyrAnnConfiguration(63000, 0, 1, 0));
        // Type 1 marks the selection as 3D; it is also the code Run gives when 3D elements alone
        // are used.
        made->SetType(1);
        KyrAnn3D2DSelection& selection = *made;
        owned.push_back(std::move(made));
        selections.Append(&selection);
        return selection;
    }
    static KyrBaseUnknown_var Gkx() { return KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject)); }
    // A draw item whose origin cannot be read: it is taken as it is.
    static KyrBaseUnknown_var OpaqueItem() {
        auto* item = new KyrDrawItemStandIn("KyrDrwItemLine");
        // Set while the pointer still has its own class, since the handle returned gives access
        // only to the base.
        item->linkableStatus = E_FAIL;
        // The cast goes through KyrIDrawItem, so the pointer handed out is the KyrBaseUnknown of
        // that interface.
        return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrawItem*>(item)));
    }
    // A draw item of the view whose temporary geometry a connector is made on.
    KyrBaseUnknown_var CurveDrawItem() {
        // The item is a segment from (0, 0) to (10, 0) tied to the context of the fixture's view,
        // unlike OpaqueItem, which is given no view.
        return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrawItem*>(
            new CurveItem(KyrIAnn2DPresentationContext_var(drawing.view.get()).get(), {0, 0}, {10, 0}))));
    }
    static KyrBaseUnknown_var SketchLine() {
        return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D({0, 0}, {4, 0}))));
    }
    // The returned handle holds the connector; the tests store it in given or in a local for as
    // long as they compare pointers.
    static KyrIDrwConnector_var Connector(int kind, const KyrAnnAssociativity& record) {
        return KyrAdopt(static_cast<KyrIDrwConnector*>(new FeatureConnector(kind, record)));
    }

    // Runs the creation on the fixture's own list and arrays. A null view stands for the drawing's
    // view, so a test that needs a really null view must call the service itself. Nothing is reset
    // here: a second Run in one test starts with the records, outputs and given connectors the
    // first one left.
    int Run(int type = 0, KyrBaseUnknown* view = nullptr) {
        return KyrDrwDimFactoryServices::CreateConnectorsFromSelections(
            KyrDrwDimType(type), view ? view : drawing.view.get(), &selections, records, outputs, given);
    }

    TestDrawing drawing;
    // Holding the elements also keeps their addresses from being reused, which would mix the
    // requests of two elements in the journal.
    std::vector<KyrBaseUnknown_var> kept;
    // Clearing this leaves the pointers in selections dangling, so the tables replace the list
    // straight after. As it is declared before the list, it is destroyed after it.
    std::vector<std::unique_ptr<KyrAnnSelection>> owned;
    KyrListPtrKyrAnnSelection selections;
    // Both input and output: a test may fill a record before Run and find its values carried on.
    KyrAnnAssociativity records[3];
    KyrBaseUnknown_var outputs[3];
    // Empty handles mean that no connector is given for that position.
    KyrIDrwConnector_var given[3];
};

// Each road, and the code it gives: a 2D draw item used as it is (3) or wrapped on temporary geometry (4), a 2D
// element linked through its geometry or own connector (3), 3D elements through a new connector (their type, 1),
// different types (2), a given connector of kind 2 (5); a later position overwrites 2 with 4 or 5, never with 3.
TEST_F(DimFactoryServices, EachRoadGivesItsElementAndCode) {
    // A 2D draw item whose origin cannot be read is the element itself.
    {
        KyrBaseUnknown_var item = OpaqueItem();
        Add(item.get(), 0).SetAnnConfig(KyrAnnConfiguration(63000, 0, 1, 0));
        EXPECT_EQ(3, Run());
        EXPECT_EQ(item.get(), outputs[0].get());
        // The record takes the configuration of the selection even when the item itself is
        // returned and no connector is made.
        EXPECT_EQ(63000.0, records[0].GetReal(1));
    }
    // A 2D draw item of the view: a connector on its temporary geometry, in the view.
    {
        // A fresh list makes the next element position 1 again; the earlier selection stays alive
        // in owned.
        selections = KyrListPtrKyrAnnSelection();
        KyrBaseUnknown_var item = CurveDrawItem();
        Add(item.get(), 0);
        EXPECT_EQ(4, Run());
        // Building the handle asks the output for the connector interface, and the handle is empty
        // if it has none.
        KyrIDrwConnector_var connector(outputs[0].get());
        ASSERT_TRUE(connector);
        // One connector in all, so the draw item used as it is in the block before made none.
        EXPECT_EQ(1u, KyrDbiDrwConnectorFact::InView(drawing.view.get()).size());
    }
    // A sketch line is no draw item: it is taken as it is.
    {
        selections = KyrListPtrKyrAnnSelection();
        KyrBaseUnknown_var line = SketchLine();
        // The type is left unset, so the answer 3 cannot come from it.
        Add(line.get(), -1);
        EXPECT_EQ(3, Run());
        EXPECT_EQ(line.get(), outputs[0].get());
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimFactoryServices, BesideADrawItemASelectionWithoutOneGoesThroughItsConnectorOrGeometry) {
    KyrBaseUnknown_var item = OpaqueItem();
    Add(item.get(), 0);
    // No element: its own connector.
    KyrDrwConnector* own = new KyrDrwConnector(1);
    // The handle keeps the connector alive to the end of the test, while own is used to reach its
    // class's setters.
    KyrIDrwConnector_var ownHeld = KyrAdopt(static_cast<KyrIDrwConnector*>(own));
    own->SetAssociativity(Record(7, 0, 0));
    Add(nullptr, 0).SetDrwConnector(own);
    ASSERT_EQ(3, Run());
    // The item holds position 1, so this selection answers in index 1 of the outputs and records.
    // The cast gives both sides the same pointer type.
    EXPECT_EQ(static_cast<KyrBaseUnknown*>(ownHeld.get()), outputs[1].get());
    EXPECT_EQ(7, records[1].GetInt(2));
    // The connector is no feature: reported, the record filled all the same.
    ASSERT_EQ(1u, Checks().size());
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((CheckReport{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}), Checks()[0]);
}

TEST_F(DimFactoryServices, BesideADrawItemA3DSelectionIsTakenIn2D) {
    KyrBaseUnknown_var item = OpaqueItem();
    Add(item.get(), 0);
    KyrBaseUnknown_var line = SketchLine();
    KyrAnn3D2DSelection& seen = Add3D(line.get());
    // Both count as 2D: no mixed types, the sketch line linked through a connector of the view.
    EXPECT_EQ(3, Run());
    // Exactly one request must be journalled for the line: measuring mode 3, on the second pass.
    const auto requests = KyrAnn3D2DSelection::GetFormatRequests(line.get());
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(3, requests[0].measuringMode);
    EXPECT_EQ(1, requests[0].secondPass);
    KyrAnnType type{};
    // The selection was added with type 1; reading 0 now shows that it was itself changed during
    // the run.
    seen.GetType(type, 0);
    EXPECT_EQ(0, int(type));
    KyrIDrwConnector_var connector(outputs[1].get());
    ASSERT_TRUE(connector);
    ASSERT_EQ(1u, KyrDbiDrwConnectorFact::Created().size());
    EXPECT_EQ(3, KyrDbiDrwConnectorFact::Created()[0].road);
}

TEST_F(DimFactoryServices, BesideADrawItemA3DSelectionOfAnotherClassFails) {
    KyrBaseUnknown_var item = OpaqueItem(), element = Gkx();
    Add(item.get(), 0);
    // Add makes a plain KyrAnnSelection, not a KyrAnn3D2DSelection, so type 1 here comes without
    // the class that can be turned into 2D. The run answers -1 and no connector is made for either
    // position.
    Add(element.get(), 1);
    EXPECT_EQ(-1, Run());
    EXPECT_TRUE(KyrDbiDrwConnectorFact::Created().empty());
}

TEST_F(DimFactoryServices, ResultCodes) {
    // Each case builds its selections; the answer and whether a later position overwrote an earlier code.
    struct Case {
        const char* what;
        // The lambdas capture nothing and get the fixture as an argument, so the table can be
        // written before any selection exists.
        std::function<void(DimFactoryServices&)> build;
        int expected;
    };
    const Case cases[] = {
        {"one 3D element: its type", [](DimFactoryServices& t) { t.Add3D(); }, 1},
        {"a feature: its type",
         [](DimFactoryServices& t) { t.Add(t.drawing.MakeFeature("TestFeature", nullptr, false).get(), 2); }, 2},
        // A 3D selection made 2D has no draw item of its own: beside a 3D one the types differ.
        {"a 2D and a 3D element without draw item",
         [](DimFactoryServices& t) {
             // Formatting before the run turns the first selection into a 2D one, so the run meets
             // type 0 and then type 1 and answers 2.
             t.Add3D().FormatReliantData(3, 1, KyrAnn3DType(0), 0, nullptr, 0);
             t.Add3D();
         },
         2},
        {"different types, then a given connector of kind 2",
         [](DimFactoryServices& t) {
             t.Add3D();
             t.Add3D().FormatReliantData(3, 1, KyrAnn3DType(0), 0, nullptr, 0);
             // Index 1 is the second position: the differing types give 2 first, then the kind 2
             // connector there raises the code to 5.
             t.given[1] = Connector(2, KyrAnnAssociativity());
         },
         5},
        {"a given connector of kind 1 is no code",
         [](DimFactoryServices& t) {
             t.Add3D().FormatReliantData(3, 1, KyrAnn3DType(0), 0, nullptr, 0);
             // The answer stays 0, the type of the formatted selection, where a kind 2 connector
             // would have given 5.
             t.given[0] = Connector(1, KyrAnnAssociativity());
         },
         0},
        {"different types, then a draw item used as it is: 3 does not overwrite 2",
         [](DimFactoryServices& t) {
             t.Add(t.drawing.MakeFeature("TestFeature", nullptr, false).get(), 2);
             // Type 2 against type 0 sets the code to 2, and the draw item's 3 leaves it alone.
             t.Add(OpaqueItem().get(), 0);
         },
         2},
        {"different types, then temporary geometry: 4 overwrites 2",
         [](DimFactoryServices& t) {
             t.Add(t.drawing.MakeFeature("TestFeature", nullptr, false).get(), 2);
             t.Add(t.CurveDrawItem().get(), 0);
         },
         4},
        {"temporary geometry, then a draw item used as it is: 4 stays",
         [](DimFactoryServices& t) {
             // The same two items in this order show that 3 does not replace an earlier 4 either.
             t.Add(t.CurveDrawItem().get(), 0);
             t.Add(OpaqueItem().get(), 0);
         },
         4},
        {"a type not read", [](DimFactoryServices& t) { t.Add(KyrAdopt(new KyrBaseUnknown).get(), -1); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old list still points at the freed selections until the next line replaces it, so
        // nothing may read it in between.
        owned.clear();
        selections = KyrListPtrKyrAnnSelection();
        // The arrays outlive a case. Without this reset, the kind 2 connector put in given[1] by
        // one case would still be there for later cases with two selections.
        for (int i = 0; i < 3; ++i) {
            given[i] = nullptr;
            outputs[i] = nullptr;
            records[i] = KyrAnnAssociativity();
        }
        c.build(*this);
        EXPECT_EQ(c.expected, Run());
    }
}

TEST_F(DimFactoryServices, A3DElementWithoutGivenConnectorsGoesThroughItsApplicativeConnectorOrANewOne) {
    // Its applicative connector base.
    KyrBaseUnknown_var applicative =
        KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrAnnApplicativeConnectorStandIn(nullptr)));
    // Only the base is set on the selection; its geometry is an ordinary new object, so the output
    // can match only by way of that base.
    Add3D().SetAnnApplicativeConnectorBase(applicative.get());
    EXPECT_EQ(1, Run());
    EXPECT_EQ(applicative.get(), outputs[0].get());
    // Its geometry, an applicative connector.
    selections = KyrListPtrKyrAnnSelection();
    Add3D(applicative.get());
    EXPECT_EQ(1, Run());
    EXPECT_EQ(applicative.get(), outputs[0].get());
    // Covers both runs above: an applicative connector is handed back as it is and the factory is
    // not called.
    EXPECT_TRUE(KyrDbiDrwConnectorFact::Created().empty());
    // Neither: a connector made from the selection, which first takes the record as its associativity.
    selections = KyrListPtrKyrAnnSelection();
    KyrAnn3D2DSelection& plain = Add3D();
    // Filled before the run so that the 9 can be followed into the selection.
    records[0] = Record(9, 0, 0);
    EXPECT_EQ(1, Run());
    ASSERT_EQ(1u, KyrDbiDrwConnectorFact::Created().size());
    // The output is held as a base pointer, so it is turned into a connector handle before the
    // addresses are compared.
    EXPECT_EQ(KyrDbiDrwConnectorFact::Created()[0].connector.get(), KyrIDrwConnector_var(outputs[0].get()).get());
    KyrAnnAssociativity taken;
    plain.GetAssociativity(taken);
    // The record handed over joins two sources: 9 was preset by the test, and 63000 comes from the
    // configuration given in Add3D.
    EXPECT_EQ(9, taken.GetInt(2));
    EXPECT_EQ(63000.0, taken.GetReal(1));
}

TEST_F(DimFactoryServices, AChamferDoesNotFormatItsSelectionsForTheSection) {
    // A selection lying in a section: other types make the connector of the section's record.
    for (int type : {0, 14}) {
        SCOPED_TRACE(type);
        selections = KyrListPtrKyrAnnSelection();
        KyrBaseUnknown_var section = KyrAdopt(new KyrBaseUnknown);
        Add3D().SetSection(section.get(), 2, Record(8, 0, 0));
        // The code is ignored; this test looks only at the section of the connector made.
        Run(type);
        ASSERT_FALSE(KyrDbiDrwConnectorFact::Created().empty());
        // Creations add up over both passes, so the last one belongs to this type. On the second
        // pass a null section also proves that it is a new entry, since the first pass left one
        // with a section.
        const KyrDrwConnectorCreation& made = KyrDbiDrwConnectorFact::Created().back();
        EXPECT_EQ(type == 14 ? nullptr : section.get(), made.section.get());
    }
}

TEST_F(DimFactoryServices, GivenConnectorsOf3DElementsBringTheirReferenceAndRecord) {
    Add3D();
    Add3D();
    // Only the first of two positions gets a connector. The second stays without output, as
    // checked below, and no new connector is made to fill it.
    given[0] = Connector(1, Record(7, 2, 4.5));
    EXPECT_EQ(1, Run());
    EXPECT_EQ(static_cast<KyrBaseUnknown*>(given[0].get()), outputs[0].get());
    EXPECT_FALSE(outputs[1]);
    EXPECT_EQ(7, records[0].GetInt(2));
    EXPECT_EQ(2, records[0].GetMode());
    EXPECT_EQ(11, records[0].GetModeInt(1));
    EXPECT_EQ(4.5, records[0].GetReferenceValue());
    EXPECT_TRUE(KyrDbiDrwConnectorFact::Created().empty());
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimFactoryServices, AFeatureIsLinkedThroughItsPathInTheView) {
    KyrISpecObject_var feature = drawing.MakeFeature("TestFeature", nullptr, false);
    Add(feature.get(), 2);
    EXPECT_EQ(2, Run());
    ASSERT_EQ(1u, KyrDbiDrwConnectorFact::Created().size());
    const KyrDrwConnectorCreation& made = KyrDbiDrwConnectorFact::Created()[0];
    // Road 2 is the link by path, where the sketch line beside a draw item was linked by road 3.
    EXPECT_EQ(2, made.road);
    KyrIPathObject_var path(made.geometry.get());
    ASSERT_TRUE(path);
    KyrOmxBaseVector elements;
    path->GetPath(elements);
    // The order counts: the view comes first and the feature under it second.
    ASSERT_EQ(2, elements.Size());
    // GetImpl is compared because handles to different interfaces of one object may hold different
    // addresses.
    EXPECT_EQ(drawing.view->GetImpl(), elements[0]->GetImpl());
    EXPECT_EQ(feature->GetImpl(), elements[1]->GetImpl());
}

// Bad input: the status, no connector and no applicative connector opened.
TEST_F(DimFactoryServices, BadInputAnswersFailureAndLeavesNothingBehind) {
    KyrBaseUnknown_var notAFeature = KyrAdopt(new KyrBaseUnknown);
    struct Case {
        const char* what;
        // Number of valid 3D selections; with nullSelection a null one is appended after them.
        int count;
        bool nullSelection, nullList, nullView;
        // Null means the drawing's view, unless nullView is set.
        KyrBaseUnknown* view;
        const char* kind;
    };
    // Four selections exceed the three places of the arrays. The null selection comes third, after
    // two good ones, so the count is acceptable and the null itself is what must be refused.
    const Case cases[] = {
        {"no selection", 0, false, false, false, nullptr, KYR_CHECK_BOOL_IS_FALSE},
        {"four selections", 4, false, false, false, nullptr, KYR_CHECK_BOOL_IS_FALSE},
        {"no list", 1, false, true, false, nullptr, KYR_CHECK_BOOL_IS_FALSE},
        {"a null selection", 2, true, false, false, nullptr, KYR_CHECK_ON_POINTER},
        {"no view", 1, false, false, true, nullptr, KYR_CHECK_ON_POINTER},
        {"a view that is no feature", 1, false, false, false, notAFeature.get(), KYR_CHECK_ON_POINTER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must add exactly one report, so those of the case before are dropped.
        ClearChecks();
        owned.clear();
        selections = KyrListPtrKyrAnnSelection();
        // The selections ask for an applicative connector base, so the zeros read from Made and
        // Open at the end show that the input was refused before one was made.
        for (int i = 0; i < c.count; ++i) Add3D().MakeAnnApplicativeConnectorBase(true);
        if (c.nullSelection) selections.Append(nullptr);
        KyrBaseUnknown* view = c.nullView ? nullptr : c.view ? c.view : drawing.view.get();
        // Called directly, since Run would replace a null view by the drawing's and always passes
        // a list.
        const int code = KyrDrwDimFactoryServices::CreateConnectorsFromSelections(
            KyrDrwDimType(0), view, c.nullList ? nullptr : &selections, records, outputs, given);
        EXPECT_EQ(-1, code);
        ASSERT_EQ(1u, Checks().size());
        EXPECT_EQ(c.kind, Checks()[0].kind);
        EXPECT_EQ(kSource, Checks()[0].source);
        for (const KyrBaseUnknown_var& output : outputs) EXPECT_FALSE(output);
    }
    EXPECT_TRUE(KyrDbiDrwConnectorFact::Created().empty());
    EXPECT_EQ(0, KyrAnnApplicativeConnectorStandIn::Made());
    EXPECT_EQ(0, KyrAnnApplicativeConnectorStandIn::Open());
}

TEST_F(DimFactoryServices, AConnectorFillsTheRecordWithItsOwnAssociativity) {
    KyrAnnAssociativity record;
    KyrDrwDimFactoryServices::FillAssociativityFromConnector(nullptr, &record);
    // With no connector, integer 2 of the record becomes 4 and nothing is reported.
    EXPECT_EQ(4, record.GetInt(2));
    KyrIDrwConnector_var feature = Connector(1, Record(7, 1, 2.0));
    KyrDrwDimFactoryServices::FillAssociativityFromConnector(feature.get(), &record);
    // The connector's 7 replaces the 4 written just before, and being a feature it causes no
    // report.
    EXPECT_EQ(7, record.GetInt(2));
    EXPECT_TRUE(Checks().empty());
    KyrDrwConnector* plain = new KyrDrwConnector(1);
    KyrIDrwConnector_var held = KyrAdopt(static_cast<KyrIDrwConnector*>(plain));
    plain->SetAssociativity(Record(0, 0, 0));
    KyrDrwDimFactoryServices::FillAssociativityFromConnector(held.get(), &record);
    // The zero replaces the 7, so a value of 0 is copied like the others, even though this
    // connector is reported for not being a feature.
    EXPECT_EQ(0, record.GetInt(2));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_EQ(KYR_CHECK_ON_POINTER, Checks()[0].kind);
}

// Adds nothing to the fixture; it gives these tests their own suite and the type their lambdas
// take.
class ConvertSelectionsTo2D : public DimFactoryServices {};

TEST_F(ConvertSelectionsTo2D, ThreeDSelectionsAreMadeTwoDOnlyWhenTheSettingAndTheSelectionsAllowIt) {
    struct Case {
        const char* what;
        int setting;  // -1: not set
        std::function<void(ConvertSelectionsTo2D&)> build;
        bool answer;
        std::vector<int> formatted;  // positions (from 1) formatted as 2D, in mode 4
    };
    const Case cases[] = {
        {"a 2D and a 3D selection", 1,
         [](ConvertSelectionsTo2D& t) {
             // The class is the 3D one but the type is unset and the element is a sketch line: it
             // counts as 2D and does not stop the conversion, unlike the plain selection used
             // further down.
             t.Add<KyrAnn3D2DSelection>(SketchLine().get(), -1);
             t.Add3D();
         },
         true, {2}},
        {"one 3D selection", 1, [](ConvertSelectionsTo2D& t) { t.Add3D(); }, true, {1}},
        {"the setting off", 0, [](ConvertSelectionsTo2D& t) { t.Add3D(); }, false, {}},
        {"the setting absent", -1, [](ConvertSelectionsTo2D& t) { t.Add3D(); }, false, {}},
        {"three selections", 1,
         [](ConvertSelectionsTo2D& t) {
             // One more than the conversion accepts; the empty list of positions shows that the
             // count is judged before anything is formatted.
             t.Add3D();
             t.Add3D();
             t.Add3D();
         },
         false, {}},
        {"no selection", 1, [](ConvertSelectionsTo2D&) {}, false, {}},
        {"only 2D selections", 1,
         [](ConvertSelectionsTo2D& t) {
             t.Add<KyrAnn3D2DSelection>(SketchLine().get(), -1);
             t.Add<KyrAnn3D2DSelection>(SketchLine().get(), -1);
         },
         false, {}},
        {"an applicative connector", 1,
         [](ConvertSelectionsTo2D& t) {
             t.Add3D();
             // The applicative connector is second, yet the first selection stays 3D too: this
             // check comes before any formatting, unlike the check on the selection's class.
             t.Add3D(KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrAnnApplicativeConnectorStandIn(nullptr))).get());
         },
         false, {}},
        // Selections before one of another class stay formatted.
        {"a 3D selection then one of another class", 1,
         [](ConvertSelectionsTo2D& t) {
             t.Add3D();
             t.Add(Gkx().get(), 1);
         },
         false, {1}},
        {"a 2D selection of another class first", 1,
         [](ConvertSelectionsTo2D& t) {
             t.Add(SketchLine().get(), -1);
             t.Add3D();
         },
         false, {}},
        {"a null selection after a 3D one", 1,
         [](ConvertSelectionsTo2D& t) {
             t.Add3D();
             // The null is met only after position 1 has been formatted, so the answer is false
             // with {1} changed.
             t.selections.Append(nullptr);
         },
         false, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        owned.clear();
        selections = KyrListPtrKyrAnnSelection();
        c.build(*this);
        // Declared inside the loop, so the setting lasts for one case and is gone before the next.
        std::unique_ptr<ScopedSetting> setting;
        // The pointer stays empty for -1, which tests the absent setting apart from a setting of
        // 0.
        if (c.setting >= 0) setting = std::make_unique<ScopedSetting>("DraftingOptions", "DimForce2D", c.setting);
        EXPECT_EQ(c.answer, KyrDrwDimFactoryServices::ConvertSelectionsTo2D(selections, KyrDrwDimMeasuringMode(4)));
        std::vector<int> formatted;
        // The list counts from 1 and may hold a null entry, which is skipped.
        for (int i = 1; i <= selections.Size(); ++i) {
            if (!selections[i]) continue;
            KyrAnnType type{};
            // A formatted selection answers 1 when asked with 1 and 0 when asked with 0. Requiring
            // both picks out 3D selections shown as 2D, and leaves out those still 3D.
            if (SUCCEEDED(selections[i]->GetType(type, 1)) && int(type) == 1 && SUCCEEDED(selections[i]->GetType(type, 0)) &&
                int(type) == 0)
                formatted.push_back(i);
        }
        EXPECT_EQ(c.formatted, formatted);
        for (int i : c.formatted) {
            KyrBaseUnknown_var element;
            selections[i]->GetGeometry(element, -1);
            const auto requests = KyrAnn3D2DSelection::GetFormatRequests(element.get());
            // One request for each element: a converted selection is formatted once, with the mode
            // 4 passed in above.
            ASSERT_EQ(1u, requests.size());
            EXPECT_EQ(4, requests[0].measuringMode);
            EXPECT_EQ(1, requests[0].secondPass);
        }
    }
    // Holds for the whole table: the refusals, the null selection included, answer false without a
    // report.
    EXPECT_TRUE(Checks().empty());
}
}  // namespace
