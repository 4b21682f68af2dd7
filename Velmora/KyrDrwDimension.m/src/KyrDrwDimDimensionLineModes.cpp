#include "KyrDimEarlyAttrTable.h"
#include "KyrDimensionDefinition.h"
#include "KyrDrwDimDimensionLine.h"
#include "KyrDrwDimDimensionLineAccess.h"
#include "KyrDrwDimServices.h"
#include "KyrIDrwDimSystem.h"
#include "KyrISpecObject.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

// The representation word "RepMode" of "DimStyle": 100 x representation mode + 10 x measuring mode +
// representation for any word of 11 or more; a word of 10 or less is the older form, one number that is both the
// representation mode and the representation.
namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionLineModes");

// Curvilinear length and arc length keep no measuring mode along a view axis.
bool IsCurvilinear(int dimensionType) {
    return dimensionType == 3 || dimensionType == 22;
}

// The representation digit of a word: the measuring mode along an axis or a direction, the representation
// mode for a true value.
int RepresentationDigit(int measuringMode, int representationMode) {
    switch (measuringMode) {
        case 1:
        case 2:
        case 4:
            return measuringMode;
        case 3:
        case 5:
            return representationMode;
        default:
            return 0;
    }
}

// The dimension early object of the line with "DimStyle" selected: null after a report when the line has no
// spec object or father, or the father is no early object.
KyrIEarlySpec_var DimStyleOf(KyrBaseUnknown* line) {
    KyrISpecObject_var spec(line);
    if (!KyrCheckPointer(spec.get(), "")) return nullptr;
    KyrIEarlySpec_var early = GetDimensionEarlyOfDimLine(line);
    if (!KyrCheckPointer(early.get(), "")) return nullptr;
    early->SelectBlock("DimStyle");
    return early;
}

}  // namespace

int KyrDrwDimPositionInSystem(KyrIDrwDimSystem* system, KyrBaseUnknown* dimension,
                              KyrListValKyrBaseUnknown_var* members) {
    if (!system || !dimension) return 0;
    // The first member's lookups (the direction every member follows) stay flat in the size of the system.
    if (KyrISpecAttrAccess_var access(system); access) {
        KyrISpecAttrKey* list = KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList();
        if (access->IsDefined(list) && access->GetListSize(list) > 0) {
            KyrISpecObject_var first = KyrAdopt(access->GetSpecObject(list, 1));
            if (first && KyrOmxAreCOMEqual(first.get(), dimension)) return 1;
        }
    }
    KyrListValKyrBaseUnknown_var listed;
    KyrListValKyrBaseUnknown_var& found = members ? *members : listed;
    if (FAILED(system->GetDimensions(found))) return 0;
    for (int position = 1; position <= found.Size(); ++position)
        if (KyrOmxAreCOMEqual(found[position].get(), dimension)) return position;
    return 0;
}

namespace {
// The modes of a representation word; a word of 10 or less asks the dimension (dimensionOf) for its type and
// answers E_UNEXPECTED without one.
template <class DimensionOf>
HRESULT DecodeWord(int word, KyrDrwDimMeasuringMode& measuringMode, KyrDrwDimRepresentationMode& representationMode,
                   DimensionOf dimensionOf) {
    if (word >= 11) {
        measuringMode = static_cast<KyrDrwDimMeasuringMode>((word / 10) % 10);
        representationMode = static_cast<KyrDrwDimRepresentationMode>(word / 100);
        return S_OK;
    }
    representationMode = static_cast<KyrDrwDimRepresentationMode>(word);
    measuringMode = static_cast<KyrDrwDimMeasuringMode>(word <= 5 ? word : 3);
    KyrIDrwDimDimension_var dimension = dimensionOf();
    if (!dimension) return E_UNEXPECTED;
    if (IsCurvilinear(dimension->GetDimType()) && measuringMode != 3 && measuringMode != 5)
        measuringMode = static_cast<KyrDrwDimMeasuringMode>(3);
    return S_OK;
}
}  // namespace

HRESULT KyrDrwDimDimensionLine::GetRealMeasuringRepresentationModes(KyrDrwDimMeasuringMode& measuringMode,
                                                                    KyrDrwDimRepresentationMode& representationMode) {
    KyrIEarlySpec_var style = DimStyleOf(AsLineComponent(this));
    if (!style) return E_UNEXPECTED;
    const int word = style->GetInt(DimensionStyleBlock.RepMode().SlotIndex);
    return DecodeWord(word, measuringMode, representationMode,
                      [this] { return GetDimensionOfDimLine(AsLineComponent(this)); });
}

// A member after the first of a dimension system measures along the system's direction.
HRESULT KyrDrwDimDimensionLine::GetMeasuringRepresentationModes(KyrDrwDimMeasuringMode& measuringMode,
                                                                KyrDrwDimRepresentationMode& representationMode) {
    return ModesKeepingLookups(measuringMode, representationMode, nullptr);
}

HRESULT KyrDrwDimDimensionLine::ModesKeepingLookups(KyrDrwDimMeasuringMode& measuringMode,
                                                    KyrDrwDimRepresentationMode& representationMode,
                                                    ModeLookups* kept) {
    // The father (dimension early object, holding "DimStyle") and grandfather (the dimension) are walked once
    // for the word and the dimension; when a link is missing the separate lookups run, with their reports.
    HRESULT status = E_UNEXPECTED;
    bool wordRead = false;
    int word = 0;
    KyrIDrwDimDimension_var dimension;
    KyrISpecObject_var father = FatherOf(AsLineComponent(this));
    KyrIEarlySpec_var style(father.get());
    KyrISpecObject_var grandfather;
    if (style) {
        grandfather = FatherOf(father.get());
        dimension = KyrIDrwDimDimension_var(grandfather.get());
    }
    const bool walked = style && dimension;
    if (walked) {
        style->SelectBlock("DimStyle");
        word = style->GetInt(DimensionStyleBlock.RepMode().SlotIndex);
        wordRead = true;
        status = DecodeWord(word, measuringMode, representationMode, [&dimension] { return dimension; });
    } else {
        status = GetRealMeasuringRepresentationModes(measuringMode, representationMode);
        dimension = GetDimensionOfDimLine(AsLineComponent(this));
    }
    if (!dimension) return E_UNEXPECTED;
    // The system is the dimension's father, asked of the dimension's spec object the walk already holds.
    KyrIDrwDimSystem_var system;
    if (walked) {
        KyrISpecObject_var dimensionFather = KyrAdopt(grandfather->GetFather());
        system = KyrIDrwDimSystem_var(dimensionFather.get());
    } else {
        system = KyrDrwDimServices::DimensionInASystem(dimension);
    }
    if (kept) {
        kept->dimension = dimension;
        kept->system = system;
        kept->wordRead = wordRead;
        kept->word = word;
    }
    if (system && (measuringMode == 0 || measuringMode == 3)) {
        if (KyrDrwDimPositionInSystem(system.get(), dimension.get()) > 1) {
            measuringMode = static_cast<KyrDrwDimMeasuringMode>(4);
            representationMode = static_cast<KyrDrwDimRepresentationMode>(4);
        }
    }
    return status;
}

// S_FALSE, with the clipping left alone, when the word is already stored.
HRESULT KyrDrwDimDimensionLine::SetMeasuringRepresentationModes(KyrDrwDimMeasuringMode measuringMode,
                                                                KyrDrwDimRepresentationMode representationMode) {
    KyrISpecObject_var spec(AsLineComponent(this));
    if (!KyrCheckPointer(spec.get(), "")) return E_UNEXPECTED;
    if (!KyrCheckBool(measuringMode != 0, "")) return E_UNEXPECTED;
    KyrIDrwDimDimension_var dimension = GetDimensionOfDimLine(AsLineComponent(this));
    if (!dimension) return E_UNEXPECTED;
    const int type = dimension->GetDimType();
    if (IsCurvilinear(type) && (measuringMode == 1 || measuringMode == 2))
        measuringMode = static_cast<KyrDrwDimMeasuringMode>(3);
    KyrDimensionDefinition definition(type);
    if (!KyrCheckBool(SUCCEEDED(definition.SetDimLineOrientation(measuringMode, representationMode, nullptr, 0.0)), ""))
        return E_UNEXPECTED;
    const int word =
        100 * representationMode + 10 * measuringMode + RepresentationDigit(measuringMode, representationMode);
    KyrIEarlySpec_var style = DimStyleOf(AsLineComponent(this));
    if (!style) return E_UNEXPECTED;
    const int slot = DimensionStyleBlock.RepMode().SlotIndex;
    if (style->GetInt(slot) == word) return S_FALSE;
    dimension->RemoveClipping();
    style->SetInt(word, slot);
    return S_OK;
}

HRESULT KyrDrwDimDimensionLine::_GetDrwDimRepresentation(KyrDrwDimRepresentation& representation) {
    KyrISpecObject_var spec(AsLineComponent(this));
    if (!KyrCheckPointer(spec.get(), "")) return E_UNEXPECTED;
    KyrIEarlySpec_var style = GetDimensionEarlyOfDimLine(AsLineComponent(this));
    if (!style) return E_FAIL;
    style->SelectBlock("DimStyle");
    representation = static_cast<KyrDrwDimRepresentation>(style->GetInt(DimensionStyleBlock.RepMode().SlotIndex) % 10);
    return S_OK;
}

HRESULT KyrDrwDimDimensionLine::_SetDrwDimRepresentation(KyrDrwDimRepresentation representation) {
    // The measuring and representation modes of representations 0 to 7.
    static constexpr int kMeasuring[8] = {1, 1, 2, 3, 4, 5, 3, 3};
    static constexpr int kRepresentationMode[8] = {1, 1, 2, 3, 4, 5, 6, 7};
    KyrIDrwDimDimension_var dimension = GetDimensionOfDimLine(AsLineComponent(this));
    if (!dimension) return E_UNEXPECTED;
    if (representation < 0 || representation > 7) return E_INVALIDARG;
    int measuring = kMeasuring[representation];
    if (IsCurvilinear(dimension->GetDimType())) {
        KyrDrwDimMeasuringMode current{};
        KyrDrwDimRepresentationMode currentRepresentation{};
        GetRealMeasuringRepresentationModes(current, currentRepresentation);
        measuring = current == 1 || current == 2 ? 3 : current;
    }
    return SetMeasuringRepresentationModes(
        static_cast<KyrDrwDimMeasuringMode>(measuring),
        static_cast<KyrDrwDimRepresentationMode>(kRepresentationMode[representation]));
}
