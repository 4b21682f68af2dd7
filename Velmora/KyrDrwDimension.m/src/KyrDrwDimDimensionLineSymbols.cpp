// The end symbols, the leader and the till-centre mode of the dimension line. They depend on the kind of
// dimension, refuse values outside their range and fall back on the legacy standard of the drawing (leader,
// first symbol of a cumulated dimension) and on its drafting standard (till-centre mode).
#include <cmath>
#include <type_traits>

#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimDimensionLine.h"
#include "KyrDrwDimDimensionLineAccess.h"
#include "KyrDrwDimUnitsAndKinds.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIContainer.h"
#include "KyrIDftDimCumulate.h"
#include "KyrIDftElementWithStandard.h"
#include "KyrIDftStandard.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrISpecObject.h"
#include "KyrIAnnDimensionLineForeshortenedEditor.h"
#include "KyrInternalCheck.h"
#include "KyrLgcStdParameter.h"
#include "KyrSpecKinds.h"
#include "KyrSysLog.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionLineSymbols");

const auto& Line = DimensionLineBlock;

// The lines early object with "DimLine" current; null when the line is no early object.
KyrIEarlySpec_var DimLine(KyrIDrwDimDimensionLine* line) {
    KyrIEarlySpec_var early(line);
    if (early) early->SelectBlock("DimLine");
    return early;
}

// The access to the drawing's containers from the container of a spec object; null when a link is missing.
KyrIDrwAccessContainer_var AccessOf(KyrBaseUnknown* object) {
    KyrISpecObject_var spec(object);
    if (!spec) return nullptr;
    KyrBaseUnknown_var container = KyrAdopt(spec->GetFeatContainer());
    return container ? KyrIDrwAccessContainer_var(container.get()) : nullptr;
}

// The legacy annotation standard of the drawing, asked for directly or through the legacy container.
KyrIAnnotationStandard_var LegacyStandard(KyrIDrwAccessContainer* access, bool throughContainer) {
    void* answered = nullptr;
    if (!throughContainer) {
        if (FAILED(access->GetLgcContainer(IID_KyrIAnnotationStandard, &answered))) return nullptr;
        return KyrAdopt(static_cast<KyrIAnnotationStandard*>(answered));
    }
    if (FAILED(access->GetLgcContainer(IID_KyrIContainer, &answered)) || !answered) return nullptr;
    KyrIContainer_var container = KyrAdopt(static_cast<KyrIContainer*>(answered));
    return KyrIAnnotationStandard_var(container.get());
}

// Reads one legacy standard parameter by a copy of its record; the origin given beside the value is not used.
template <class Value>
void ReadLegacy(KyrIAnnotationStandard* standard, const KyrLgcStdParameter& parameter, Value& value) {
    KyrLgcStdParameter record = parameter;
    int origin = 0;
    standard->GetParameter(&record, &value, &origin, 0);
}

// The dimension of the line when it answers KyrIDftDimCumulate and reports itself cumulated.
bool IsCumulated(KyrBaseUnknown* dimension) {
    KyrIDftDimCumulate_var cumulate(dimension);
    return cumulate && cumulate->IsCumulated() == S_OK;
}

// The types that know a till-centre mode: radius, diameter, fillet radius.
bool KnowsTillCenter(int type) {
    return type >= 0 && type <= 23 && ((0x800220 >> type) & 1);
}

// The dimension early object and the dimension of a line whose spec object, early object and father always
// exist; the dimension is null when the grandfather is not a dimension.
KyrIDrwDimDimension_var RequiredDimension(KyrIDrwDimDimensionLine* line, KyrIEarlySpec_var& dimensionEarly) {
    KyrIEarlySpec_var early(line);
    KyrISpecObject_var father = FatherOf(line);
    if (!early || !father) KyrFatalError("NULL_var != father", __FILE__, __LINE__);
    dimensionEarly = KyrIEarlySpec_var(father);
    if (!dimensionEarly) KyrFatalError("NULL_var != dimensionEarly", __FILE__, __LINE__);
    KyrISpecObject_var grandfather = KyrAdopt(father->GetFather());
    return grandfather ? KyrIDrwDimDimension_var(grandfather) : nullptr;
}

// Whether the dimension's foreshortened-line editor tells that its line is foreshortened; a dimension without
// the editor fails the check and its line counts as not foreshortened.
bool ForeshortenedByEditor(const KyrIDrwDimDimension_var& dimension) {
    KyrIAnnDimensionLineForeshortenedEditor_var editor(dimension.get());
    if (!KyrCheckPointer(editor.get(), "")) return false;
    unsigned char on = 0;
    return SUCCEEDED(editor->IsForeshorten(on)) && on != 0;
}

// A leader getter: the stored value with S_OK; else the legacy standard's value, or the fallback when the
// standard is refused or gives a value out of range, with E_FAIL.
template <class Value, class InRange>
HRESULT GetLeaderValue(KyrIDrwDimDimensionLine* line, Value* output, const KyrDimEarlyAttrDescriptor& attribute,
                       int kind, const KyrLgcStdParameter& parameter, Value fallback, InRange inRange) {
    if (!output) return E_INVALIDARG;
    KyrIEarlySpec_var early = DimLine(line);
    if (!KyrCheckPointer(early.get(), "")) return E_UNEXPECTED;
    if (early->IsValuated(kind, attribute.SlotIndex)) {
        if constexpr (std::is_same_v<Value, double>)
            *output = early->GetDouble(attribute.SlotIndex);
        else
            *output = early->GetInt(attribute.SlotIndex);
        return S_OK;
    }
    KyrIDrwAccessContainer_var access = AccessOf(early.get());
    if (!access) return E_FAIL;
    KyrIAnnotationStandard_var standard = LegacyStandard(access.get(), false);
    if (!standard) {
        *output = fallback;
        return E_FAIL;
    }
    Value read = fallback;
    ReadLegacy(standard.get(), parameter, read);
    *output = inRange(read) ? read : fallback;
    return E_FAIL;
}

// A leader setter: writes an accepted value to "DimLine".
template <class Write>
HRESULT SetLeaderValue(KyrIDrwDimDimensionLine* line, bool accepted, Write write) {
    if (!accepted) return E_INVALIDARG;
    KyrIEarlySpec_var early = DimLine(line);
    if (!KyrCheckPointer(early.get(), "")) return E_UNEXPECTED;
    write(*early);
    return S_OK;
}
}  // namespace

void KyrDrwDimDimensionLine::GetSymbol(int& symbol1, int& symbol2) {
    KyrIEarlySpec_var early(static_cast<KyrIDrwDimDimensionLine*>(this));
    if (!KyrCheckPointer(early.get(), "")) return;
    // The dimension's spec object is the grandfather the walk reached.
    KyrISpecObject_var spec;
    KyrIDrwDimDimension_var dimension = GetDimensionOfDimLine(early.get(), spec);
    if (!KyrCheckPointer(spec.get(), "")) return;
    early->SelectBlock("DimLine");
    if (IsCumulated(spec.get())) {
        KyrIDrwAccessContainer_var access = AccessOf(spec.get());
        if (!KyrCheckPointer(access.get(), "")) return;
        if (KyrIAnnotationStandard_var standard = LegacyStandard(access.get(), false))
            ReadLegacy(standard.get(), LgcStd_SCHOD2, symbol1);
        early->SelectBlock("DimLine");
    } else {
        // The cumulation is read from the dimension's own object: "DimLine" is still the selected block.
        symbol1 = early->GetInt(Line.Symbol1().SlotIndex);
    }
    symbol2 = early->GetInt(Line.Symbol2().SlotIndex);
}

void KyrDrwDimDimensionLine::SetSymbol(int symbol1, int symbol2) {
    KyrIEarlySpec_var early = GetLinesBlockOfDimLine(AsLineComponent(this), "DimLine", "NULL_var != lineEarly");
    KyrISpecObject_var father = FatherOf(early.get());
    KyrISpecObject_var dimension = father ? FatherOf(father.get()) : nullptr;
    KyrIDftDimCumulate_var cumulate(dimension.get());
    if (cumulate) {
        if (FAILED(cumulate->IsCumulated())) {
            early->SelectBlock("DimLine");
            early->SetInt(symbol1, Line.Symbol1().SlotIndex);
        } else if (KyrIDrwAccessContainer_var access = AccessOf(dimension.get())) {
            if (KyrIAnnotationStandard_var standard = LegacyStandard(access.get(), true)) {
                int first = 0;
                ReadLegacy(standard.get(), LgcStd_SCHOD2, first);
                early->SelectBlock("DimLine");
                early->SetInt(first, Line.Symbol1().SlotIndex);
            }
        }
    }
    early->SelectBlock("DimLine");
    early->SetInt(symbol2, Line.Symbol2().SlotIndex);
}

// Modes 0 to 2 are written; 3 and 4 too, except on a single-sided dimension whose line is not foreshortened;
// any other mode is refused. S_OK when written.
HRESULT KyrDrwDimDimensionLine::SetSymbolMode(int mode) {
    KyrIDrwDimDimension_var dimension = GetDimensionOfDimLine(static_cast<KyrIDrwDimDimensionLine*>(this));
    if (mode < 0 || mode > 4) return E_INVALIDARG;
    if (mode >= 3 && IsASingleSidedDim(dimension) && !ForeshortenedByEditor(dimension)) return E_FAIL;
    GetLinesBlockOfDimLine(AsLineComponent(this), "DimLine", "NULL_var != lineEarly")
        ->SetOctet(mode, Line.SymbolMode().SlotIndex);
    return S_OK;
}

HRESULT KyrDrwDimDimensionLine::GetNumberOfSymbols(int& count) {
    count = 0;
    KyrISpecObject_var spec(static_cast<KyrIDrwDimDimensionLine*>(this));
    KyrISpecObject_var father = FatherOf(spec.get());
    KyrIEarlySpec_var dimensionEarly(father.get());
    KyrISpecObject_var grandfather = father ? FatherOf(father.get()) : nullptr;
    KyrIDrwDimDimension_var dimension(grandfather.get());
    if (!KyrCheckPointer(spec.get(), "") || !KyrCheckPointer(father.get(), "") ||
        !KyrCheckPointer(dimensionEarly.get(), "") || !KyrCheckPointer(dimension.get(), ""))
        return E_UNEXPECTED;
    if (dimension->GetDimType() != 9) return E_NOTIMPL;
    dimensionEarly->SelectBlock("DimInst");
    const int slot = DimensionInstanceBlock.DiameterOneSymbol().SlotIndex;
    if (!dimensionEarly->IsValuated(KyrSpecKindEarlyOctet, slot)) {
        count = 2;
        return E_FAIL;
    }
    count = dimensionEarly->GetOctet(slot) != 0 ? 1 : 2;
    return S_OK;
}

HRESULT KyrDrwDimDimensionLine::SetNumberOfSymbols(int count) {
    if (count != 1 && count != 2) return E_INVALIDARG;
    KyrIEarlySpec_var dimensionEarly;
    KyrIDrwDimDimension_var dimension = RequiredDimension(this, dimensionEarly);
    if (!dimension) return E_FAIL;
    if (dimension->GetDimType() != 9) return E_NOTIMPL;
    dimensionEarly->SelectBlock("DimInst");
    dimensionEarly->SetOctet(count == 1 ? 1 : 0, DimensionInstanceBlock.DiameterOneSymbol().SlotIndex);
    return S_OK;
}

HRESULT KyrDrwDimDimensionLine::GetTillCenterMode(int& mode, unsigned char useStandard) {
    mode = 0;
    HRESULT status = E_NOTIMPL;
    KyrIEarlySpec_var dimensionEarly;
    KyrIDrwDimDimension_var dimension = RequiredDimension(this, dimensionEarly);
    if (!dimension) return E_FAIL;
    const int type = dimension->GetDimType();
    bool askStandard = useStandard != 0;
    if (KnowsTillCenter(type)) {
        KyrIEarlySpec_var early = GetLinesBlockOfDimLine(AsLineComponent(this), "DimLine", "NULL_var != lineEarly");
        const int slot = Line.TillCenterMode().SlotIndex;
        if (early->IsValuated(KyrSpecKindEarlyOctet, slot)) {
            mode = early->GetOctet(slot);
            status = S_OK;
        } else {
            status = E_FAIL;
            askStandard = true;
        }
    }
    if (!askStandard || mode != 0) return status;

    int side = 1;
    if (KyrIDrwDimDimensionMdl_var model(dimension.get()); model) side = model->GetValueSide();
    KyrIDftElementWithStandard_var withStandard(dimension.get());
    KyrIDftStandard* answered = nullptr;
    if (!withStandard || FAILED(withStandard->GetStandard(&answered)) || !answered) return status;
    KyrIDftStandard_var standard = KyrAdopt(answered);
    const bool radius = type == 5 || type == 23;
    const char* keyword = side == 1 ? (radius ? "DIMLRadiusIntReachCenter" : "DIMLDiameterIntReachCenter")
                                    : (radius ? "DIMLRadiusExtReachCenter" : "DIMLDiameterExtReachCenter");
    if (FAILED(status)) {
        standard->GetIntegerParameter(keyword, 1, mode);
        return status;
    }
    status = standard->GetIntegerParameter(keyword, 1, mode);
    if (SUCCEEDED(status)) mode = mode == 2 ? 1 : 2;
    return status;
}

HRESULT KyrDrwDimDimensionLine::SetTillCenterMode(int mode) {
    if (mode < 0 || mode > 2) return E_INVALIDARG;
    KyrIEarlySpec_var dimensionEarly;
    KyrIDrwDimDimension_var dimension = RequiredDimension(this, dimensionEarly);
    if (!dimension) return E_FAIL;
    if (!KnowsTillCenter(dimension->GetDimType())) return E_NOTIMPL;
    GetLinesBlockOfDimLine(AsLineComponent(this), "DimLine", "NULL_var != lineEarly")
        ->SetOctet(mode, Line.TillCenterMode().SlotIndex);
    return S_OK;
}

HRESULT KyrDrwDimDimensionLine::GetLeaderAngle(double* angle) {
    return GetLeaderValue(this, angle, Line.LeaderAngle(), KyrSpecKindDouble, LgcStd_SVALO3, 60.0,
                          [](double read) { return std::isfinite(read) && read >= -360.0 && read <= 360.0; });
}

HRESULT KyrDrwDimDimensionLine::SetLeaderAngle(double angle) {
    return SetLeaderValue(this, angle >= -360.0 && angle <= 360.0,
                          [&](KyrIEarlySpec& early) { early.SetDouble(angle, Line.LeaderAngle().SlotIndex); });
}

HRESULT KyrDrwDimDimensionLine::GetLeaderLength(double* length) {
    return GetLeaderValue(this, length, Line.LeaderLength(), KyrSpecKindDouble, LgcStd_SLPPLD, 15.0,
                          [](double read) { return std::isfinite(read) && read >= 0.0; });
}

HRESULT KyrDrwDimDimensionLine::SetLeaderLength(double length) {
    return SetLeaderValue(this, std::isfinite(length) && length > 0.0,
                          [&](KyrIEarlySpec& early) { early.SetDouble(length, Line.LeaderLength().SlotIndex); });
}

HRESULT KyrDrwDimDimensionLine::GetLeaderSymbol(int* symbol) {
    return GetLeaderValue(this, symbol, Line.LeaderSymbolMode(), KyrSpecKindInteger, LgcStd_SCHOE2, 1,
                          [](int read) { return read >= 0; });
}

HRESULT KyrDrwDimDimensionLine::SetLeaderSymbol(int symbol) {
    return SetLeaderValue(this, static_cast<unsigned int>(symbol) <= 15u,
                          [&](KyrIEarlySpec& early) { early.SetInt(symbol, Line.LeaderSymbolMode().SlotIndex); });
}
