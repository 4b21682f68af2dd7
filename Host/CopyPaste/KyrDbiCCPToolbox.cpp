/*
 * Asks the container itself for its paste formats and picks one, without creating any format.
 */
#include "KyrDbiCCPToolbox.h"

#include "KyrICutAndPastable.h"

const KyrFormat* KyrDbiCCPToolbox::GetContainerNativeFormat(KyrBaseUnknown* container) {
    KyrICutAndPastable_var pastable(container);
    if (!pastable) return nullptr;
    KyrListValKyrFormat formats;
    pastable->ListPasteFormats(formats);
    // The list counts from 1, so formats[1] is the first entry.
    return formats.Size() > 0 ? formats[1] : nullptr;
}
