// The points a distance constraint between curves really uses.
#include <gtest/gtest.h>

#include "IDMCurve2D.h"
#include "IDMLine2D.h"
#include "KyrDrwDimServices.h"
#include "KyrI2DCircle.h"
#include "KyrI2DEllipse.h"
#include "KyrIDrawItem.h"
#include "KyrInternalCheck.h"
#include "KyrMetaClass.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"
#include "KyrSkmRestrictedServices.h"

namespace {
// Feeds pairs of elements and associativity records to
// KyrDrwDimServices::GetAccurateElementsForCst and checks which entries it replaces in place. The
// doubles answer just the interfaces a case needs, so what QueryOwnInterface gives, together with
// the codes in the record, decides the outcome. Points created on curves are observed through
// KyrSkmRestrictedServices::MadePoints(), and failed internal checks through Checks().
const char* const kSource = "Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimServices";

// A curve from parameter 2 to 9; a line when it has a direction (a failing direction query when none is given).
class Curve : public IDMCurve2D, public IDMLine2D {
public:
    // With line false the object still derives from IDMLine2D but stops answering it; with
    // directionKnown false it answers the interface and GetDirection fails.
    Curve(bool line, KyrMathDirection2D direction, bool directionKnown = true)
        : _line(line), _direction(direction), _known(directionKnown) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_IDMCurve2D) return static_cast<IDMCurve2D*>(this);
        // The cast picks the IDMLine2D subobject before the address becomes a void*, because the
        // two interface bases need not share one address.
        if (iid == IID_IDMLine2D && _line) return static_cast<IDMLine2D*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    // The ends 2 and 9 differ from the ratios 0 and 1, so a test can tell a curve parameter from a
    // ratio.
    HRESULT GetParamExtremities(double& start, double& end) override {
        start = 2.0;
        end = 9.0;
        return S_OK;
    }
    HRESULT GetDirection(KyrMathDirection2D& direction) override {
        // On failure the caller's direction is left as it was.
        if (!_known) return E_FAIL;
        direction = _direction;
        return S_OK;
    }

private:
    bool _line;
    KyrMathDirection2D _direction;
    bool _known;
};

// A line of a sketch's axis ("2DAxis_HDirection", "2DAxis_VDirection") along the direction: an ordinary line so
// placed would give way to points.
class AxisLine : public Curve {
public:
    // The direction equals the one Run passes, so the metaclass name is what separates this line
    // from Line(1, 0), which does become a point.
    explicit AxisLine(const char* kind) : Curve(true, KyrMathDirection2D(1, 0)), _kind(kind) {}
    KyrMetaClass* GetMetaObject() const override {
        KyrMetaClass* meta = KyrMetaClass::Find(_kind);
        return meta ? meta : KyrMetaClass::Create(_kind, Implementation, "KyrNull", "KyrHost", nullptr, 0);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* _kind;
};

// Answers IDMCurve2D without IDMLine2D, like the plain curve that does become a point, but also
// answers KyrIDrawItem. It has no linkable object to give: the query clears the handle and fails.
class DrawItemCurve : public IDMCurve2D, public KyrIDrawItem {
public:
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_IDMCurve2D) return static_cast<IDMCurve2D*>(this);
        if (iid == IID_KyrIDrawItem) return static_cast<KyrIDrawItem*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetParamExtremities(double& start, double& end) override {
        start = 0.0;
        end = 1.0;
        return S_OK;
    }
    HRESULT GetLinkableObject(KyrIDftLinkableObject_var& linkable) override {
        linkable = nullptr;
        return E_FAIL;
    }
};

// A circle or an ellipse giving its centre.
template <class I>
class Conic : public I {
public:
    Conic(const KyrIID& iid, KyrBaseUnknown_var centre) : _iid(iid), _centre(std::move(centre)) {}
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == _iid ? static_cast<I*>(this) : KyrBaseUnknown::QueryOwnInterface(iid);
    }
    // Point 1 is the centre; another number clears the handle and fails.
    HRESULT GetPoint(int which, KyrBaseUnknown_var& point) override {
        point = which == 1 ? _centre : nullptr;
        return point ? S_OK : E_FAIL;
    }

private:
    KyrIID _iid;
    KyrBaseUnknown_var _centre;
};

// T has to derive from IDMCurve2D, since the upcast goes through it.
template <class T>
KyrBaseUnknown_var Element(T* made) {
    return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(made)));
}

KyrBaseUnknown_var Line(double x, double y) {
    return Element(new Curve(true, KyrMathDirection2D(x, y)));
}

// Word 2 holds the point code. Word 5 matters in the ellipse case, where code 5 gives the centre
// with 2 and not with 1.
KyrAnnAssociativity Coded(int code, int word5 = 0) {
    KyrAnnAssociativity record;
    record.SetInt(2, code);
    record.SetInt(5, word5);
    return record;
}

class AccurateElements : public VelmoraTest {
protected:
    
    // The array references fix the size at two, and the call rewrites elements in place, so a test
    // reads its result from the array it passed. The direction is (1, 0) for each run.
    HRESULT Run(int type, KyrBaseUnknown_var (&elements)[2], KyrAnnAssociativity (&records)[2]) {
        return KyrDrwDimServices::GetAccurateElementsForCst(type, view, elements, records, KyrMathDirection2D(1, 0));
    }

    TestDrawing drawing;
    // Must stay declared after drawing, whose view its initializer reads. A test may assign
    // another feature here before calling Run.
    KyrISpecObject_var view{drawing.view.get()};
};

TEST_F(AccurateElements, CurveEndsAlongTheDirectionBecomePointsOnTheCurve) {
    // The line runs along the direction Run passes; the other curve answers no line interface, so
    // it has no direction to compare.
    KyrBaseUnknown_var elements[2] = {Line(1, 0), Element(new Curve(false, KyrMathDirection2D()))};
    KyrAnnAssociativity records[2] = {Coded(0), Coded(1)};
    ASSERT_EQ(S_OK, Run(2, elements, records));
    auto& points = KyrSkmRestrictedServices::MadePoints();
    ASSERT_EQ(2u, points.size());
    EXPECT_TRUE(KyrOmxAreCOMEqual(elements[0], KyrBaseUnknown_var(static_cast<KyrISpecObject*>(points[0].get()))));
    // Code 0 takes the start of the curve, parameter 2 at ratio 0, and code 1 the end, parameter 9
    // at ratio 1.
    EXPECT_EQ(2.0, points[0]->parameter);
    EXPECT_EQ(0.0, points[0]->ratio);
    EXPECT_EQ(9.0, points[1]->parameter);
    EXPECT_EQ(1.0, points[1]->ratio);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(AccurateElements, OtherElementsAndCodesStay) {
    const KyrBaseUnknown_var across = Line(0, 1), unknown = Element(new Curve(true, KyrMathDirection2D(), false));
    const KyrBaseUnknown_var drawn = Element(new DrawItemCurve), along = Line(1, 0);
    const KyrBaseUnknown_var horizontalAxis = Element(new AxisLine("2DAxis_HDirection"));
    const KyrBaseUnknown_var verticalAxis = Element(new AxisLine("2DAxis_VDirection"));
    struct Case {
        const char* what;
        int type;
        KyrBaseUnknown_var element;
        int code;
    };
    // Type 2 with code 0 or 1 is what makes points in the test above; each row departs from that
    // by its type, its code or the kind of element.
    const Case cases[] = {
        {"another constraint type", 6, along, 0},    {"a line across the direction", 2, across, 0},
        {"a line without direction", 2, unknown, 1}, {"a draw item", 2, drawn, 0},
        {"another point code", 2, along, 3},
        {"a horizontal axis line", 2, horizontalAxis, 0}, {"a vertical axis line", 2, verticalAxis, 0},
    };
    for (const Case& c : cases) {
        // The second slot holds a line across the direction with code 3, so it adds no point of
        // its own and the row's element alone is tested.
        KyrBaseUnknown_var elements[2] = {c.element, across};
        KyrAnnAssociativity records[2] = {Coded(c.code), Coded(3)};
        EXPECT_EQ(S_OK, Run(c.type, elements, records)) << c.what;
        EXPECT_TRUE(KyrOmxAreCOMEqual(elements[0], c.element)) << c.what;
    }
    // Checked after the loop, so a point made in one of the rows is caught here even if the
    // element itself was kept.
    EXPECT_TRUE(KyrSkmRestrictedServices::MadePoints().empty());
}

TEST_F(AccurateElements, CirclesAndEllipsesOfACentreCodeGiveTheirCentre) {
    // A line serves as the centre because only its identity is compared.
    const KyrBaseUnknown_var centre = Line(1, 0);
    const KyrBaseUnknown_var circle =
        KyrAdopt(static_cast<KyrBaseUnknown*>(new Conic<KyrI2DCircle>(IID_KyrI2DCircle, centre)));
    const KyrBaseUnknown_var ellipse =
        KyrAdopt(static_cast<KyrBaseUnknown*>(new Conic<KyrI2DEllipse>(IID_KyrI2DEllipse, centre)));
    KyrBaseUnknown_var elements[2] = {circle, ellipse};
    // The circle gives its centre for code 7, the ellipse for code 5 with word 5 at 2.
    KyrAnnAssociativity records[2] = {Coded(7), Coded(5, 2)};
    ASSERT_EQ(S_OK, Run(2, elements, records));
    EXPECT_TRUE(KyrOmxAreCOMEqual(elements[0], centre));
    EXPECT_TRUE(KyrOmxAreCOMEqual(elements[1], centre));

    KyrBaseUnknown_var kept[2] = {circle, ellipse};
    // Code 5 leaves the circle alone, and the ellipse too when word 5 is 1: both calls succeed and
    // keep the elements.
    KyrAnnAssociativity others[2] = {Coded(5), Coded(5, 1)};
    ASSERT_EQ(S_OK, Run(2, kept, others));
    EXPECT_TRUE(KyrOmxAreCOMEqual(kept[0], circle));
    EXPECT_TRUE(KyrOmxAreCOMEqual(kept[1], ellipse));
}

TEST_F(AccurateElements, AnEmptyElementAViewWithoutServicesOrNoArraysFail) {
    // The first element would become a point on its own, yet the empty second one fails the call
    // with no point made and no check reported.
    KyrBaseUnknown_var elements[2] = {Line(1, 0), nullptr};
    KyrAnnAssociativity records[2] = {Coded(0), Coded(0)};
    EXPECT_EQ(E_FAIL, Run(2, elements, records));
    EXPECT_TRUE(KyrSkmRestrictedServices::MadePoints().empty());
    EXPECT_TRUE(Checks().empty());
    view = drawing.MakeFeature("DrwText", nullptr, false);
    EXPECT_EQ(E_UNEXPECTED, Run(2, elements, records));
    view = KyrISpecObject_var(drawing.view.get());
    EXPECT_EQ(E_UNEXPECTED,
              KyrDrwDimServices::GetAccurateElementsForCst(2, view, nullptr, records, KyrMathDirection2D(1, 0)));
    // The reports follow the order of the calls: the text feature used as a view lacks the
    // services and gives a null handler, then the null element array gives a pointer check without
    // text. The earlier E_FAIL adds nothing.
    const CheckReport handler{"ON POINTER ", KYR_CHECK_NULL_HANDLER, kSource};
    const CheckReport pointer{"ON POINTER ", "", kSource};
    EXPECT_EQ(std::vector<CheckReport>({handler, pointer}), Checks());
}
}  // namespace
