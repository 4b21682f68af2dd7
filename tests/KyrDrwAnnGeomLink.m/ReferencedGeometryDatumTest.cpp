// The referenced geometry datum ("AnnReferencedGeometryDatum"): its geometry copied from a target of a product
// structure into the drawing's space, what each failing step writes, and the datum as an annotatable element and
// in 3D.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KyrBody.h"
#include "KyrCylinder.h"
#include "KyrFilletSurface.h"
#include "KyrIAnnAnnotableElt.h"
#include "KyrIDftLinkableObject.h"
#include "KyrIAnnReferencedGeometryDatum.h"
#include "KyrIBRepAccess.h"
#include "KyrICharacteristicAxis.h"
#include "KyrIMf3DBehavior.h"
#include "KyrIMfScopeAccess.h"
#include "KyrIProperty.h"
#include "KyrISpecObject.h"
#include "KyrMfTopoServices.h"
#include "KyrMmrAlgoConfigServices.h"
#include "KyrPLMStructure.h"
#include "KyrPlane.h"
#include "KyrScriptedCell.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
// The source path expected as the last member of the check reports below. Reports are compared
// whole, so a change in this text alone breaks the rows that expect a report.
const char* const kDatum = "Velmora\\KyrDrwAnnGeomLink.m\\src\\KyrEAnnReferencedGeometryDatum";

// A boundary-representation access that is also a characteristic axis.
class AxisAccess : public KyrBRepAccessStandIn, public KyrICharacteristicAxis {
public:
    // Adds one interface to those the base answers. The cast matters because the pointer leaves as
    // a void*: with two bases the axis part may sit at another address than the object, and the
    // caller turns the void* back into a KyrICharacteristicAxis without a further conversion.
    // Other ids go to the base, so the object still answers as an access.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrICharacteristicAxis) return static_cast<KyrICharacteristicAxis*>(this);
        return KyrBRepAccessStandIn::QueryOwnInterface(iid);
    }
};

// Which failure a computation meets.
enum class Failure { None, NoFactory, NoBuilder, Domains, Duplicate, NullCopy, ConfigFails, NullConfig, StoreFails };

// The fixture places one part in a product, raised by 10 along z, and computes datums in the
// drawing from targets reached through that instance. With the product as context, a point at z =
// 3 in the part must come out at z = 13, so a copy made without its placement is noticed.
class ReferencedGeometryDatum : public VelmoraTest {
protected:
    ReferencedGeometryDatum() {
        product = KyrPLMStructure::NewReference("Product");
        part = KyrPLMStructure::NewReference("Part");
        instance = KyrPLMStructure::NewInstance(product.get(), part.get(), "Part.1",
                                                KyrMathTransformation::Translation(KyrMathVector(0, 0, 10)));
        // An empty path and no leaf, with the product as root: the context is the product's own
        // space, where the instance's placement shows in full.
        context = KyrPLMStructure::NewDescriptor({}, nullptr, product.get());
    }
    // The hooks are static state shared by the tests of the process. A failed ASSERT leaves the
    // test body at once and skips its own resets, but the fixture is still destroyed, so clearing
    // them here keeps an armed failure from reaching the next test.
    ~ReferencedGeometryDatum() override {
        KyrMfTopoServices::ResetHooks();
        KyrMmrAlgoConfigServices::ResetHooks();
    }

    KyrISpecObject_var NewDatum() { return drawing.Instanciate("AnnReferencedGeometryDatum", nullptr, false); }
    // An access holding a vertex at (1, 2, 3), an edge on a circle centred at the origin and a face, answering the
    // dimension given.
    KyrSmartPtr<KyrBRepAccessStandIn> Access(short dimension, bool axis = false) {
        // The two branches must give one pointer type, hence the AxisAccess is adopted as its
        // base. The choice shows only when the object is asked for the axis interface.
        KyrSmartPtr<KyrBRepAccessStandIn> access =
            axis ? KyrSmartPtr<KyrBRepAccessStandIn>(KyrAdopt<KyrBRepAccessStandIn>(new AxisAccess))
                 : KyrAdopt(new KyrBRepAccessStandIn);
        KyrBaseUnknown_var vertex = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(KyrMathPoint(1, 2, 3)));
        KyrBaseUnknown_var circle =
            KyrAdopt<KyrBaseUnknown>(new KyrScriptedCircle(KyrMathPoint(0, 0, 0), KyrMathVector(0, 0, 1), 5));
        KyrBaseUnknown_var edge = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(circle.get()));
        KyrBaseUnknown_var face = KyrAdopt<KyrBaseUnknown>(static_cast<KyrFace*>(new KyrScriptedCell(2)));
        access->AppendCell(vertex.get());
        access->AppendCell(edge.get());
        access->AppendCell(face.get());
        // The three cells are present whatever dimension is given; only the answer changes. What
        // lands in the result therefore shows how the datum selects: 1 gives the edge alone, -1
        // gives the three of them, 3 matches none.
        access->SetCellDimension(dimension);
        return access;
    }
    // A descriptor of the object through the instance.
    PLMIOmbVirtualObjectDescriptor_var Target(KyrBaseUnknown* object) {
        return KyrPLMStructure::NewDescriptor({instance.get()}, object);
    }
    // Goes through the interface query as a client would. EXPECT is used since ASSERT cannot stand
    // in a function that returns a value; E_NOTIMPL is a status that no computation in these tests
    // expects, so a missing interface also fails the caller's comparison.
    static HRESULT Compute(const KyrISpecObject_var& datum, PLMIOmbVirtualObjectDescriptor* in,
                           PLMIOmbVirtualObjectDescriptor* target) {
        KyrIAnnReferencedGeometryDatum_var computing(datum.get());
        EXPECT_TRUE(computing);
        return computing ? computing->ComputeReferencedGeometry(in, target) : E_NOTIMPL;
    }
    // Sets each switch from the one value given, so a call arms at most one failure and disarms
    // the others; None disarms them all. The first six are global hooks, cleared by ResetHooks,
    // while the factory refusal belongs to the access passed in and stays with it: 1 refuses the
    // factory, 2 the builder.
    static void Fail(Failure failure, KyrBRepAccessStandIn* access) {
        KyrMfTopoServices::RaiseOnDomains(failure == Failure::Domains);
        KyrMfTopoServices::RaiseOnDuplicate(failure == Failure::Duplicate);
        KyrMfTopoServices::NullCopy(failure == Failure::NullCopy);
        KyrMmrAlgoConfigServices::FailGet(failure == Failure::ConfigFails);
        KyrMmrAlgoConfigServices::NullConfiguration(failure == Failure::NullConfig);
        KyrMmrAlgoConfigServices::FailStore(failure == Failure::StoreFails);
        access->SetFactoryRefusal(failure == Failure::NoFactory ? 1 : failure == Failure::NoBuilder ? 2 : 0);
    }
    // The "Dimension" property as a signed short; "absent" without one.
    static std::string Dimension(const KyrISpecObject_var& datum) {
        KyrIProperty_var properties(datum.get());
        // The property is stored unsigned, so "all cells" (-1) is held as 65535; the cast back to
        // a signed short on return gives -1 again. Existence is asked first because 0 is a real
        // value, that of vertices, and must not be confused with no property.
        unsigned short value = 0;
        if (!properties->ExistsProperty("Dimension") || FAILED(properties->GetShortProperty("Dimension", value)))
            return "absent";
        return std::to_string(static_cast<short>(value));
    }
    // The scope interface is used without a test, so the datum must answer it. The body itself may
    // be null, as before a first successful computation, and callers that use it directly rely on
    // a run that succeeded.
    static KyrBody_var Result(const KyrISpecObject_var& datum) { return KyrIMfScopeAccess_var(datum.get())->GetResultBody(); }
    // The dimensions of the result's cells, vertices then edges then faces; empty without result.
    static std::vector<int> ResultDimensions(const KyrISpecObject_var& datum) {
        std::vector<int> dimensions;
        KyrBody_var body = Result(datum);
        if (!body) return dimensions;
        KyrListValKyrBaseUnknown_var cells;
        // 65535 is -1 as an unsigned short and asks for cells of every dimension, where 0, 1 or 2
        // would ask for one kind.
        body->GetAllCells(cells, 65535);
        for (int i = 1; i <= cells.Size(); ++i) dimensions.push_back(KyrCell_var(cells[i].get())->GetDimension());
        return dimensions;
    }
    // Reads the cells as an annotation would, through the annotatable element, which filters the
    // body by the "Dimension" property. It can thus differ from ResultDimensions, which reads the
    // whole body: cells {0, 1, 2} with the property at 1 give {1} here. The status is dropped, so
    // a refusal looks like an empty list.
    static std::vector<int> AnnotatedDimensions(const KyrISpecObject_var& datum) {
        std::vector<int> dimensions;
        KyrListValKyrBaseUnknown_var cells;
        KyrIAnnAnnotableElt_var(datum.get())->GetAnnotatedGeometries(cells);
        for (int i = 1; i <= cells.Size(); ++i) dimensions.push_back(KyrCell_var(cells[i].get())->GetDimension());
        return dimensions;
    }

    TestDrawing drawing;
    KyrBaseUnknown_var product, part, instance;
    PLMIOmbVirtualObjectDescriptor_var context;
};

// Each row runs one computation on a fresh datum and checks everything it leaves: status, reports,
// property, cells and stored configuration. The rows together fix the order of the writes. A
// failure up to the copy leaves no property and no cells; a failure to store the configuration
// comes after both are written, so that row ends in E_UNEXPECTED yet still has "1" and {1}.
TEST_F(ReferencedGeometryDatum, WhatEachTargetAndFailingStepWrites) {
    struct Case {
        const char* what;
        short dimension;
        bool axis;
        Failure failure;
        HRESULT status;
        std::string dimensionWritten;
        std::vector<int> copied;
        std::vector<CheckReport> reports;
        bool configurationStored;
    };
    // Three rows break the simple pattern. An access that is also a characteristic axis says 0 but
    // has its face copied and 2 written. An exception on the domains is reported and the run still
    // ends in S_OK with its configuration stored. A copy that raises or comes back null ends in
    // E_FAIL without a report, unlike the E_UNEXPECTED rows, which have one each.
    const std::vector<Case> cases = {
        {"edges", 1, false, Failure::None, S_OK, "1", {1}, {}, true},
        {"vertices", 0, false, Failure::None, S_OK, "0", {0}, {}, true},
        {"all cells (-1)", -1, false, Failure::None, S_OK, "-1", {0, 1, 2}, {}, true},
        {"a characteristic axis saying 0", 0, true, Failure::None, S_OK, "2", {2}, {}, true},
        {"no cell of the dimension", 3, false, Failure::None, E_UNEXPECTED, "absent", {},
         {{"BOOL IS FALSE", "", kDatum}}, false},
        {"configuration refused", 1, false, Failure::ConfigFails, E_UNEXPECTED, "absent", {},
         {{"BOOL IS FALSE", "", kDatum}}, false},
        {"null configuration", 1, false, Failure::NullConfig, E_UNEXPECTED, "absent", {},
         {{"ON POINTER ", "", kDatum}}, false},
        {"no body factory", 1, false, Failure::NoFactory, E_UNEXPECTED, "absent", {},
         {{"ON POINTER ", "NULL handler", kDatum}}, false},
        {"no builder", 1, false, Failure::NoBuilder, E_UNEXPECTED, "absent", {},
         {{"ON POINTER ", "NULL handler", kDatum}}, false},
        {"domains raise: reported, survived", 1, false, Failure::Domains, S_OK, "1", {1},
         {{"", "Failed to Duplicate result", kDatum}}, true},
        {"the copy raises: silent", 1, false, Failure::Duplicate, E_FAIL, "absent", {}, {}, false},
        {"a null copy", 1, false, Failure::NullCopy, E_FAIL, "absent", {}, {}, false},
        {"the configuration cannot be stored", 1, false, Failure::StoreFails, E_UNEXPECTED, "1", {1},
         {{"BOOL IS FALSE", "", kDatum}}, false},
    };
    for (const Case& c : cases) {
        // A new datum for each row: a failed run keeps the previous result, so a shared datum
        // would show the cells of an earlier row where "absent" and an empty list are expected.
        KyrISpecObject_var datum = NewDatum();
        KyrSmartPtr<KyrBRepAccessStandIn> access = Access(c.dimension, c.axis);
        Fail(c.failure, access.get());
        PLMIOmbVirtualObjectDescriptor_var target = Target(access.get());
        // Cleared after the setup and just before the call, so that the reports compared are those
        // of the computation alone.
        ClearChecks();
        EXPECT_EQ(c.status, Compute(datum, context.get(), target.get())) << c.what;
        EXPECT_EQ(c.reports, Checks()) << c.what;
        EXPECT_EQ(c.dimensionWritten, Dimension(datum)) << c.what;
        EXPECT_EQ(c.copied, ResultDimensions(datum)) << c.what;
        EXPECT_EQ(c.configurationStored, KyrMmrAlgoConfigServices::HasStoredConfiguration(datum.get())) << c.what;
        KyrMfTopoServices::ResetHooks();
        KyrMmrAlgoConfigServices::ResetHooks();
    }
}

TEST_F(ReferencedGeometryDatum, TheCopyIsPlacedIntoTheContextAndTheDatumMarkedComputed) {
    KyrISpecObject_var datum = NewDatum();
    // Marked up to date by hand first; otherwise the 0 read after the computation could simply be
    // the state the datum started in.
    datum->SetUpToDate(1);
    KyrSmartPtr<KyrBRepAccessStandIn> access = Access(-1);
    EXPECT_EQ(S_OK, Compute(datum, context.get(), Target(access.get()).get()));
    KyrListValKyrBaseUnknown_var vertices, edges;
    Result(datum)->GetAllCells(vertices, 0);
    Result(datum)->GetAllCells(edges, 1);
    ASSERT_EQ(1, vertices.Size());
    KyrMathPoint point;
    ASSERT_EQ(S_OK, KyrVertex_var(vertices[1].get())->GetPoint(point));
    // The vertex at z = 3 raised by the instance's 10; x and y are untouched by the translation.
    EXPECT_EQ(KyrMathPoint(1, 2, 13), point);
    ASSERT_EQ(1, edges.Size());
    KyrBaseUnknown_var curve;
    KyrEdge_var(edges[1].get())->GetCurve(curve);
    KyrCircle_var circle(curve.get());
    ASSERT_TRUE(circle);
    EXPECT_EQ(KyrMathPoint(0, 0, 10), circle->GetCenter());
    EXPECT_EQ(5, circle->GetRadius());
    // The copies are cells of their own, not the target's.
    KyrListValKyrBaseUnknown_var originals;
    access->GetCells(originals);
    // Index 1 is the vertex in both lists, since lists count from 1 and Access appends the vertex
    // first. The implementations are compared because two pointers to different interfaces of one
    // object may differ.
    EXPECT_NE(originals[1]->GetImpl(), vertices[1]->GetImpl());
    EXPECT_EQ(0, datum->IsUpToDate());

    // Seen from inside the instance, the copy is where the target is.
    PLMIOmbVirtualObjectDescriptor_var inPart = KyrPLMStructure::NewDescriptor({instance.get()}, nullptr);
    // The context path now goes through the same instance as the target, so the placement of 10 up
    // is undone by the context's own and the vertex is back at (1, 2, 3). The result is fetched
    // again afterwards because a successful run replaces the body.
    EXPECT_EQ(S_OK, Compute(datum, inPart.get(), Target(access.get()).get()));
    Result(datum)->GetAllCells(vertices, 0);
    ASSERT_EQ(S_OK, KyrVertex_var(vertices[1].get())->GetPoint(point));
    EXPECT_EQ(KyrMathPoint(1, 2, 3), point);
}

// Every cell of the copy stands on its own geometry carried through the placement: a vertex's point, an edge's
// line, circle or ellipse, a face's plane, cylinder or fillet surface; an edge or face on nothing stays on nothing.
TEST_F(ReferencedGeometryDatum, EachCellIsCopiedOnItsGeometryCarriedThroughThePlacement) {
    const double pi = 3.14159265358979323846;
    KyrSmartPtr<KyrBRepAccessStandIn> access = KyrAdopt(new KyrBRepAccessStandIn);
    // Takes over the reference that new gives; once the access has the cell, the local pointer
    // lets go of its own.
    auto add = [&](KyrBaseUnknown* cell) {
        KyrBaseUnknown_var held = KyrAdopt(cell);
        access->AppendCell(held.get());
    };
    auto face = [&](KyrBaseUnknown* surface) {
        KyrSmartPtr<KyrScriptedCell> made = KyrAdopt(new KyrScriptedCell(2));
        made->SetSurface(surface);
        access->AppendCell(static_cast<KyrFace*>(made.get()));
    };
    // The order of appending is the order in which the copies are read back below: edges 1 to 4
    // are the line, the circle, the ellipse and the edge on nothing; faces 1 to 4 are the plane,
    // the cylinder, the fillet and the face on nothing. A new cell put in between shifts the
    // indices of those after it.
    add(new KyrScriptedCell(KyrMathPoint(1, 2, 3)));
    KyrBaseUnknown_var line =
        KyrAdopt<KyrBaseUnknown>(new KyrScriptedLine(KyrMathPoint(1, 0, 0), KyrMathVector(1, 0, 0)));
    KyrBaseUnknown_var circle =
        KyrAdopt<KyrBaseUnknown>(new KyrScriptedCircle(KyrMathPoint(3, 0, 0), KyrMathVector(1, 0, 0), 5));
    KyrBaseUnknown_var ellipse = KyrAdopt<KyrBaseUnknown>(
        new KyrScriptedEllipse(KyrMathPoint(0, 4, 0), KyrMathVector(2, 0, 0), KyrMathVector(0, 0, 1)));
    add(new KyrScriptedCell(line.get()));
    add(new KyrScriptedCell(circle.get()));
    add(new KyrScriptedCell(ellipse.get()));
    // The cast picks the constructor that takes a curve; a bare nullptr would not say which
    // overload is meant.
    add(new KyrScriptedCell(static_cast<KyrBaseUnknown*>(nullptr)));
    KyrBaseUnknown_var plane =
        KyrAdopt<KyrBaseUnknown>(new KyrPlane(KyrMathPoint(0, 0, 1), KyrMathVector(1, 0, 0), KyrMathVector(0, 1, 0)));
    KyrBaseUnknown_var cylinder = KyrAdopt<KyrBaseUnknown>(static_cast<KyrCylinder*>(new KyrCylinderSurface(
        KyrMathAxis(KyrMathPoint(1, 1, 0), KyrMathDirection(1, 0, 0), KyrMathDirection(0, 1, 0),
                    KyrMathDirection(0, 0, 1)),
        2, 0, 5, 0, pi)));
    KyrSmartPtr<KyrScriptedSurface> fillet = KyrAdopt(new KyrScriptedSurface);
    fillet->fillet = fillet->hasRadius = true;
    fillet->radius = 3;
    fillet->profile = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCircle(KyrMathPoint(0, 5, 0), KyrMathVector(1, 0, 0), 3));
    face(plane.get());
    face(cylinder.get());
    face(static_cast<KyrFilletSurface*>(fillet.get()));
    face(nullptr);
    access->SetCellDimension(-1);

    // The expected geometry, worked out by hand for each placement of the instance.
    struct Expected {
        // The rows below fill these members by position, so the order here must not change without
        // theirs. Points take both the rotation and the translation of the placement, vectors only
        // the rotation.
        KyrMathPoint vertex, lineOrigin;
        KyrMathVector lineDirection;
        KyrMathPoint circleCentre;
        KyrMathVector circleAxis;
        KyrMathPoint ellipseCentre;
        KyrMathVector major, minor;
        KyrMathPoint planeOrigin;
        KyrMathVector planeFirst, planeSecond;
        KyrMathPoint cylinderOrigin;
        KyrMathVector cylinderFirst, cylinderAxis;
        KyrMathPoint profileCentre;
        KyrMathVector profileAxis;
    };
    struct Case {
        const char* what;
        KyrMathTransformation placement;
        Expected expected;
    };
    // In the second row the right-hand factor acts first: turn, then raise. The quarter turn takes
    // (x, y) to (-y, x), so the vertex (1, 2, 3) becomes (-2, 1, 3) and then (-2, 1, 13). The
    // ellipse's centre (0, 4, 0) goes to (-4, 0, 10), while its major axis (2, 0, 0) becomes (0,
    // 2, 0) with no raise, being a vector.
    const std::vector<Case> cases = {
        {"raised by 10", KyrMathTransformation::Translation(KyrMathVector(0, 0, 10)),
         {{1, 2, 13}, {1, 0, 10}, {1, 0, 0}, {3, 0, 10}, {1, 0, 0}, {0, 4, 10}, {2, 0, 0}, {0, 0, 1},
          {0, 0, 11}, {1, 0, 0}, {0, 1, 0}, {1, 1, 10}, {1, 0, 0}, {0, 0, 1}, {0, 5, 10}, {1, 0, 0}}},
        {"turned a quarter about z, then raised by 10",
         KyrMathTransformation::Translation(KyrMathVector(0, 0, 10)) *
             KyrMathTransformation::Rotation(KyrMathPoint(0, 0, 0), KyrMathVector(0, 0, 1), pi / 2),
         {{-2, 1, 13}, {0, 1, 10}, {0, 1, 0}, {0, 3, 10}, {0, 1, 0}, {-4, 0, 10}, {0, 2, 0}, {0, 0, 1},
          {0, 0, 11}, {0, 1, 0}, {-1, 0, 0}, {-1, 1, 10}, {0, 1, 0}, {0, 0, 1}, {-5, 0, 10}, {0, 1, 0}}},
    };
    // A tolerance is needed for the turned row: the cosine of pi / 2 in doubles is about 6e-17,
    // not 0, so an exact comparison would refuse correct coordinates.
    auto near = [](const KyrMathVector& expected, const KyrMathVector& actual) {
        return (expected - actual).Norm() < 1e-9;
    };
    auto nearPoint = [&](const KyrMathPoint& expected, const KyrMathPoint& actual) {
        return near(expected - KyrMathPoint(0, 0, 0), actual - KyrMathPoint(0, 0, 0));
    };
    for (const Case& c : cases) {
        // The placement under test comes from this new instance, not from the fixture's. The
        // access is shared by both rows, so a first run that moved the target's geometry in place
        // would also spoil the second.
        KyrBaseUnknown_var placed = KyrPLMStructure::NewInstance(product.get(), part.get(), "Part.2", c.placement);
        KyrISpecObject_var datum = NewDatum();
        PLMIOmbVirtualObjectDescriptor_var target = KyrPLMStructure::NewDescriptor({placed.get()}, access.get());
        ASSERT_EQ(S_OK, Compute(datum, context.get(), target.get())) << c.what;
        const Expected& e = c.expected;
        KyrListValKyrBaseUnknown_var vertices, edges, faces;
        Result(datum)->GetAllCells(vertices, 0);
        Result(datum)->GetAllCells(edges, 1);
        Result(datum)->GetAllCells(faces, 2);
        // The counts are asserted, not just expected, because the indices used below would
        // otherwise run past the end of a shorter list.
        ASSERT_EQ(1, vertices.Size()) << c.what;
        ASSERT_EQ(4, edges.Size()) << c.what;
        ASSERT_EQ(4, faces.Size()) << c.what;

        KyrMathPoint point;
        ASSERT_EQ(S_OK, KyrVertex_var(vertices[1].get())->GetPoint(point)) << c.what;
        EXPECT_TRUE(nearPoint(e.vertex, point)) << c.what;

        KyrBaseUnknown_var curve;
        EXPECT_EQ(S_OK, KyrEdge_var(edges[1].get())->GetCurve(curve)) << c.what;
        KyrLine_var copiedLine(curve.get());
        ASSERT_TRUE(copiedLine) << c.what;
        EXPECT_TRUE(nearPoint(e.lineOrigin, copiedLine->GetOrigin())) << c.what;
        EXPECT_TRUE(near(e.lineDirection, copiedLine->GetDirection())) << c.what;
        // The copied edge must stand on a curve of its own. Were the curve shared, placing the
        // copy would move the target's geometry too.
        EXPECT_NE(line->GetImpl(), curve->GetImpl()) << c.what;

        KyrEdge_var(edges[2].get())->GetCurve(curve);
        KyrCircle_var copiedCircle(curve.get());
        ASSERT_TRUE(copiedCircle) << c.what;
        EXPECT_TRUE(nearPoint(e.circleCentre, copiedCircle->GetCenter())) << c.what;
        EXPECT_TRUE(near(e.circleAxis, copiedCircle->GetAxis())) << c.what;
        EXPECT_EQ(5, copiedCircle->GetRadius()) << c.what;

        KyrEdge_var(edges[3].get())->GetCurve(curve);
        KyrEllipse_var copiedEllipse(curve.get());
        ASSERT_TRUE(copiedEllipse) << c.what;
        EXPECT_TRUE(nearPoint(e.ellipseCentre, copiedEllipse->GetCenter())) << c.what;
        EXPECT_TRUE(near(e.major, copiedEllipse->GetMajorAxis())) << c.what;
        EXPECT_TRUE(near(e.minor, copiedEllipse->GetMinorAxis())) << c.what;

        // The edge on nothing is read with a variable that still holds the ellipse, so the check
        // after it shows that a refused request clears the output and does not leave the old curve
        // there.
        EXPECT_EQ(E_FAIL, KyrEdge_var(edges[4].get())->GetCurve(curve)) << c.what;
        EXPECT_FALSE(curve) << c.what;

        KyrBaseUnknown_var surface;
        EXPECT_EQ(S_OK, KyrFace_var(faces[1].get())->GetSurface(surface)) << c.what;
        // The plane is read through its implementation class, and the null test comes first
        // because GetImpl cannot be called on an empty pointer.
        auto* copiedPlane = surface ? dynamic_cast<KyrPlane*>(surface->GetImpl()) : nullptr;
        ASSERT_TRUE(copiedPlane) << c.what;
        EXPECT_NE(plane->GetImpl(), surface->GetImpl()) << c.what;
        EXPECT_TRUE(nearPoint(e.planeOrigin, copiedPlane->GetOrigin())) << c.what;
        EXPECT_TRUE(near(e.planeFirst, copiedPlane->GetFirstDirection())) << c.what;
        EXPECT_TRUE(near(e.planeSecond, copiedPlane->GetSecondDirection())) << c.what;

        KyrFace_var(faces[2].get())->GetSurface(surface);
        KyrCylinder_var copiedCylinder(surface.get());
        ASSERT_TRUE(copiedCylinder) << c.what;
        EXPECT_TRUE(nearPoint(e.cylinderOrigin, copiedCylinder->GetAxis().GetOrigin())) << c.what;
        EXPECT_TRUE(near(e.cylinderFirst, copiedCylinder->GetAxis().GetFirstDirection())) << c.what;
        EXPECT_TRUE(near(e.cylinderAxis, copiedCylinder->GetAxis().GetThirdDirection())) << c.what;
        EXPECT_EQ(2, copiedCylinder->GetRadius()) << c.what;
        // The extents are measured along and around the cylinder's own axis, so a turn and a shift
        // leave them as they were given: 0 to 5 along it and 0 to pi around it. They are carried
        // over and not recomputed, hence the exact comparisons.
        double start = 0, end = 0;
        copiedCylinder->GetAxialExtent(start, end);
        EXPECT_EQ(0, start) << c.what;
        EXPECT_EQ(5, end) << c.what;
        copiedCylinder->GetAngularExtent(start, end);
        EXPECT_EQ(0, start) << c.what;
        EXPECT_EQ(pi, end) << c.what;

        KyrFace_var(faces[3].get())->GetSurface(surface);
        KyrFilletSurface_var copiedFillet(surface.get());
        ASSERT_TRUE(copiedFillet) << c.what;
        double radius = 0;
        // This call answers 1 when there is a radius, not S_OK, which is 0; the value comes
        // through the argument. The radius of 3 does not change with the placement, whereas the
        // profile circle below does move.
        EXPECT_EQ(1, copiedFillet->GetRadius(radius)) << c.what;
        EXPECT_EQ(3, radius) << c.what;
        KyrBaseUnknown_var profile;
        ASSERT_EQ(S_OK, copiedFillet->GetProfile(profile)) << c.what;
        KyrCircle_var profileCircle(profile.get());
        ASSERT_TRUE(profileCircle) << c.what;
        EXPECT_TRUE(nearPoint(e.profileCentre, profileCircle->GetCenter())) << c.what;
        EXPECT_TRUE(near(e.profileAxis, profileCircle->GetAxis())) << c.what;

        // As for the last edge: the variable still holds the fillet, so an empty surface
        // afterwards means it was cleared.
        EXPECT_EQ(E_FAIL, KyrFace_var(faces[4].get())->GetSurface(surface)) << c.what;
        EXPECT_FALSE(surface) << c.what;
    }
    // The target's own geometry is left where it was.
    EXPECT_EQ(KyrMathPoint(1, 0, 0), KyrLine_var(line.get())->GetOrigin());
    EXPECT_EQ(KyrMathPoint(0, 0, 1), dynamic_cast<KyrPlane*>(plane->GetImpl())->GetOrigin());
}

// A publication is followed to the object it publishes, so a published access with dimension 2
// copies its face just as a direct target would. When nothing usable is found at the end, the
// computation stops before it writes: an empty publication, an object without geometry and a
// descriptor without a leaf give the same status and report.
TEST_F(ReferencedGeometryDatum, PublicationsStandForWhatTheyPublish) {
    KyrSmartPtr<KyrBRepAccessStandIn> access = Access(2);
    KyrBaseUnknown_var published = KyrPLMStructure::NewPublication("Face.1", access.get());
    KyrBaseUnknown_var empty = KyrPLMStructure::NewPublication("Nothing", nullptr);
    KyrBaseUnknown_var plain = KyrPLMStructure::NewReference("Not geometry");

    KyrISpecObject_var datum = NewDatum();
    EXPECT_EQ(S_OK, Compute(datum, context.get(), Target(published.get()).get()));
    EXPECT_EQ(std::vector<int>{2}, ResultDimensions(datum));

    const struct {
        const char* what;
        KyrBaseUnknown* object;
    } refused[] = {{"an empty publication", empty.get()}, {"no geometry", plain.get()}, {"no object", nullptr}};
    for (const auto& c : refused) {
        KyrISpecObject_var other = NewDatum();
        ClearChecks();
        EXPECT_EQ(E_UNEXPECTED, Compute(other, context.get(), Target(c.object).get())) << c.what;
        EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "NULL handler", kDatum}}), Checks()) << c.what;
        EXPECT_EQ("absent", Dimension(other)) << c.what;
        EXPECT_FALSE(Result(other)) << c.what;
    }
}

TEST_F(ReferencedGeometryDatum, NullDescriptorsAreRefused) {
    KyrISpecObject_var datum = NewDatum();
    KyrSmartPtr<KyrBRepAccessStandIn> access = Access(1);
    PLMIOmbVirtualObjectDescriptor_var target = Target(access.get());
    // The first pass has a null context and a valid target, the second the reverse, so each
    // argument is tested alone. The report has an empty message here, where a target without
    // geometry gives "NULL handler".
    for (int which = 0; which < 2; ++which) {
        ClearChecks();
        EXPECT_EQ(E_UNEXPECTED, Compute(datum, which ? context.get() : nullptr, which ? nullptr : target.get()));
        EXPECT_EQ((std::vector<CheckReport>{{"ON POINTER ", "", kDatum}}), Checks());
    }
    EXPECT_EQ("absent", Dimension(datum));
    EXPECT_FALSE(Result(datum));
}

// A failed run keeps the cells of the last good one together with the dimension that describes them.
TEST_F(ReferencedGeometryDatum, AFailedRunKeepsTheLastResultAndItsDimension) {
    // These are the failures that strike at the copy itself, after the new access has already
    // answered its dimension. They are the ones where the property could get ahead of the cells.
    for (Failure failure : {Failure::Duplicate, Failure::NullCopy}) {
        KyrISpecObject_var datum = NewDatum();
        KyrSmartPtr<KyrBRepAccessStandIn> edges = Access(1);
        ASSERT_EQ(S_OK, Compute(datum, context.get(), Target(edges.get()).get()));
        // Holding the first body keeps it alive, so the pointer comparisons are sound: a new body
        // cannot be given the address of a freed one.
        KyrBody_var first = Result(datum);
        // The good run left the datum not up to date. Setting 1 here lets the later check show
        // that a failed run does not touch the mark.
        datum->SetUpToDate(1);

        // Another dimension than the first run's on purpose. If the failed run wrote its 2 but
        // kept the old edge, the annotatable element would look for faces in a body that has none
        // and give an empty list.
        KyrSmartPtr<KyrBRepAccessStandIn> faces = Access(2);
        Fail(failure, faces.get());
        EXPECT_EQ(E_FAIL, Compute(datum, context.get(), Target(faces.get()).get()));
        EXPECT_EQ(first.get(), Result(datum).get());
        EXPECT_EQ("1", Dimension(datum));
        EXPECT_EQ(std::vector<int>{1}, AnnotatedDimensions(datum));
        EXPECT_EQ(1, datum->IsUpToDate());
        // Disarms the copy failure, so the same access that has just failed now succeeds.
        KyrMfTopoServices::ResetHooks();

        // The next good run replaces both.
        EXPECT_EQ(S_OK, Compute(datum, context.get(), Target(faces.get()).get()));
        EXPECT_NE(first.get(), Result(datum).get());
        EXPECT_EQ("2", Dimension(datum));
        EXPECT_EQ(std::vector<int>{2}, AnnotatedDimensions(datum));
    }
}

TEST_F(ReferencedGeometryDatum, AsAnnotatableElement) {
    KyrISpecObject_var datum = NewDatum();
    KyrIAnnAnnotableElt_var element(datum.get());
    ASSERT_TRUE(element);
    KyrListValKyrBaseUnknown_var cells;
    KyrBody_var body;
    // Before a computation there is no body, and both requests fail rather than succeed with
    // nothing.
    EXPECT_EQ(E_FAIL, element->GetAnnotatedGeometries(cells));
    EXPECT_EQ(E_FAIL, element->GetAnnotatedBody(body));
    EXPECT_FALSE(body);

    KyrSmartPtr<KyrBRepAccessStandIn> all = Access(-1);
    ASSERT_EQ(S_OK, Compute(datum, context.get(), Target(all.get()).get()));
    EXPECT_EQ((std::vector<int>{0, 1, 2}), AnnotatedDimensions(datum));
    EXPECT_EQ(S_OK, element->GetAnnotatedBody(body));
    EXPECT_EQ(Result(datum).get(), body.get());

    // Without the property, every cell of the body, whatever was copied.
    KyrIProperty_var properties(datum.get());
    // Changed by hand with no new computation, to show that the filter is applied at each request
    // from the current property and not fixed when the cells were copied.
    properties->SetShortProperty("Dimension", 1);
    EXPECT_EQ(std::vector<int>{1}, AnnotatedDimensions(datum));
    properties->RemoveProperty("Dimension");
    EXPECT_EQ((std::vector<int>{0, 1, 2}), AnnotatedDimensions(datum));

    // Stored values 1 to 3 map to sides 0 to 2, one less than stored. An absent property, 0, and
    // the values 4 and 5 leave the caller's record alone while the status stays S_OK. The records
    // start at 7, a side that no stored value maps to, so 7 read back means untouched.
    const struct {
        int stored;  // -1: absent
        int side;
    } sides[] = {{-1, 7}, {0, 7}, {1, 0}, {2, 1}, {3, 2}, {4, 7}, {5, 7}};
    for (const auto& c : sides) {
        if (c.stored < 0)
            properties->RemoveProperty("DimensionSide");
        else
            properties->SetShortProperty("DimensionSide", static_cast<unsigned short>(c.stored));
        KyrAnnAnnotableSide record;
        record.side = 7;
        EXPECT_EQ(S_OK, element->GetAnnotatedSide(record)) << c.stored;
        EXPECT_EQ(c.side, record.side) << c.stored;
    }
}

// A linkable object a caller may hold before it asks.
class Linkable : public KyrIDftLinkableObject {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDftLinkableObject) return static_cast<KyrIDftLinkableObject*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetLinkedObject(KyrBaseUnknown_var& linked) override {
        linked = nullptr;
        return E_FAIL;
    }
};

// What the datum does not tell as an annotatable element: no object it is reached through (S_OK), no feature,
// linkable object, placement or further data (E_NOTIMPL); what the caller held is cleared, a placement left.
TEST_F(ReferencedGeometryDatum, WhatItDoesNotTellAsAnnotatableElement) {
    // Computed with every cell, so that the refusals below cannot be put down to a datum with
    // nothing in it.
    KyrISpecObject_var computed = NewDatum();
    KyrSmartPtr<KyrBRepAccessStandIn> access = Access(-1);
    ASSERT_EQ(S_OK, Compute(computed, context.get(), Target(access.get()).get()));
    KyrBaseUnknown_var held = KyrAdopt(new KyrBaseUnknown);
    KyrSmartPtr<Linkable> linkable = KyrAdopt(new Linkable);
    const KyrMathTransformation raised = KyrMathTransformation::Translation(KyrMathVector(0, 0, 10));
    struct Case {
        const char* what;
        // Asks the element, the output holding something first; tells whether the output is as expected.
        std::function<HRESULT(KyrIAnnAnnotableElt*, bool&)> ask;
        HRESULT status;
    };
    // The functions capture the locals above by reference, so those must stay declared before this
    // table and outlive it. Each one copies what it needs into a variable of its own; the element
    // clears that copy, and the held original is still there for the second datum.
    const std::vector<Case> cases = {
        {"the object it is reached through",
         [&](KyrIAnnAnnotableElt* e, bool& ok) {
             KyrBaseUnknown_var object = held;
             const HRESULT hr = e->GetAnnotatedObject(object);
             ok = !object;
             return hr;
         },
         S_OK},
        {"its placement",
         [&](KyrIAnnAnnotableElt* e, bool& ok) {
             KyrMathTransformation placement = raised;
             const HRESULT hr = e->GetTransformation(placement);
             // Applying the placement to the origin reads its translation: (0, 0, 10) means the
             // caller's value is still there, where an identity written over it would give (0, 0,
             // 0).
             ok = placement * KyrMathPoint(0, 0, 0) == KyrMathPoint(0, 0, 10);
             return hr;
         },
         E_NOTIMPL},
        {"its feature and value",
         [&](KyrIAnnAnnotableElt* e, bool& ok) {
             KyrISpecObject_var feature = computed;
             int value = 7;
             const HRESULT hr = e->GetAnnotatedFeature(feature, value);
             ok = !feature && value == 0;
             return hr;
         },
         E_NOTIMPL},
        {"its linkable object",
         [&](KyrIAnnAnnotableElt* e, bool& ok) {
             KyrIDftLinkableObject_var object(static_cast<KyrIDftLinkableObject*>(linkable.get()));
             const HRESULT hr = e->GetAnnotatedLinkableObject(object);
             ok = !object;
             return hr;
         },
         E_NOTIMPL},
        {"its further data",
         [&](KyrIAnnAnnotableElt* e, bool& ok) {
             KyrBaseUnknown_var data = held;
             const HRESULT hr = e->GetAnnotatedData(data);
             ok = !data;
             return hr;
         },
         E_NOTIMPL},
    };
    // The same for a datum never computed and one computed.
    for (const KyrISpecObject_var& datum : {NewDatum(), computed}) {
        KyrIAnnAnnotableElt_var element(datum.get());
        ASSERT_TRUE(element);
        for (const Case& c : cases) {
            // Starts false, so the check passes only if the function has run and found its output
            // as expected.
            bool ok = false;
            EXPECT_EQ(c.status, c.ask(element.get(), ok)) << c.what;
            EXPECT_TRUE(ok) << c.what;
        }
    }
    // Refusing is an ordinary answer here: neither the requests nor the computation before them
    // may leave a check report.
    EXPECT_TRUE(Checks().empty());
}

// These questions are answered with a status, S_OK for yes and E_FAIL for no. As S_OK is 0, the
// answers must be compared and not used as booleans. The datum is not computed first, so being a
// wireframe datum does not depend on what was copied, even when the copy would be a face.
TEST_F(ReferencedGeometryDatum, In3D) {
    KyrISpecObject_var datum = NewDatum();
    KyrIMf3DBehavior_var behaviour(datum.get());
    ASSERT_TRUE(behaviour);
    EXPECT_EQ(E_FAIL, behaviour->IsShape());
    EXPECT_EQ(S_OK, behaviour->IsDatum());
    EXPECT_EQ(S_OK, behaviour->IsWireframe());
    EXPECT_EQ(E_FAIL, behaviour->IsSolid());
}
}  // namespace
