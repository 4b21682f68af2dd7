/*
 * Answers template queries on a "DrwText" from a record per text, kept in the session and created
 * on first access. GetLinks turns the record's plain link entries into objects that answer the
 * link interface, and each object then reports its own key or failure.
 */
#include "KyrDrwTextTemplateStandIn.h"

#include <map>

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

KyrImplementClass(KyrDrwTextTemplateStandIn, CodeExtension, KyrBaseUnknown, KyrNull);

namespace {
struct TextTemplates : KyrSessionState {
    std::map<KyrBaseUnknown*, KyrDrwTextTemplateRecord> records;
};

class TemplateLink : public KyrIDrwTextTemplateLink {
public:
    // The link is held by value, so an object already handed out keeps its key and status when the
    // record is changed later.
    explicit TemplateLink(KyrDrwTextTemplateRecord::Link link) : _link(std::move(link)) {}
    HRESULT GetLinkTypeKey(KyrOmxKeyString& key) override {
        if (FAILED(_link.keyStatus)) return _link.keyStatus;
        key = KyrOmxKeyString(_link.typeKey.c_str());
        return _link.keyStatus;
    }
    void* QueryOwnInterface(const KyrIID& iid) override {
        return iid == IID_KyrIDrwTextTemplateLink ? static_cast<KyrIDrwTextTemplateLink*>(this)
                                                  : KyrBaseUnknown::QueryOwnInterface(iid);
    }

private:
    KyrDrwTextTemplateRecord::Link _link;
};
}  // namespace

HRESULT KyrDrwTextTemplateStandIn::Attach() {
    return KyrDictionary::AttachFake(
        "DrwText", KyrIDrwTextTemplate::ClassId(),
        [] { return static_cast<KyrBaseUnknown*>(new KyrDrwTextTemplateStandIn); },
        &KyrCastTo<KyrIDrwTextTemplate, KyrDrwTextTemplateStandIn>);
}

KyrDrwTextTemplateRecord& KyrDrwTextTemplateStandIn::Of(KyrBaseUnknown* text) {
    // Null texts share one record, stored under the null key.
    return KyrHostSession::State<TextTemplates>().records[text ? text->GetImpl() : nullptr];
}

int KyrDrwTextTemplateStandIn::IsTemplate() {
    return Of(GetImpl()).isTemplate;
}

HRESULT KyrDrwTextTemplateStandIn::GetLinks(KyrListValKyrBaseUnknown_var& links) {
    const KyrDrwTextTemplateRecord& record = Of(GetImpl());
    // A failing listing adds nothing. A link whose own keyStatus fails is still listed; its
    // failure shows only in GetLinkTypeKey.
    if (FAILED(record.linksStatus)) return record.linksStatus;
    // Each call makes new objects, so two listings of one text can't be compared by pointer.
    for (const KyrDrwTextTemplateRecord::Link& link : record.links)
        links.Append(
            KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwTextTemplateLink*>(new TemplateLink(link)))));
    return record.linksStatus;
}
