// The layout engine of chained systems: members one after another on one common line, neighbours sharing an
// extension line. A dimension added inside a member's span splits that member; an inner member removed is
// absorbed by its neighbour on the chain's start side. Both re-attach an extension line of a member to other
// geometry through the member's constraint-geometry handler.
#pragma once
#include "KyrDrwSystemEngine.h"

class KyrDrwChainedSystemEngine : public KyrDrwSystemEngine {
public:
    KyrDrwChainedSystemEngine(const KyrListValKyrBaseUnknown_var& members, KyrDrwSystOffsetMode offsetMode,
                              double offset, KyrDrwSystValueAlignment valueAlignment, double valueOffset,
                              int valuePlacementMode);
    ~KyrDrwChainedSystemEngine() override;

    HRESULT AddDimension(const KyrIDrwDimDimension_var& dimension, unsigned char flag) override;
    HRESULT RemoveDimension(const KyrIDrwDimDimension_var& dimension) override;

    // The member whose span holds the dimension and which shares an extension line with it: k the end of the
    // dimension on the shared line, j the member's shared extension line.
    HRESULT FindSplitMember(const KyrIDrwDimDimension_var& dimension, KyrIDrwDimDimension_var& member, int& k, int& j);
    // The member sharing the end of the dimension facing the chain's start (k, and j the neighbour's extension
    // line to move) and whether the dimension lies inside the chain: S_OK, S_FALSE without neighbour, E_FAIL.
    HRESULT FindMergeNeighbour(const KyrIDrwDimDimension_var& dimension, KyrIDrwDimDimension_var& neighbour, int& k,
                               int& j, unsigned char& interior);
    // Moves extension line j of the member onto the geometry.
    HRESULT LinkExtensionLineToNeighbour(const KyrIDrwDimDimension_var& member, int j, KyrBaseUnknown* geometry);
    // Turns an angular member to the other side of its vertex; E_FAIL (sector restored) when the measured value
    // then differs from the expected one.
    HRESULT FlipAngleSector(const KyrIDrwDimDimension_var& member, double expected);
    static double GetMeasuredValue(const KyrIDrwDimDimension_var& dimension);
    // s with its bits 0 and 2 inverted; -1 outside 0 to 7.
    static int FlippedSector(int sector);

private:
    // The geometry of extension line k of the dimension and whether it is a copy made for the relink.
    static HRESULT RelinkGeometry(const KyrIDrwDimDimension_var& dimension, int k, KyrBaseUnknown_var& geometry,
                                  bool& duplicate);
};
