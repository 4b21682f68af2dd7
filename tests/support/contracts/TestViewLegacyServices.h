// The legacy services of the drafting views ("View") as their neighbours use them: bags of the view, points made
// on curves, each a point-on-curve feature that keeps its curve, parameter and ratio; the descriptions asked of
// them recorded; dimensional constraints made as features of the view's container, constraints and connections of
// late type "TestGeometryConnection" (TestGeometryConnection) on the elements they were made on by position, of the
// kind asked as their constraint type, every request recorded with that kind; the other services answer nothing.
#pragma once
#include <functional>
#include <vector>

#include "KyrI2DPointOnCurve.h"
#include "KyrDrwBagOfItems.h"
#include "KyrIAnnViewLegacyServices.h"
#include "KyrIDrwBagOfItems.h"
#include "KyrSpecObject.h"

class TestPointOnCurve : public KyrSpecObject, public KyrI2DPointOnCurve {
public:
    TestPointOnCurve(KyrBaseUnknown* curve, double parameter)
        : KyrSpecObject("Point2D", "Point"), curve(curve), parameter(parameter) {}
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetCurve(KyrBaseUnknown_var& onCurve) override {
        onCurve = curve;
        return S_OK;
    }
    HRESULT SetRatio(double value) override {
        ratio = value;
        return S_OK;
    }
    HRESULT GetRatio(double& value) override {
        value = ratio;
        return S_OK;
    }

    KyrBaseUnknown_var curve;
    double parameter;
    double ratio = -1.0;  // until set
};

// One request for a dimensional constraint.
struct TestConstraintRequest {
    int kind = 0;
    int type = 0;
    KyrBaseUnknown* view = nullptr;
    int selections = 0;
    std::vector<KyrBaseUnknown*> elements;  // the three elements given, null ones included
    int descriptionMode = 0;
    KyrBaseUnknown* made = nullptr;  // the constraint answered (null when refused)
};

// What generated dimensions are prepared and built with, and what their builds answer.
struct TestGeneratedBuild {
    int prepared = 0;
    KyrBaseUnknown* context = nullptr;  // the last given, not held
    KyrBaseUnknown* feature = nullptr;
    KyrBaseUnknown* object = nullptr;
    KyrUnicodeString valueText;
    int typeGiven = -1;
    bool preparedWithTransformation = false;
    int flagGiven = -1, flagSet = 7;  // the flag given to the preparation, and the one it writes
    int built = 0;
    int flagBuilt = -1;
    bool locationGiven = false;
    KyrMathPoint2D location;
    bool builtWithTransformation = false;
    bool builds = true;   // whether a build answers a description
    double value = 42.0;  // the value of the description built
};

class TestViewLegacyServices : public KyrIAnnViewLegacyServices {
public:
    // A new bag of the view (the library's own, each kept in the session's list); E_FAIL, none, with RefuseBags.
    HRESULT GetBagOfItems(KyrSmartPtr<KyrIDrwBagOfItems>& bag) override;
    KyrBaseUnknown_var CreateConstraint(int, const KyrBaseUnknown_var&, const KyrBaseUnknown_var&,
                                        const KyrBaseUnknown_var&, double, int) override {
        return nullptr;
    }
    KyrIDimCst_var CreateDimensionalConstraint(int, KyrDrwDimType, KyrBaseUnknown*, const KyrListPtrKyrAnnSelection&,
                                               KyrAnnAssociativity*, KyrBaseUnknown_var*,
                                               const KyrAnnDescription&) override;
    // A new point on the curve, also kept in the session's list of made points; null for a null curve.
    KyrISpecObject_var CreatePointOnCurve(IDMCurve2D* curve, double parameter) override;
    void FindDimensionRepresentation(KyrBaseUnknown_var, KyrBaseUnknown_var, KyrBaseUnknown_var&, int*, int, int,
                                     KyrUnicodeString*, KyrBaseUnknown_var, KyrMathTransformation*) override {}
    KyrAnnDescription* CreateDescriptionFromRepresentation(KyrBaseUnknown*, int*, KyrDrwDimType, const KyrMathPoint2D*,
                                                           KyrMathTransformation*) override {
        return nullptr;
    }
    KyrAnnDescription* CreateGeneratedDimensionDescription(KyrDrwDimType, KyrISpecObject_var, KyrBaseUnknown_var,
                                                           KyrBaseUnknown_var, double*) override {
        return nullptr;
    }
    HRESULT RegenerateDimension(const KyrIDrwDimDimension_var&, const KyrBaseUnknown_var&) override {
        return E_NOTIMPL;
    }
    // Records the build mode it was asked in and the source; computes nothing.
    HRESULT ComputeDimensionDescription(int mode, KyrBaseUnknown_var, KyrBaseUnknown_var source, KyrBaseUnknown_var,
                                        KyrBaseUnknown_var, KyrBaseUnknown_var, KyrDrwDimType, double*,
                                        KyrAnnDescription&) override;
    void GetGeneratedDimensionStatus(KyrBaseUnknown_var, KyrDrwDimStatus*, KyrAnnDescription&) override {}
    // Records what a generated dimension is prepared and built with (Generated()); the flag becomes the one set;
    // the description built has the type given and the value set (none when none is set).
    HRESULT PrepareGeneratedDimension(KyrBaseUnknown* context, KyrBaseUnknown* feature, KyrBaseUnknown* description,
                                      int& flag, KyrDrwDimType type, int zero, const KyrUnicodeString& valueText,
                                      KyrBaseUnknown* object, KyrMathTransformation* transformation) override;
    KyrAnnDescription* BuildGeneratedDimDescription(KyrBaseUnknown* description, int flag, KyrDrwDimType type,
                                                    const KyrMathPoint2D* location,
                                                    KyrMathTransformation* transformation) override;

    // Makes the session's views answer it.
    static void Attach();
    // The points made in the session, in order.
    static std::vector<KyrSmartPtr<TestPointOnCurve>>& Points();
    // The build modes the session's descriptions were asked in, in order, and the source of each.
    static std::vector<int>& ComputedModes();
    static std::vector<KyrBaseUnknown*>& ComputedSources();
    // The constraint requests of the session, in order; with Refuse set, requests make nothing and answer null.
    static std::vector<TestConstraintRequest>& ConstraintRequests();
    static void Refuse(bool refuse);
    // The bags made in the session, in order; with RefuseBags set, none is made.
    static std::vector<KyrSmartPtr<KyrDrwBagOfItems>>& Bags();
    static void RefuseBags(bool refuse);
    // Run when a constraint is asked for (it may raise a host error), and with each constraint made before it
    // is answered.
    static std::function<void()>& OnCreate();
    static std::function<void(KyrBaseUnknown*)>& OnMade();
    // What the session's generated dimensions were prepared and built with, and what the builds answer.
    static TestGeneratedBuild& Generated();
};
