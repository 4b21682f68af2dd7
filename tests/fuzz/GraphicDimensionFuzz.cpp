// What a dimension's legacy element shows, made of any drawn elements: symbols (any count of segments, kinds,
// points), line elements (kinds and forms), other elements, and sub-texts of any type, bytes and answered length,
// read through the graphic dimension, the value end of the graphic services and the routines' statuses. Sub-texts
// come back terminated and within the bytes read, a failed read leaves the record as it was, every read context
// opened is closed again, the value end is a drawn point, (0, 0) or untouched, and the end markers (at most two,
// under any representation of the line and for a type-12 dimension) stand at drawn symbols with an orientation of
// -1, 0 or 1.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzLinkedDimension.h"
#include "FuzzSession.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimDimensionGraphicServices.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimMarkerServices.h"
#include "KyrIAnnMarker.h"
#include "KyrIAnnMarkers.h"
#include "KyrIDftGraphicDimension.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrLgcElement.h"
#include "KyrLgcGraphicRoutines.h"
#include "KyrLgcState.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "contracts/TestDimensionContracts.h"

namespace {
KyrLgcGraphicPiece TakePiece(FuzzInput& input) {
    KyrLgcGraphicPiece piece;
    piece.kind = input.Take<int8_t>();
    piece.form = input.Take<int8_t>();
    for (double& value : piece.points) value = input.Take<int16_t>() / 4.0;
    return piece;
}

bool Drawn(const KyrMathPoint2D& point, const KyrLgcGraphic& graphic) {
    if (point.GetX() == 0.0 && point.GetY() == 0.0) return true;
    for (const KyrLgcGraphicPiece& piece : graphic.lines)
        for (int k = 0; k < 6; k += 2)
            if (point.GetX() == piece.points[k] && point.GetY() == piece.points[k + 1]) return true;
    return point.GetX() == 7.5 && point.GetY() == -7.5;
}

// Whether a marker position is the tip of a drawn symbol (or the origin a failed read answers).
bool AtSymbol(double x, double y, const KyrLgcGraphic& graphic) {
    if (x == 0.0 && y == 0.0) return true;
    for (const KyrLgcGraphicSymbol& symbol : graphic.symbols)
        if (x == symbol.position[2] && y == symbol.position[3]) return true;
    return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t flags = input.Take<uint8_t>();
        TestDrawing drawing("Fuzz");
        FuzzLinkedDimension linked(drawing);
        TestDimension& dimension = linked.dimension;
        KyrLgcElement& element = *linked.element;

        KyrLgcGraphic& graphic = KyrLgcGraphicState::Get().Script(element.number);
        const int symbols = input.Take<uint8_t>() % 4, lines = input.Take<uint8_t>() % 5,
                  others = input.Take<uint8_t>() % 5, texts = input.Take<uint8_t>() % 8;
        for (int i = 0; i < symbols; ++i) {
            KyrLgcGraphicSymbol symbol;
            for (double& value : symbol.position) value = input.Take<int16_t>() / 4.0;
            const int pieces = input.Take<uint8_t>() % 4;
            for (int j = 0; j < pieces; ++j) symbol.pieces.push_back(TakePiece(input));
            graphic.symbols.push_back(symbol);
        }
        for (int i = 0; i < lines; ++i) graphic.lines.push_back(TakePiece(input));
        for (int i = 0; i < others; ++i) graphic.others.push_back(TakePiece(input));
        for (int i = 0; i < texts; ++i) {
            KyrLgcGraphicText text;
            text.type = input.Take<int8_t>();
            text.scripted = input.Take<uint8_t>() & 1;
            text.length = input.Take<int16_t>();
            const size_t bytes = input.Take<uint8_t>();
            for (size_t k = 0; k < bytes; ++k) text.bytes.push_back(static_cast<char>(input.Take<uint8_t>()));
            graphic.texts.push_back(text);
        }
        element.hasBox = true;
        for (auto& corner : element.box) corner = {input.Take<int16_t>() / 4.0, input.Take<int16_t>() / 4.0};
        KyrLgcState& state = KyrLgcState::Get();
        if (flags & 1) state.errors["tcvanl"] = 1;
        if (flags & 2) state.errors["tcvaxg"] = 2;
        if (flags & 4) state.errors["tcvadk"] = 3;

        KyrIDftGraphicDimension_var shown(dimension.feature.get());
        FUZZ_REQUIRE(shown);
        int count = -1;
        shown->GetNumberOfSymbols(count);
        for (int i = -1; i <= symbols + 1; ++i) {
            KyrMathPoint2D point(1.0, 1.0);
            const HRESULT status = shown->GetSymbolPosition(i, &point);
            if (status == E_INVALIDARG) FUZZ_REQUIRE(point == KyrMathPoint2D(1.0, 1.0));
            int pieces = 0;
            shown->GetNumberOfSymbolElements(i, pieces);
            KyrMathPoint2D a, b, c;
            int kind = 0;
            shown->GetSymbolElement(i, 1, &a, &b, &c, kind);
        }
        for (int j = 0; j <= lines + 1; ++j) {
            KyrMathPoint2D a, b, c;
            int kind = 0, form = 0, first = 0, second = 0;
            shown->GetLineElement(j, kind, &a, &b, &c, form);
            shown->GetOtherElement(j, first, &a, &b, &c, second);
        }

        KyrDftDimSubTexts record;
        record.mainText = KyrUnicodeString("kept");
        record.reserved = 9;
        const HRESULT read = shown->GetSubTexts(record);
        FUZZ_REQUIRE(record.reserved == 9);
        if (FAILED(read)) {
            FUZZ_REQUIRE(record.mainText.str() == "kept");
        } else {
            size_t total = 0;
            for (const KyrLgcGraphicText& text : graphic.texts) total += std::min<size_t>(text.bytes.size(), 133);
            for (const KyrUnicodeString* text :
                 {&record.mainText, &record.beforeText, &record.afterText, &record.upperText, &record.lowerText,
                  &record.toleranceText, &record.prefixText, &record.suffixText, &record.aboveText,
                  &record.belowText}) {
                FUZZ_REQUIRE(text->str().size() <= 3 * total);
                FUZZ_REQUIRE(std::strlen(text->ConvertToChar()) <= text->str().size());
            }
        }

        KyrMathPoint2D end(7.5, -7.5);
        KyrDrwDimDimensionGraphicServices::GetEndPointOfValueComponent(KyrIDrwDimDimension_var(dimension.feature.get()),
                                                                       end);
        FUZZ_REQUIRE(std::isfinite(end.GetX()) && std::isfinite(end.GetY()));
        FUZZ_REQUIRE(Drawn(end, graphic));
        // The end markers: at most two, never more than the symbols drawn, each at a drawn symbol's tip, whatever
        // the line's representation (1 to 3 when the input gives one) and for a dimension of type 12.
        const uint8_t layout = input.Take<uint8_t>();
        KyrIDrwDimDimension_var object(dimension.feature.get());
        FUZZ_REQUIRE(object);
        if (layout & 3) object->GetDimensionLine()->SetRepresentation(layout & 3);
        if (layout & 4) {
            dimension.dimensionEarly->SelectBlock("DimInst");
            dimension.dimensionEarly->SetInt(12, DimensionInstanceBlock.DimType().SlotIndex);
        }
        KyrIAnnMarkers_var listing(dimension.feature.get());
        FUZZ_REQUIRE(listing);
        KyrRawCollPV markers;
        listing->GetMarkers(markers);
        FUZZ_REQUIRE(markers.Size() <= 2 && markers.Size() <= symbols);
        for (int i = 1; i <= markers.Size(); ++i) {
            auto* marker = static_cast<KyrIAnnMarker*>(markers[i]);
            double position[2] = {0.0, 0.0};
            if (SUCCEEDED(marker->GetPosition(position))) FUZZ_REQUIRE(AtSymbol(position[0], position[1], graphic));
            int orientation = 9;
            KyrDrwDimMarkerServices::GetOrientationState(marker, KyrIDrwDimDimension_var(dimension.feature.get()), i,
                                                         orientation);
            FUZZ_REQUIRE(orientation >= -1 && orientation <= 1);
            unsigned char reversible = 0;
            marker->IsReversible(reversible);
            marker->Release();
        }
        FUZZ_REQUIRE(state.CountCalls("tcvisu") == state.CountCalls("tcvend"));
        FUZZ_REQUIRE(state.visualised == 0);
        state.errors.clear();
    }
    return 0;
}
