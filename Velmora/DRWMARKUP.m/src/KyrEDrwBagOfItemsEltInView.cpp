/*
 * Gives the view that a bag of items belongs to by asking the bag for its reference view, and null
 * when the host is not a bag.
 */
#include "KyrEDrwBagOfItemsEltInView.h"

#include "KyrExtensionClass.h"
#include "KyrIDrwBagOfItems.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\DRWMARKUP.m\\src\\KyrEDrwBagOfItemsEltInView");

KyrImplementExtension(KyrEDrwBagOfItemsEltInView, CacheExtension, KyrBaseUnknown, "KyrDrwBagOfItems");

KyrIView_var KyrEDrwBagOfItemsEltInView::GetView() {
    KyrIDrwBagOfItems_var bag(GetImpl());
    if (!KyrCheckPointer(bag, KYR_CHECK_NULL_HANDLER)) return nullptr;
    return KyrIView_var(bag->GetReferenceView().get());
}
