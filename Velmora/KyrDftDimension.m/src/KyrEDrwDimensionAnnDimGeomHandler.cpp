/*
 * Attaches a geometry handler to "DrwDimension" and "AnnDimension" and reports its null handlers
 * under this source's name, at the line the caller passes.
 */
#include "KyrEDrwDimensionAnnDimGeomHandler.h"

#include "KyrExtensionClass.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDftDimension.m\\src\\KyrEDrwDimensionAnnDimGeomHandler");

KyrImplementExtension(KyrEDrwDimensionAnnDimGeomHandler, CacheExtension, KyrBaseUnknown, "DrwDimension",
                      "AnnDimension");

void KyrEDrwDimensionAnnDimGeomHandler::Report(int line) const {
    KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, line);
}
