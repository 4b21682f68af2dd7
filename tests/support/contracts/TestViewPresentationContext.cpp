/*
 * Works out the presentation context kind of a view from its sheet, its 2D detail interface and
 * its type code. The rules sit in ViewContext, which wraps an object; OwnContext, the extension
 * that Attach registers on "View", builds such a wrapper for each query and passes its answer on.
 * No kind is cached, so a change to the view shows in the next answer.
 */
#include "TestViewPresentationContext.h"

#include "KyrDictionary.h"
#include "KyrI2DDetail.h"
#include "KyrITlvSheet.h"
#include "KyrIView.h"
#include "KyrInternalCheck.h"
#include "KyrRegistration.h"

namespace {
KyrCheckSource("tests\\support\\contracts\\TestViewPresentationContext");

class ViewContext : public KyrIAnn2DPresentationContext {
public:
    explicit ViewContext(KyrBaseUnknown* object) : _object(object) {}
    // The wrapper is created directly, not through the dictionary, so it has to answer its own
    // interface here; other identifiers go to the base.
    void* QueryOwnInterface(const KyrIID& iid) override {
        if (iid == IID_KyrIAnn2DPresentationContext) return static_cast<KyrIAnn2DPresentationContext*>(this);
        return KyrBaseUnknown::QueryOwnInterface(iid);
    }
    HRESULT GetContextKind(int& kind) override {
        KyrIView_var view(_object.get());
        if (!view) {
            KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
            return E_UNEXPECTED;
        }
        KyrISheet_var sheet = KyrAdopt(view->GetSheet());
        const bool layout = KyrITlvSheet_var(sheet.get()) != nullptr;
        const bool detail = KyrI2DDetail_var(view.get()) != nullptr;
        // A view without sheet but with type code 14 fails this test, has no layout and so gets 2,
        // not 3.
        if (!sheet && !detail && view->GetViewType() != 14) {
            kind = 3;
        } else if (!layout) {
            kind = detail ? 6 : 2;
        } else {
            kind = detail ? 7 : 4;
        }
        return S_OK;
    }

private:
    KyrBaseUnknown_var _object;
};

// The view as its own context, an extension of it.
class OwnContext : public KyrIAnn2DPresentationContext {
public:
    HRESULT GetContextKind(int& kind) override {
        return TestViewPresentationContext::Over(GetImpl())->GetContextKind(kind);
    }
};
}  // namespace

namespace TestViewPresentationContext {
KyrIAnn2DPresentationContext_var Over(KyrBaseUnknown* object) {
    return KyrAdopt(static_cast<KyrIAnn2DPresentationContext*>(new ViewContext(object)));
}
}  // namespace TestViewPresentationContext

void TestViewPresentationContext::Attach() {
    KyrDictionary::AttachFake(
        "View", IID_KyrIAnn2DPresentationContext, [] { return static_cast<KyrBaseUnknown*>(new OwnContext); },
        &KyrCastTo<KyrIAnn2DPresentationContext, OwnContext>);
}
