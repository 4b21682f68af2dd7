/*
 * Presents one of the two end symbols of a drafting dimension as a marker that can be located,
 * given another shape or reversed. A marker keeps only the dimension and an index; the rest is
 * read from the dimension at each call, so it follows later changes. Queries and edits first pass
 * through Valid, and an edit that changes something ends in Rebuild. Reverse hands the marker
 * itself to the marker services, which call back its GetPosition.
 */
#include "KyrDrwDimMarker.h"

#include <new>

#include "KyrDrwDimMarkerServices.h"
#include "KyrIAnnDimensionLineForeshortenedEditor.h"
#include "KyrIDftGraphicDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimMarker");

namespace {
// The symbol count of the legacy element, one less for representations 2 and 3 with more than one symbol.
HRESULT CountedSymbols(KyrIDftGraphicDimension& graphic, KyrIDrwDimDimensionLine& line, int& count) {
    count = 0;
    if (!KyrCheckBool(SUCCEEDED(graphic.GetNumberOfSymbols(count)), "")) return E_UNEXPECTED;
    // With representation 2, three symbols are counted as 2, while a single symbol stays 1.
    count = KyrDrwDimMarkerServices::MarkerCount(count, line.GetRepresentation());
    return S_OK;
}
}  // namespace

KyrDrwDimMarker::KyrDrwDimMarker(KyrIDrwDimDimension_var dimension, int index)
    : _dimension(std::move(dimension)), _index(index) {}

// The index is stored unchecked; a value other than 1 or 2 gives a marker whose position, shape
// and reversal calls answer E_INVALIDARG. The new object is handed to the caller.
HRESULT KyrDrwDimMarker::Create(KyrIDrwDimDimension_var dimension, int index, KyrDrwDimMarker** marker) {
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER) || !KyrCheckPointer(marker, KYR_CHECK_NULL_HANDLER))
        return E_INVALIDARG;
    *marker = new (std::nothrow) KyrDrwDimMarker(dimension, index);
    // The nothrow form of new answers null when memory runs out, so this test catches it and no
    // exception leaves the call.
    if (!KyrCheckPointer(*marker, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    return S_OK;
}

void* KyrDrwDimMarker::QueryOwnInterface(const KyrIID& iid) {
    // The cast must come before the conversion to void*, which loses the type: it makes the
    // pointer address the KyrIAnnMarker part of the object.
    if (iid == IID_KyrIAnnMarker) return static_cast<KyrIAnnMarker*>(this);
    return nullptr;
}

bool KyrDrwDimMarker::Valid() const {
    return KyrCheckBool(_dimension && (_index == 1 || _index == 2), "");
}

HRESULT KyrDrwDimMarker::GetPosition(double* position) {
    if (!Valid() || !position) return E_INVALIDARG;
    KyrIDftGraphicDimension_var graphic(_dimension.get());
    if (!KyrCheckPointer(graphic.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimDimensionLine_var line = _dimension->GetDimensionLine();
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    int count = 0;
    if (FAILED(CountedSymbols(*graphic, *line, count))) return E_UNEXPECTED;
    if (!KyrCheckBool(count == 1 || count == 2, "")) return E_UNEXPECTED;
    const int representation = line->GetRepresentation();
    KyrMathPoint2D point(0.0, 0.0);
    // For representations 2 and 3 the graphic's own numbering is not used: the service assigns the
    // symbols to the two markers by distance from a reference point. Type 12 is excepted and reads
    // the symbol with the marker's index.
    if ((representation == 2 || representation == 3) && _dimension->GetDimType() != 12) {
        point = KyrDrwDimMarkerServices::GetMarkerPosition(_index, _dimension);
    } else if (!KyrCheckBool(SUCCEEDED(graphic->GetSymbolPosition(_index, &point)), "")) {
        return E_UNEXPECTED;
    }
    // Written only when everything has succeeded, so an error leaves the caller's values as they
    // were.
    position[0] = point.GetX();
    position[1] = point.GetY();
    return S_OK;
}

// Reads the second symbol for any index but 1 and uses the dimension without testing it, so
// callers must have passed Valid.
HRESULT KyrDrwDimMarker::ShapeOf(KyrDimensionSymbolShape& shape) {
    KyrIDrwDimDimensionLine_var line = _dimension->GetDimensionLine();
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    int symbol1 = -1, symbol2 = -1;
    line->GetSymbol(symbol1, symbol2);
    const int symbol = _index == 1 ? symbol1 : symbol2;
    if (!KyrCheckBool(SUCCEEDED(KyrDimDimensionMarkerServices::IntToKyrDimensionSymbolShape(symbol, shape)), ""))
        return E_UNEXPECTED;
    return S_OK;
}

HRESULT KyrDrwDimMarker::GetShape(KyrDimensionSymbolShape& shape) {
    if (!Valid()) return E_INVALIDARG;
    return ShapeOf(shape);
}

HRESULT KyrDrwDimMarker::IsReversible(unsigned char& reversible) {
    // Stays 1 if the call fails before the shape is known, so the result has to be checked before
    // this value is used.
    reversible = 1;
    if (!Valid()) return E_INVALIDARG;
    KyrDimensionSymbolShape shape = KyrDimSymbolNone;
    HRESULT hr = ShapeOf(shape);
    if (FAILED(hr)) return hr;
    return KyrDimDimensionMarkerServices::IsMarkerReversible(shape, reversible);
}

HRESULT KyrDrwDimMarker::Rebuild() {
    KyrIDrwDimDimensionMdl_var model(_dimension.get());
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    model->Build(22);
    return S_OK;
}

HRESULT KyrDrwDimMarker::SetShape(KyrDimensionSymbolShape shape) {
    if (!Valid()) return E_INVALIDARG;
    // Starts at 0, so a shape the service gives no answer for is refused before the line is
    // changed.
    unsigned char supported = 0;
    KyrDimDimensionMarkerServices::IsSymbolSupported(shape, supported);
    if (!KyrCheckBool(supported != 0, "")) return E_INVALIDARG;
    KyrIDrwDimDimensionLine_var line = _dimension->GetDimensionLine();
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    int number = -1;
    if (!KyrCheckBool(SUCCEEDED(KyrDimDimensionMarkerServices::KyrDimensionSymbolShapeToInt(shape, number)), ""))
        return E_UNEXPECTED;
    int symbol1 = -1, symbol2 = -1;
    // SetSymbol writes both ends at once, so the present pair is read and the other end is passed
    // back unchanged. With symbols 3 and 7, setting number 5 on marker 2 writes 3 and 5.
    line->GetSymbol(symbol1, symbol2);
    if (_index == 1)
        line->SetSymbol(number, symbol2);
    else
        line->SetSymbol(symbol1, number);
    return Rebuild();
}

HRESULT KyrDrwDimMarker::Reverse() {
    if (!Valid()) return E_INVALIDARG;
    KyrIDrwDimDimensionLine_var line = _dimension->GetDimensionLine();
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    unsigned char reversible = 0;
    if (!KyrCheckBool(SUCCEEDED(IsReversible(reversible)), "")) return E_UNEXPECTED;
    // A shape that cannot be reversed is a success with nothing changed, not an error.
    if (!reversible) return S_OK;
    const int mode = line->GetSymbolMode();
    KyrIDftGraphicDimension_var graphic(_dimension.get());
    if (!KyrCheckPointer(graphic.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    int count = 0;
    if (!KyrCheckBool(SUCCEEDED(graphic->GetNumberOfSymbols(count)), "")) return E_UNEXPECTED;

    int state = -1;
    int next = 0;  // 0: nothing to change
    // A single symbol is decided by its measured state, and the stored mode is not consulted.
    // State 0 gives mode 1 with the value inside and 2 with it outside; state 1 gives the
    // opposite.
    if (count == 1) {
        if (!KyrCheckBool(SUCCEEDED(KyrDrwDimMarkerServices::GetOrientationState(this, _dimension, _index, state)), ""))
            return E_UNEXPECTED;
        const bool outside = KyrDrwDimMarkerServices::IsValueOutside(_dimension);
        if (state == 0) next = outside ? 2 : 1;
        if (state == 1) next = outside ? 1 : 2;
    } else if (mode == 0) {
        // Mode 0 does not say how the symbols point, so the state is measured. State 1 then leads
        // to the same result as mode 1, and state 0 to the same as mode 2.
        if (!KyrCheckBool(SUCCEEDED(KyrDrwDimMarkerServices::GetOrientationState(this, _dimension, _index, state)), ""))
            return E_UNEXPECTED;
        if (state == 1) next = _index == 1 ? 4 : 3;
        if (state == 0) next = _index == 1 ? 3 : 4;
    } else if (mode >= 1 && mode <= 4) {
        // Indexed by mode - 1. Each table undoes itself: marker 1 takes mode 1 to 4 and 4 back to
        // 1, marker 2 takes 1 to 3 and 3 back to 1. Reversing both ends from mode 1 gives 2 in
        // either order.
        static const int kFirst[] = {4, 3, 2, 1}, kSecond[] = {3, 4, 1, 2};
        next = _index == 1 ? kFirst[mode - 1] : kSecond[mode - 1];
    } else {
        KyrReportInternalCheck("", "KyrIDrwDimDimensionLine#GetSymbolMode return a bad value", kyrCheckSource,
                               __LINE__);
        return E_FAIL;
    }
    // A state left at -1 ends here as a success, without a rebuild.
    if (next == 0) return S_OK;
    line->SetSymbolMode(next);
    return Rebuild();
}

HRESULT KyrDrwDimMarker::IsForeshortenedEnd(unsigned char& foreshortened) {
    foreshortened = 0;
    if (!Valid()) return E_INVALIDARG;
    // Only the second end can be the foreshortened one, so the editor is not needed for the first.
    if (_index == 1) return S_OK;
    KyrIAnnDimensionLineForeshortenedEditor_var editor(_dimension.get());
    if (!KyrCheckPointer(editor.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    unsigned char on = 0;
    // Compared with S_OK itself, so a success code such as S_FALSE is also treated as an error.
    if (!KyrCheckBool(editor->IsForeshorten(on) == S_OK, "")) return E_UNEXPECTED;
    if (!on) return S_OK;
    int behavior = 1;
    if (!KyrCheckBool(editor->GetMoveBehavior(behavior) == S_OK, "")) return E_UNEXPECTED;
    foreshortened = behavior == 2 ? 1 : 0;
    return S_OK;
}
