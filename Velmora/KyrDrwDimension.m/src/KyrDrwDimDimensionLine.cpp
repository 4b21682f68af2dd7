#include "KyrDrwDimDimensionLine.h"

#include <new>

#include "KyrDrwDimDimensionLineAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrDrwDimDimensionLine, CodeExtension, KyrBaseUnknown, KyrDrwDimLinesEarly);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionLine");

// The father of an object's spec object; null when either is missing.
KyrISpecObject_var FatherOf(KyrBaseUnknown* object) {
    KyrISpecObject_var spec(object);
    return spec ? KyrISpecObject_var(KyrAdopt(spec->GetFather())) : nullptr;
}
}  // namespace

KyrIDrwDimDimension_var GetDimensionOfDimLine(KyrBaseUnknown* line) {
    if (!KyrCheckPointer(line, "")) return nullptr;
    KyrISpecObject_var father = FatherOf(line);
    if (!KyrCheckPointer(father.get(), "")) return nullptr;
    KyrISpecObject_var grandfather = FatherOf(father.get());
    if (!KyrCheckPointer(grandfather.get(), "")) return nullptr;
    KyrIDrwDimDimension_var dimension(grandfather);
    KyrCheckPointer(dimension.get(), "");
    return dimension;
}

KyrIEarlySpec_var GetDimensionEarlyOfDimLine(KyrBaseUnknown* line) {
    if (!line) return nullptr;
    KyrISpecObject_var father = FatherOf(line);
    return father ? KyrIEarlySpec_var(father) : nullptr;
}

KyrDrwDimDimensionLine::KyrDrwDimDimensionLine() = default;
KyrDrwDimDimensionLine::KyrDrwDimDimensionLine(const KyrDrwDimDimensionLine&) : KyrDrwDimDimensionLine() {}
KyrDrwDimDimensionLine::~KyrDrwDimDimensionLine() = default;

KyrDrwDimDimensionLine* KyrDrwDimDimensionLine::CreateItself() { return new (std::nothrow) KyrDrwDimDimensionLine; }

// Plain accessors: not read yet.
void KyrDrwDimDimensionLine::GetGraphicParameters(int&, double&) {}
void KyrDrwDimDimensionLine::GetSymbolsGraphicParameters(int&, double&, int&, double&) {}
int KyrDrwDimDimensionLine::GetRepresentation() { return 0; }
int KyrDrwDimDimensionLine::GetOrientationReference() { return 0; }
int KyrDrwDimDimensionLine::GetSymbolMode() { return 0; }
int KyrDrwDimDimensionLine::GetDisplayMode() { return 0; }
int KyrDrwDimDimensionLine::GetOrientation() { return 0; }
double KyrDrwDimDimensionLine::GetAngle() { return 0.0; }
void KyrDrwDimDimensionLine::SetGraphicParameters(int, double) {}
void KyrDrwDimDimensionLine::SetSymbolsGraphicParameters(int, double, int, double) {}
void KyrDrwDimDimensionLine::SetType(int) {}
void KyrDrwDimDimensionLine::SetRepresentation(int) {}
void KyrDrwDimDimensionLine::SetOrientationReference(int) {}
void KyrDrwDimDimensionLine::SetDisplayMode(int) {}
void KyrDrwDimDimensionLine::SetOrientation(int) {}
void KyrDrwDimDimensionLine::SetAngle(double) {}
int KyrDrwDimDimensionLine::GetOverrunSide() { return 0; }
void KyrDrwDimDimensionLine::SetOverrunSide(int) {}
