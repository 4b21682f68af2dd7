// The layout engine of cumulated systems: members from one origin on one common line; each value placed in the
// stretch its member adds to the previous one, by the layout code of the drawing's standard, with a funnel when
// the stretch is too short for it.
#pragma once
#include "KyrDrwSystemEngine.h"

class KyrDrwCumulatedSystemEngine : public KyrDrwSystemEngine {
public:
    KyrDrwCumulatedSystemEngine(const KyrListValKyrBaseUnknown_var& members, KyrDrwSystOffsetMode offsetMode,
                                double offset, KyrDrwSystValueAlignment valueAlignment, double valueOffset,
                                int valuePlacementMode);
    ~KyrDrwCumulatedSystemEngine() override;

    HRESULT AddFunnel(unsigned char flag) override;
    HRESULT SpecificAlignValues(const KyrListValKyrBaseUnknown_var& list, int valueAlignment,
                                unsigned char flag) override;

    HRESULT PlaceLinearValue(const KyrIDrwDimDimension_var& member, const KyrMathPoint2D& a, const KyrMathPoint2D& b,
                             double valueLength, int alignment, int placementMode);
    HRESULT PlaceAngularValue(const KyrIDrwDimDimension_var& member, const KyrMathPoint2D& a, const KyrMathPoint2D& b,
                              const KyrMathPoint2D& centre, int alignment, unsigned char reversed);
    // The extent of the value's text box along the member's second extension line; 0.0 when unreadable.
    double GetValueDepth(const KyrIDrwDimDimension_var& member);
    void ApplyFunnel(const KyrIDrwDimDimension_var& member, double width, double angle, double height);
    void RemoveFunnel(const KyrIDrwDimDimension_var& member);

    // The layout code of the standard of the member's drawing ("SREFDI"); 2 when any step is missing.
    static int ReadLayoutCode(const KyrIDrwDimDimension_var& member);

private:
    void AngularLayout(const KyrListValKyrBaseUnknown_var& list, int alignment, int from);
    void LinearLayout(const KyrListValKyrBaseUnknown_var& list, int alignment, int from);
    void FunnelLayout(const KyrListValKyrBaseUnknown_var& list, unsigned char flag);

    unsigned char _funnel = 0;
};
