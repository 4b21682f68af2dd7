/*
 * Extends DftDatumFeature objects with their single text: reading goes through the one subtext
 * WholeText gives, writing through the object's own KyrIDftDatumFeature interface.
 */
#include "KyrEDrwDftDatumFeature.h"

#include "KyrExtensionClass.h"
#include "KyrIDftDatumFeature.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftLegacy.m\\src\\KyrEDrwDftDatumFeature");

KyrImplementExtension(KyrEDrwDftDatumFeature, DataExtension, KyrDrwSimpleTextDummyAdapter, "DftDatumFeature");

KyrIDrwSubText_var KyrEDrwDftDatumFeature::GetSubText(int index) {
    return WholeText(index, "Datum Feature has only 1 subtext", kyrCheckSource);
}

void KyrEDrwDftDatumFeature::SetText(const KyrUnicodeString& text) {
    KyrIDftDatumFeature_var datum(GetImpl(0));
    // Without that interface the text stays unchanged.
    if (!KyrCheckPointer(datum.get(), KYR_CHECK_NULL_HANDLER)) return;
    datum->SetText(text);
}
