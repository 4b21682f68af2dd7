// The point steps of a dimension's build: the description it starts from, the points in the build mode written
// back into the dimension, the begin point of a foreshortened line and the relimitation of the extension lines.
#include <cmath>
#include <memory>

#include "KyrAnn2DGeometry.h"
#include "KyrAnnDescription.h"
#include "KyrAnnLine2D.h"
#include "KyrAnnMathServices.h"
#include "KyrDrwDimBuildServices.h"
#include "KyrDrwDimBuildServicesShared.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrDrwDimGraphicLimit.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwForshortenOfLine.h"
#include "KyrDrwForshortenServices.h"
#include "KyrError.h"
#include "KyrExactCast.h"
#include "KyrIAnnDimensionLineForeshortened.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDftDimCumulate.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdlLocal.h"
#include "KyrInternalCheck.h"
#include "KyrLgcStdParameter.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimBuildServicesPoints");

constexpr int kAngle = 4;
constexpr int kDiameter = 9;
constexpr int kChamfer = 14;

// A diameter drawn with one symbol: the flag follows the line's number of symbols when the line answers it.
void RefreshOneSymbol(KyrIDrwDimDimensionLine* line, KyrAnnDescription& description) {
    int count = 0;
    if (SUCCEEDED(line->GetNumberOfSymbols(count))) description.SetOneSymbol(count == 1 ? 1 : 0);
}

// Sectors whose angle needs no angle flag.
bool ClearsAngleFlag(int sector) {
    return sector == 1 || sector == 3 || sector == 4 || sector == 6;
}

// The begin point from the reference of a foreshortened line; read is set once the reference position was read
// into the begin point. A caller holding the dimension's line gives it (heldLine), so that the foreshortened
// test does not ask the dimension for it again.
HRESULT PlaceBeginPoint(KyrBaseUnknown* feature, const double centre[2], double beginPoint[2], bool& read,
                        KyrIDrwDimDimensionLine* heldLine = nullptr) {
    read = false;
    if (!KyrCheckPointer(feature, "")) return E_INVALIDARG;
    KyrIDrwDimDimension_var dimension(feature);
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    KyrIDrwDimDimensionLineForshortened_var info =
        heldLine ? KyrDrwForshortenOfLine::InfoIfForshorten(dimension.get(), KyrIDrwDimDimensionLineLinear_var(heldLine))
                 : KyrDrwForshortenServices::GetForshortenInfoIfForshorten(dimension);
    if (!info || !KyrIAnnDimensionLineForeshortened_var(info.get())) return S_FALSE;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIAnnDimensionLineForeshortened_var foreshortened(line.get());
    if (!KyrCheckPointer(foreshortened.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    KyrMathPoint2D position;
    if (FAILED(foreshortened->GetBeginingPointReferencePosition(position))) return E_FAIL;
    beginPoint[0] = position.GetX();
    beginPoint[1] = position.GetY();
    read = true;

    KyrAnnDimMoveBehavior behavior = static_cast<KyrAnnDimMoveBehavior>(2);
    if (!KyrCheckBool(SUCCEEDED(foreshortened->GetMoveBehavior(behavior)), KYR_CHECK_BOOL_IS_FALSE)) return E_FAIL;
    if (behavior == 1) return S_OK;

    KyrAnn2DGeometry* taken = nullptr;
    const HRESULT hr = foreshortened->GetBeginingPointReference(&taken);
    std::unique_ptr<KyrAnn2DGeometry> reference(taken);
    if (hr == S_FALSE) return S_OK;
    if (FAILED(hr)) return E_FAIL;
    if (!KyrCheckPointer(reference.get(), "")) return E_UNEXPECTED;
    const KyrAnnLine2D* onReference = reference->AsLine();
    if (!onReference) return E_FAIL;
    const KyrMathLine2D referenceLine = onReference->AsLine();

    const KyrMathPoint2D measuredCentre(centre[0], centre[1]);
    if (referenceLine.DistanceTo(measuredCentre) > GetAnnTolerance(1)) return E_FAIL;
    const KyrMathPoint2D projected = referenceLine.Project(position);
    if (!KyrCheckBool(KyrDrwDimBuildShared::IsFinite(projected), KYR_CHECK_BOOL_IS_FALSE)) return E_UNEXPECTED;
    beginPoint[0] = projected.GetX();
    beginPoint[1] = projected.GetY();
    return S_OK;
}
}  // namespace

namespace {
// Whether every point of the description is finite.
bool HasFinitePoints(const KyrAnnDescription& description) {
    KyrMathPoint2D described[7];
    description.GetPoints(described);
    for (const KyrMathPoint2D& point : described)
        if (!KyrDrwDimBuildShared::IsFinite(point)) return false;
    return true;
}

// The steps of InitDescription after the description was made for the type.
void FillDescription(KyrIDrwDimDimensionMdl* model, const KyrIDrwDimDimension_var& dimension, int type,
                     KyrAnnDescription& description, KyrDrwDimBuildServices::ReadVisibility* visibility = nullptr) {
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!line) return;
    description.SetRepresentation(line->GetRepresentation());
    if (dimension->GetSymmetryMode() == 1) description.SetSymmetry(2);
    KyrIDftDimCumulate_var cumulate(dimension.get());
    if (cumulate && SUCCEEDED(cumulate->IsCumulated())) description.SetCumulation(LgcStd_SLNXRC.code);
    int left = 1, right = 1;
    const HRESULT visibilityRead = model->GetExtLinesVisibility(left, right);
    if (visibility && visibilityRead == S_OK) *visibility = {true, left, right};
    description.SetExtLineVisibility(left, right);
    if (type == kDiameter) RefreshOneSymbol(line.get(), description);
    if (type == kChamfer) {
        KyrIDftDimChamfer_var chamfer(dimension.get());
        int representationType = 0;
        if (chamfer && SUCCEEDED(chamfer->GetRepresentationType(&representationType)))
            description.SetChamferRepType(representationType);
    }
}
}  // namespace

void KyrDrwDimBuildServices::InitDescription(KyrIDrwDimDimensionMdl* model, KyrAnnDescription& description) {
    KyrIDrwDimDimension_var dimension(model);
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return;
    const int type = dimension->GetDimType();
    description = KyrAnnDescription(type, KyrDrwDimBuildShared::DimensionConfiguration(model));
    FillDescription(model, dimension, type, description);
}

KyrAnnDescription KyrDrwDimBuildServices::InitDescription(KyrIDrwDimDimensionMdl* model) {
    ReadVisibility visibility;
    return InitDescription(model, visibility);
}

KyrAnnDescription KyrDrwDimBuildServices::InitDescription(KyrIDrwDimDimensionMdl* model, ReadVisibility& visibility) {
    visibility = ReadVisibility();
    KyrIDrwDimDimension_var dimension(model);
    const bool held = KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER);
    const int type = held ? dimension->GetDimType() : 0;
    // Without a dimension the description stays as made empty, as InitDescription leaves it.
    KyrAnnDescription description =
        held ? KyrAnnDescription(type, KyrDrwDimBuildShared::DimensionConfiguration(model)) : KyrAnnDescription();
    if (held) FillDescription(model, dimension, type, description, &visibility);
    return description;
}

int KyrDrwDimBuildServices::BuildDimensionPoints(KyrIDrwDimDimensionMdl* model, KyrDrwDimType type, int mode,
                                                 KyrBaseUnknown* constraint, KyrBaseUnknown* view, int& pointsBuilt,
                                                 double& valueX, double& valueY, double point3[2],
                                                 KyrAnnDescription& description) {
    KyrIDrwDimDimension_var dimension(model);
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return -1;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIDrwDimExtensionLine_var extensionLines = dimension->GetExtensionLine();
    KyrIDrwDimValue_var value = dimension->GetValue();
    return KyrDrwDimBuildShared::BuildDimensionPointsOfParts(model, dimension, line, extensionLines, value, type, mode,
                                                             constraint, view, pointsBuilt, valueX, valueY, point3,
                                                             description);
}

int KyrDrwDimBuildShared::BuildDimensionPointsOfParts(
    KyrIDrwDimDimensionMdl* model, const KyrIDrwDimDimension_var& dimension, const KyrIDrwDimDimensionLine_var& line,
    const KyrIDrwDimExtensionLine_var& extensionLines, const KyrIDrwDimValue_var& value, KyrDrwDimType type, int mode,
    KyrBaseUnknown* constraint, KyrBaseUnknown* view, int& pointsBuilt, double& valueX, double& valueY,
    double point3[2], KyrAnnDescription& description) {
    KyrIDrwAnnotation_var annotation(dimension.get());
    if (!line || !extensionLines || !value || !annotation || !point3) return -1;

    valueX = valueY = 0.0;
    point3[0] = point3[1] = 0.0;
    KyrMathPoint2D valuePosition;
    value->GetPosition(&valuePosition);
    valueX = valuePosition.GetX();
    valueY = valuePosition.GetY();
    double working = value->GetValue();
    double position[2] = {0.0, 0.0};
    annotation->GetPosition(position[0], position[1]);

    // The modes the computation read; nothing the steps below do writes them, so the curves take them as read.
    KyrDrwDimBuildShared::ReadModes modes;
    if (mode == 5 || mode == 22 || (mode == 20 && type != kChamfer)) {
        KyrDrwDimBuildShared::TakeStoredPoints(line.get(), extensionLines.get(), description);
    } else {
        // The parts are held already and checked above, with the annotation.
        const HRESULT hr = KyrDrwDimBuildShared::BuildPointsOfParts(model, dimension, line, extensionLines, value, mode,
                                                                    type, position, view, constraint, description,
                                                                    &modes);
        if (FAILED(hr)) {
            KyrDrwDimServices::DumpObjKO("KyrDrwDimDimensionMdl::Build. Soft error in BuildPoints. ", dimension.get());
            KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(dimension.get(), 1, 1);
            return hr;
        }
        pointsBuilt = 1;
        working = description.GetValue();
    }

    // The begin point of a foreshortened line; a step that failed before reading a position keeps D3.
    const KyrMathPoint2D centre = description.GetPoint(6);
    const double centreCoordinates[2] = {centre.GetX(), centre.GetY()};
    double beginPoint[2] = {0.0, 0.0};
    bool read = false;
    const HRESULT begin = PlaceBeginPoint(dimension.get(), centreCoordinates, beginPoint, read, line.get());
    if (FAILED(begin)) {
        KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(dimension.get(), 1, 1);
        if (read) description.SetPoint(3, KyrMathPoint2D(beginPoint[0], beginPoint[1]));
    } else if (begin == S_OK) {
        KyrIAnnDimensionLineForeshortened_var foreshortened(line.get());
        if (!KyrCheckPointer(foreshortened.get(), KYR_CHECK_NULL_HANDLER)) return -1;
        const KyrMathPoint2D point(beginPoint[0], beginPoint[1]);
        if (!KyrCheckBool(SUCCEEDED(foreshortened->SetBeginingPoint(point)), KYR_CHECK_BOOL_IS_FALSE)) return -1;
        description.SetPoint(3, point);
    }

    if (type == kChamfer) {
        if (KyrDrwDimServices::GetValueFromCst(dimension, description, static_cast<KyrDrwDimBuildOrigin>(mode)) != 0)
            KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(dimension.get(), 1, 1);
        // The constraint's parameters are lengths in metres and angles in radians: the dimension shows its
        // chamfer values, in millimetres and in the order of its value format.
        KyrRawColldouble shown;
        // A format that shows nothing leaves the values as the constraint gave them.
        if (KyrIDrwDimDimensionMdlLocal_var local{dimension.get()};
            local && local->GetChamferValues(shown) == S_OK && shown.Size() >= 1)
            description.SetValue(shown[1], shown.Size() >= 2 ? shown[2] : 0.0);
        working = description.GetValue();
    }

    // Points or a value computed from stored or measured values that are not finite (a not-a-number line height)
    // make no dimension: the step fails before any of them is written into it.
    if (!HasFinitePoints(description) || !std::isfinite(working)) {
        KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(dimension.get(), 1, 1);
        return 1;
    }

    description.Dump();
    value->SetValue(working);
    double first = 0.0, second = 0.0;
    description.GetValue(first, second);
    description.SetValue(working, second);

    KyrUnicodeString text;
    if (description.GetStringValue(text) == 0) model->SetStringValue(text);

    KyrDrwDimBuildShared::WritePoints(description, line.get(), extensionLines.get());
    const KyrMathPoint2D d3 = description.GetPoint(3);
    point3[0] = d3.GetX();
    point3[1] = d3.GetY();

    if (type == kAngle) {
        int sector = -1;
        dimension->GetAngleSector(sector);
        if (ClearsAngleFlag(sector)) description.SetAngleFlag(0);
    } else if (type == kDiameter) {
        RefreshOneSymbol(line.get(), description);
    }

    description.SetConfiguration(KyrAnnConfiguration(model->GetDimStyleVersion(), 0, 1.0, 0));
    description.SetRepresentation(line->GetRepresentation());

    if ((view && mode != 5) || mode == 22) {
        auto* library = KyrExactCast<KyrDrwDimDimensionMdl>(model);
        if (!library ||
            FAILED(library->BuildDescriptionCurves(description, mode, view,
                                                   modes.read ? &modes.representationMode : nullptr)))
            return 1;
    }
    return 0;
}

HRESULT KyrDrwDimBuildServices::UpdateForeshortenedBeginPoint(KyrBaseUnknown* feature, const double centre[2],
                                                              double beginPoint[2]) {
    if (!KyrCheckPointer(centre, "") || !KyrCheckPointer(beginPoint, "")) return E_INVALIDARG;
    bool read = false;
    return PlaceBeginPoint(feature, centre, beginPoint, read);
}

// Nothing to relimit without a view or for a dimension computed through the legacy view services. Otherwise
// the graphic limits of the dimension relimit its extension lines; a host error on the way answers E_FAIL.
HRESULT KyrDrwDimBuildServices::RelimitExtLines(KyrIDrwDimDimensionMdl* model, KyrBaseUnknown* view,
                                                KyrIAnnDimConstraintGeomHandler* handler,
                                                KyrAnnDescription& description) {
    if (!view) return S_OK;
    if (!KyrCheckPointer(model, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (model->GetCreationType() == 0) return S_OK;
    return KyrGuarded([&] {
        GkxTkCompatCtx context;
        KyrDrwDimGraphicLimit limit{KyrBaseUnknown_var(view), KyrIAnnDimConstraintGeomHandler_var(handler)};
        limit(description);
    });
}
