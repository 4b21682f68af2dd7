/*
 * Gives two label types a member list kept outside the object, in a session map keyed by
 * implementation. Attach registers the extension, and afterwards AddElement, GetMembers and tests
 * calling Of all work on the same record.
 */
#include "KyrAnnLabelStandIn.h"

#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

KyrImplementClass(KyrAnnLabelStandIn, CodeExtension, KyrBaseUnknown, KyrNull);

namespace {
struct Labels : KyrSessionState {
    std::map<KyrBaseUnknown*, KyrAnnLabelRecord> records;
};
}  // namespace

HRESULT KyrAnnLabelStandIn::Attach() {
    for (const char* type : {"DrwAnnLabel", "AnnCalloutSymbol"}) {
        const HRESULT hr = KyrDictionary::AttachFake(
            type, KyrIAnnSet::ClassId(), [] { return static_cast<KyrBaseUnknown*>(new KyrAnnLabelStandIn); },
            &KyrCastTo<KyrIAnnSet, KyrAnnLabelStandIn>);
        if (FAILED(hr)) return hr;
    }
    return S_OK;
}

KyrAnnLabelRecord& KyrAnnLabelStandIn::Of(KyrBaseUnknown* label) {
    // The lookup creates an empty record on first use, so the reference is always valid; a null
    // label has an entry of its own.
    return KyrHostSession::State<Labels>().records[label ? label->GetImpl() : nullptr];
}

HRESULT KyrAnnLabelStandIn::AddElement(KyrBaseUnknown* element) {
    if (!element) return E_INVALIDARG;
    Of(GetImpl()).members.push_back(element);
    return S_OK;
}

HRESULT KyrAnnLabelStandIn::GetMembers(KyrListValKyrBaseUnknown_var& members) {
    const KyrAnnLabelRecord& record = Of(GetImpl());
    // A failing status returns before anything is appended; a success status is handed back after
    // the members.
    if (FAILED(record.membersStatus)) return record.membersStatus;
    for (const KyrBaseUnknown_var& member : record.members) members.Append(member);
    return record.membersStatus;
}
