// The association of a dimension with its geometry connection: the constraint link, the update dependency, and
// for a dimensional data set the fathers of its loose applicative connectors.
#include <map>
#include <vector>

#include "CCPTestDoubles.h"
#include "KyrDrwDimLocalServices.h"
#include "KyrDrwUpdateToolbox.h"
#include "KyrHostSession.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIDrwUpdateListener.h"
#include "KyrIDrwUpdateObservable.h"
#include "KyrIOsmExtension.h"
#include "KyrISpecAttribute.h"
#include "KyrInternalCheck.h"
#include "KyrSpecKinds.h"
#include "contracts/TestDimensionFixture.h"

namespace {
// The reports are compared with this string in full, so a check raised under another source name
// makes the comparison fail.
constexpr const char* kSource = "Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimLocalServices";
constexpr const char* kHeld = "Held";

// Channel between a test and the interface doubles, which take their answers from these maps. Keys
// come from GetImpl() on the writing and the reading side alike, so an entry is found whatever
// interface pointer the caller holds; a key taken from a plain interface pointer could miss it.
struct AssociationState : KyrSessionState {
    std::map<KyrBaseUnknown*, std::vector<KyrBaseUnknown_var>> components;  // per data set
    std::map<KyrBaseUnknown*, KyrBaseUnknown_var> holderOf;                 // the holder an annotation gives
    std::map<KyrBaseUnknown*, KyrBaseUnknown_var> extended;                 // what a holder extends
};
AssociationState& State() {
    return KyrHostSession::State<AssociationState>();
}

// Puts the feature into the list "Held" of the holder, which becomes its father.
HRESULT Hold(KyrBaseUnknown* holder, KyrBaseUnknown* feature) {
    KyrISpecObject_var holding(holder);
    // The list has to exist on the holder before GetAttrKey can answer a key for it. In these
    // tests a holder receives at most one feature, so the attribute is added once per holder.
    KyrAdopt(holding->AddAttribute(kHeld, KyrSpecKindList, 0, KyrSpecKindComponent));
    KyrISpecAttrAccess_var access(holder);
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(kHeld));
    return access->SetSpecObject(key.get(), KyrISpecObject_var(feature).get());
}

// Adds nothing to the interface: what counts is that the type it is attached to answers for it.
// The same holds for Observable.
class Listener : public KyrIDrwUpdateListener {};
class Observable : public KyrIDrwUpdateObservable {};
// Answers an empty geometry list with S_OK. It serves both test types, so a plain connection and a
// data set differ only in the further interfaces attached to TestDataSet.
class Connection : public KyrIAnnGeometryConnection {
public:
    HRESULT GetGeometries(KyrListValKyrBaseUnknown_var& geometries) override {
        geometries.RemoveAll();
        return S_OK;
    }
    HRESULT GetResolvedConnection(KyrBaseUnknown_var&) override { return E_NOTIMPL; }
};
class DataSet : public KyrIAnnDimensionalDataSet {
public:
    HRESULT ListComponents(KyrListValKyrBaseUnknown_var& components) override {
        // Components are appended in the order the test listed them, which the tests on failing
        // connectors rely on. A set without an entry answers an empty list, since operator[]
        // creates one.
        for (const KyrBaseUnknown_var& component : State().components[GetImpl()]) components.Append(component);
        return S_OK;
    }
    // The data set itself becomes the father, which is why a local connector is later expected
    // under the connection feature.
    HRESULT AggregateConnector(KyrBaseUnknown* connector) override { return Hold(GetImpl(), connector); }
};
// Attaching a connector to an annotation puts it under the holder the test gave that annotation.
class AppConnector : public KyrIAnnApplicativeConnector {
public:
    HRESULT SetAnnotation(KyrBaseUnknown* annotation) override {
        // An annotation without an entry gives a null holder, and the attachment then fails with
        // E_FAIL instead of leaving the connector loose under S_OK.
        KyrBaseUnknown_var holder = State().holderOf[annotation->GetImpl()];
        return holder ? Hold(holder.get(), GetImpl()) : E_FAIL;
    }
};
class Extension : public KyrIOsmExtension {
public:
    KyrBaseUnknown* GetExtendedObject() override {
        KyrBaseUnknown_var extended = State().extended[GetImpl()];
        // The caller gets a raw pointer and a reference of its own to release; the local variable
        // gives up its reference on return. A holder without an entry answers null.
        if (extended) extended->AddRef();
        return extended.get();
    }
};

class GeometryConnectionAssociationTest : public TestDimensionFixture {
protected:
    void SetUp() override {
        // All interfaces are attached before the base SetUp runs, so the types already answer for
        // them while the base class does its work.
        ccp::Attach<KyrIDrwUpdateListener, Listener>("DrwDimension");
        ccp::Attach<KyrIAnnGeometryConnection, Connection>("TestDataSet");
        ccp::Attach<KyrIDrwUpdateObservable, Observable>("TestDataSet");
        ccp::Attach<KyrIAnnDimensionalDataSet, DataSet>("TestDataSet");
        // This type is neither observable nor a data set, so associating it must stop after the
        // constraint link.
        ccp::Attach<KyrIAnnGeometryConnection, Connection>("TestPlainConnection");
        ccp::Attach<KyrIAnnApplicativeConnector, AppConnector>("TestAppConnector");
        ccp::Attach<KyrIOsmExtension, Extension>("TestHolder");
        TestDimensionFixture::SetUp();
    }

    HRESULT Associate(KyrBaseUnknown* connection) {
        return KyrDrwDimLocalServices::AssociateDimToGeometryConnection(
            dimension.feature.get(), KyrIAnnGeometryConnection_var(connection).get());
    }
    KyrBaseUnknown_var Constraint() {
        // The status of GetConstraint is not looked at: the link starts as null, so a null answer
        // stands for a dimension without a constraint.
        KyrISpecObject* link = nullptr;
        KyrIAnnDimensionModel_var(dimension.feature.get())->GetConstraint(link);
        return KyrAdopt(static_cast<KyrBaseUnknown*>(link));
    }
    // A holder of the other drawing extending the object, given to the dimension for its attached connectors.
    KyrISpecObject_var GiveHolder(KyrBaseUnknown* extendedObject) {
        KyrISpecObject_var holder = other.MakeFeature("TestHolder", nullptr, false);
        // The two entries form a chain: SetAnnotation on the dimension finds the holder, and
        // GetExtendedObject on the holder finds the given object. Passing the dimension closes the
        // chain; passing another feature makes the connector end elsewhere.
        State().extended[holder->GetImpl()] = extendedObject;
        State().holderOf[dimension.feature->GetImpl()] = holder.get();
        return holder;
    }
    static KyrBaseUnknown_var FatherOf(const KyrISpecObject_var& feature) {
        return KyrAdopt(static_cast<KyrBaseUnknown*>(feature->GetFather()));
    }

    // Features made here belong to another drawing than the dimension and its connection, which is
    // what separates a foreign connector from a local one.
    TestDrawing other{"Drawing2"};
};

TEST_F(GeometryConnectionAssociationTest, APlainConnectionOnlyGetsTheConstraintLink) {
    KyrISpecObject_var connection = drawing.MakeFeature("TestPlainConnection", nullptr, false);
    EXPECT_EQ(S_OK, Associate(connection.get()));
    EXPECT_TRUE(KyrOmxAreCOMEqual(Constraint().get(), connection.get()));
    EXPECT_TRUE(KyrDrwUpdateToolbox::Dependencies().empty());
    EXPECT_TRUE(Checks().empty());
}

// One pass over four components with four outcomes: the geometry is passed over, the local
// connector goes to the set, the one with a father stays where it is, and the foreign one goes
// under the dimension's holder.
TEST_F(GeometryConnectionAssociationTest, LooseConnectorsGoToTheSetOrUnderTheDimension) {
    KyrISpecObject_var connection = drawing.MakeFeature("TestDataSet", nullptr, false);
    KyrISpecObject_var local = drawing.MakeFeature("TestAppConnector", nullptr, false);
    KyrISpecObject_var foreign = other.MakeFeature("TestAppConnector", nullptr, false);
    KyrISpecObject_var fathered = other.MakeFeature("TestAppConnector", nullptr, false);
    KyrISpecObject_var firstFather = other.MakeFeature("TestHolder", nullptr, false);
    ASSERT_EQ(S_OK, Hold(firstFather.get(), fathered.get()));
    KyrISpecObject_var holder = GiveHolder(dimension.feature.get());
    KyrBaseUnknown_var geometry = KyrAdopt(static_cast<KyrBaseUnknown*>(new ccp::Geometry));
    State().components[connection->GetImpl()] = {geometry, local.get(), fathered.get(), foreign.get()};

    EXPECT_EQ(S_OK, Associate(connection.get()));

    EXPECT_TRUE(KyrOmxAreCOMEqual(Constraint().get(), connection.get()));
    // The dimension comes first and the connection second. The whole list is compared, so a second
    // or reversed dependency fails too.
    const std::pair<KyrBaseUnknown*, KyrBaseUnknown*> dependency{dimension.feature->GetImpl(), connection->GetImpl()};
    EXPECT_EQ((std::vector<std::pair<KyrBaseUnknown*, KyrBaseUnknown*>>{dependency}),
              KyrDrwUpdateToolbox::Dependencies());
    EXPECT_TRUE(KyrOmxAreCOMEqual(FatherOf(local).get(), connection.get()));
    EXPECT_TRUE(KyrOmxAreCOMEqual(FatherOf(foreign).get(), holder.get()));
    EXPECT_TRUE(KyrOmxAreCOMEqual(FatherOf(fathered).get(), firstFather.get()));
    EXPECT_TRUE(Checks().empty());
}

// A connector that does not end under the dimension makes the answer E_FAIL; the next ones are still placed.
TEST_F(GeometryConnectionAssociationTest, AConnectorLeftOutsideTheDimensionIsAFailure) {
    KyrISpecObject_var connection = drawing.MakeFeature("TestDataSet", nullptr, false);
    KyrISpecObject_var foreign = other.MakeFeature("TestAppConnector", nullptr, false);
    KyrISpecObject_var local = drawing.MakeFeature("TestAppConnector", nullptr, false);
    KyrISpecObject_var stranger = other.MakeFeature("TestPlainConnection", nullptr, false);
    // Attaching the foreign connector succeeds, since the dimension does have a holder. The E_FAIL
    // comes from what that holder extends: the stranger, not the dimension.
    GiveHolder(stranger.get());
    // The failing connector stands first, so the father of the local one shows that the walk went
    // on after the failure.
    State().components[connection->GetImpl()] = {foreign.get(), local.get()};

    EXPECT_EQ(E_FAIL, Associate(connection.get()));
    EXPECT_TRUE(KyrOmxAreCOMEqual(FatherOf(local).get(), connection.get()));
    EXPECT_TRUE(Checks().empty());
}

// A connector that is no feature stops the association at once: the connectors after it keep no father.
TEST_F(GeometryConnectionAssociationTest, AConnectorThatIsNoFeatureStopsTheAssociation) {
    KyrISpecObject_var connection = drawing.MakeFeature("TestDataSet", nullptr, false);
    KyrISpecObject_var local = drawing.MakeFeature("TestAppConnector", nullptr, false);
    // It is a connector object but no feature, so it has no father to ask for; that is a failed
    // pointer check, not the E_FAIL of a misplaced connector.
    KyrBaseUnknown_var loose = KyrAdopt(static_cast<KyrBaseUnknown*>(new ccp::ApplicativeConnector));
    State().components[connection->GetImpl()] = {loose, local.get()};

    EXPECT_EQ(E_UNEXPECTED, Associate(connection.get()));
    EXPECT_FALSE(FatherOf(local));
    // The link is set before the connectors are walked and is not taken back when the walk stops.
    EXPECT_TRUE(KyrOmxAreCOMEqual(Constraint().get(), connection.get()));
    const std::vector<CheckReport> expected{{KYR_CHECK_ON_POINTER, "", kSource}};
    EXPECT_EQ(expected, Checks());
}

TEST_F(GeometryConnectionAssociationTest, MissingPiecesAreFailedChecks) {
    KyrISpecObject_var connection = drawing.MakeFeature("TestPlainConnection", nullptr, false);
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimLocalServices::AssociateDimToGeometryConnection(
                                nullptr, KyrIAnnGeometryConnection_var(connection.get()).get()));
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimLocalServices::AssociateDimToGeometryConnection(dimension.feature.get(), nullptr));
    // A listener that is no dimension model gets no link.
    KyrISpecObject_var notADimension = drawing.MakeFeature("TestPlainConnection", nullptr, false);
    // With the listener attached, the feature gets past the listener query and fails only as a
    // dimension model.
    ccp::Attach<KyrIDrwUpdateListener, Listener>("TestPlainConnection");
    EXPECT_EQ(E_UNEXPECTED, KyrDrwDimLocalServices::AssociateDimToGeometryConnection(
                                notADimension.get(), KyrIAnnGeometryConnection_var(connection.get()).get()));
    // One report for each of the three calls above, all of the same kind.
    const std::vector<CheckReport> expected(3, CheckReport{KYR_CHECK_ON_POINTER, "", kSource});
    EXPECT_EQ(expected, Checks());
    // The second call had a valid dimension, so this also shows that a null connection leaves its
    // constraint unset.
    EXPECT_FALSE(Constraint());
}
}  // namespace
