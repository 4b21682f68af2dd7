/*
 * Builds the list of annotation markers for a drawing dimension, two at most. The symbol count
 * read from the graphic interface goes through MarkerCount with the dimension line's
 * representation, and a marker is then created for each index up to the result.
 */
#include "KyrEDrwDimensionAnnMarkers.h"

#include "KyrDrwDimMarker.h"
#include "KyrDrwDimMarkerServices.h"
#include "KyrIDftGraphicDimension.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrEDrwDimensionAnnMarkers, CacheExtension, KyrIAnnMarkers, DrwDimension);

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrEDrwDimensionAnnMarkers");

HRESULT KyrEDrwDimensionAnnMarkers::GetMarkers(KyrRawCollPV& markers) {
    markers.RemoveAll();
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIDftGraphicDimension_var graphic(dimension.get());
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER) || !KyrCheckPointer(graphic.get(), KYR_CHECK_NULL_HANDLER))
        return E_UNEXPECTED;
    int count = 0;
    if (!KyrCheckBool(SUCCEEDED(graphic->GetNumberOfSymbols(count)), "")) return E_UNEXPECTED;
    count = KyrDrwDimMarkerServices::MarkerCount(count, line->GetRepresentation());
    // Indexes start at 1 and the second test caps the list: a count of 3 still gives markers 1 and
    // 2, and a count of 0 leaves the list empty with S_OK.
    for (int index = 1; index <= count && index <= 2; ++index) {
        KyrDrwDimMarker* marker = nullptr;
        if (!KyrCheckBool(SUCCEEDED(KyrDrwDimMarker::Create(dimension, index, &marker)), "")) return E_UNEXPECTED;
        markers.Append(static_cast<KyrIAnnMarker*>(marker));
    }
    return S_OK;
}
