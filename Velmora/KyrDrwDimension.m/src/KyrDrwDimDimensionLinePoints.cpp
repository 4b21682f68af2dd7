#include "KyrDrwDimDimensionGraphicServices.h"
#include "CORBAAny.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimDimensionLine.h"
#include "KyrDrwDimDimensionLineAccess.h"
#include "KyrIProperty.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrSpecKinds.h"
#include "KyrSysLog.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionLinePoints");

// The positioning the last build recorded on the dimension feature; the setters write them too.
const char* const kOutputShift = "OutputDimShift";
const char* const kOutputDomain = "OutputDimDomain";

// The secondary part of a line that stores no complete one.
constexpr double kDefaultOverrunLength = 15.0;
constexpr int kDefaultOverrunSide = 2;

// "DimLine" of the line's early object; null after a report when the line has none.
KyrIEarlySpec_var CheckedDimLine(KyrDrwDimDimensionLine* line) {
    KyrIEarlySpec_var early(AsLineComponent(line));
    if (!KyrCheckPointer(early.get(), "")) return nullptr;
    early->SelectBlock("DimLine");
    return early;
}

// The property interface of the line's dimension; null after a report when the dimension or its properties are
// missing.
KyrIProperty_var PropertiesOfDimension(KyrDrwDimDimensionLine* line) {
    KyrIDrwDimDimension_var dimension = GetDimensionOfDimLine(AsLineComponent(line));
    if (!dimension) return nullptr;
    KyrIProperty_var properties(static_cast<KyrBaseUnknown*>(dimension.get()));
    KyrCheckPointer(properties.get(), "");
    return properties;
}

// Writes the stored request in "DimLine", then records the value on the dimension as a build does. The write
// stays when the dimension or its properties are missing (E_UNEXPECTED after a report).
template <class Write>
HRESULT WriteAndRecord(KyrDrwDimDimensionLine* line, const char* property, const CORBAAny& value, Write write) {
    KyrIEarlySpec_var early = CheckedDimLine(line);
    if (!early) return E_UNEXPECTED;
    const HRESULT written = write(early.get());
    KyrIProperty_var properties = PropertiesOfDimension(line);
    if (!properties) return E_UNEXPECTED;
    properties->SetProperty(property, value);
    return written;
}

// The dimension of a line whose three links always exist: a missing spec object, father or grandfather is a
// fatal fault. Null when the grandfather is no dimension.
KyrIDrwDimDimension_var DimensionOfRegisteredLine(KyrDrwDimDimensionLine* line) {
    KyrISpecObject_var spec(AsLineComponent(line));
    if (!spec) KyrFatalError("NULL_var != spec", __FILE__, __LINE__);
    KyrISpecObject_var father = KyrAdopt(spec->GetFather());
    if (!father) KyrFatalError("NULL_var != father", __FILE__, __LINE__);
    KyrISpecObject_var grandfather = KyrAdopt(father->GetFather());
    if (!grandfather) KyrFatalError("NULL_var != grandfather", __FILE__, __LINE__);
    return KyrIDrwDimDimension_var(grandfather);
}

// A point of the drawn dimension from the graphic services: E_FAIL for no dimension, else their status; the
// output receives the point on success only.
template <class Service>
HRESULT PointOfDimension(const KyrIDrwDimDimension_var& dimension, double* point, Service service) {
    if (!dimension) return E_FAIL;
    KyrMathPoint2D drawn;
    const HRESULT status = service(dimension.get(), drawn);
    if (SUCCEEDED(status)) {
        point[0] = drawn.GetX();
        point[1] = drawn.GetY();
    }
    return status;
}

// The same for the dimension of a line (E_FAIL when it is none).
template <class Service>
HRESULT PointOfDrawnDimension(KyrDrwDimDimensionLine* line, double* point, Service service) {
    return PointOfDimension(DimensionOfRegisteredLine(line), point, service);
}
}  // namespace

void KyrDrwDimDimensionLine::GetPoints(double* point1, double* point2, double* point3) {
    KyrIEarlySpec_var early = GetLinesBlockOfDimLine(AsLineComponent(this), "DimMath");
    if (!KyrCheckPointer(point1 && point2, "")) return;
    point1[0] = early->GetDouble(DimMathBlock.DimLinePt1X().SlotIndex);
    point1[1] = early->GetDouble(DimMathBlock.DimLinePt1Y().SlotIndex);
    point2[0] = early->GetDouble(DimMathBlock.DimLinePt2X().SlotIndex);
    point2[1] = early->GetDouble(DimMathBlock.DimLinePt2Y().SlotIndex);
    if (!point3) return;
    point3[0] = early->GetDouble(DimMathBlock.DimLinePtCX().SlotIndex);
    point3[1] = early->GetDouble(DimMathBlock.DimLinePtCY().SlotIndex);
}

// A null third point keeps the stored one.
void KyrDrwDimDimensionLine::SetPoints(double* point1, double* point2, double* point3) {
    KyrIEarlySpec_var early = GetLinesBlockOfDimLine(AsLineComponent(this), "DimMath");
    if (!KyrCheckPointer(point1 && point2, "")) return;
    early->SetDouble(point1[0], DimMathBlock.DimLinePt1X().SlotIndex);
    early->SetDouble(point1[1], DimMathBlock.DimLinePt1Y().SlotIndex);
    early->SetDouble(point2[0], DimMathBlock.DimLinePt2X().SlotIndex);
    early->SetDouble(point2[1], DimMathBlock.DimLinePt2Y().SlotIndex);
    if (!point3) return;
    early->SetDouble(point3[0], DimMathBlock.DimLinePtCX().SlotIndex);
    early->SetDouble(point3[1], DimMathBlock.DimLinePtCY().SlotIndex);
}

// The end of the value component: (0, 0) unless the graphic services give it.
HRESULT KyrDrwDimDimensionLine::GetEndPoint(double* point) {
    if (!point) return E_INVALIDARG;
    KyrIDrwDimDimension_var dimension = DimensionOfRegisteredLine(this);
    point[0] = point[1] = 0.0;
    return PointOfDimension(dimension, point, [](KyrIDrwDimDimension* dimension, KyrMathPoint2D& drawn) {
        return KyrDrwDimDimensionGraphicServices::GetEndPointOfValueComponent(dimension, drawn);
    });
}

HRESULT KyrDrwDimDimensionLine::GetMiddlePoint(double* point) {
    if (!point) return E_INVALIDARG;
    return PointOfDrawnDimension(this, point, [](KyrIDrwDimDimension* dimension, KyrMathPoint2D& drawn) {
        KyrMathVector2D direction;
        return KyrDrwDimDimensionGraphicServices::GetDimLineMiddlePoint(dimension, drawn, direction);
    });
}

// Only representations 1 and 3 have a secondary part.
HRESULT KyrDrwDimDimensionLine::GetStartPointOfSecondaryPart(double* point) {
    if (!point) return E_INVALIDARG;
    const int representation = GetRepresentation();
    if (representation != 1 && representation != 3) return E_FAIL;
    return PointOfDrawnDimension(this, point, [](KyrIDrwDimDimension* dimension, KyrMathPoint2D& drawn) {
        return KyrDrwDimDimensionGraphicServices::GetStartPointOfSecondaryPart(dimension, drawn);
    });
}

// (15.0, 2) unless both the length and the side are stored.
void KyrDrwDimDimensionLine::GetDimLineSecondaryPartInfos(double& length, int& side) {
    KyrIEarlySpec_var early = CheckedDimLine(this);
    if (!early) return;
    const int lengthSlot = DimensionLineBlock.OverrunLength().SlotIndex;
    const int sideSlot = DimensionLineBlock.OverrunSide().SlotIndex;
    if (early->IsValuated(KyrSpecKindDouble, lengthSlot) && early->IsValuated(KyrSpecKindInteger, sideSlot)) {
        length = early->GetDouble(lengthSlot);
        side = early->GetInt(sideSlot);
    } else {
        length = kDefaultOverrunLength;
        side = kDefaultOverrunSide;
    }
}

void KyrDrwDimDimensionLine::SetDimLineSecondaryPartInfos(double length, int side) {
    KyrIEarlySpec_var early = GetLinesBlockOfDimLine(AsLineComponent(this), "DimLine");
    early->SetInt(side, DimensionLineBlock.OverrunSide().SlotIndex);
    early->SetDouble(length, DimensionLineBlock.OverrunLength().SlotIndex);
}

// The stored mode; the shift and domain the last build recorded on the dimension, each where it did, else the
// stored ones.
KyrDimPositioningMode KyrDrwDimDimensionLine::GetPositioningInformations(double& shift,
                                                                         KyrDimPositioningDomain& domain) {
    KyrIEarlySpec_var early = CheckedDimLine(this);
    if (!early) return KyrDimPositioningMode{};
    const auto mode = static_cast<KyrDimPositioningMode>(early->GetInt(DimensionLineBlock.PositioningMode().SlotIndex));
    shift = early->GetDouble(DimensionLineBlock.PositioningShift().SlotIndex);
    domain = static_cast<KyrDimPositioningDomain>(early->GetInt(DimensionLineBlock.PositioningDomain().SlotIndex));
    KyrIProperty_var properties = PropertiesOfDimension(this);
    if (!properties) return KyrDimPositioningMode{};
    // Each recorded value is read straight away: one that does not exist is not read either.
    CORBAAny value;
    if (SUCCEEDED(properties->GetProperty(kOutputShift, value))) value >>= shift;
    int recordedDomain = 0;
    if (SUCCEEDED(properties->GetProperty(kOutputDomain, value)) && (value >>= recordedDomain))
        domain = static_cast<KyrDimPositioningDomain>(recordedDomain);
    return mode;
}

HRESULT KyrDrwDimDimensionLine::SetPositioningMode(KyrDimPositioningMode mode) {
    KyrIEarlySpec_var early = CheckedDimLine(this);
    if (!early) return E_UNEXPECTED;
    return early->SetInt(mode, DimensionLineBlock.PositioningMode().SlotIndex);
}

// The stored request and the recorded value both take the new one.
HRESULT KyrDrwDimDimensionLine::SetPositioningShift(double shift) {
    CORBAAny value;
    value <<= shift;
    return WriteAndRecord(this, kOutputShift, value, [&](KyrIEarlySpec* early) {
        return early->SetDouble(shift, DimensionLineBlock.PositioningShift().SlotIndex);
    });
}

HRESULT KyrDrwDimDimensionLine::SetPositioningDomain(KyrDimPositioningDomain domain) {
    CORBAAny value;
    value <<= static_cast<int>(domain);
    return WriteAndRecord(this, kOutputDomain, value, [&](KyrIEarlySpec* early) {
        return early->SetInt(domain, DimensionLineBlock.PositioningDomain().SlotIndex);
    });
}
