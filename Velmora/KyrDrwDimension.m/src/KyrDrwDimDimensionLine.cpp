/*
 * Reads and writes the stored attributes of a dimension line, mostly as typed slots of its
 * "DimLine" block, and supplies the helpers that climb from a line to the dimension above it. An
 * accessor selects the block and then addresses a slot by the index of a descriptor, so the block
 * and the descriptor have to belong together. The climb takes two steps: the line's father is used
 * as an early object, and the father of that one as the dimension. The symbol scale does not
 * follow this pattern and goes through the foreshortened-line interface.
 */
#include "KyrDrwDimDimensionLine.h"

#include <new>
#include <utility>

#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimDimensionLineAccess.h"
#include "KyrDrwDimUnitsAndKinds.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrSysLog.h"

KyrImplementClass(KyrDrwDimDimensionLine, DataExtension, KyrBaseUnknown, KyrDrwDimLinesEarly);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionLine");

// The block is selected anew on each access, so the slot index that follows is resolved in
// "DimLine" and not in whatever block was selected before.
KyrIEarlySpec_var DimLine(KyrDrwDimDimensionLine* line) {
    return GetLinesBlockOfDimLine(AsLineComponent(line), "DimLine");
}

int ReadOctet(KyrDrwDimDimensionLine* line, const KyrDimEarlyAttrDescriptor& attribute) {
    return DimLine(line)->GetOctet(attribute.SlotIndex);
}

void WriteOctet(KyrDrwDimDimensionLine* line, const KyrDimEarlyAttrDescriptor& attribute, int value) {
    // Only the low eight bits are kept: 3 stays 3, but 256 becomes 0 and -1 becomes 255.
    DimLine(line)->SetOctet(value & 0xff, attribute.SlotIndex);
}
}  // namespace

KyrISpecObject_var FatherOf(KyrBaseUnknown* object) {
    KyrISpecObject_var spec(object);
    return FatherOf(spec.get());
}

KyrISpecObject_var FatherOf(KyrISpecObject* spec) {
    // The null test lets calls be chained: a missing object or father is passed on as null instead
    // of being dereferenced.
    return spec ? KyrAdopt(spec->GetFather()) : nullptr;
}

KyrIDrwDimDimension_var GetDimensionOfDimLine(KyrBaseUnknown* line) {
    KyrISpecObject_var spec;
    return GetDimensionOfDimLine(line, spec);
}

KyrIDrwDimDimension_var GetDimensionOfDimLine(KyrBaseUnknown* line, KyrISpecObject_var& spec) {
    // Cleared first, so that a pointer the caller has already used does not keep its old object
    // when a check below fails.
    spec = nullptr;
    if (!KyrCheckPointer(line, "")) return nullptr;
    KyrISpecObject_var father = FatherOf(line);
    if (!KyrCheckPointer(father.get(), "")) return nullptr;
    KyrISpecObject_var grandfather = FatherOf(father.get());
    if (!KyrCheckPointer(grandfather.get(), "")) return nullptr;
    KyrIDrwDimDimension_var dimension(grandfather);
    if (!KyrCheckPointer(dimension.get(), "")) return nullptr;
    // Handed out only once the dimension interface was found, so spec is set exactly when a
    // dimension is returned. The move must come after dimension is built from grandfather.
    spec = std::move(grandfather);
    return dimension;
}

// Stops one step earlier than GetDimensionOfDimLine, at the first father, and answers null without
// a report when there is none.
KyrIEarlySpec_var GetDimensionEarlyOfDimLine(KyrBaseUnknown* line) {
    if (!line) return nullptr;
    KyrISpecObject_var father = FatherOf(line);
    return father ? KyrIEarlySpec_var(father) : nullptr;
}

KyrIEarlySpec_var GetLinesBlockOfDimLine(KyrBaseUnknown* line, const char* block, const char* fatalText) {
    KyrIEarlySpec_var early(line);
    // A missing early object is fatal here, which is why the accessors below use the result
    // without a null test.
    if (!early) KyrFatalError(fatalText, __FILE__, __LINE__);
    early->SelectBlock(block);
    return early;
}

// The recoverable form of GetLinesBlockOfDimLine: a missing early object or a failed block
// selection is reported and gives null, which the caller must test.
KyrIEarlySpec_var CheckedLinesBlockOfDimLine(KyrBaseUnknown* line, const char* block) {
    KyrIEarlySpec_var early(line);
    if (!KyrCheckPointer(early.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    if (!KyrCheckBool(SUCCEEDED(early->SelectBlock(block)), "")) return nullptr;
    return early;
}

KyrDrwDimDimensionLine::KyrDrwDimDimensionLine() = default;
KyrDrwDimDimensionLine::KyrDrwDimDimensionLine(const KyrDrwDimDimensionLine&) : KyrDrwDimDimensionLine() {}
KyrDrwDimDimensionLine::~KyrDrwDimDimensionLine() = default;

KyrDrwDimDimensionLine* KyrDrwDimDimensionLine::CreateItself() {
    // Running out of memory gives null instead of an exception, so the result has to be tested.
    return new (std::nothrow) KyrDrwDimDimensionLine;
}

void KyrDrwDimDimensionLine::GetGraphicParameters(int& color, double& thickness) {
    KyrIEarlySpec_var early = DimLine(this);
    color = early->GetInt(DimensionLineBlock.Color().SlotIndex);
    thickness = early->GetDouble(DimensionLineBlock.Thickness().SlotIndex);
}

void KyrDrwDimDimensionLine::SetGraphicParameters(int color, double thickness) {
    KyrIEarlySpec_var early = DimLine(this);
    early->SetInt(color, DimensionLineBlock.Color().SlotIndex);
    early->SetDouble(thickness, DimensionLineBlock.Thickness().SlotIndex);
}

void KyrDrwDimDimensionLine::GetSymbolsGraphicParameters(int& color1, double& thickness1, int& color2,
                                                         double& thickness2) {
    KyrIEarlySpec_var early = DimLine(this);
    color1 = early->GetInt(DimensionLineBlock.SymbColor1().SlotIndex);
    thickness1 = early->GetDouble(DimensionLineBlock.SymbThick1().SlotIndex);
    color2 = early->GetInt(DimensionLineBlock.SymbColor2().SlotIndex);
    thickness2 = early->GetDouble(DimensionLineBlock.SymbThick2().SlotIndex);
}

// The two symbols have colour and thickness slots of their own; SetGraphicParameters does not
// touch them.
void KyrDrwDimDimensionLine::SetSymbolsGraphicParameters(int color1, double thickness1, int color2, double thickness2) {
    KyrIEarlySpec_var early = DimLine(this);
    early->SetInt(color1, DimensionLineBlock.SymbColor1().SlotIndex);
    early->SetInt(color2, DimensionLineBlock.SymbColor2().SlotIndex);
    early->SetDouble(thickness1, DimensionLineBlock.SymbThick1().SlotIndex);
    early->SetDouble(thickness2, DimensionLineBlock.SymbThick2().SlotIndex);
}

int KyrDrwDimDimensionLine::GetRepresentation() {
    return ReadOctet(this, DimensionLineBlock.Representation());
}

// Refused without a report: 2 and 3 on a chamfer drawn with one extension line, anything but 0 on a
// foreshortened line.
void KyrDrwDimDimensionLine::SetRepresentation(int representation) {
    if (representation == 2 || representation == 3) {
        // A line whose dimension cannot be found is refused too, since its type cannot be
        // examined.
        KyrIDrwDimDimension_var dimension = GetDimensionOfDimLine(AsLineComponent(this));
        // A chamfer is single-sided when drawn with one extension line (representation type 2).
        if (!dimension || (dimension->GetDimType() == 14 && IsASingleSidedDim(dimension))) return;
    }
    // Value 0 skips this test, so a foreshortened line can still be set back to 0. Values 2 and 3
    // have to pass both tests.
    if (representation != 0) {
        KyrIDrwDimDimensionLineLinear_var linear(AsLineComponent(this));
        if (linear && linear->IsForshorten()) return;
    }
    WriteOctet(this, DimensionLineBlock.Representation(), representation);
}

int KyrDrwDimDimensionLine::GetOrientationReference() {
    return ReadOctet(this, DimensionLineBlock.Reference());
}
void KyrDrwDimDimensionLine::SetOrientationReference(int reference) {
    WriteOctet(this, DimensionLineBlock.Reference(), reference);
}
int KyrDrwDimDimensionLine::GetOrientation() {
    return ReadOctet(this, DimensionLineBlock.Orientation());
}
void KyrDrwDimDimensionLine::SetOrientation(int orientation) {
    WriteOctet(this, DimensionLineBlock.Orientation(), orientation);
}
int KyrDrwDimDimensionLine::GetSymbolMode() {
    return ReadOctet(this, DimensionLineBlock.SymbolMode());
}

double KyrDrwDimDimensionLine::GetAngle() {
    return DimLine(this)->GetDouble(DimensionLineBlock.Angle().SlotIndex);
}
void KyrDrwDimDimensionLine::SetAngle(double angle) {
    DimLine(this)->SetDouble(angle, DimensionLineBlock.Angle().SlotIndex);
}

int KyrDrwDimDimensionLine::GetOverrunSide() {
    return DimLine(this)->GetInt(DimensionLineBlock.OverrunSide().SlotIndex);
}
void KyrDrwDimDimensionLine::SetOverrunSide(int side) {
    DimLine(this)->SetInt(side, DimensionLineBlock.OverrunSide().SlotIndex);
}

// The display mode and the type are not kept.
int KyrDrwDimDimensionLine::GetDisplayMode() {
    return 0;
}
void KyrDrwDimDimensionLine::SetDisplayMode(int) {}
void KyrDrwDimDimensionLine::SetType(int) {}

// The symbol scale of the older interface is the foreshortened line's.
double KyrDrwDimDimensionLine::GetSymbolScale() {
    KyrIAnnDimensionLineForeshortened_var foreshortened(AsLineComponent(this));
    // The two failures answer differently: kUnexpectedAsNumber when the interface is missing, the
    // neutral scale 1.0 when the read fails.
    if (!KyrCheckPointer(foreshortened.get(), "")) return static_cast<double>(kUnexpectedAsNumber);
    double scale = 1.0;
    if (!KyrCheckBool(SUCCEEDED(foreshortened->GetForeShortenSymbolScale(scale)), "")) return 1.0;
    return scale;
}

void KyrDrwDimDimensionLine::SetSymbolScale(double scale) {
    KyrIAnnDimensionLineForeshortened_var foreshortened(AsLineComponent(this));
    if (!KyrCheckPointer(foreshortened.get(), "")) return;
    KyrCheckBool(SUCCEEDED(foreshortened->SetForeShortenSymbolScale(scale)), "");
}
