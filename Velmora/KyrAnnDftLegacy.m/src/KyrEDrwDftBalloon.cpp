#include "KyrEDrwDftBalloon.h"

#include "KyrExtensionClass.h"
#include "KyrIDftBalloon.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftLegacy.m\\src\\KyrEDrwDftBalloon");

KyrImplementExtension(KyrEDrwDftBalloon, DataExtension, KyrDrwSimpleTextDummyAdapter, "DftBalloon");

KyrIDrwSubText_var KyrEDrwDftBalloon::GetSubText(int index) {
    return WholeText(index, "Balloon has only 1 subtext", kyrCheckSource);
}

void KyrEDrwDftBalloon::SetText(const KyrUnicodeString& text) {
    KyrIDftBalloon_var balloon(GetImpl(0));
    if (!KyrCheckPointer(balloon.get(), KYR_CHECK_NULL_HANDLER)) return;
    balloon->SetText(text);
}
