#include "TestDimRepresentation.h"

#include "KyrAnnDescription.h"
#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrRegistration.h"

namespace {
struct RepresentationState : KyrSessionState {
    std::map<KyrBaseUnknown*, TestRepresentationData> representations;
};

class Representation : public KyrIDrwDimRepresentation {
public:
    TestRepresentationData& Data() { return TestDimRepresentation::Of(this); }

    HRESULT SetLocationData(KyrMathPoint2D* position, KyrDrwDimMeasuringMode measuringMode,
                            KyrDrwDimRepresentationMode representationMode, double*,
                            KyrAnnLimitingPoints* limitingPoints, double offset) override {
        TestRepresentationData& data = Data();
        ++data.locations;
        data.positionGiven = position != nullptr;
        if (position) data.position = *position;
        data.measuringMode = measuringMode;
        data.representationMode = representationMode;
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
        data.computedSectors.push_back(_sector);
        data.computeModes.push_back(mode);
        data.descriptionModes.push_back(description.GetMode());
        data.descriptionVersions.push_back(description.GetConfiguration().GetVersion());
        if (data.failingSectors.count(_sector)) return E_FAIL;
        const auto found = data.results.find(_sector);
        const TestSectorResult result = found == data.results.end() ? TestSectorResult() : found->second;
        description.SetPoints(result.points);
        description.SetValue(result.value);
        return S_OK;
    }
    HRESULT SetOldValue(double value) override {
        Data().oldValues.push_back(value);
        return S_OK;
    }

private:
    int _sector = -1;
};

void* CastRepresentation(KyrBaseUnknown* object) {
    auto* representation = dynamic_cast<Representation*>(object);
    if (!representation || !TestDimRepresentation::Of(representation).answered) return nullptr;
    return static_cast<KyrIDrwDimRepresentation*>(representation);
}
}  // namespace

namespace TestDimRepresentation {
void Attach() {
    KyrDictionary::AttachFake(
        "TestGeometryConnection", IID_KyrIDrwDimRepresentation,
        [] { return static_cast<KyrBaseUnknown*>(new Representation); }, &CastRepresentation);
}

TestRepresentationData& Of(KyrBaseUnknown* constraint) {
    return KyrHostSession::State<RepresentationState>().representations[constraint ? constraint->GetImpl() : nullptr];
}
}  // namespace TestDimRepresentation
