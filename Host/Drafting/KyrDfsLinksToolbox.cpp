#include "KyrDfsLinksToolbox.h"

#include <new>

KyrImplementClass(KyrDfsDftLink, Implementation, KyrBaseUnknown, KyrNull);

KyrBaseUnknown_var KyrDfsLinksToolbox::BuildDftLink(KyrILinkableObject* element, KyrBaseUnknown* secondInput,
                                                    const KyrListValKyrIPrdObject_var& products,
                                                    KyrBaseUnknown* firstInput) {
    if (!element) return nullptr;
    KyrSmartPtr<KyrDfsDftLink> link = KyrAdopt(new (std::nothrow) KyrDfsDftLink);
    if (!link) return nullptr;
    link->element = element;
    link->firstInput = firstInput;
    link->secondInput = secondInput;
    link->products = products;
    return KyrBaseUnknown_var(link.get());
}
