// Legacy texts with a role: the balloon ("DrwBalloon"), the datum feature ("DrwDatumFeature") and the datum target
// ("DrwDatumTarget"). Their text is read as a simple text's; a datum target reads its upper and lower texts from
// its first two sub-texts. Every change of their text is refused.
#pragma once
#include "KyrDrwSimpleText.h"
#include "KyrEDftAnnEltWithLeaderExt.h"
#include "KyrIDrwBalloon.h"
#include "KyrIDrwDatumFeature.h"
#include "KyrIDrwDatumTarget.h"

class KyrDrwBalloon : public KyrDrwSimpleTextAdapter, public KyrIDrwBalloon {
    KyrDeclareClass;

public:
    // "AnnBalloon".
    KyrString GetType() override;
    void SetText(const KyrUnicodeString& text) override;
};

class KyrDrwDatumFeature : public KyrDrwSimpleTextAdapter, public KyrIDrwDatumFeature {
    KyrDeclareClass;

public:
    // "AnnDatumFeature".
    KyrString GetType() override;
    void SetText(const KyrUnicodeString& text) override;
    // A datum feature is never scored.
    int GetGlobalTextScoring() override;
};

class KyrDrwDatumTarget : public KyrDrwSimpleTextAdapter, public KyrIDrwDatumTarget {
    KyrDeclareClass;

public:
    // "AnnDatumTarget".
    KyrString GetType() override;
    void SetUpText(const KyrUnicodeString& text) override;
    void SetLowText(const KyrUnicodeString& text) override;
    void SetDiameter(int diameter) override;
    // The shown text of sub-text 1 (2 for the lower text); empty without that sub-text.
    KyrUnicodeString GetUpText() override;
    KyrUnicodeString GetLowText() override;
    int GetDiameter() override;
    // A datum target is never scored.
    int GetGlobalTextScoring() override;

private:
    KyrUnicodeString ShownText(int index);
};

// The leaders of a datum target through the host's standard implementation; the anchor-point snapping, which a
// legacy datum target does not have, is not implemented.
class KyrDrwDatumTargetDftEltWithLeader : public KyrEDftAnnEltWithLeaderExt {
    KyrDeclareClass;

public:
    HRESULT SetAnchorPointsSnapping(bool snapping) override;
    HRESULT GetAnchorPointsSnapping(bool& snapping) override;
};
