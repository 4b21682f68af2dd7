// What the dimension model reaches of its dimension, shared by its read and write operations: the dimension
// object, the implementation object and the early object of its dimension line, and the comparison of elements.
#pragma once
#include "KyrDrwDimDimensionLine.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIEarlySpec.h"
#include "KyrExactCast.h"

namespace KyrDrwDimDimensionMdlParts {
inline KyrBaseUnknown* Self(KyrDrwDimDimensionMdl* model) {
    return static_cast<KyrIDrwDimDimensionMdl*>(model);
}

// The implementation object of the dimension line (held keeps it alive); null when the dimension object or its
// line is missing.
inline KyrDrwDimDimensionLine* DimensionLineOf(KyrDrwDimDimensionMdl* model, KyrIDrwDimDimensionLine_var& held) {
    KyrIDrwDimDimension_var dimension(Self(model));
    held = dimension ? dimension->GetDimensionLine() : nullptr;
    return held ? KyrExactCast<KyrDrwDimDimensionLine>(held.get()) : nullptr;
}

// The lines early object of the dimension's line, with its block "DimLine" selected; null without one.
inline KyrIEarlySpec_var DimLineBlockOf(const KyrIDrwDimDimension_var& dimension) {
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIEarlySpec_var lines(line.get());
    if (lines) lines->SelectBlock("DimLine");
    return lines;
}

// A constraint or parameter of the dimension, with the caller's reference (null when there is none).
inline KyrBaseUnknown_var ConstraintOrParameterOf(const KyrIDrwDimDimension_var& dimension) {
    KyrBaseUnknown* holder = nullptr;
    const HRESULT status = dimension->GetConstraintOrParameter(holder);
    KyrBaseUnknown_var held = KyrAdopt(holder);
    return SUCCEEDED(status) ? held : nullptr;
}

// Whether the list holds the element, compared as components.
inline bool Contains(const KyrListValKyrBaseUnknown_var& elements, KyrBaseUnknown* element) {
    for (int position = 1; position <= elements.Size(); ++position)
        if (KyrOmxAreCOMEqual(elements[position].get(), element)) return true;
    return false;
}
}  // namespace KyrDrwDimDimensionMdlParts
