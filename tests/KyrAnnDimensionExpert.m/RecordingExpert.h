// A test expert on the expert base: it records the virtual steps it is run through and can fail or raise at a
// chosen one; it shows the base's state to the tests.
#pragma once
#include <string>
#include <vector>

#include "KyrAnnExpert.h"
#include "KyrError.h"

namespace expert {
// What a step of the recording expert does when it is the chosen one.
enum class Act { Answer, Raise };

// An expert recording the virtual steps it is run through; the chosen step answers the chosen status or raises a
// host error. Every other step answers S_OK, except the direct generation, which declines unless told to succeed.
class RecordingExpert : public KyrAnnExpert {
public:
    RecordingExpert(int type, int count, KyrAnnAnnotable** annotables,
                    const KyrAnnConfiguration& configuration = KyrAnnConfiguration::Default)
        : KyrAnnExpert(KyrMathPlane(), count, annotables, KyrMathPoint2D(0.0, 0.0), AnnPositioningMode(0),
                       configuration) {
        _description.SetMode(type);
        _type = KyrDrwDimType(type);
    }

    std::vector<std::string> steps;
    std::vector<int> openContexts;
    std::string chosen;
    Act act = Act::Answer;
    HRESULT status = E_FAIL;
    bool directSucceeds = false;
    // The direct generation is the base's own.
    bool baseDirect = false;
    // The value step answers for itself instead of the base's (types whose value the base does not know).
    bool ownValue = false;
    // The ends of the dimension line and the anchors the point step writes.
    KyrMathPoint2D p1{0.0, 0.0}, p2{10.0, 0.0}, p3{0.0, 0.0}, p4{0.0, 0.0}, p5{10.0, 0.0};

    const KyrAnn2DGeometry& Geometry2D(int i) const { return _geometries2D[i]; }
    const KyrMathPlane& WorkingPlane() const { return _workingPlane; }
    int MeasuringMode() const { return _measuringMode; }
    int RepresentationMode() const { return _representationMode; }
    const double* MeasuringDirection() const { return _measuringDirection; }
    int TrueDimension() const { return _trueDimension; }
    const std::optional<KyrMathPoint2D>& PositioningPoint() const { return _positioningPoint; }
    const std::optional<KyrMathPoint2D>& SelectionPoint(int i) const { return _selectionPoints[i]; }
    const KyrMathPlane& TrueDimPlane() const { return _trueDimPlane; }
    bool HasLimitingPoints() const { return _limitingPoints != nullptr; }
    const std::optional<std::array<double, 2>>& ExtLineDirection() const { return _extLineDirection; }
    const KyrAnnDescription& Description() const { return _description; }
    const KyrAnnConfiguration& Configuration() const { return _configuration; }
    KyrAnnAnnotable* Annotable(int i) const { return _annotables[i].get(); }
    void SetSelectionPoint(int i, const KyrMathPoint2D& point) { _selectionPoints[i] = point; }
    void ClearPositioningPoint() { _positioningPoint.reset(); }
    void SetPositioningPoint(const KyrMathPoint2D& point) { _positioningPoint = point; }
    // Writes the ends of the dimension line and the anchors into the description.
    void SetDescriptionPoints(const KyrMathPoint2D& a1, const KyrMathPoint2D& a2, const KyrMathPoint2D& a4,
                              const KyrMathPoint2D& a5) {
        _description.SetPoint(1, a1);
        _description.SetPoint(2, a2);
        _description.SetPoint(4, a4);
        _description.SetPoint(5, a5);
    }

protected:
    HRESULT Step(const char* name, HRESULT otherwise = S_OK) {
        steps.push_back(name);
        openContexts.push_back(GkxTkCompatCtx::GetOpenCount());
        if (chosen != name) return otherwise;
        if (act == Act::Raise) KyrError::ThrowSmartPtr(new KyrError("raised by the step"));
        return status;
    }
    HRESULT CheckLocalRules() override { return Step("CheckLocalRules"); }
    // The recorded step, then the base's own when the step did not fail.
    template <class Base>
    HRESULT StepThenBase(const char* name, Base base) {
        const HRESULT hr = Step(name);
        return FAILED(hr) ? hr : base();
    }
    HRESULT Generate3D2DPerfoMode() override {
        if (baseDirect)
            return StepThenBase("Generate3D2DPerfoMode", [this] { return KyrAnnExpert::Generate3D2DPerfoMode(); });
        return Step("Generate3D2DPerfoMode", directSucceeds ? S_OK : E_FAIL);
    }
    HRESULT DispatchOperator3D2D() override {
        return StepThenBase("DispatchOperator3D2D", [this] { return KyrAnnExpert::DispatchOperator3D2D(); });
    }
    HRESULT Generate3D() override {
        return StepThenBase("Generate3D", [this] { return KyrAnnExpert::Generate3D(); });
    }
    HRESULT Generate2D() override {
        return StepThenBase("Generate2D", [this] { return KyrAnnExpert::Generate2D(); });
    }
    HRESULT CheckLocal2DRules() override {
        return StepThenBase("CheckLocal2DRules", [this] { return KyrAnnExpert::CheckLocal2DRules(); });
    }
    HRESULT Compute2DPoints() override {
        _description.SetPoint(1, p1);
        _description.SetPoint(2, p2);
        _description.SetPoint(3, p3);
        _description.SetPoint(4, p4);
        _description.SetPoint(5, p5);
        return Step("Compute2DPoints");
    }
    HRESULT ApplyGraphics() override { return Step("ApplyGraphics"); }
    HRESULT ComputeValue() override {
        if (ownValue) return Step("ComputeValue");
        return StepThenBase("ComputeValue", [this] { return KyrAnnExpert::ComputeValue(); });
    }
};

}  // namespace expert
