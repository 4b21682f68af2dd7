#include "KyrEAnnViewTextCCP.h"

#include "KyrExtensionClass.h"
#include "KyrAnnModelToolbox.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrEAnnViewTextCCP");

KyrImplementExtension(KyrEAnnViewTextCCP, CacheExtension, ObjectCCP_SPEC, "AnnViewText");

unsigned char KyrEAnnViewTextCCP::MayBePastedHere(KyrBaseUnknown_Associations& associations, const KyrFormat* format,
                                                  KyrListValKyrBaseUnknown_var*) {
    if (!KyrCheckPointer(format, "")) return 0;
    if (format->Match("KyrWqsDrwCont") || format->Match("KyrTlvDrwCont")) return 1;
    KyrBaseUnknown_var source = associations.WasAssociatedTo(GetImpl());
    if (!KyrCheckPointer(source.get(), KYR_CHECK_NULL_HANDLER)) return 0;
    KyrIAnn2DPresentationContext_var view;
    KyrAnnModelToolbox::Get2DPresentationContext(source, view);
    if (!KyrCheckPointer(view.get(), KYR_CHECK_NULL_HANDLER)) return 0;
    // A view text belongs to its view: it is pasted only when the view is.
    return associations.IsAssociatedTo(view) ? 1 : 0;
}
