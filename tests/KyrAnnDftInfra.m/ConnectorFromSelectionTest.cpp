// The drafting connector of a selected element.
#include <gtest/gtest.h>

#include "KyrAnnSelection.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDrwDimServices.h"
#include "KyrElement.h"
#include "KyrGkxObject.h"
#include "KyrI2DWFGeometry.h"
#include "KyrITTRSGeometry.h"
#include "KyrInternalCheck.h"
#include "TestDrawing.h"
#include "TestElements.h"
#include "VelmoraTest.h"

namespace {
// All the reports expected in these tests come from the service's source, under this name.
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimServices";

// Geometry of the current modeler, of the legacy model, or of no known kind, answering 2D wireframe when asked.
template <class Base>
class Geometry : public Base, public KyrI2DWFGeometry {
public:
    // Base settles which modeler the object belongs to, and the flag settles separately whether it
    // answers as 2D wireframe. The two can thus be combined freely.
    explicit Geometry(bool wireframe) : _wireframe(wireframe) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        // Every Geometry derives from KyrI2DWFGeometry in C++, but without the flag this query
        // does not admit to it. Code that asks by query sees no wireframe there.
        if (iid == IID_KyrI2DWFGeometry && _wireframe) return static_cast<KyrI2DWFGeometry*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }

private:
    bool _wireframe;
};
// Adds no interface, so Geometry<Unknown> belongs to neither modeler.
struct Unknown : virtual KyrBaseUnknown {};

template <class Base>
KyrBaseUnknown_var Made(bool wireframe = false) {
    // The cast goes through KyrI2DWFGeometry, a base that every instance has whatever Base is.
    return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrI2DWFGeometry*>(new Geometry<Base>(wireframe))));
}

// A selection target that answers its own interface and cannot be bound. Any object reached
// through it must therefore be the descriptor itself.
class Descriptor : public PLMIOmbVirtualObjectDescriptor {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_PLMIOmbVirtualObjectDescriptor) return static_cast<PLMIOmbVirtualObjectDescriptor*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT Bind(KyrBaseUnknown_var& component) override {
        component = nullptr;
        return E_FAIL;
    }
};

// Fills two slots, an integer in 2 and a real in 3, so that the tests can recognise which record
// reached a connector.
KyrAnnAssociativity Record(int code, double parameter) {
    KyrAnnAssociativity record;
    record.SetInt(2, code);
    record.SetReal(3, parameter);
    return record;
}

// A test fills the selection, calls Create and reads back what the connector factory logged in
// Created(). The log grows by one entry for each connector made, so its size counts the successes
// and its last entry describes the latest.
class ConnectorFromSelection : public VelmoraTest {
protected:
    // The section flag and the topology flag are off unless a test asks for them; the remaining
    // two numbers are the same in all these calls.
    HRESULT Create(KyrBaseUnknown* owner, unsigned char forSection = 0, unsigned char topology = 0) {
        return KyrDrwDimServices::CreateConnectorFromSelection(owner, &selection, connector, 0, forSection, 1,
                                                               topology);
    }
    const std::vector<KyrDrwConnectorCreation>& Created() const { return KyrDbiDrwConnectorFact::Created(); }

    TestDrawing drawing;
    KyrBaseUnknown_var view{drawing.view.get()};
    KyrAnnSelection selection;
    KyrIDrwConnector_var connector;
    KyrBaseUnknown_var body = Made<Unknown>();
};

TEST_F(ConnectorFromSelection, TheFirstRoadThatFitsTheGeometryMakesTheConnector) {
    // Marked as tolerancing geometry; set as the link to 3D, it takes road 1 even though the
    // selected geometry is of no known kind.
    const KyrBaseUnknown_var ttrs = MarkedElement<KyrITTRSGeometry>(IID_KyrITTRSGeometry);
    struct Case {
        const char* what;
        KyrBaseUnknown_var geometry;
        KyrBaseUnknown_var link;
        int road;
    };
    // The order of preference shows in the mixed cases. Current-generation geometry that is also
    // wireframe takes road 2, not 3. Legacy geometry takes road 3 when it is wireframe and 4
    // otherwise. A link to 3D without the tolerancing interface changes nothing.
    const Case cases[] = {
        {"a tolerancing link, whatever the geometry", Made<Unknown>(), ttrs, 1},
        {"current-generation geometry", Made<KyrGkxObject>(), nullptr, 2},
        {"current-generation geometry that is also wireframe", Made<KyrGkxObject>(true), nullptr, 2},
        {"a link to 3D that is no tolerancing link", Made<KyrGkxObject>(), Made<Unknown>(), 2},
        {"2D wireframe geometry", Made<Unknown>(true), nullptr, 3},
        {"legacy wireframe geometry", Made<KyrElement>(true), nullptr, 3},
        {"legacy geometry", Made<KyrElement>(), nullptr, 4},
    };
    size_t made = 0;
    for (const Case& c : cases) {
        selection.SetGeometry(c.geometry.get(), body.get());
        selection.SetLinkTo3D(c.link.get());
        selection.SetAssociativity(Record(1, 2.5));
        // Reset so that a connector left from the case before cannot pass for a new one.
        connector = nullptr;
        ASSERT_EQ(S_OK, Create(view.get(), 0, 1)) << c.what;
        // Each call makes exactly one connector: no road is tried and then replaced by another.
        ASSERT_EQ(++made, Created().size()) << c.what;
        const KyrDrwConnectorCreation& creation = Created().back();
        EXPECT_EQ(c.road, creation.road) << c.what;
        EXPECT_EQ(creation.connector.get(), connector.get()) << c.what;
        KyrAnnAssociativity carried;
        // Read from the connector and not from the log, since a road may receive the record in its
        // creation call or have it set afterwards.
        ASSERT_EQ(S_OK, connector->GetAssociativity(carried)) << c.what;
        EXPECT_EQ(1, carried.GetInt(2)) << c.what;
        EXPECT_EQ(2.5, carried.GetReal(3)) << c.what;
    }
    EXPECT_TRUE(Checks().empty());
}

TEST_F(ConnectorFromSelection, EachRoadGetsWhatTheSelectionHolds) {
    const KyrBaseUnknown_var cell = Made<KyrGkxObject>(), legacy = Made<KyrElement>(), wireframe = Made<Unknown>(true);
    selection.SetAssociativity(Record(0, 4.0));
    selection.SetGeometry(cell.get(), body.get());
    ASSERT_EQ(S_OK, Create(view.get(), 0, 1));
    // The same selection again with the topology flag off, to show the flag alone changes that
    // entry.
    ASSERT_EQ(S_OK, Create(view.get(), 0, 0));
    // Appended after the first two calls, so they can show only in later entries; the legacy one
    // must report both.
    selection.AppendDittoLgc(view.get());
    selection.AppendDittoLgc(body.get());
    selection.SetGeometry(legacy.get(), body.get());
    ASSERT_EQ(S_OK, Create(view.get()));
    selection.SetGeometry(wireframe.get(), body.get());
    ASSERT_EQ(S_OK, Create(view.get()));
    ASSERT_EQ(4u, Created().size());
    // Named in the order of the four calls above: road 2 with topology, road 2 without, legacy,
    // wireframe.
    const KyrDrwConnectorCreation &topology = Created()[0], &flat = Created()[1], &old = Created()[2],
                                  &inView = Created()[3];
    EXPECT_TRUE(KyrOmxAreCOMEqual(topology.geometry, cell));
    EXPECT_TRUE(KyrOmxAreCOMEqual(topology.body, body));
    EXPECT_TRUE(KyrOmxAreCOMEqual(topology.owner, view));
    EXPECT_EQ(1, topology.topology);
    EXPECT_EQ(0, flat.topology);
    // On this road the record travels with the creation call, unlike the wireframe entry checked
    // further down.
    EXPECT_TRUE(topology.hasAssociativity);
    EXPECT_EQ(4.0, topology.associativity.GetReal(3));
    EXPECT_TRUE(KyrOmxAreCOMEqual(old.geometry, legacy));
    EXPECT_EQ(2, old.dittos);
    // The wireframe road gets the geometry and the view; the record is set on the connector it made.
    EXPECT_TRUE(KyrOmxAreCOMEqual(inView.geometry, wireframe));
    EXPECT_TRUE(KyrOmxAreCOMEqual(inView.view, view));
    EXPECT_FALSE(inView.hasAssociativity);
    KyrAnnAssociativity carried;
    inView.connector->GetAssociativity(carried);
    EXPECT_EQ(4.0, carried.GetReal(3));
}

TEST_F(ConnectorFromSelection, TheContextCarriesTheTargetAndTheSectionWhenAskedFor) {
    const KyrBaseUnknown_var cell = Made<KyrGkxObject>(), section = drawing.MakeFeature("DrwSection", nullptr, false);
    const KyrBaseUnknown_var target = KyrAdopt(static_cast<KyrBaseUnknown*>(new Descriptor));
    selection.SetGeometry(cell.get(), body.get());
    selection.SetAssociativity(Record(0, 1.0));
    // The section has its own record, 7.0 against the selection's 1.0, so the number found tells
    // which of the two was used.
    selection.SetSection(section.get(), 2, Record(1, 7.0));
    // The section is already in the selection, but the section flag is 0.
    ASSERT_EQ(S_OK, Create(view.get()));
    selection.SetTarget(PLMIOmbVirtualObjectDescriptor_var(target.get()).get());
    // The flag is 1 this time and the target is set.
    ASSERT_EQ(S_OK, Create(view.get(), 1));
    ASSERT_EQ(2u, Created().size());
    const KyrDrwConnectorCreation &plain = Created()[0], &sectioned = Created()[1];
    // Holding a section is not enough: without the flag neither the section nor its record is
    // used, and 1.0 comes through.
    EXPECT_FALSE(plain.section);
    EXPECT_FALSE(plain.linkable);
    EXPECT_EQ(1.0, plain.associativity.GetReal(3));
    EXPECT_TRUE(KyrOmxAreCOMEqual(sectioned.section, section));
    EXPECT_EQ(2, sectioned.sectionIndex);
    // The section's record (1, 7.0) takes the place of the selection's (0, 1.0).
    EXPECT_EQ(1, sectioned.associativity.GetInt(2));
    EXPECT_EQ(7.0, sectioned.associativity.GetReal(3));
    // The target is not passed bare: it arrives wrapped in a linkable object, from which
    // GetLinkedObject gives the descriptor back.
    KyrIDftLinkableObject_var linkable(sectioned.linkable.get());
    ASSERT_TRUE(linkable);
    KyrBaseUnknown_var linked;
    linkable->GetLinkedObject(linked);
    EXPECT_TRUE(KyrOmxAreCOMEqual(linked, target));
    // The selection keeps its own record.
    KyrAnnAssociativity own;
    selection.GetAssociativity(own);
    // Using the section's record for the connector must not overwrite the one in the selection.
    EXPECT_EQ(1.0, own.GetReal(3));
}

TEST_F(ConnectorFromSelection, NoConnectorIsMadeWithoutSelectionOwnerGeometryOrAKnownRoad) {
    const KyrBaseUnknown_var unknown = Made<Unknown>(), wireframe = Made<Unknown>(true), cell = Made<KyrGkxObject>();
    const KyrBaseUnknown_var annotation = drawing.MakeFeature("DrwText", nullptr, false);
    EXPECT_EQ(E_UNEXPECTED,
              KyrDrwDimServices::CreateConnectorFromSelection(view.get(), nullptr, connector, 0, 0, 0, 0));
    // Valid geometry here, so the null owner is what fails; the next call has the owner back and
    // lacks the geometry.
    selection.SetGeometry(cell.get());
    EXPECT_EQ(E_UNEXPECTED, Create(nullptr));
    selection.SetGeometry(nullptr);
    EXPECT_EQ(E_UNEXPECTED, Create(view.get()));
    const CheckReport pointer{"ON POINTER ", "", kSource};
    const CheckReport handler{"ON POINTER ", KYR_CHECK_NULL_HANDLER, kSource};
    // One report for each refused call, in order: selection and owner as plain pointers, geometry
    // as a null handler.
    EXPECT_EQ(std::vector<CheckReport>({pointer, pointer, handler}), Checks());
    ClearChecks();

    selection.SetGeometry(unknown.get());
    // The geometry exists but fits none of the roads, which gives E_FAIL and a message, where a
    // missing input gives E_UNEXPECTED.
    EXPECT_EQ(E_FAIL, Create(view.get()));
    EXPECT_FALSE(connector);
    EXPECT_EQ(std::vector<CheckReport>(
                  {{"", "Unexpected error in KyrDrwDimServices::CreateConnectorFromSelection", kSource}}),
              Checks());
    ClearChecks();
    // An annotation as owner gives the wireframe road no view; a refusing factory makes nothing.
    selection.SetGeometry(wireframe.get());
    EXPECT_EQ(E_FAIL, Create(annotation.get()));
    selection.SetGeometry(cell.get());
    // The same owner works here: road 2 does not need a view, so only the wireframe road fails
    // with an annotation.
    EXPECT_EQ(S_OK, Create(annotation.get()));
    KyrDbiDrwConnectorFact::SetRefuses(true);
    EXPECT_EQ(E_FAIL, Create(view.get()));
    // The call before had set the connector, so a refused creation also clears it.
    EXPECT_FALSE(connector);
    // Of the last three calls only the one with current-generation geometry and an annotation as
    // owner got through.
    EXPECT_EQ(1u, Created().size());
    EXPECT_TRUE(Checks().empty());
}
}  // namespace
