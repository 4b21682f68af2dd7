/*
 * Gives balloons, datum features and datum targets their type names and their behaviour on top of
 * the shared simple text adapter. Text and diameter setters only report a refusal, while a datum
 * target still reads its two texts from sub-texts and its diameter flag from a stored attribute.
 * The leader extension of the datum target declines anchor point snapping.
 */
#include "KyrDrwBalloon.h"

#include "KyrExtensionClass.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSysLog.h"

KyrCheckSource("Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwBalloon");

KyrImplementExtension(KyrDrwBalloon, CodeExtension, KyrDrwSimpleTextAdapter, "DrwBalloon");
KyrImplementExtension(KyrDrwDatumFeature, CodeExtension, KyrDrwSimpleTextAdapter, "DrwDatumFeature");
KyrImplementExtension(KyrDrwDatumTarget, CodeExtension, KyrDrwSimpleTextAdapter, "DrwDatumTarget");
KyrImplementExtension(KyrDrwDatumTargetDftEltWithLeader, CodeExtension, KyrEDftAnnEltWithLeaderExt,
                      "DrwDatumTarget");

KyrString KyrDrwBalloon::GetType() {
    static const KyrString type("AnnBalloon");
    return type;
}

void KyrDrwBalloon::SetText(const KyrUnicodeString&) {
    KyrLgcRefuse("SetText on DrwBalloon is not supported anymore");
}

KyrString KyrDrwDatumFeature::GetType() {
    static const KyrString type("AnnDatumFeature");
    return type;
}

void KyrDrwDatumFeature::SetText(const KyrUnicodeString&) {
    KyrLgcRefuse("SetText on DrwDatumFeature is not supported anymore");
}

int KyrDrwDatumFeature::GetGlobalTextScoring() {
    return 0;
}

KyrString KyrDrwDatumTarget::GetType() {
    static const KyrString type("AnnDatumTarget");
    return type;
}

void KyrDrwDatumTarget::SetUpText(const KyrUnicodeString&) {
    KyrLgcRefuse("SetUpText on DrwDatumTarget is not supported anymore");
}

void KyrDrwDatumTarget::SetLowText(const KyrUnicodeString&) {
    KyrLgcRefuse("SetLowText on DrwDatumTarget is not supported anymore");
}

void KyrDrwDatumTarget::SetDiameter(int) {
    KyrLgcRefuse("SetDiameter on DrwDatumTarget is not supported anymore");
}

// Sub-text 1 is the upper text and 2 the lower one. A missing sub-text reads as an empty string,
// so callers cannot tell it from one that is present but empty.
KyrUnicodeString KyrDrwDatumTarget::ShownText(int index) {
    KyrIDrwSubText_var subText = GetSubText(index);
    return subText ? subText->GetText(0) : KyrUnicodeString();
}

KyrUnicodeString KyrDrwDatumTarget::GetUpText() {
    return ShownText(1);
}

KyrUnicodeString KyrDrwDatumTarget::GetLowText() {
    return ShownText(2);
}

// A datum target always has its attribute access.
int KyrDrwDatumTarget::GetDiameter() {
    KyrISpecAttrAccess_var access(GetImpl());
    if (!access) KyrFatalError("0", __FILE__, __LINE__);
    // KyrDrwDatumTextProperties::GetSymbol uses this number as a flag: any value other than 0
    // selects the diameter symbol.
    return access->GetInteger(KyrKeySetDraftCatalog::GetKeyDrwDatumTargetHasDiameter());
}

int KyrDrwDatumTarget::GetGlobalTextScoring() {
    return 0;
}

HRESULT KyrDrwDatumTargetDftEltWithLeader::SetAnchorPointsSnapping(bool) {
    return E_NOTIMPL;
}

// The reference is left unwritten, so a caller must look at the status before reading its
// variable.
HRESULT KyrDrwDatumTargetDftEltWithLeader::GetAnchorPointsSnapping(bool&) {
    return E_NOTIMPL;
}
