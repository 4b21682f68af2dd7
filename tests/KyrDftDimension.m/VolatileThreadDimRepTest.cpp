// A thread shown in a view measured as a cylinder: the thread feature found from a 2D thread, a path to one, a draw
// item or a generated dimension's information; the cylinder made once from a thread result or a hole; the parent,
// move data and adjustment the recompute adapter asks of it. Expected figures are computed from the inputs set.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "KyrAnnDescription.h"
#include "KyrAnnParent.h"
#include "KyrAnnTopoServices.h"
#include "KyrElement.h"
#include "KyrBody.h"
#include "KyrCell.h"
#include "KyrCylinder.h"
#include "KyrDbiDrwConnectorFact.h"
#include "KyrDfsLinksToolbox.h"
#include "KyrDftGenDimInfoStandIn.h"
#include "KyrDftVolatileFeatureDimRep.h"
#include "KyrDrawItemStandIn.h"
#include "KyrDrwVolatileDimRep.h"
#include "KyrError.h"
#include "KyrGeoFactory.h"
#include "KyrIBRepAccess.h"
#include "KyrIDrwThread.h"
#include "KyrIMmiGeometryAccess.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "KyrPathObject.h"
#include "KyrPrtThread.h"
#include "KyrScriptedCell.h"
#include "KyrAnnGeomToolBox.h"
#include "KyrPlane.h"
#include "TestDrawing.h"
#include "TestThreadFace.h"
#include "VelmoraTest.h"

namespace {
// Expected in reports raised by the thread representation itself. Two tests below expect the path
// of KyrDrwVolatileDimRep instead, because there the check is raised in the shared base.
const char* const kSource = "Velmora\\KyrDftDimension.m\\src\\KyrDftVolatileFeatureDimRep";
// Meant for computed figures; values merely stored and handed back are compared exactly.
constexpr double kTol = 1e-9;

// The boundary access a face's topology computes, with the features of its part, and the cells it designates.
class FaceAccess : public TestFaceAccess {
public:
    // The lists count from 1, so the loop runs up to and including Size(). Cells are appended to
    // what the caller's list already holds.
    HRESULT GetCells(KyrListValKyrBaseUnknown_var& list) override {
        for (int i = 1; i <= cells.Size(); ++i) list.Append(cells[i]);
        return S_OK;
    }
    // Keeps the filter it was called with, so a test can check not just that the final scope was
    // used but how it was asked for. Before a call the record is -1.
    HRESULT GetFinalScopeCells(int filter, KyrListValKyrBaseUnknown_var& list) override {
        filterAsked = filter;
        for (int i = 1; i <= finalCells.Size(); ++i) list.Append(finalCells[i]);
        return S_OK;
    }
    // Answers S_OK even when no cell was set. A caller therefore has to look at the cell as well
    // as the status, which the case without a cell relies on.
    HRESULT GetTopoCell(KyrBaseUnknown_var& cell) override {
        cell = ownCell;
        return S_OK;
    }
    // Two separate lists, so that a test can put different faces in them and tell from the
    // resulting axis which one was read.
    KyrListValKyrBaseUnknown_var cells, finalCells;
    KyrBaseUnknown_var ownCell;
    int filterAsked = -1;
};

// A face of the legacy model.
class LegacyFace : public KyrElement, public KyrCell {
public:
    // The cast matters because the result travels as void*: with two bases, the KyrCell part need
    // not lie at the address of the object itself. Other interfaces are left to KyrElement, the
    // base that sets this face apart from OtherFace.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrCell) return static_cast<KyrCell*>(this);
        return KyrElement::QueryOwnInterface(iid);
    }
    int GetDimension() override { return 2; }
};

// A face of neither modeler.
class OtherFace : public KyrCell {
public:
    // Falls back on KyrBaseUnknown, so the object answers as a cell but has nothing of KyrElement
    // to be recognised by. The topology test expects such a face to be refused.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrCell) return static_cast<KyrCell*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    int GetDimension() override { return 2; }
};

// A linkable object of the part modeler leading to the boundary access it stands for.
class GeometryAccess : public KyrSpecObject, public KyrIMmiGeometryAccess {
public:
    GeometryAccess() : KyrSpecObject("MmiGeometry", "Geometry") {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIMmiGeometryAccess) return static_cast<KyrIMmiGeometryAccess*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    // One extra step between a face and its boundary access: the representation has to ask this
    // object for the access instead of finding it directly. With none set, it hands out null and
    // fails.
    HRESULT GetBRepAccess(KyrBaseUnknown_var& reached) override {
        reached = access;
        return access ? S_OK : E_FAIL;
    }
    KyrBaseUnknown_var access;
};

// A face on a surface (null: none).
KyrBaseUnknown_var FaceOn(KyrBaseUnknown* surface) {
    // Dimension 2 makes the cell a face. The var returned keeps it alive once the local pointer is
    // gone.
    auto face = KyrAdopt(new KyrScriptedCell(2));
    face->SetSurface(surface);
    return KyrBaseUnknown_var(static_cast<KyrCell*>(static_cast<KyrFace*>(face.get())));
}

// A cylinder surface of radius 1 on the axis through the origin along the direction.
KyrBaseUnknown_var CylinderAlong(const KyrMathPoint& origin, const KyrMathVector& direction) {
    // Picks a helper axis well away from the direction, as a cross product with a parallel vector
    // would be null and give no first direction. For (1, 0, 0) the x part is not below 0.5, so Y
    // is used and w is (0, 0, 1); for (0, 0, 2) X is used and w is (0, 2, 0).
    KyrMathVector w = direction.Cross(std::fabs(direction.GetX()) < 0.5 ? KyrMathVector(1, 0, 0) : KyrMathVector(0, 1, 0));
    // Taking direction x w as the second vector keeps the system right-handed. With direction (1,
    // 0, 0) and w (0, 0, 1) it is (0, -1, 0), and w x (0, -1, 0) leads back to (1, 0, 0).
    const KyrMathAxis axis(origin, KyrMathDirection(w), KyrMathDirection(direction.Cross(w)),
                           KyrMathDirection(direction));
    // A full turn, from 0 to 1 along the axis. The radius of 1 differs from the radii the tests
    // expect (3 and 4), so a size wrongly read from the face would show.
    auto* made = new KyrCylinderSurface(axis, 1.0, 0.0, 1.0, 0.0, Kyr2PI);
    // The var takes its own reference before the one from the creation is given up; the other way
    // round the surface would be gone before it could be held.
    KyrBaseUnknown_var held(static_cast<KyrCylinder*>(made));
    made->Release();
    return held;
}

// A feature in a view's presentation context, which holds what is put under it.
class InContext : public KyrSpecObject, public KyrIAnnEltInContext {
public:
    explicit InContext(KyrBaseUnknown* view) : KyrSpecObject("Holder", "Holder"), view(view) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnnEltInContext) return static_cast<KyrIAnnEltInContext*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    // Success depends on the view really being a presentation context: with a null view the output
    // is empty and the call fails.
    HRESULT GetPresentationContext(KyrIAnn2DPresentationContext_var& context) override {
        context = KyrIAnn2DPresentationContext_var(view.get());
        return context ? S_OK : E_FAIL;
    }
    KyrBaseUnknown_var view;
};

// A 3D element as a drafting linkable object.
class Linked : public KyrSpecObject, public KyrIDftLinkableObject {
public:
    Linked() : KyrSpecObject("Solid", "Solid.1") {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIDftLinkableObject) return static_cast<KyrIDftLinkableObject*>(this);
        return KyrSpecObject::QueryOwnInterface(iid);
    }
    // Clears the output and fails, so no further object can be reached through this element.
    HRESULT GetLinkedObject(KyrBaseUnknown_var& linked) override {
        linked = nullptr;
        return E_FAIL;
    }
};

// Goes through the KyrISpecObject base explicitly, the same one the tests compare features by.
KyrBaseUnknown_var U(KyrPrtScriptedFeature* feature) {
    return KyrBaseUnknown_var(static_cast<KyrISpecObject*>(feature));
}

// Leads from the interface to the implementing object, on which the tests call GetFeature,
// GetBoundaryAccess and the transformation getters. An empty representation gives null instead of
// being dereferenced.
KyrDftVolatileFeatureDimRep* Impl(const KyrIDrwDimRepresentation_var& representation) {
    return representation ? KyrSysDynamicCast<KyrDftVolatileFeatureDimRep>(representation->GetImpl()) : nullptr;
}

// The hooks the adapter calls, reached from a test.
struct Hooks : KyrDrwVolatileDimRep {
    // Naming the member through Hooks is what makes a protected member reachable: C++ allows a
    // derived class to form &Hooks::_type, and the pointer obtained has the base's type. It can
    // then be applied to a representation that is no Hooks at all. The two functions below use the
    // same means.
    static void SetType(const KyrIDrwDimRepresentation_var& representation, int type) {
        dynamic_cast<KyrDrwVolatileDimRep*>(representation.get())->*(&Hooks::_type) = KyrDrwDimType(type);
    }
    // Stores the type before the call, so that the adjustment is made for the type given and not
    // for one left by an earlier hook.
    static HRESULT Adjust(const KyrIDrwDimRepresentation_var& representation, int type,
                          KyrAnnDescription& description) {
        auto* extension = dynamic_cast<KyrDrwVolatileDimRep*>(representation.get());
        extension->*(&Hooks::_type) = KyrDrwDimType(type);
        return (extension->*(&Hooks::AdjustDescription))(description);
    }
    // The type is written first here too. Calling this twice on one representation does not
    // measure twice, see the move data test.
    static HRESULT MoveData(const KyrIDrwDimRepresentation_var& representation, int type) {
        auto* extension = dynamic_cast<KyrDrwVolatileDimRep*>(representation.get());
        extension->*(&Hooks::_type) = KyrDrwDimType(type);
        return (extension->*(&Hooks::ComputeMoveData))();
    }
};

class VolatileThreadDimRep : public VelmoraTest {
protected:
    // The pattern references are cut before anything is released. Two patterns that refer to each
    // other, as in the cyclic case, would otherwise keep each other alive. The base fixture's own
    // cleanup comes last.
    void TearDown() override {
        for (auto& feature : features) {
            feature->patterned = nullptr;
            feature->ReleaseContents();
        }
        VelmoraTest::TearDown();
    }
    // The fixture holds the feature until TearDown, so tests may pass the plain pointer around. It
    // stays valid when the vector grows, since what moves is the smart pointer and not the
    // feature.
    KyrPrtScriptedFeature* Feature(const char* type) {
        features.push_back(KyrAdopt(new KyrPrtScriptedFeature(type)));
        return features.back().get();
    }
    // The axis gets an origin but keeps its default direction, which the cylinder test expects to
    // be (0, 0, 1). The origin (1, 2, 3) has three different coordinates, so a mixed-up one would
    // show.
    KyrPrtScriptedFeature* ThreadResult(double diameter = 10.0, double length = 20.0) {
        KyrPrtScriptedFeature* feature = Feature("ThreadResult");
        feature->isThreadResult = true;
        feature->threadDiameter = diameter;
        feature->threadLength = length;
        auto axis = KyrAdopt(new KyrPrtScriptedAxis);
        axis->origin = KyrMathPoint(1.0, 2.0, 3.0);
        feature->threadAxis = KyrBaseUnknown_var(static_cast<KyrITerTechResBase*>(axis.get()));
        feature->valueText = KyrUnicodeString("M10x1.5");
        return feature;
    }
    // The flag decides whether a standard named directly by a 2D thread is accepted: 1 is, 0 is
    // not. In the search through the part's features a standard of flag 0 is accepted too.
    KyrPrtScriptedFeature* Standard(int flag) {
        KyrPrtScriptedFeature* feature = Feature("Thread");
        feature->isThreadStandard = true;
        feature->defined = flag;
        return feature;
    }
    // All threads of a test share the fixture's one face and body, so an access registered for the
    // face holds for each of them. With inView false the context stays empty, which is the thread
    // outside a view.
    KyrSmartPtr<KyrDrwThreadStandIn> Thread(KyrPrtScriptedFeature* feature, bool inView = true) {
        auto thread = KyrAdopt(new KyrDrwThreadStandIn);
        if (inView) thread->context = KyrIAnn2DPresentationContext_var(drawing.view.get());
        thread->feature = feature ? U(feature) : nullptr;
        thread->cell = KyrBaseUnknown_var(static_cast<KyrCell*>(face.get()));
        thread->body = KyrBaseUnknown_var(static_cast<KyrBody*>(body.get()));
        return thread;
    }
    // A draw item in the view generated from the feature.
    KyrSmartPtr<KyrDrawItemStandIn> Item(KyrPrtScriptedFeature* feature) {
        // An item gets a context and a feature but no face or body. Representations made from it
        // are expected to have no boundary access, so their cylinder is placed by the feature's
        // own data.
        auto item = KyrAdopt(new KyrDrawItemStandIn("KyrDrwItemCircle"));
        item->context = KyrIAnn2DPresentationContext_var(drawing.view.get());
        item->feature = U(feature);
        return item;
    }
    // The face's topology computes the access from now on.
    void FaceHasAccess() {
        // The registration is made by cell through a static function, outside the fixture, so a
        // case that needs the access sets it itself before building its thread.
        CntrFactTopoSpecZeo::SetLinkable(static_cast<KyrCell*>(face.get()),
                                         static_cast<KyrILinkableObject*>(access.get()));
    }
    // The default 52000 is the first version at which all of the access's cells are looked at
    // instead of the final scope; the version test covers both sides.
    static HRESULT Create(const KyrBaseUnknown_var& element, KyrIDrwDimRepresentation_var& representation,
                          int version = 52000) {
        return KyrDftVolatileFeatureDimRep::CreateVolatileThreadDimRep(element, version, representation);
    }
    // Status and cylinder come back separately so that a test can check them against each other. A
    // representation of another class, or none, gives E_FAIL and no cylinder.
    static KyrSmartPtr<KyrCylinder> Cylinder(const KyrIDrwDimRepresentation_var& representation, HRESULT& status) {
        KyrBaseUnknown_var geometry;
        status = Impl(representation) ? Impl(representation)->GetThreadCylinder(geometry) : E_FAIL;
        return KyrCylinder_var(geometry.get());
    }

    // Declared first and therefore destroyed last: features, face, body and access go before the
    // drawing whose view they may refer to.
    TestDrawing drawing;
    std::vector<KyrSmartPtr<KyrPrtScriptedFeature>> features;
    KyrSmartPtr<TestModelerFace> face = KyrAdopt(new TestModelerFace);
    KyrSmartPtr<KyrScriptedBody> body = KyrAdopt(new KyrScriptedBody);
    KyrSmartPtr<FaceAccess> access = KyrAdopt(new FaceAccess);
};

// Runs one table of sources through the factory. A successful case must give the expected feature
// and, where marked, the boundary access; a refused one must give no representation. Neither
// outcome may raise a check, since finding no thread is an ordinary answer.
TEST_F(VolatileThreadDimRep, TheThreadFeatureIsFoundFromEachKindOfSource) {
    struct Case {
        const char* what;
        // Builds the source only when its case runs and reports the expected feature through the
        // reference, as that feature does not exist before. Refused cases set it to null.
        std::function<KyrBaseUnknown_var(KyrPrtScriptedFeature*& expected)> source;
        HRESULT status;
        bool withAccess;
    };
    const Case cases[] = {
        {"a 2D thread of a thread result",
         [&](KyrPrtScriptedFeature*& expected) {
             expected = ThreadResult();
             return KyrBaseUnknown_var(static_cast<KyrIDrwThread*>(Thread(expected).get()));
         },
         S_OK, false},
        {"a path ending in that thread",
         [&](KyrPrtScriptedFeature*& expected) {
             // The product comes first and the thread last, so the case passes only if the last
             // element of the path is taken.
             expected = ThreadResult();
             auto path = KyrAdopt(new KyrPathObject);
             path->AppendElement(U(Feature("Product")).get());
             path->AppendElement(static_cast<KyrIDrwThread*>(Thread(expected).get()));
             return KyrBaseUnknown_var(static_cast<KyrIPathObject*>(path.get()));
         },
         S_OK, false},
        {"a thread standard of flag 1",
         [&](KyrPrtScriptedFeature*& expected) {
             // The access is registered before the thread is made, and the representation is
             // expected to hold it next to the feature.
             FaceHasAccess();
             expected = Standard(1);
             return KyrBaseUnknown_var(static_cast<KyrIDrwThread*>(Thread(expected).get()));
         },
         S_OK, true},
        {"a thread standard whose face leads to its access",
         [&](KyrPrtScriptedFeature*& expected) {
             // The face leads to a GeometryAccess, not to the access itself, so the representation
             // has to go one step further through GetBRepAccess. The outcome must match the
             // previous case.
             auto geometry = KyrAdopt(new GeometryAccess);
             geometry->access = KyrBaseUnknown_var(static_cast<KyrIBRepAccess*>(access.get()));
             CntrFactTopoSpecZeo::SetLinkable(static_cast<KyrCell*>(face.get()),
                                              static_cast<KyrILinkableObject*>(geometry.get()));
             expected = Standard(1);
             return KyrBaseUnknown_var(static_cast<KyrIDrwThread*>(Thread(expected).get()));
         },
         S_OK, true},
        {"a thread standard of flag 0",
         [&](KyrPrtScriptedFeature*& expected) {
             // The thread names a standard directly, but with flag 0, so it is refused and nothing
             // else is offered in its place.
             expected = nullptr;
             return KyrBaseUnknown_var(static_cast<KyrIDrwThread*>(Thread(Standard(0)).get()));
         },
         E_FAIL, false},
        {"a user feature holding one thread standard",
         [&](KyrPrtScriptedFeature*& expected) {
             // The user feature is no thread itself; the single standard inside stands for it. The
             // standard is kept as the feature, without a boundary access.
             expected = Standard(1);
             KyrPrtScriptedFeature* udf = Feature("UserFeature");
             udf->isUdfInstance = true;
             udf->internalFeatures.Append(U(expected));
             return KyrBaseUnknown_var(static_cast<KyrIDrwThread*>(Thread(udf).get()));
         },
         S_OK, false},
        {"a user feature holding two",
         [&](KyrPrtScriptedFeature*& expected) {
             // Both inner standards would do when alone. With two there is no telling which is
             // meant, so the answer is a failure and not the first of them.
             expected = nullptr;
             KyrPrtScriptedFeature* udf = Feature("UserFeature");
             udf->isUdfInstance = true;
             udf->internalFeatures.Append(U(Standard(1)));
             udf->internalFeatures.Append(U(Standard(1)));
             return KyrBaseUnknown_var(static_cast<KyrIDrwThread*>(Thread(udf).get()));
         },
         E_FAIL, false},
        {"the part's features, the last thread standard kept",
         [&](KyrPrtScriptedFeature*& expected) {
             // The thread leads to a shaft, so the part's own features are searched: a standard of
             // flag 1, a pad, a standard of flag 0. The last standard wins, even with flag 0,
             // which would be refused if the thread named it directly.
             FaceHasAccess();
             expected = Standard(0);
             access->features.Append(U(Standard(1)));
             access->features.Append(U(Feature("Pad")));
             access->features.Append(U(expected));
             return KyrBaseUnknown_var(static_cast<KyrIDrwThread*>(Thread(Feature("Shaft")).get()));
         },
         S_OK, true},
        {"a pattern of a pattern of a thread standard",
         [&](KyrPrtScriptedFeature*& expected) {
             // Two steps are needed: outer leads to inner, inner to the standard. Following just
             // one pattern would end on another pattern and find nothing.
             FaceHasAccess();
             expected = Standard(1);
             KyrPrtScriptedFeature* inner = Feature("Pattern");
             inner->isPattern = true;
             inner->patterned = U(expected);
             KyrPrtScriptedFeature* outer = Feature("Pattern");
             outer->isPattern = true;
             outer->patterned = U(inner);
             return KyrBaseUnknown_var(static_cast<KyrIDrwThread*>(Thread(outer).get()));
         },
         S_OK, true},
        {"a cyclic pattern chain",
         [&](KyrPrtScriptedFeature*& expected) {
             // First leads to second and second back to first, so following the chain has to stop
             // by itself. A walk without such a stop would hang the test instead of failing it.
             FaceHasAccess();
             expected = nullptr;
             KyrPrtScriptedFeature* first = Feature("Pattern");
             KyrPrtScriptedFeature* second = Feature("Pattern");
             first->isPattern = second->isPattern = true;
             first->patterned = U(second);
             second->patterned = U(first);
             return KyrBaseUnknown_var(static_cast<KyrIDrwThread*>(Thread(first).get()));
         },
         E_FAIL, true},
        {"a draw item of a thread result",
         [&](KyrPrtScriptedFeature*& expected) {
             // The item names the feature directly, and no face is involved, hence no access.
             expected = ThreadResult();
             return KyrBaseUnknown_var(static_cast<KyrIDrawItem*>(Item(expected).get()));
         },
         S_OK, false},
        {"a draw item of a plain feature",
         [&](KyrPrtScriptedFeature*& expected) {
             expected = nullptr;
             return KyrBaseUnknown_var(static_cast<KyrIDrawItem*>(Item(Feature("Pad")).get()));
         },
         E_FAIL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The access belongs to the fixture and outlives a case. Without this reset, standards
        // listed by one case could be found by the next and turn a refusal into a success.
        access->features = KyrListValKyrBaseUnknown_var();
        KyrPrtScriptedFeature* expected = nullptr;
        KyrBaseUnknown_var source = c.source(expected);
        KyrIDrwDimRepresentation_var representation;
        EXPECT_EQ(c.status, Create(source, representation));
        EXPECT_EQ(c.status == S_OK, static_cast<bool>(representation));
        if (representation) {
            KyrDftVolatileFeatureDimRep* implementation = Impl(representation);
            ASSERT_NE(nullptr, implementation);
            // Compared as pointers: the very feature built by the case is expected, not an equal
            // one.
            EXPECT_EQ(static_cast<KyrISpecObject*>(expected), implementation->GetFeature().get());
            EXPECT_EQ(c.withAccess, static_cast<bool>(implementation->GetBoundaryAccess()));
        }
        EXPECT_TRUE(Checks().empty());
        ClearChecks();
    }
}

// Tells the failures apart: a null element gives E_UNEXPECTED and a thread outside a view E_FAIL,
// both reported, while an object of an unrelated kind gives E_FAIL in silence. Missing geometry is
// reported but does not prevent a representation.
TEST_F(VolatileThreadDimRep, MissingPiecesAndHostErrorsAnswerWithoutARepresentation) {
    KyrIDrwDimRepresentation_var representation;
    EXPECT_EQ(E_UNEXPECTED, Create(nullptr, representation));
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}), Checks());

    ClearChecks();
    EXPECT_EQ(E_FAIL, Create(KyrBaseUnknown_var(static_cast<KyrIDrwThread*>(Thread(ThreadResult(), false).get())),
                             representation));
    EXPECT_FALSE(representation);
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}), Checks())
        << "a thread outside any view";

    ClearChecks();
    // A plain feature in a factory for threads is simply not its business, so no check is raised.
    EXPECT_EQ(E_FAIL, Create(U(Feature("Pad")), representation)) << "no thread, item or information";
    EXPECT_TRUE(Checks().empty());

    // A thread standard whose face gives no boundary access: still the feature, the geometry reported.
    EXPECT_EQ(S_OK, Create(KyrBaseUnknown_var(static_cast<KyrIDrwThread*>(Thread(Standard(1)).get())),
                           representation));
    // No access was registered for the face in this test. The creation succeeds because the
    // feature is known; just the geometry lookup leaves a report.
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_BOOL_IS_FALSE, "Geometry not supported", kSource}}), Checks());

    ClearChecks();
    // Makes the next opening raise an error inside the factory. The factory must turn it into
    // E_FAIL and an empty output instead of letting it through to the caller.
    GkxTkCompatCtx::RaiseOnOpen(1);
    KyrIDrwDimRepresentation_var none;
    EXPECT_EQ(E_FAIL,
              Create(KyrBaseUnknown_var(static_cast<KyrIDrwThread*>(Thread(ThreadResult()).get())), none));
    EXPECT_FALSE(none);
    // The limit covers the whole text: "Unexpected error in " takes 20 characters, which leaves 12
    // for the name, "KyrDftVolati".
    EXPECT_EQ((std::vector<CheckReport>{{"Unexpected error in KyrDftVolati", "", kSource}}), Checks())
        << "the caught error's kind cut to 32 characters";
    // A count of 0 shows that the error path leaves nothing open.
    EXPECT_EQ(0, GkxTkCompatCtx::GetOpenCount());
}

// The same information is offered twice, with and without its description, so the description
// alone decides which of the two volatile representations serves it.
TEST_F(VolatileThreadDimRep, AGeneratedDimensionsInformationIsServedOnlyWithoutItsDescription) {
    auto info = KyrAdopt(new KyrDftGenDimInfoStandIn);
    auto holder = KyrAdopt(new InContext(drawing.view.get()));
    // Puts the information under a holder that is in the view's context. The information is given
    // no view of its own here; its father provides it.
    ASSERT_EQ(S_OK, holder->AdoptComponent(static_cast<KyrISpecObject*>(info.get())));
    KyrPrtScriptedFeature* thread = ThreadResult(6.0, 9.0);
    info->feature = U(thread);
    info->hasTransformationForView = true;
    // Moves along z only, so the effect can be read from one coordinate: the axis origin (1, 2, 3)
    // ends at z = 3 + 100 = 103. The radius is half of the diameter 6.
    info->transformationForView = KyrMathTransformation::Translation(KyrMathVector(0.0, 0.0, 100.0));
    const KyrBaseUnknown_var element(static_cast<KyrIDftGenDimInfo*>(info.get()));

    info->genDimDescription = U(Feature("GenDimDescription"));
    KyrIDrwDimRepresentation_var representation;
    EXPECT_EQ(E_FAIL, Create(element, representation)) << "one with a description is the other representation's";
    EXPECT_FALSE(representation);

    info->genDimDescription = nullptr;
    ASSERT_EQ(S_OK, Create(element, representation));
    EXPECT_EQ(static_cast<KyrISpecObject*>(thread), Impl(representation)->GetFeature().get());
    HRESULT status = E_FAIL;
    KyrSmartPtr<KyrCylinder> cylinder = Cylinder(representation, status);
    ASSERT_EQ(S_OK, status);
    ASSERT_TRUE(cylinder);
    EXPECT_NEAR(3.0, cylinder->GetRadius(), kTol);
    EXPECT_NEAR(103.0, cylinder->GetAxis().GetOrigin().GetZ(), kTol) << "the view's transformation moves the axis";
    EXPECT_TRUE(Checks().empty());
    // The information is not among the features TearDown releases, so it is emptied and taken out
    // of its holder by hand.
    info->ReleaseContents();
    info->LeaveFather();
}

// Goes through the sources of size and placement: a thread result's own axis, or a hole's origin,
// direction and transformation. A good case must give a finite cylinder on a unit axis system,
// made once. A refused one must create nothing in the factory.
TEST_F(VolatileThreadDimRep, TheCylinderStandsOnTheThreadOrTheHole) {
    // About 0.577, the length of each component of (1, 1, 1) once it is scaled to length 1.
    const double r3 = 1.0 / std::sqrt(3.0);
    struct Case {
        const char* what;
        std::function<KyrPrtScriptedFeature*()> feature;
        HRESULT status;
        double radius, length;
        KyrMathPoint origin;
        KyrMathVector direction;
    };
    // A hole is a thread standard of flag 1 with hole data, so that the factory accepts it as a
    // feature. Its length 12 and origin (0, 0, 5) are common to the cases, which vary type,
    // diameter and direction.
    auto hole = [&](int type, double diameter, KyrMathVector direction) {
        KyrPrtScriptedFeature* feature = Standard(1);
        feature->isHole = true;
        feature->holeType = type;
        feature->holeDiameter = diameter;
        feature->holeLength = 12.0;
        feature->holeOrigin = KyrMathPoint(0.0, 0.0, 5.0);
        feature->holeDirection = direction;
        return feature;
    };
    const Case cases[] = {
        {"a thread result", [&] { return ThreadResult(10.0, 20.0); }, S_OK, 5.0, 20.0, {1, 2, 3}, {0, 0, 1}},
        {"a thread result along (1, 1, 1)",
         [&] {
             // Replaces the axis put in by ThreadResult. The new one has no origin set, so (0, 0,
             // 0) is expected, and its direction of length 1.732 has to come out as a unit vector.
             KyrPrtScriptedFeature* feature = ThreadResult(4.0, 7.0);
             auto axis = KyrAdopt(new KyrPrtScriptedAxis);
             axis->direction = KyrMathVector(1.0, 1.0, 1.0);
             feature->threadAxis = KyrBaseUnknown_var(static_cast<KyrITerTechResBase*>(axis.get()));
             return feature;
         },
         S_OK, 2.0, 7.0, {0, 0, 0}, {r3, r3, r3}},
        {"a thread result of diameter 0", [&] { return ThreadResult(0.0, 20.0); }, E_FAIL, 0, 0, {}, {}},
        {"a thread result of no length", [&] { return ThreadResult(10.0, 0.0); }, E_FAIL, 0, 0, {}, {}},
        {"a plain hole placed by its transformation",
         [&] {
             // Checks two things at once: the origin (0, 0, 5) is moved by 10 along x to (10, 0,
             // 5), and the direction of length 2 is brought to length 1.
             KyrPrtScriptedFeature* feature = hole(1, 8.0, {0.0, 0.0, 2.0});
             feature->holeTransformation = KyrMathTransformation::Translation(KyrMathVector(10.0, 0.0, 0.0));
             return feature;
         },
         S_OK, 4.0, 12.0, {10, 0, 5}, {0, 0, 1}},
        {"a hole of another type", [&] { return hole(2, 8.0, {0.0, 0.0, 1.0}); }, E_UNEXPECTED, 0, 0, {}, {}},
        {"a counterbored hole",
         [&] {
             // The thread starts below the counterbore: the origin (0, 0, 5) moves by the depth 3
             // along (0, 0, -1) to (0, 0, 2). The length stays 12.
             KyrPrtScriptedFeature* feature = hole(1, 8.0, {0.0, 0.0, -1.0});
             feature->isCounterBored = true;
             feature->counterboreDepth = 3.0;
             feature->limitFirst = 2;
             return feature;
         },
         S_OK, 4.0, 12.0, {0, 0, 2}, {0, 0, -1}},
        {"a counterbored hole of other settings",
         [&] {
             // Same hole with the second limit set to 1 as well. The shift no longer applies and
             // the origin stays at (0, 0, 5).
             KyrPrtScriptedFeature* feature = hole(1, 8.0, {0.0, 0.0, -1.0});
             feature->isCounterBored = true;
             feature->counterboreDepth = 3.0;
             feature->limitFirst = 2;
             feature->limitSecond = 1;
             return feature;
         },
         S_OK, 4.0, 12.0, {0, 0, 5}, {0, 0, -1}},
        {"a counterbore along a null direction",
         [&] {
             // A null direction can neither be scaled to length 1 nor carry the counterbore's
             // shift, so the case fails without a cylinder.
             KyrPrtScriptedFeature* feature = hole(1, 8.0, {0.0, 0.0, 0.0});
             feature->isCounterBored = true;
             feature->counterboreDepth = 3.0;
             feature->limitFirst = 2;
             return feature;
         },
         E_FAIL, 0, 0, {}, {}},
        {"a hole of diameter 0", [&] { return hole(1, 0.0, {0.0, 0.0, 1.0}); }, E_FAIL, 0, 0, {}, {}},
        {"a hole of a diameter that is not finite", [&] { return hole(1, NAN, {0.0, 0.0, 1.0}); }, E_FAIL, 0, 0, {},
         {}},
        {"a hole along a direction that is not finite", [&] { return hole(1, 8.0, {INFINITY, 0.0, 1.0}); }, E_FAIL, 0,
         0, {}, {}},
    };
    KyrGeoFactory* factory = drawing.GeometryFactory();
    ASSERT_NE(nullptr, factory);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrIDrwDimRepresentation_var representation;
        ASSERT_EQ(S_OK, Create(KyrBaseUnknown_var(static_cast<KyrIDrawItem*>(Item(c.feature()).get())),
                               representation));
        // Read after the representation is made, so the difference later counts what the request
        // for the cylinder itself creates.
        const int created = factory->GetCreatedCount();
        ClearChecks();
        HRESULT status = S_OK;
        KyrSmartPtr<KyrCylinder> cylinder = Cylinder(representation, status);
        EXPECT_EQ(c.status, status);
        EXPECT_EQ(c.status == S_OK, static_cast<bool>(cylinder));
        // Separates the two kinds of failure: the unsupported hole type is E_UNEXPECTED with one
        // report, while unusable sizes or directions are E_FAIL with none.
        EXPECT_EQ(c.status == E_UNEXPECTED ? 1u : 0u, Checks().size());
        if (!cylinder) {
            EXPECT_EQ(created, factory->GetCreatedCount()) << "no cylinder made";
            continue;
        }
        EXPECT_NEAR(c.radius, cylinder->GetRadius(), kTol);
        // The start values lie outside the expected result, so an extent that is never written
        // cannot pass as a start of 0.
        double start = -1.0, end = -1.0;
        cylinder->GetAxialExtent(start, end);
        EXPECT_EQ(0.0, start);
        EXPECT_NEAR(c.length, end, kTol);
        cylinder->GetAngularExtent(start, end);
        EXPECT_EQ(0.0, start);
        EXPECT_NEAR(Kyr2PI, end, kTol);
        const KyrMathAxis axis = cylinder->GetAxis();
        EXPECT_NEAR(0.0, (axis.GetOrigin() - c.origin).Norm(), kTol);
        // Lengths and right angles are checked for the whole system, because the first and second
        // directions are derived while the feature gives just the third.
        const KyrMathVector i = axis.GetFirstDirection(), j = axis.GetSecondDirection(), k = axis.GetThirdDirection();
        EXPECT_NEAR(0.0, (k - c.direction).Norm(), kTol);
        for (const KyrMathVector& v : {i, j, k}) EXPECT_NEAR(1.0, v.Norm(), kTol) << "a unit axis system";
        EXPECT_NEAR(0.0, i.Dot(k), kTol);
        EXPECT_NEAR(0.0, j.Dot(k), kTol);
        EXPECT_NEAR(0.0, i.Dot(j), kTol);
        EXPECT_EQ(created + 1, factory->GetCreatedCount());

        // A second request must return the same object and leave the creation count alone. The
        // cylinder is kept by the representation, which also has to remove it at the end.
        KyrSmartPtr<KyrCylinder> again = Cylinder(representation, status);
        EXPECT_EQ(S_OK, status);
        EXPECT_EQ(cylinder.get(), again.get()) << "made once";
        EXPECT_EQ(created + 1, factory->GetCreatedCount());
    }
}

// The cylinder lives in the view's geometry factory, so the representation must take it out again
// when released. The second round makes that removal raise: the error may not leave the release,
// and it is reported once.
TEST_F(VolatileThreadDimRep, ReleasingTheRepresentationRemovesItsCylinderAndCatchesAHostError) {
    KyrGeoFactory* factory = drawing.GeometryFactory();
    ASSERT_NE(nullptr, factory);
    for (bool raise : {false, true}) {
        SCOPED_TRACE(raise ? "the removal raises" : "plain removal");
        KyrIDrwDimRepresentation_var representation;
        ASSERT_EQ(S_OK,
                  Create(KyrBaseUnknown_var(static_cast<KyrIDrawItem*>(Item(ThreadResult()).get())), representation));
        HRESULT status = E_FAIL;
        // The cylinder is made on request, so without this call there would be nothing to remove.
        ASSERT_TRUE(Cylinder(representation, status));
        const int removed = factory->GetRemovedCount();
        ClearChecks();
        // Switched on for the release alone and off right after it, so that removals made later,
        // during cleanup, are not hit.
        KyrGeoModelerFailures::RaiseOnRemove(raise);
        // Drops the test's reference, which is what sets off the removal.
        representation = nullptr;
        KyrGeoModelerFailures::RaiseOnRemove(false);
        // A removal that raises is not counted, so the number stays where it was. In the plain
        // round it grows by one.
        EXPECT_EQ(raise ? removed : removed + 1, factory->GetRemovedCount());
        EXPECT_EQ(raise ? 1u : 0u, Checks().size());
        EXPECT_EQ(0, GkxTkCompatCtx::GetOpenCount());
    }
}

// The parent handed to the annotation must carry the view, the cylinder as its one geometry, the
// kinds that go with the dimension type, and the transformation registered for the item's
// generating element.
TEST_F(VolatileThreadDimRep, TheParentIsTheCylinderInTheViewWithTheElementsTransformation) {
    KyrPrtScriptedFeature* thread = ThreadResult();
    auto item = Item(thread);
    auto element = KyrAdopt(new Linked);
    item->generatingElement = KyrBaseUnknown_var(static_cast<KyrIDftLinkableObject*>(element.get()));
    KyrDfsLinksToolbox::SetRelativeTransfo(static_cast<KyrIDftLinkableObject*>(element.get()),
                                           KyrMathTransformation::Translation(KyrMathVector(0.0, 4.0, 0.0)));
    KyrIDrwDimRepresentation_var representation;
    ASSERT_EQ(S_OK, Create(KyrBaseUnknown_var(static_cast<KyrIDrawItem*>(item.get())), representation));

    // The kinds set by the type; the others keep a default record's (-1 here).
    struct Case {
        int type;
        // Expected at positions 1 and 2 of the associativity. Type 2 sets the first to 2, type 11
        // the second to 7, and type 9 neither.
        int first, second;
    } cases[] = {{2, 2, -1}, {11, -1, 7}, {9, -1, -1}};
    // A default record to compare with, so the test needs no knowledge of what the default kinds
    // are.
    const KyrAnnAssociativity untouched;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        KyrAnnDescription description(c.type);
        int count = 0;
        KyrAnnAnnotable* parents[3] = {nullptr, nullptr, nullptr};
        // Set by hand because the adapter that would normally set it is not run here.
        Hooks::SetType(representation, c.type);
        ASSERT_EQ(S_OK, representation->GetAnnParents(count, parents, description, description.GetConfiguration()));
        ASSERT_EQ(1, count);
        auto* parent = dynamic_cast<KyrAnnParent*>(parents[0]);
        ASSERT_NE(nullptr, parent);
        // Both sides are taken to the implementing object, as two interface pointers to one object
        // may differ.
        EXPECT_EQ(drawing.view->GetImpl(), parent->GetView()->GetImpl());
        int size = 0;
        parent->GetGeomListSize(size);
        EXPECT_EQ(1, size) << "the cylinder";
        KyrAnnAssociativity associativity;
        parent->GetAssociativity(associativity);
        EXPECT_EQ(c.first < 0 ? untouched.GetInt(1) : c.first, associativity.GetInt(1));
        EXPECT_EQ(c.second < 0 ? untouched.GetInt(2) : c.second, associativity.GetInt(2));
        ASSERT_TRUE(parent->GetAssemblyTransformation()) << "the element's transformation in the view";
        EXPECT_EQ(4.0, parent->GetAssemblyTransformation()->GetTranslation().GetY());
        // The item has no unfold source, so the second transformation has to be absent. The test
        // of the unfolded item shows the opposite pair.
        EXPECT_FALSE(parent->GetAlignedTransformation());
        // The parents belong to the caller, so each round frees the one it was given.
        delete parents[0];
    }
    EXPECT_TRUE(Checks().empty());
}

// The mode, domain and offset are derived from the dimension type and the cylinder's radius. With
// diameter 10 the radius is 5, so type 2 takes the starting offset 5 to 10. Type 4 is refused and
// leaves the starting mode 0, domain 2 and offset 5.
TEST_F(VolatileThreadDimRep, MoveDataFollowTheDimensionType) {
    KyrIDrwDimRepresentation_var representation;
    ASSERT_EQ(S_OK,
              Create(KyrBaseUnknown_var(static_cast<KyrIDrawItem*>(Item(ThreadResult(10.0, 20.0)).get())),
                     representation));
    struct Case {
        int type;
        HRESULT status;
        int mode, domain;
        double offset;
    } cases[] = {
        {2, S_OK, 1, 1, 10.0},   // the offset grows by the radius
        {9, S_OK, 0, 0, 0.0},
        {10, S_OK, 1, 1, 5.0},
        {11, S_OK, 1, 2, 5.0},
        {4, E_UNEXPECTED, 0, 2, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A new representation for each type, because the move data are computed once and would
        // otherwise still be those of the case before.
        KyrIDrwDimRepresentation_var fresh;
        ASSERT_EQ(S_OK,
                  Create(KyrBaseUnknown_var(static_cast<KyrIDrawItem*>(Item(ThreadResult(10.0, 20.0)).get())), fresh));
        HRESULT status = E_FAIL;
        // The radius is read from the cylinder, so it has to exist before the move data are asked
        // for.
        ASSERT_TRUE(Cylinder(fresh, status));
        ClearChecks();
        EXPECT_EQ(c.status, Hooks::MoveData(fresh, c.type));
        EXPECT_EQ(c.status == S_OK ? 0u : 1u, Checks().size());
        AnnPositioningMode mode;
        KyrDimPositioningDomain domain;
        double offset = -1.0;
        fresh->GetMoveData(mode, domain, offset);
        EXPECT_EQ(c.mode, int(mode));
        EXPECT_EQ(c.domain, int(domain));
        EXPECT_NEAR(c.offset, offset, kTol);
        // After the first call the answer is S_OK, even for type 4, whose first call was refused.
        EXPECT_EQ(S_OK, Hooks::MoveData(fresh, 2)) << "computed once";
    }
    // Without a cylinder there is nothing to measure.
    ClearChecks();
    // The outer representation was never asked for its cylinder, so type 2 has no radius to add.
    // The report names the base class's source, where the null pointer is found.
    EXPECT_EQ(E_UNEXPECTED, Hooks::MoveData(representation, 2));
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER,
                                         "Velmora\\KyrDftDimension.m\\src\\KyrDrwVolatileDimRep"}}),
              Checks());
}

// The measured points lie on the cylinder's axis, and the extension lines should start on its
// outline. Each point moves by the radius 5 towards its end of the dimension line: from (0, 0)
// towards (0, 30) it becomes (0, 5), towards (0, -30) it becomes (0, -5). Both points stay when
// the two lines are not parallel or one has no length, as there is no common direction to move
// along.
TEST_F(VolatileThreadDimRep, ALengthsExtensionLinesStartOnTheCylindersSilhouette) {
    KyrIDrwDimRepresentation_var representation;
    ASSERT_EQ(S_OK,
              Create(KyrBaseUnknown_var(static_cast<KyrIDrawItem*>(Item(ThreadResult(10.0, 20.0)).get())),
                     representation));
    HRESULT status = E_FAIL;
    ASSERT_TRUE(Cylinder(representation, status));
    struct Case {
        const char* what;
        KyrMathPoint2D m1, m2, d1, d2;
        KyrMathPoint2D expected1, expected2;
    } cases[] = {
        {"parallel lines, towards the dimension line", {0, 0}, {20, 0}, {0, 30}, {20, 30}, {0, 5}, {20, 5}},
        {"parallel lines, the dimension line below", {0, 0}, {20, 0}, {0, -30}, {20, -30}, {0, -5}, {20, -5}},
        {"lines that are not parallel", {0, 0}, {20, 0}, {0, 30}, {40, 30}, {0, 0}, {20, 0}},
        {"an extension line of zero length", {0, 0}, {20, 0}, {0, 0}, {20, 30}, {0, 0}, {20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrAnnDescription description(2);
        // Points 4 and 5 are where the extension lines start, points 1 and 2 the ends of the
        // dimension line. A line runs from 4 to 1 and the other from 5 to 2.
        description.SetPoint(4, c.m1);
        description.SetPoint(5, c.m2);
        description.SetPoint(1, c.d1);
        description.SetPoint(2, c.d2);
        // A text is put in beforehand so that the check below shows it being removed, not merely
        // never set.
        description.SetStringValue(KyrUnicodeString("kept?"));
        ASSERT_EQ(S_OK, Hooks::Adjust(representation, 2, description));
        EXPECT_NEAR(0.0, description.GetPoint(4).DistanceTo(c.expected1), kTol);
        EXPECT_NEAR(0.0, description.GetPoint(5).DistanceTo(c.expected2), kTol);
        EXPECT_EQ(KyrUnicodeString(), description.GetStringValue()) << "a length shows no thread text";
    }
    // Type 11 goes the other way: the empty description receives the text of the thread feature.
    KyrAnnDescription diameter(11);
    ASSERT_EQ(S_OK, Hooks::Adjust(representation, 11, diameter));
    EXPECT_EQ(KyrUnicodeString("M10x1.5"), diameter.GetStringValue());
}

// For a thread there may be no information yet, so the representation makes one when asked for its
// linkable object. The new information refers to the feature through a link and gets the boundary
// access as well.
TEST_F(VolatileThreadDimRep, ItsFeatureIsANewGeneratedDimensionsInformation) {
    // Without this the thread would have no access to hand on to the information.
    FaceHasAccess();
    KyrPrtScriptedFeature* standard = Standard(1);
    KyrIDrwDimRepresentation_var representation;
    ASSERT_EQ(S_OK,
              Create(KyrBaseUnknown_var(static_cast<KyrIDrwThread*>(Thread(standard).get())), representation));
    KyrILinkableObject_var linkable;
    ASSERT_EQ(S_OK, representation->GetSpecAsLinkableObject(linkable));
    ASSERT_EQ(1u, KyrDftGenDimInfoStandIn::Made().size());
    KyrDftGenDimInfoStandIn* info = KyrDftGenDimInfoStandIn::Made()[0].get();
    EXPECT_EQ(static_cast<KyrISpecObject*>(info), linkable ? linkable->GetImpl() : nullptr);
    auto* link = dynamic_cast<KyrDfsDftLink*>(info->firstLink.get());
    ASSERT_NE(nullptr, link) << "a link to the feature";
    EXPECT_EQ(static_cast<KyrISpecObject*>(standard), link->element ? link->element->GetImpl() : nullptr);
    EXPECT_EQ(static_cast<KyrISpecObject*>(access.get()), info->boundaryAccess ? info->boundaryAccess->GetImpl()
                                                                                  : nullptr);

    // With the creation refused there is no object to return: the call gives E_UNEXPECTED and
    // reports the null pointer from the base class's source.
    KyrDftGenDimInfoStandIn::Refuse(true);
    ClearChecks();
    EXPECT_EQ(E_UNEXPECTED, representation->GetSpecAsLinkableObject(linkable));
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER,
                                         "Velmora\\KyrDftDimension.m\\src\\KyrDrwVolatileDimRep"}}),
              Checks());
}
// When the boundary access is known, the axis comes from a face found through it and the hole
// gives just the sizes. Versions 1 to 51999 read the final scope; 0 and 52000 read all cells. With
// neither list filled, the access's own cell is tried.
TEST_F(VolatileThreadDimRep, TheFaceOfAKnownBoundaryAccessDecidesTheAxisByVersion) {
    FaceHasAccess();
    // The two faces have different axes, along x through the origin and along y through (0, 5, 0),
    // so the resulting cylinder tells which list was used.
    const KyrBaseUnknown_var inScope = FaceOn(CylinderAlong({0, 0, 0}, {1, 0, 0}).get());
    const KyrBaseUnknown_var anyCell = FaceOn(CylinderAlong({0, 5, 0}, {0, 1, 0}).get());
    struct Case {
        const char* what;
        int version;
        bool finalCells, cells, own;
        HRESULT status;
        KyrMathPoint origin;
        KyrMathVector direction;
    } cases[] = {
        {"version 51999: the final scope", 51999, true, true, false, S_OK, {0, 0, 0}, {1, 0, 0}},
        {"version 1: the final scope", 1, true, true, false, S_OK, {0, 0, 0}, {1, 0, 0}},
        {"version 52000: every cell", 52000, true, true, false, S_OK, {0, 5, 0}, {0, 1, 0}},
        {"version 0: every cell", 0, true, true, false, S_OK, {0, 5, 0}, {0, 1, 0}},
        {"no cell listed: the access's own", 52000, false, false, true, S_OK, {0, 0, 0}, {1, 0, 0}},
        {"no cell at all", 52000, false, false, false, E_FAIL, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The access is shared by the cases, so both lists are emptied and the own cell set again
        // each time.
        access->finalCells = access->cells = KyrListValKyrBaseUnknown_var();
        if (c.finalCells) access->finalCells.Append(inScope);
        if (c.cells) access->cells.Append(anyCell);
        access->ownCell = c.own ? inScope : nullptr;
        KyrPrtScriptedFeature* hole = Standard(1);
        hole->isHole = true;
        hole->holeType = 1;
        hole->holeDiameter = 8.0;
        hole->holeLength = 12.0;
        // Origin and transformation are set to be ignored: the hole's own placement would give
        // (100, 0, 50), far from both faces.
        hole->holeOrigin = KyrMathPoint(0.0, 0.0, 50.0);
        hole->holeTransformation = KyrMathTransformation::Translation(KyrMathVector(100.0, 0.0, 0.0));
        KyrIDrwDimRepresentation_var representation;
        ASSERT_EQ(S_OK, Create(KyrBaseUnknown_var(static_cast<KyrIDrwThread*>(Thread(hole).get())), representation,
                               c.version));
        ASSERT_TRUE(Impl(representation)->GetBoundaryAccess());
        HRESULT status = S_OK;
        KyrSmartPtr<KyrCylinder> cylinder = Cylinder(representation, status);
        EXPECT_EQ(c.status, status);
        if (!cylinder) continue;
        // The filter is passed along with the final scope alone, so it is checked just for the
        // versions that use it.
        if (c.version >= 1 && c.version <= 51999) {
            EXPECT_EQ(5, access->filterAsked);
        }
        const KyrMathAxis axis = cylinder->GetAxis();
        EXPECT_NEAR(0.0, (axis.GetOrigin() - c.origin).Norm(), kTol) << "the face's axis, no hole placement";
        EXPECT_NEAR(0.0, (axis.GetThirdDirection() - c.direction).Norm(), kTol);
        // Half of the hole's diameter 8, not the radius 1 of the face's surface.
        EXPECT_NEAR(4.0, cylinder->GetRadius(), kTol) << "the hole's size";
    }
    EXPECT_TRUE(Checks().empty());

    // A face on a surface that is neither a cylinder nor a cone.
    auto plane = KyrAdopt(new KyrPlane(KyrMathPoint(0, 0, 0), KyrMathVector(1, 0, 0), KyrMathVector(0, 1, 0)));
    // The default version reads this list, so the plane is the face that gets looked at. It has no
    // axis to offer: E_UNEXPECTED with a report, unlike the silent E_FAIL when there is no cell at
    // all.
    access->cells = KyrListValKyrBaseUnknown_var();
    access->cells.Append(FaceOn(static_cast<KyrGkxObject*>(plane.get())));
    KyrPrtScriptedFeature* hole = Standard(1);
    hole->isHole = true;
    hole->holeDiameter = 8.0;
    hole->holeLength = 12.0;
    KyrIDrwDimRepresentation_var representation;
    ASSERT_EQ(S_OK, Create(KyrBaseUnknown_var(static_cast<KyrIDrwThread*>(Thread(hole).get())), representation));
    HRESULT status = S_OK;
    EXPECT_FALSE(Cylinder(representation, status));
    EXPECT_EQ(E_UNEXPECTED, status);
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}), Checks());
}

// The face's surface and the thread's own data are set apart: the radius comes from the diameter
// 6, the origin is the thread's, and the direction has the sense of the reference. In the second
// case the face runs along (0, 0, 1) and the reference along (0, 0, -1), and the cylinder follows
// the reference.
TEST_F(VolatileThreadDimRep, AThreadOnAFaceRunsAlongItsReferenceDirection) {
    struct Case {
        const char* what;
        KyrMathVector faceAxis, reference, expected;
    } cases[] = {
        {"the face along the reference", {0, 0, 2}, {0, 0, 1}, {0, 0, 1}},
        {"a reversed face", {0, 0, 1}, {0, 0, -1}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KyrPrtScriptedFeature* thread = Standard(1);
        thread->isThreadOnFace = true;
        thread->threadDiameter = 6.0;
        thread->threadLength = 9.0;
        thread->supportFace = CylinderAlong({0, 0, 0}, c.faceAxis);
        // Away from the face's axis, which passes through the origin, so an origin taken from the
        // face would be noticed.
        thread->threadOrigin = KyrMathPoint(2.0, 3.0, 4.0);
        thread->referenceDirection = c.reference;
        KyrIDrwDimRepresentation_var representation;
        ASSERT_EQ(S_OK,
                  Create(KyrBaseUnknown_var(static_cast<KyrIDrawItem*>(Item(thread).get())), representation));
        HRESULT status = E_FAIL;
        KyrSmartPtr<KyrCylinder> cylinder = Cylinder(representation, status);
        ASSERT_EQ(S_OK, status);
        EXPECT_NEAR(3.0, cylinder->GetRadius(), kTol);
        EXPECT_NEAR(0.0, (cylinder->GetAxis().GetOrigin() - KyrMathPoint(2.0, 3.0, 4.0)).Norm(), kTol);
        EXPECT_NEAR(0.0, (cylinder->GetAxis().GetThirdDirection() - c.expected).Norm(), kTol);
    }
    // Sizes are given but no supporting face, so there is no axis to run along.
    KyrPrtScriptedFeature* bare = Standard(1);
    bare->isThreadOnFace = true;
    bare->threadDiameter = 6.0;
    bare->threadLength = 9.0;
    KyrIDrwDimRepresentation_var representation;
    ASSERT_EQ(S_OK, Create(KyrBaseUnknown_var(static_cast<KyrIDrawItem*>(Item(bare).get())), representation));
    HRESULT status = S_OK;
    EXPECT_FALSE(Cylinder(representation, status));
    EXPECT_EQ(E_UNEXPECTED, status) << "a thread without its face";
    EXPECT_EQ((std::vector<CheckReport>{{KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kSource}}), Checks());
}

// The counterpart of the parent test: here the item has an unfold source and no generating
// element, so the parent carries an aligned transformation and no assembly one.
TEST_F(VolatileThreadDimRep, AnUnfoldedItemsParentIsAligned) {
    auto item = Item(ThreadResult());
    KyrISpecObject_var source = drawing.MakeFeature("SheetMetal", "SheetMetal.1", false);
    item->unfoldSource = KyrBaseUnknown_var(source.get());
    KyrAnnGeomToolBox::SetUnfoldTransform(source.get(), KyrMathTransformation::Translation(KyrMathVector(7, 0, 0)));
    KyrIDrwDimRepresentation_var representation;
    ASSERT_EQ(S_OK, Create(KyrBaseUnknown_var(static_cast<KyrIDrawItem*>(item.get())), representation));
    KyrMathTransformation unfold;
    // The getters answer 0 when a transformation is stored and 1 when there is none, so the result
    // must not be read as a yes or no.
    EXPECT_EQ(0, Impl(representation)->GetUnfoldTransformation(unfold));
    EXPECT_EQ(7.0, unfold.GetTranslation().GetX());
    // Filled beforehand to show that a getter with nothing stored leaves the caller's value as it
    // was.
    KyrMathTransformation relative = KyrMathTransformation::Translation(KyrMathVector(1, 1, 1));
    EXPECT_EQ(1, Impl(representation)->GetRelativeTransformation(relative)) << "none stored";
    EXPECT_EQ(1.0, relative.GetTranslation().GetX()) << "the output unchanged";

    Hooks::SetType(representation, 11);
    KyrAnnDescription description(11);
    int count = 0;
    KyrAnnAnnotable* parents[3] = {nullptr, nullptr, nullptr};
    ASSERT_EQ(S_OK, representation->GetAnnParents(count, parents, description, description.GetConfiguration()));
    auto* parent = dynamic_cast<KyrAnnParent*>(parents[0]);
    ASSERT_NE(nullptr, parent);
    ASSERT_TRUE(parent->GetAlignedTransformation());
    EXPECT_EQ(7.0, parent->GetAlignedTransformation()->GetTranslation().GetX());
    EXPECT_FALSE(parent->GetAssemblyTransformation());
    delete parents[0];

    // An identity unfold is not kept.
    auto plain = Item(ThreadResult());
    KyrISpecObject_var flat = drawing.MakeFeature("SheetMetal", "SheetMetal.2", false);
    plain->unfoldSource = KyrBaseUnknown_var(flat.get());
    KyrAnnGeomToolBox::SetUnfoldTransform(flat.get(), KyrMathTransformation());
    // Reuses the variable, so the representation of the unfolded item is given up and the last
    // check concerns the flat one.
    ASSERT_EQ(S_OK, Create(KyrBaseUnknown_var(static_cast<KyrIDrawItem*>(plain.get())), representation));
    // An identity would move nothing, so it counts as none: the getter gives 1, as for an item
    // that is not unfolded.
    EXPECT_EQ(1, Impl(representation)->GetUnfoldTransformation(unfold));
}
// The topology asked depends on the modeler the cell belongs to. A face of neither kind and one
// without a registered object are both refused with E_INVALIDARG.
TEST_F(VolatileThreadDimRep, ACellsLinkableObjectComesFromTheTopologyOfItsModeler) {
    auto legacy = KyrAdopt(new LegacyFace);
    auto other = KyrAdopt(new OtherFace);
    const KyrBody_var solid(static_cast<KyrBody*>(body.get()));
    const KyrBaseUnknown_var view(drawing.view.get());
    // All three faces get the same registration, so the refusal of the last is due to its kind and
    // not to a missing object.
    for (KyrCell* cell : {static_cast<KyrCell*>(face.get()), static_cast<KyrCell*>(legacy.get()),
                          static_cast<KyrCell*>(other.get())})
        CntrFactTopoSpecZeo::SetLinkable(cell, static_cast<KyrILinkableObject*>(access.get()));
    struct Case {
        const char* what;
        KyrCell* cell;
        bool body;
        HRESULT status;
        size_t reports;
    } cases[] = {
        {"a current face", face.get(), true, S_OK, 0},
        {"a legacy face", legacy.get(), true, S_OK, 0},
        {"a face of neither kind", other.get(), true, E_INVALIDARG, 0},
        {"no cell", nullptr, true, E_INVALIDARG, 1},
        {"no body", face.get(), false, E_INVALIDARG, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearChecks();
        // Starts with an object in it, so that a refused call is seen to clear the output.
        KyrILinkableObject_var linkable(static_cast<KyrISpecObject*>(access.get()));
        EXPECT_EQ(c.status, KyrAnnTopoServices::ComputeLinkableObject(KyrCell_var(c.cell),
                                                                      c.body ? solid : KyrBody_var(), view, linkable,
                                                                      nullptr));
        EXPECT_EQ(c.status == S_OK, static_cast<bool>(linkable)) << "null unless computed";
        // A missing cell or body is reported as a null argument, while a face of an unknown kind
        // is turned down silently.
        EXPECT_EQ(c.reports, Checks().size());
    }
    // A cell the topology computes nothing for.
    auto unknown = KyrAdopt(new TestModelerFace);
    // This face is of a known kind but was never registered. The answer is the same as for an
    // unknown kind, so the status alone does not tell the two apart.
    KyrILinkableObject_var linkable;
    EXPECT_EQ(E_INVALIDARG, KyrAnnTopoServices::ComputeLinkableObject(KyrCell_var(static_cast<KyrCell*>(unknown.get())),
                                                                      solid, view, linkable, nullptr));
    EXPECT_FALSE(linkable);
}
}  // namespace
