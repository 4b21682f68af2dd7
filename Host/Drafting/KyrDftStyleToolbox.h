// The host's application of drafting styles. Every style family has one style per session (empty until a test
// gives it parameters); applying a family to an element hands that style to the element's
// KyrIDftElementWithStyle. Each application is recorded.
#pragma once
#include <string>
#include <vector>

#include "KyrDftStyle.h"
#include "KyrIDftStyle.h"

class KyrDftStyleToolbox {
public:
    // E_INVALIDARG for a null element, E_NOINTERFACE for one that takes no style (nothing recorded); otherwise
    // what the element's SetStyle answers. The style name and the text are kept in the record only.
    static HRESULT ApplyStyle(KyrBaseUnknown* element, const KyrUnicodeString& family,
                              const KyrUnicodeString& styleName, DftStyleApplyMode mode, DftStyleApplyContext context,
                              const KyrUnicodeString& text);

    // The session's style of the family, made on first use.
    static KyrDftStyle* GetStyle(const char* family);

    struct Application {
        KyrBaseUnknown* element = nullptr;  // the element's implementation, not held
        std::string family;
        std::string styleName;
        int mode = 0;
        int context = 0;
        HRESULT status = S_OK;
    };
    // The applications of the session, in order.
    static const std::vector<Application>& Applications();
};
