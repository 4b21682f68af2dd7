// One end marker of a dimension (1 or 2): its position from the drawn symbols, its shape and reversal stored on
// the dimension line (marker 1 owns symbol 1, marker 2 symbol 2), whether it ends a foreshortened line. It keeps
// its dimension alive and reads everything afresh at each call.
#pragma once
#include "KyrIAnnMarker.h"
#include "KyrIDrwDimDimension.h"

class KyrDrwDimMarker : public KyrIAnnMarker {
public:
    // A new marker for that dimension and index into *marker (one reference for the caller). E_INVALIDARG for a
    // null dimension or output, E_UNEXPECTED when it cannot be allocated.
    static HRESULT Create(KyrIDrwDimDimension_var dimension, int index, KyrDrwDimMarker** marker);

    HRESULT GetPosition(double* position) override;
    HRESULT IsReversible(unsigned char& reversible) override;
    HRESULT Reverse() override;
    HRESULT GetShape(KyrDimensionSymbolShape& shape) override;
    HRESULT SetShape(KyrDimensionSymbolShape shape) override;
    HRESULT IsForeshortenedEnd(unsigned char& foreshortened) override;

    void* QueryOwnInterface(const KyrIID& iid) override;

private:
    KyrDrwDimMarker(KyrIDrwDimDimension_var dimension, int index);
    // Whether the marker has a dimension and an index 1 or 2 (a failed check when not).
    bool Valid() const;
    // This marker's symbol number as a shape.
    HRESULT ShapeOf(KyrDimensionSymbolShape& shape);
    // The reduced build after a change.
    HRESULT Rebuild();

    KyrIDrwDimDimension_var _dimension;
    int _index;
};
