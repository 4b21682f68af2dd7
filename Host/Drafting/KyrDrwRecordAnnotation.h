// The text and the leaders of an element of the host, kept in the feature's record of the host's annotation
// behaviour (KyrDrwAnnotationStandIn::Of): shared by the stand-in and the host base of texts.
#pragma once
#include "KyrIDrwEltWithLeader.h"
#include "KyrIDrwText.h"

struct KyrDrwAnnotationBehaviour;

// Leaders of the record; anchors are not computed here.
class KyrDrwRecordLeaders : public KyrIDrwEltWithLeader {
public:
    KyrIDrwLeader_var GetLeader(int i) override;
    int GetNbLeader() override;
    void AddLeader(KyrIDrwLeader_var leader) override;
    HRESULT AddLeader(int index, const KyrMathPoint2D& point, KyrSymbolType symbol, KyrIDrwLeader_var& leader) override;
    void RemoveLeader(int index) override;
    void RemoveLeader(KyrIDrwLeader_var leader) override;
    HRESULT SetExtendedLeaderAnchorPointsAvailability(unsigned char available) override;
    HRESULT GetExtendedLeaderAnchorPointsAvailability(unsigned char& available) override;
    void GetLeaderAnchorPoints(KyrListPtrKyrMathPoint2D& points, KyrRawCollint& codes) override;
    KyrMathPoint2D GetLeaderAnchorPoint(int i) override;
    HRESULT GetAnchorDeltas(KyrRawColldouble& deltas) override;
    HRESULT GetAnchorDeltasAndVectors(KyrRawColldouble& deltas, KyrListPtrKyrMathDirection2D& vectors) override;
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
