/*
 * Implements a dimension representation whose inputs are recorded and whose computation is chosen
 * by the test. Setters write to a per-constraint record in session state, which Compute later
 * reads back, so location, move data and sector have to be given before it runs. Compute then
 * takes one of three routes: measuring two points, running a library expert on the handler's
 * parents, or returning the result scripted for the current sector. Attach installs the class on
 * the geometry connections, and Of gives tests the same record the methods use.
 */
#include "TestDimRepresentation.h"

#include <cmath>
#include <memory>
#include <vector>

#include "ForgetRemoved.h"
#include "KyrAnnDescription.h"
#include "KyrAnnExpert.h"
#include "KyrAnnGeomPrivateToolBox.h"
#include "KyrDimDefinition.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrMathVector2D.h"
#include "KyrRegistration.h"

namespace {
struct RepresentationState : KyrSessionState {
    bool attached = false;
    std::map<KyrBaseUnknown*, TestRepresentationData> representations;
};

class Representation : public KyrIDrwDimRepresentation {
public:
    // Looked up afresh by each method, so a change a test makes between two calls takes effect at
    // the next one.
    TestRepresentationData& Data() { return TestDimRepresentation::Of(this); }

    HRESULT SetLocationData(KyrMathPoint2D* position, KyrDrwDimMeasuringMode measuringMode,
                            KyrDrwDimRepresentationMode representationMode, double* direction,
                            KyrAnnLimitingPoints* limitingPoints, double offset) override {
        TestRepresentationData& data = Data();
        ++data.locations;
        data.positionGiven = position != nullptr;
        // A null position keeps the coordinates of an earlier call and only lowers positionGiven.
        // MeasureDistance checks that flag, while the expert route reads data.position without it.
        if (position) data.position = *position;
        data.measuringMode = measuringMode;
        data.representationMode = representationMode;
        data.directionGiven = direction != nullptr;
        if (direction) {
            data.direction[0] = direction[0];
            data.direction[1] = direction[1];
        }
        // Only the presence of the limiting points is kept, whereas the two direction values above
        // are copied, so the record never points into the caller's arrays.
        data.limitingPointsGiven = limitingPoints != nullptr;
        data.locationOffset = offset;
        return S_OK;
    }
    HRESULT SetMoveData(AnnPositioningMode mode, KyrDimPositioningDomain domain, double shift) override {
        TestRepresentationData& data = Data();
        ++data.moves;
        data.positioningMode = mode;
        data.positioningDomain = domain;
        data.positioningShift = shift;
        return S_OK;
    }
    HRESULT SetAngularSector(KyrDrwDimAngleSector sector) override {
        Data().sectorsSet.push_back(sector);
        _sector = sector;
        return S_OK;
    }
    HRESULT Compute(KyrAnnDescription& description, KyrDrwDimBuildOrigin mode) override {
        TestRepresentationData& data = Data();
        // The hook comes first so that whatever it changes in the record, results and failing
        // sectors included, already counts for this computation.
        if (data.beforeCompute) data.beforeCompute();
        data.computedSectors.push_back(_sector);
        data.computeModes.push_back(mode);
        data.descriptionModes.push_back(description.GetMode());
        data.descriptionVersions.push_back(description.GetConfiguration().GetVersion());
        // A failing sector is tested after the recording and before any write to the description:
        // the attempt shows in the lists, but the description keeps its content.
        if (data.failingSectors.count(_sector)) return E_FAIL;
        // Measuring takes precedence over the expert, and the expert over scripted results;
        // data.results is read only when measuresDistance is false and expertType is negative.
        if (data.measuresDistance) {
            MeasureDistance(data, description);
            return S_OK;
        }
        if (data.expertType >= 0) return ComputeThroughExpert(data, description);
        const auto found = data.results.find(_sector);
        // A sector without a script yields a default result, so Compute still succeeds, with value
        // 0.
        const TestSectorResult result = found == data.results.end() ? TestSectorResult() : found->second;
        description.SetPoints(result.points);
        description.SetValue(result.value);
        return S_OK;
    }
    HRESULT SetOldValue(double value) override {
        Data().oldValues.push_back(value);
        return S_OK;
    }
    HRESULT GetMoveData(AnnPositioningMode& mode, KyrDimPositioningDomain& domain, double& shift) override {
        const TestRepresentationData& data = Data();
        // The flag switches all three outputs together; mode, domain and shift never come partly
        // from the inputs and partly from the scripted result.
        const bool given = data.moveResultGiven;
        mode = static_cast<AnnPositioningMode>(given ? data.resultPositioningMode : data.positioningMode);
        domain = static_cast<KyrDimPositioningDomain>(given ? data.resultPositioningDomain : data.positioningDomain);
        shift = given ? data.resultPositioningShift : data.positioningShift;
        return S_OK;
    }
    HRESULT GetComputedSector(KyrDrwDimAngleSector& sector) override {
        const int computed = Data().computedSector;
        // Zero counts as a given sector. With _sector 1, a computedSector of 2 answers 2, 0
        // answers 0 and -1 answers 1.
        sector = static_cast<KyrDrwDimAngleSector>(computed >= 0 ? computed : _sector);
        return S_OK;
    }
    HRESULT SetGeometricAngleComputation(KyrAnnAngleComputation mode) override {
        Data().geometricAngleModes.push_back(mode);
        return S_OK;
    }
    HRESULT SetSlantAngle(double angle) override {
        Data().slantAngles.push_back(angle);
        return S_OK;
    }
    // The parents of the handler's elements, as the expert of the type set reads them in its view: the
    // description takes the type. E_FAIL without a type or a view, or when the parents cannot be read.
    HRESULT GetAnnParents(int& count, KyrAnnAnnotable** parents, KyrAnnDescription& description,
                          const KyrAnnConfiguration& configuration) override {
        TestRepresentationData& data = Data();
        // Cleared before the early returns, so a caller that loops over count finds no parents
        // when the status is scripted or the type or view is absent.
        count = 0;
        if (data.parentsStatus != S_OK) return data.parentsStatus;
        if (data.expertType < 0 || !data.expertView || !parents) return E_FAIL;
        KyrDimDefinition definition;
        definition.type = KyrDrwDimType(data.expertType);
        const double along[2] = {1.0, 0.0};
        // Unlike ComputeThroughExpert, this reads the parents with an old value of 0 and along x
        // whatever direction was given, and replaces an unset measuring mode by 3. The parents are
        // left to the caller; nothing here deletes them.
        const HRESULT read = KyrDrwDimExpertToolbox::GetAnnParentsFromGeomHandler(
            GetImpl(), data.expertView, &definition, data.measuringMode < 0 ? 3 : data.measuringMode, 0.0, count,
            parents, configuration, along, nullptr);
        if (FAILED(read)) return read;
        // Set only after a successful read, so a failure leaves the mode of the description as it
        // was.
        description.SetMode(data.expertType);
        return S_OK;
    }

private:
    // The unit measuring direction: x, y, the given direction, else along the two points (x when they meet).
    static KyrMathVector2D MeasuringDirection(const TestRepresentationData& data) {
        KyrMathVector2D along(1.0, 0.0);
        if (data.measuringMode == 2)
            along = KyrMathVector2D(0.0, 1.0);
        else if (data.measuringMode == 4 && data.directionGiven)
            along = KyrMathVector2D(data.direction[0], data.direction[1]);
        else if (data.measuringMode != 1)
            along = data.measured[1] - data.measured[0];
        // A direction that cannot be normalized falls back to x, which keeps the projections in
        // MeasureDistance defined.
        if (!along.Normalize()) along = KyrMathVector2D(1.0, 0.0);
        return along;
    }
    static void MeasureDistance(const TestRepresentationData& data, KyrAnnDescription& description) {
        const KyrMathPoint2D& e1 = data.measured[0];
        const KyrMathPoint2D& e2 = data.measured[1];
        const KyrMathVector2D along = MeasuringDirection(data);
        const KyrMathPoint2D through = data.positionGiven ? data.position : e1;
        // Each point is projected on the line that passes through the position along the measuring
        // direction. For points (0,0) and (10,5), position (0,8) and mode 1, d1 is (0,8), d2 is
        // (10,8), d3 is (5,8) and the value is 10; ec is (5,2.5).
        const KyrMathPoint2D d1 = through + along * along.Dot(e1 - through);
        const KyrMathPoint2D d2 = through + along * along.Dot(e2 - through);
        const KyrMathPoint2D d3 = d1 + (d2 - d1) * 0.5;
        const KyrMathPoint2D ec = e1 + (e2 - e1) * 0.5;
        const KyrMathPoint2D points[7] = {d1, d2, d3, e1, e2, ec, ec};
        description.SetPoints(points);
        // The absolute value makes the distance independent of the order of the two points.
        description.SetValue(std::fabs(along.Dot(e2 - e1)));
    }

    HRESULT ComputeThroughExpert(const TestRepresentationData& data, KyrAnnDescription& description) {
        const KyrDrwDimType type = KyrDrwDimType(data.expertType);
        const KyrAnnConfiguration& configuration = KyrAnnConfiguration::Default;
        KyrDimDefinition definition;
        definition.type = type;
        // Without a given direction the parents are read along x, but SetLineDirection further
        // down receives null instead of this default.
        const double along[2] = {data.directionGiven ? data.direction[0] : 1.0,
                                 data.directionGiven ? data.direction[1] : 0.0};
        KyrAnnAnnotable* parents[3] = {nullptr, nullptr, nullptr};
        int count = 0;
        // The latest SetOldValue wins; 0 stands in when none was recorded or after ForgetCalls
        // emptied the list.
        const double old = data.oldValues.empty() ? 0.0 : data.oldValues.back();
        const HRESULT read = KyrDrwDimExpertToolbox::GetAnnParentsFromGeomHandler(
            GetImpl(), data.expertView, &definition, data.measuringMode, old, count, parents, configuration, along,
            nullptr);
        std::vector<std::unique_ptr<KyrAnnAnnotable>> held;
        // Ownership is taken before the status is checked, so parents already created are deleted
        // on the failure return too. Being declared before the expert, this list is also destroyed
        // after it, and the parents outlive the expert that was built on them.
        for (int i = 0; i < count && i < 3; ++i) held.emplace_back(parents[i]);
        if (FAILED(read) || count < 1) return E_FAIL;
        KyrMathPlane plane;
        KyrAnnGeomPrivateToolBox::GetMathPlane(KyrIAnn2DPresentationContext_var(data.expertView), plane);
        // These types are placed by the recorded position; the others use the positioning shift
        // and domain from SetMoveData, with positioning mode 1 in place of 0.
        const bool byPoint = type == 4 || type == 5 || type == 9 || type == 23;
        std::unique_ptr<KyrAnnExpert> expert(
            byPoint
                ? KyrAnnExpert::Create(type, plane, count, parents, data.position, AnnPositioningMode(0), configuration)
                : KyrAnnExpert::Create(type, plane, count, parents, data.positioningShift,
                                       KyrDimPositioningDomain(data.positioningDomain), AnnPositioningMode(1),
                                       configuration));
        if (!expert) return E_FAIL;
        if (FAILED(expert->SetLineDirection(data.measuringMode, data.representationMode,
                                            data.directionGiven ? data.direction : nullptr, nullptr)))
            return E_FAIL;
        // Has to precede Run, since the sector is an input of the expert's computation.
        if (type == 4) expert->SetAngleCreationMode(_sector);
        // Run reports success as 1, not as an HRESULT, so FAILED would not detect its failure.
        if (expert->Run() != 1) return E_FAIL;
        return expert->GetDescription(description);
    }

    // Kept on this object and not in the session record. It is -1 until SetAngularSector is
    // called, so an earlier Compute looks up sector -1.
    int _sector = -1;
};

void* CastRepresentation(KyrBaseUnknown* object) {
    auto* representation = static_cast<Representation*>(KyrCastTo<Representation, Representation>(object));
    // Returning null makes the constraint look as if it had no such interface; this is how the
    // answered flag takes effect.
    if (!representation || !TestDimRepresentation::Of(representation).answered) return nullptr;
    return static_cast<KyrIDrwDimRepresentation*>(representation);
}
}  // namespace

namespace TestDimRepresentation {
void Attach() {
    KyrDictionary::AttachFake(
        "TestGeometryConnection", IID_KyrIDrwDimRepresentation,
        [] { return static_cast<KyrBaseUnknown*>(new Representation); }, &CastRepresentation, true);
    // The flag lives in session state, so Attached speaks for the current session only.
    KyrHostSession::State<RepresentationState>().attached = true;
}

bool Attached() {
    return KyrHostSession::State<RepresentationState>().attached;
}

TestRepresentationData& Of(KyrBaseUnknown* constraint) {
    return RecordForgottenWhenRemoved(KyrHostSession::State<RepresentationState>().representations,
                                      constraint ? constraint->GetImpl() : nullptr);
}
}  // namespace TestDimRepresentation
