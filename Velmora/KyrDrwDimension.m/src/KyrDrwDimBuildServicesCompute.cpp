// The computation of a dimension's points in a build: from the stored points, through the view's legacy
// services, or through the dimension's representation; then the output positions and the applicative
// connectors of the constraint.
#include <memory>

#include "CORBAAny.h"
#include "KyrAnnDescription.h"
#include "KyrAnnLimitingPoints.h"
#include "KyrAnnPartialDimManager.h"
#include "KyrDibTolerances.h"
#include "KyrDrwBrokenViewServices.h"
#include "KyrDrwDimBuildServices.h"
#include "KyrDrwDimBuildServicesShared.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimNumericalProperties.h"
#include "KyrDrwDimServices.h"
#include "KyrError.h"
#include "KyrIAnnApplicativeConnector.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrIAnnViewLegacyServices.h"
#include "KyrIAnnViewSpec.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimExtensionLineLinear.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrIDrwLock.h"
#include "KyrIProperty.h"
#include "KyrInternalCheck.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimBuildServicesCompute");

constexpr int kAngle = 4;
constexpr int kChamfer = 14;
// The configuration change from which broken views adjust a dimension before its output positions.
constexpr int kBrokenViewFirst = 62130;

// The parts of the dimension the computation works on.
struct Parts {
    KyrIDrwDimDimensionMdl* model;
    KyrIDrwDimDimension_var dimension;
    KyrIDrwDimDimensionLine_var line;
    KyrIDrwDimExtensionLine_var extensionLines;
    KyrIDrwDimValue_var value;
    KyrIDrwDimRepresentation_var representation;
};

enum class Road { Stored, Legacy, Compute };

bool IsLocked(KyrBaseUnknown* view) {
    KyrIDrwLock_var lock(view);
    return lock && lock->IsLocked(KyrUnicodeString()) != 0;
}

bool MayMissParents(int type) {
    return type == 8 || type == 12 || type == kChamfer || type == 24 || type == 25;
}

Road ChooseRoad(const Parts& parts, int mode, int type, KyrBaseUnknown* view) {
    const int creationType = parts.model->GetCreationType();
    const bool locked = creationType != 1 && IsLocked(view);
    const bool parentsMissing =
        MayMissParents(type) && KyrDrwDimExpertToolbox::AreParentsAvailable(parts.dimension.get(), 0) == 1;
    if ((locked && mode != 40) || parentsMissing || creationType == 5) return Road::Stored;
    if (creationType == 0 || !parts.representation) return Road::Legacy;
    return Road::Compute;
}

void TakeStored(const Parts& parts, int mode, const KyrMathPoint2D& position, KyrAnnDescription& description) {
    KyrDrwDimBuildShared::TakeStoredPoints(parts.line.get(), parts.extensionLines.get(), description);
    description.SetValue(parts.value->GetValue());
    if (mode != 20 && mode != 22) description.MoveDimensionLine(position);
}

// The view's legacy services compute the description of a dimension on generated geometry; they act in the
// build modes 15, 17 and 25 only.
void TakeFromLegacy(const Parts& parts, int mode, int type, KyrMathPoint2D position, KyrBaseUnknown* view,
                    KyrBaseUnknown* constraint, KyrAnnDescription& description) {
    if (!constraint || (mode != 15 && mode != 17 && mode != 25)) return;
    KyrIAnnViewLegacyServices_var services(view);
    if (!services) return;
    double coordinates[2] = {position.GetX(), position.GetY()};
    services->ComputeDimensionDescription(mode, parts.value.get(), constraint, parts.line.get(),
                                          parts.extensionLines.get(), parts.dimension.get(),
                                          static_cast<KyrDrwDimType>(type), coordinates, description);
}

bool Moved(const KyrMathPoint2D oldPoints[2], const KyrMathPoint2D newPoints[2]) {
    const double tolerance = KyrDibTolerances::GetTolerance(1);
    return oldPoints[0].DistanceTo(newPoints[0]) > tolerance || oldPoints[1].DistanceTo(newPoints[1]) > tolerance;
}

void TakeLinePoints(const KyrAnnDescription& description, KyrMathPoint2D points[2]) {
    points[0] = description.GetPoint(1);
    points[1] = description.GetPoint(2);
}

// The computation through the representation, with the output positions it records.
HRESULT Compute(const Parts& parts, int mode, int type, KyrMathPoint2D position, KyrBaseUnknown* view,
                KyrAnnDescription& description, KyrDrwDimBuildShared::ReadModes* modes) {
    KyrIDrwDimRepresentation* representation = parts.representation.get();
    int measuringMode = 0, representationMode = 0;
    double direction[2] = {0.0, 0.0};
    const HRESULT directed = parts.model->GetDirection(measuringMode, representationMode, direction);
    if (modes && SUCCEEDED(directed)) *modes = {true, measuringMode, representationMode};
    // Read once: nothing below writes the value before the description takes it.
    const double storedValue = parts.value->GetValue();
    representation->SetOldValue(storedValue);

    double storedShift = 0.0;
    KyrDimPositioningDomain storedDomain = static_cast<KyrDimPositioningDomain>(0);
    int positioningMode = parts.line->GetPositioningInformations(storedShift, storedDomain);
    double shift = storedShift;
    KyrMathPoint2D stored[6];
    KyrDrwDimBuildShared::ReadStoredPoints(parts.line.get(), parts.extensionLines.get(), stored);
    double oldCoordinates[12];
    for (int i = 0; i < 6; ++i) {
        oldCoordinates[2 * i] = stored[i].GetX();
        oldCoordinates[2 * i + 1] = stored[i].GetY();
    }
    description.SetOldPoints(oldCoordinates);

    if (type == kChamfer) {
        KyrDrwDimServices::GetValueFromCst(parts.dimension, description, static_cast<KyrDrwDimBuildOrigin>(mode));
    } else {
        description.SetValue(storedValue);
        if (type == kAngle) {
            positioningMode = representationMode == 5 ? 0 : 3;
            shift = stored[2].DistanceTo(stored[0]);
            int sector = -1;
            parts.dimension->GetAngleSector(sector);
            representation->SetAngularSector(static_cast<KyrDrwDimAngleSector>(sector));
            representation->SetGeometricAngleComputation(
                static_cast<KyrAnnAngleComputation>(parts.model->GetGeometricAngleMode()));
        } else if ((type == 5 || type == 9 || type == 23) && parts.model->GetCreationType() != 1) {
            KyrIAnnViewSpec_var spec(view);
            KyrMathPoint2D unbroken;
            if (spec && SUCCEEDED(spec->GetPointWithoutBreaks(position, unbroken))) position = unbroken;
        }
    }

    KyrAnnPartialDimManager partial(parts.dimension);
    KyrAnnLimitingPoints* taken = nullptr;
    if (partial.IsAValidPartialDim(view)) {
        partial.GetLimitingPoints(view, &taken);
    } else if (partial.IsAKOPartialDim(view)) {
        return E_FAIL;
    }
    std::unique_ptr<KyrAnnLimitingPoints> limitingPoints(taken);

    KyrIDrwDimExtensionLineLinear_var linear(parts.extensionLines.get());
    if (linear) {
        double slant = 0.0;
        linear->GetSlant(&slant);
        representation->SetSlantAngle(slant);
    }

    representation->SetLocationData(&position, static_cast<KyrDrwDimMeasuringMode>(measuringMode),
                                    static_cast<KyrDrwDimRepresentationMode>(representationMode), direction,
                                    limitingPoints.get(), 5.0);
    limitingPoints.reset();
    representation->SetMoveData(static_cast<AnnPositioningMode>(positioningMode), storedDomain, shift);
    if (FAILED(representation->Compute(description, static_cast<KyrDrwDimBuildOrigin>(mode)))) return E_FAIL;

    AnnPositioningMode newMode = static_cast<AnnPositioningMode>(positioningMode);
    KyrDimPositioningDomain newDomain = storedDomain;
    double newShift = shift;
    representation->GetMoveData(newMode, newDomain, newShift);
    if (type == kAngle) {
        int sector = -1;
        parts.dimension->GetAngleSector(sector);
        KyrDrwDimAngleSector computed = static_cast<KyrDrwDimAngleSector>(sector);
        if (SUCCEEDED(representation->GetComputedSector(computed)) && computed != sector)
            parts.dimension->SetAngleSector(computed);
    }

    const KyrMathPoint2D oldPoints[2] = {stored[0], stored[1]};
    KyrMathPoint2D newPoints[2];
    TakeLinePoints(description, newPoints);
    // Whether a change is effective depends on the style version alone, not on the null-dimension flag.
    const bool adjustFirst =
        KyrAnnConfiguration(parts.model->GetDimStyleVersion(), 0, 1.0, 0).IsEffective(kBrokenViewFirst) != 0;
    if (adjustFirst) {
        KyrDrwBrokenViewServices::AdjustDimensionInBrokenView(view, parts.dimension.get(), description);
        if (Moved(oldPoints, newPoints)) TakeLinePoints(description, newPoints);
    }

    KyrIProperty_var properties(parts.model);
    if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Exact comparisons: a shift differing in its last bit, or a NaN, is written.
    if (!(newShift == storedShift)) {
        CORBAAny any;
        any <<= newShift;
        properties->SetProperty("OutputDimShift", any);
    }
    if (newDomain != storedDomain) {
        CORBAAny any;
        any <<= static_cast<int>(newDomain);
        properties->SetProperty("OutputDimDomain", any);
    }
    if ((newMode == 1 || newMode == 2) && Moved(oldPoints, newPoints) && mode != 15) {
        _SEQUENCE_CORBAAny coordinates(2);
        coordinates[0] <<= newPoints[0].GetX();
        coordinates[1] <<= newPoints[0].GetY();
        CORBAAny any;
        any <<= coordinates;
        properties->SetProperty("OutputDimPos", any);
    }
    if (!adjustFirst) KyrDrwBrokenViewServices::AdjustDimensionInBrokenView(view, parts.dimension.get(), description);
    return S_OK;
}

// Tells every applicative connector of the constraint's data set to update.
void UpdateConnectors(KyrIDrwDimDimension* dimension) {
    KyrBaseUnknown* holder = nullptr;
    if (FAILED(dimension->GetConstraintOrParameter(holder))) holder = nullptr;
    KyrBaseUnknown_var held = KyrAdopt(holder);
    KyrIAnnDimensionalDataSet_var dataSet(held.get());
    if (!dataSet) return;
    KyrListValKyrBaseUnknown_var components;
    dataSet->ListComponents(components);
    for (int i = 1; i <= components.Size(); ++i) {
        KyrIAnnApplicativeConnector_var connector(components[i].get());
        if (connector) connector->UpdateConnector();
    }
}
}  // namespace

HRESULT KyrDrwDimBuildServices::BuildPoints(KyrIDrwDimDimensionMdl* model, int mode, KyrDrwDimType type,
                                            const double position[2], KyrBaseUnknown* view,
                                            KyrBaseUnknown* constraint, KyrAnnDescription& description) {
    KyrIDrwDimDimension_var dimension(model);
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIDrwDimExtensionLine_var extensionLines = dimension->GetExtensionLine();
    KyrIDrwDimValue_var value = dimension->GetValue();
    KyrIDrwAnnotation_var annotation(model);
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckPointer(extensionLines.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckPointer(annotation.get(), KYR_CHECK_NULL_HANDLER))
        return E_UNEXPECTED;
    return KyrDrwDimBuildShared::BuildPointsOfParts(model, dimension, line, extensionLines, value, mode, type, position,
                                                    view, constraint, description);
}

HRESULT KyrDrwDimBuildShared::BuildPointsOfParts(KyrIDrwDimDimensionMdl* model, const KyrIDrwDimDimension_var& dimension,
                                                 const KyrIDrwDimDimensionLine_var& line,
                                                 const KyrIDrwDimExtensionLine_var& extensionLines,
                                                 const KyrIDrwDimValue_var& value, int mode, KyrDrwDimType type,
                                                 const double position[2], KyrBaseUnknown* view,
                                                 KyrBaseUnknown* constraint, KyrAnnDescription& description,
                                                 ReadModes* modes) {
    Parts parts{model, dimension, line, extensionLines, value, nullptr};
    KyrDrwDimNumericalProperties::GetDimRepresentationInView(view, constraint, parts.dimension.get(),
                                                             parts.representation);
    if (!KyrCheckPointer(position, "")) return E_UNEXPECTED;
    const KyrMathPoint2D at(position[0], position[1]);

    HRESULT status = S_OK;
    const HRESULT guarded = KyrGuarded([&] {
        GkxTkCompatCtx context;
        (void)context;
        switch (ChooseRoad(parts, mode, type, view)) {
            case Road::Stored:
                TakeStored(parts, mode, at, description);
                break;
            case Road::Legacy:
                TakeFromLegacy(parts, mode, type, at, view, constraint, description);
                break;
            case Road::Compute:
                status = Compute(parts, mode, type, at, view, description, modes);
                break;
        }
        if (SUCCEEDED(status) && mode != 5) UpdateConnectors(parts.dimension.get());
    });
    return FAILED(guarded) ? E_FAIL : status;
}
