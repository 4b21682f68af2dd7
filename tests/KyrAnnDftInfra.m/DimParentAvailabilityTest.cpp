// How usable each parent element of a dimension is.
#include <gtest/gtest.h>

#include <functional>

#include "KyrAnnServices.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimServices.h"
#include "KyrI2DPointOnCurve.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnnApplicativeConnector.h"
#include "KyrIAnnReferencedGeometryDatum.h"
#include "KyrIDrawItem.h"
#include "TestElements.h"
#include "VelmoraTest.h"

namespace {
// Pins the code IsParentAvailable gives for each sort of parent. Connector builds scripted
// connectors whose code follows from the geometry they point at and from their links, while the
// second test passes elements that are judged by the interface they answer. PointOnCurve is the
// element whose code depends on a status, and Element turns any newly made object into an owning
// handle for the tables.
class PointOnCurve : public KyrI2DPointOnCurve {
public:
    explicit PointOnCurve(HRESULT status) : _status(status) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrI2DPointOnCurve ? static_cast<KyrI2DPointOnCurve*>(this)
                                             : KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetCurve(KyrBaseUnknown_var& curve) override {
        // The curve stays null even when the status is S_OK, and that case still gives code 1, so
        // the code follows the status and not the curve handed back.
        curve = nullptr;
        return _status;
    }

private:
    HRESULT _status;
};

template <class T>
KyrBaseUnknown_var Element(T* made) {
    return KyrAdopt(static_cast<KyrBaseUnknown*>(made));
}

class DimParentAvailability : public VelmoraTest {
protected:
    // A connector feature pointing at the elements given (null: an element gone), set up further by the step.
    KyrBaseUnknown_var Connector(std::vector<bool> pointed, const std::function<void(KyrDrwConnector&)>& step = {}) {
        auto* connector = new KyrDrwConnector(1);
        connector->SetConnectorFeature(true);
        // A missing element is appended as a null entry, so {true, false} makes a list of two with
        // a hole in it, while {} makes an empty list. Both give code 4, but by different input.
        for (bool present : pointed) connector->AppendPointed(present ? geometry.get() : nullptr);
        // An empty function tests false, which lets callers leave the step out. It runs after the
        // pointed elements are in place.
        if (step) step(*connector);
        return Element(static_cast<KyrIDrwConnector*>(connector));
    }
    KyrBaseUnknown_var geometry = MarkedElement<KyrI2DWFGeometry>(IID_KyrI2DWFGeometry);
};

TEST_F(DimParentAvailability, AConnectorIsJudgedByTheGeometryItPointsAt) {
    auto techno = [](KyrDrwConnector& c) { KyrAnnServices::SetTechnoLinkCntr(static_cast<KyrIDrwConnector*>(&c), 1); };
    auto furtive = [](KyrDrwConnector& c) { c.SetOnFurtiveGeom(true); };
    // It refers to the two lambdas above by reference, which holds because the steps run while the
    // table is being built.
    auto furtiveTechno = [&](KyrDrwConnector& c) {
        techno(c);
        furtive(c);
    };
    auto raising = [](KyrDrwConnector& c) { c.SetPointedRaises(true); };
    struct Case {
        const char* what;
        KyrBaseUnknown_var connector;
        int code;
    };
    // The cases also fix which property wins. The first connector points at nothing and yet gives
    // 0, not 4, so being no connector feature is decided first. A missing element gives 4 even on
    // furtive geometry, and furtive turns the 1 of a technological link into 6.
    const Case cases[] = {
        {"no connector feature", Element(static_cast<KyrIDrwConnector*>(new KyrDrwConnector(1))), 0},
        {"ordinary geometry", Connector({true, true}), 2},
        {"one of two elements gone", Connector({true, false}), 4},
        {"no geometry", Connector({}), 4},
        {"a listing that raises", Connector({true}, raising), 4},
        {"technological link", Connector({true}, techno), 1},
        {"furtive and technological", Connector({true}, furtiveTechno), 6},
        {"furtive with an element gone", Connector({false, true}, furtive), 4},
    };
    for (const Case& c : cases) EXPECT_EQ(c.code, KyrDrwDimServices::IsParentAvailable(c.connector)) << c.what;
    // The listing that raises must be absorbed too: it gives code 4 and leaves no check report.
    EXPECT_TRUE(Checks().empty());
}

TEST_F(DimParentAvailability, OtherElementsAreJudgedByWhatTheyAre) {
    struct Case {
        const char* what;
        KyrBaseUnknown_var element;
        int code;
    };
    // The same PointOnCurve class gives 1 or 4 by its status alone. An empty handle shares code 4
    // with the failing curve, and 5 is kept for an object that exists but answers none of the
    // interfaces looked for.
    const Case cases[] = {
        {"datum", MarkedElement<KyrIAnnReferencedGeometryDatum>(IID_KyrIAnnReferencedGeometryDatum), 2},
        {"applicative connector", MarkedElement<KyrIAnnApplicativeConnector>(IID_KyrIAnnApplicativeConnector), 2},
        {"point on curve", Element(new PointOnCurve(S_OK)), 1},
        {"failing point on curve", Element(new PointOnCurve(E_FAIL)), 4},
        {"2D wireframe", geometry, 1},
        {"draw item", Element(new TestDrawItem), 3},
        {"anything else", Element(new KyrBaseUnknown), 5},
        {"empty handle", nullptr, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(c.code, KyrDrwDimServices::IsParentAvailable(c.element)) << c.what;
}
}  // namespace
