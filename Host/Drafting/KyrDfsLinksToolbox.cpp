/*
 * Builds link objects that record their inputs, and looks up relative transformations kept in
 * session state. The two halves are independent: building a link neither reads nor stores a
 * transformation.
 */
#include "KyrDfsLinksToolbox.h"

#include <map>
#include <new>

#include "KyrHostSession.h"

KyrImplementClass(KyrDfsDftLink, Implementation, KyrBaseUnknown, KyrNull);

namespace {
struct RelativeTransfos : KyrSessionState {
    std::map<const void*, KyrMathTransformation> byElement;
};
}  // namespace

HRESULT KyrDfsLinksToolbox::GetRelativeTransfo(KyrBaseUnknown* view, KyrBaseUnknown* element,
                                               KyrMathTransformation& transformation) {
    if (!view || !element) return E_FAIL;
    auto& known = KyrHostSession::State<RelativeTransfos>().byElement;
    // The view is required but does not affect the lookup: one element gives the same
    // transformation in each view.
    auto found = known.find(element->GetImpl());
    if (found == known.end()) return E_FAIL;
    transformation = found->second;
    return S_OK;
}

void KyrDfsLinksToolbox::SetRelativeTransfo(KyrBaseUnknown* element, const KyrMathTransformation& transformation) {
    if (element) KyrHostSession::State<RelativeTransfos>().byElement[element->GetImpl()] = transformation;
}

KyrBaseUnknown_var KyrDfsLinksToolbox::BuildDftLink(KyrILinkableObject* element, KyrBaseUnknown* secondInput,
                                                    const KyrListValKyrIPrdObject_var& products,
                                                    KyrBaseUnknown* firstInput) {
    if (!element) return nullptr;
    // With the nothrow form, a failed allocation yields null, which the next line turns into a
    // null result.
    KyrSmartPtr<KyrDfsDftLink> link = KyrAdopt(new (std::nothrow) KyrDfsDftLink);
    if (!link) return nullptr;
    link->element = element;
    link->firstInput = firstInput;
    link->secondInput = secondInput;
    // The list is assigned to the link's own member, and an empty one is accepted.
    link->products = products;
    return KyrBaseUnknown_var(link.get());
}
