// The text and the leaders of an element of the host, kept in the feature's record of the host's annotation
// behaviour (KyrDrwAnnotationStandIn::Of): shared by the stand-in and the host base of texts.
#pragma once
#include "KyrIDrwEltWithLeader.h"
#include "KyrIDrwText.h"

struct KyrDrwAnnotationBehaviour;

// The host's leader behaviour of an element: leaders kept in the feature's record, numbered from 1. The interface
// is a virtual base, so that the annotation-component base and a class answering it as well share one. Positions
// outside 1..n and null leaders are refused, the outputs left.
class KyrDrwRecordLeaders : public virtual KyrIDrwEltWithLeader {
public:
    KyrIDrwLeader_var GetLeader(int i) override;
    int GetNbLeader() override;
    void AddLeader(KyrIDrwLeader_var leader) override;
    // A leader made by the host's leader factory in the feature's container, starting at the point, inserted at
    // the index (1..n+1); E_INVALIDARG for another index, E_FAIL when no leader could be made.
    HRESULT AddLeader(int index, const KyrMathPoint2D& point, KyrSymbolType symbol, KyrIDrwLeader_var& leader) override;
    void RemoveLeader(int index) override;
    void RemoveLeader(KyrIDrwLeader_var leader) override;
    HRESULT SetExtendedLeaderAnchorPointsAvailability(unsigned char available) override;
    HRESULT GetExtendedLeaderAnchorPointsAvailability(unsigned char& available) override;
    // Each leader's anchor point, with the leader's position as its code.
    void GetLeaderAnchorPoints(KyrListPtrKyrMathPoint2D& points, KyrRawCollint& codes) override;
    // A leader's anchor point is its first point; (0, 0) outside 1..n or for a leader without points.
    KyrMathPoint2D GetLeaderAnchorPoint(int i) override;
    // Each leader's anchor delta, in order: 0 (the host moves no leader off its anchor).
    HRESULT GetAnchorDeltas(KyrRawColldouble& deltas) override;
    // Each leader's anchor delta (0) and its direction at the anchor (first to second point; (1, 0) for a leader of
    // fewer than two distinct points); the caller frees the vectors.
    HRESULT GetAnchorDeltasAndVectors(KyrRawColldouble& deltas, KyrListPtrKyrMathDirection2D& vectors) override;
    // Whether leaders are blanked on the element's box: 0, never.
    HRESULT IsBlankingLeaderOnBBoxActive(unsigned char& active) override;

private:
    KyrDrwAnnotationBehaviour& Leaders();
};

// A text of the record: its integer settings by code, its string (the whole content is replaced and recorded),
// the view it is presented in. The content is the feature's "DrwTextRTFString" attribute, kept plain, when the
// feature has one (texts, balloons, datums and coordinate dimensions), else the record's string.
class KyrDrwRecordText : public KyrIDrwText {
public:
    // The content of a feature's text, and its replacement (written into the record and the attribute).
    static KyrUnicodeString Content(KyrBaseUnknown* feature);
    static void SetContent(KyrBaseUnknown* feature, const KyrUnicodeString& content);

    HRESULT SetIntParameter(int code, int value) override;
    HRESULT GetIntParameter(int code, int& value) override;
    HRESULT Get2DPresentationContext(KyrIAnn2DPresentationContext_var& context) override;
    HRESULT SetStringAt(const KyrUnicodeString& string, int position, int length) override;
    KyrUnicodeString GetString(int first, int length) override;

private:
    KyrDrwAnnotationBehaviour& Text();
};
