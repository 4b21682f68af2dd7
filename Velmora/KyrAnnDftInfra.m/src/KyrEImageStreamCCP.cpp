/*
 * Connects a pasted raster or vector image stream through ConnectME. Modes other than 0 do nothing
 * and succeed, and a failed connection is reported and answered with E_UNEXPECTED.
 */
#include "KyrEImageStreamCCP.h"

#include "KyrExtensionClass.h"
#include "KyrAnnModelToolbox.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEImageStreamCCP");

KyrImplementExtension(KyrEImageStreamCCP, CacheExtension, ObjectCCP_SPEC, "AnnRasterImageStream",
                      "AnnVectorImageStream");

HRESULT KyrEImageStreamCCP::DoPostProcessUpdate(KyrBaseUnknown_Associations&, const KyrFormat*,
                                                KyrListValKyrBaseUnknown_var*, int mode) {
    if (mode != 0) return S_OK;
    if (!KyrCheckBool(SUCCEEDED(KyrAnnModelToolbox::ConnectME(GetImpl())), "")) return E_UNEXPECTED;
    return S_OK;
}
