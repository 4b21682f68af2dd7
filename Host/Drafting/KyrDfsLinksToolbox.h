// Drafting links across documents: a link from a drafting object to a 3D element, built in a link context (two
// inputs and the products on the path to the element).
#pragma once
#include "KyrILinkableObject.h"
#include "KyrIPrdObject.h"
#include "KyrMathTransformation.h"

// A built link: the element it leads to and what it was built with, as given.
class KyrDfsDftLink : public KyrBaseUnknown {
    KyrDeclareClass;

public:
    KyrILinkableObject_var element;
    KyrBaseUnknown_var firstInput, secondInput;
    KyrListValKyrIPrdObject_var products;
};

class KyrDfsLinksToolbox {
public:
    // The link to the element (a KyrDfsDftLink); null without an element.
    static KyrBaseUnknown_var BuildDftLink(KyrILinkableObject* element, KyrBaseUnknown* secondInput,
                                           const KyrListValKyrIPrdObject_var& products, KyrBaseUnknown* firstInput);
    // The transformation between the view and the element: the one the session set for the element (S_OK);
    // E_FAIL, the output untouched, for none or null arguments.
    static HRESULT GetRelativeTransfo(KyrBaseUnknown* view, KyrBaseUnknown* element,
                                      KyrMathTransformation& transformation);
    // Test side: the relative transformation of an element for the session.
    static void SetRelativeTransfo(KyrBaseUnknown* element, const KyrMathTransformation& transformation);

    KyrDfsLinksToolbox() = delete;
};
