/*
 * Answers the links and mediator interfaces of a text from a record kept in the session. Links
 * given to AddLinkToUpdate wait in handed until UpdateLinks moves them to updated. The state is in
 * the record and not in the extension object, so separate instances serving one text see the same
 * data.
 */
#include "KyrDrwParmLinksStandIn.h"

#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

KyrImplementClass(KyrDrwParmLinksStandIn, CodeExtension, KyrBaseUnknown, KyrNull);

namespace {
struct KyrDrwParmLinkRecords : KyrSessionState {
    std::map<KyrBaseUnknown*, KyrDrwParmLinksContents> texts;
};
}  // namespace

KyrDrwParmLinksContents& KyrDrwParmLinksOf(KyrBaseUnknown* text) {
    // Keyed by the implementation, so that the interfaces of one text lead to one record; null has
    // a record of its own.
    return KyrHostSession::State<KyrDrwParmLinkRecords>().texts[text ? text->GetImpl() : nullptr];
}

HRESULT KyrDrwParmLinksStandIn::Attach(const char* lateType, bool mediator) {
    HRESULT hr = KyrDictionary::AttachFake(
        lateType, KyrIDrwParmLinks::ClassId(), [] { return static_cast<KyrBaseUnknown*>(new KyrDrwParmLinksStandIn); },
        &KyrCastTo<KyrIDrwParmLinks, KyrDrwParmLinksStandIn>);
    // The mediator is tried only after the first attachment succeeds; if it then fails, the first
    // stays attached.
    if (SUCCEEDED(hr) && mediator)
        hr = KyrDictionary::AttachFake(
            lateType, KyrIDrwParmLinksMediator::ClassId(),
            [] { return static_cast<KyrBaseUnknown*>(new KyrDrwParmLinksStandIn); },
            &KyrCastTo<KyrIDrwParmLinksMediator, KyrDrwParmLinksStandIn>);
    return hr;
}

HRESULT KyrDrwParmLinksStandIn::GetParmLinks(KyrListValKyrBaseUnknown_var& links) {
    KyrDrwParmLinksContents& contents = KyrDrwParmLinksOf(GetImpl());
    if (FAILED(contents.linksStatus)) return contents.linksStatus;
    for (const KyrIDrwParmLink_var& link : contents.links) links.Append(KyrBaseUnknown_var(link.get()));
    return contents.linksStatus;
}

HRESULT KyrDrwParmLinksStandIn::AddLinkToUpdate(const KyrIDrwParmLink_var& link) {
    if (!link) return E_INVALIDARG;
    KyrDrwParmLinksOf(GetImpl()).handed.push_back(link);
    return S_OK;
}

HRESULT KyrDrwParmLinksStandIn::UpdateLinks() {
    KyrDrwParmLinksContents& contents = KyrDrwParmLinksOf(GetImpl());
    if (FAILED(contents.updateStatus)) return contents.updateStatus;
    // Appending keeps the order across calls: a and b updated first, then c, leaves a, b, c.
    contents.updated.insert(contents.updated.end(), contents.handed.begin(), contents.handed.end());
    contents.handed.clear();
    return S_OK;
}
