#include "KyrDrwDimBuildServices.h"

#include <cmath>

#include "KyrAnnDescription.h"
#include "KyrDibTolerances.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrError.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrIProperty.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimBuildServices");

const char* const kBuildConfiguration = "BuildConfiguration";

// The stored configuration read in the type: 0 the stored value, 1 the value modulo 10 (the settled flag of the
// angle sector). An absent property reads 0. Answers false for another type, with value 0.
bool ReadConfiguration(KyrIProperty* properties, int configurationType, int& value) {
    value = 0;
    unsigned short stored = 0;
    if (properties->ExistsProperty(kBuildConfiguration) == 1 &&
        FAILED(properties->GetShortProperty(kBuildConfiguration, stored)))
        stored = 0;
    switch (configurationType) {
        case 0:
            value = stored;
            return true;
        case 1:
            value = stored % 10;
            return true;
        default:
            return false;
    }
}
}  // namespace

HRESULT KyrDrwDimDimensionMdl::GetBuildConfiguration(KyrBaseUnknown* object, int configurationType, int* value) {
    if (!KyrCheckPointer(value, "")) return E_INVALIDARG;
    *value = 0;
    KyrIProperty_var properties(object);
    if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!ReadConfiguration(properties.get(), configurationType, *value)) {
        KyrReportInternalCheck("", "bad iConfigType in KyrDrwDimDimensionMdl::GetBuildConfiguration", kyrCheckSource,
                               __LINE__);
        return E_INVALIDARG;
    }
    return S_OK;
}

HRESULT KyrDrwDimDimensionMdl::SetBuildConfiguration(KyrBaseUnknown* object, int configurationType,
                                                     unsigned int value) {
    if (!KyrCheckBool(value <= 9, "")) return E_UNEXPECTED;
    KyrIProperty_var properties(object);
    if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    int current = 0;
    if (ReadConfiguration(properties.get(), configurationType, current) && current == static_cast<int>(value))
        return S_OK;
    // Only the settled flag is written; the stored value of type 0 is never.
    if (configurationType != 1) {
        KyrReportInternalCheck("", "bad iConfigType in KyrDrwDimDimensionMdl::SetBuildConfiguration", kyrCheckSource,
                               __LINE__);
        return E_INVALIDARG;
    }
    return properties->SetShortProperty(kBuildConfiguration, static_cast<unsigned short>(value));
}

namespace {
// Older data versions whose angle dimensions may lack the sector that reproduces them.
constexpr int kLastVersionToRecover = 51599;
constexpr int kAngle = 4;
constexpr int kSectors = 8;
constexpr int kFullUpdate = 10;

double Distance(const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
    return a.DistanceTo(b);
}

// The unit vector from a to b, as a point; a null vector stays null.
KyrMathPoint2D Unit(const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
    const double length = a.DistanceTo(b);
    if (length == 0.0) return KyrMathPoint2D(0.0, 0.0);
    return KyrMathPoint2D((b.GetX() - a.GetX()) / length, (b.GetY() - a.GetY()) / length);
}

// The geometry an angle dimension holds: its line points D1, D2, D3 and its extension-line anchors E1, E2.
struct StoredAngle {
    KyrMathPoint2D d1, d2, d3, e1, e2;
};

// Which sectors of the representation give back the stored value and points of the angle.
class SectorRecovery {
public:
    SectorRecovery(KyrIDrwDimRepresentation* representation, const KyrAnnConfiguration& configuration,
                   const StoredAngle& stored, double value)
        : _representation(representation),
          _configuration(configuration),
          _stored(stored),
          _value(value),
          _tolerance(KyrDibTolerances::GetTolerance(1)) {}

    // Computes the description of the sector set on the representation; false when the computation failed.
    bool Compute(KyrAnnDescription& description) {
        return SUCCEEDED(_representation->Compute(description, static_cast<KyrDrwDimBuildOrigin>(kFullUpdate)));
    }
    bool GivesTheValueBack(const KyrAnnDescription& description, bool strictly) const {
        const double gap = std::fabs(_value - description.GetValue());
        return strictly ? gap < _tolerance : gap <= _tolerance;
    }
    // D1, D2, E1 and E2 of the description each lie within the tolerance of the stored ones.
    bool GivesThePointsBack(const KyrAnnDescription& d) const {
        return Distance(d.GetPoint(1), _stored.d1) < _tolerance && Distance(d.GetPoint(2), _stored.d2) < _tolerance &&
               Distance(d.GetPoint(4), _stored.e1) < _tolerance && Distance(d.GetPoint(5), _stored.e2) < _tolerance;
    }
    // The directions from each line end to its extension-line anchor agree with the stored ones.
    bool GivesTheDirectionsBack(const KyrAnnDescription& d) const {
        const KyrMathPoint2D w1 = Unit(_stored.d1, _stored.e1), w2 = Unit(_stored.d2, _stored.e2);
        const KyrMathPoint2D u1 = Unit(d.GetPoint(1), d.GetPoint(4)), u2 = Unit(d.GetPoint(2), d.GetPoint(5));
        return Distance(w1, u1) < _tolerance && Distance(w2, u2) < _tolerance;
    }

    // Tries every sector but the current one in increasing order; the first that gives back the value and the
    // points wins, else the last that gives back the value and the directions. -1 when none does; false when a
    // computation failed.
    bool FindSector(int current, int& found) {
        found = -1;
        for (int sector = 0; sector < kSectors; ++sector) {
            if (sector == current) continue;
            KyrAnnDescription description(kAngle, _configuration);
            _representation->SetAngularSector(static_cast<KyrDrwDimAngleSector>(sector));
            if (!Compute(description)) return false;
            if (!GivesTheValueBack(description, true)) continue;
            if (GivesThePointsBack(description)) {
                found = sector;
                return true;
            }
            if (GivesTheDirectionsBack(description)) found = sector;
        }
        return true;
    }

private:
    KyrIDrwDimRepresentation* _representation;
    KyrAnnConfiguration _configuration;
    StoredAngle _stored;
    double _value;
    double _tolerance;
};

bool IsConnector(KyrBaseUnknown* parent) {
    KyrBaseUnknown_var held = KyrAdopt(parent);
    return KyrIDrwConnector_var(held.get()) != nullptr;
}

// The recovery on an angle dimension whose configuration is already marked; answers S_OK, or E_FAIL when a part
// is missing or a computation fails.
HRESULT RecoverOnDimension(KyrIDrwDimDimensionMdl* model, KyrIDrwDimDimension* dimension, int version) {
    if (dimension->GetDimType() != kAngle) return S_OK;

    KyrBaseUnknown* holder = nullptr;
    if (FAILED(dimension->GetConstraintOrParameter(holder))) holder = nullptr;
    KyrBaseUnknown_var held = KyrAdopt(holder);
    KyrIAnnDimConstraintGeomHandler_var handler(held.get());
    if (!handler) return E_FAIL;
    // Only a dimension on drafting connectors may have been made with the wrong sector.
    if (!IsConnector(handler->GetConstrainedElement(1)) && !IsConnector(handler->GetConstrainedElement(2))) return S_OK;

    KyrIDrwDimValue_var value = dimension->GetValue();
    if (!value) return E_FAIL;
    const double v = value->GetValue();
    const KyrAnnConfiguration configuration(version, 0, 1.0, 0);
    KyrAnnDescription reference(kAngle, configuration);
    KyrIDrwAnnotation_var annotation(dimension);
    KyrIDrwDimRepresentation_var representation(handler.get());
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIDrwDimExtensionLine_var extensionLines = dimension->GetExtensionLine();
    if (!annotation || !representation || !line || !extensionLines) return E_FAIL;
    double x = 0.0, y = 0.0;
    annotation->GetPosition(x, y);
    KyrMathPoint2D position(x, y);

    double d1[2] = {0.0, 0.0}, d2[2] = {0.0, 0.0}, d3[2] = {0.0, 0.0}, e1[2] = {0.0, 0.0}, e2[2] = {0.0, 0.0};
    line->GetPoints(d1, d2, d3);
    extensionLines->GetPoints(e1, e2, nullptr);
    const StoredAngle stored{{d1[0], d1[1]}, {d2[0], d2[1]}, {d3[0], d3[1]}, {e1[0], e1[1]}, {e2[0], e2[1]}};
    int measuringMode = 0, representationMode = 0;
    double direction[2] = {0.0, 0.0};
    model->GetDirection(measuringMode, representationMode, direction);
    double storedShift = 0.0;
    KyrDimPositioningDomain domain{};
    line->GetPositioningInformations(storedShift, domain);
    const double shift = Distance(stored.d3, stored.d1);
    int current = -1;
    dimension->GetAngleSector(current);

    representation->SetOldValue(v);
    representation->SetAngularSector(static_cast<KyrDrwDimAngleSector>(current));
    representation->SetLocationData(&position, static_cast<KyrDrwDimMeasuringMode>(measuringMode),
                                    static_cast<KyrDrwDimRepresentationMode>(representationMode), direction, nullptr,
                                    5.0);
    representation->SetMoveData(static_cast<AnnPositioningMode>(3), domain, shift);
    SectorRecovery recovery(representation.get(), configuration, stored, v);
    if (!recovery.Compute(reference)) return E_FAIL;
    if (recovery.GivesTheValueBack(reference, false)) return S_OK;

    int found = -1;
    if (!recovery.FindSector(current, found)) return E_FAIL;
    if (found >= 0) dimension->SetAngleSector(found);
    return S_OK;
}
}  // namespace

HRESULT KyrDrwDimBuildServices::RecoverAngleSector(KyrIDrwDimDimensionMdl* model) {
    if (!KyrCheckPointer(model, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    const int version = model->GetDimStyleVersion();
    if (version < 1 || version > kLastVersionToRecover) return S_OK;

    int configuration = 0;
    KyrDrwDimDimensionMdl::GetBuildConfiguration(model, 1, &configuration);
    if (configuration != 0) return S_OK;
    // Marked before anything can fail: the recovery runs once per dimension.
    KyrDrwDimDimensionMdl::SetBuildConfiguration(model, 1, 1);

    KyrIDrwDimDimension_var dimension(model);
    KyrISpecObject_var feature(model);
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER))
        return E_UNEXPECTED;

    HRESULT status = S_OK;
    const HRESULT guarded = KyrGuarded([&] { status = RecoverOnDimension(model, dimension.get(), version); });
    return FAILED(guarded) ? E_FAIL : status;
}
