#include "KyrDfsLinksToolbox.h"
#include "KyrDrwDimDimensionMdl.h"
#include "KyrDrwDimDimensionMdlParts.h"
#include "KyrIDftGenDimInfo.h"
#include "KyrIDftLinkContext.h"
#include "KyrILinkableObject.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttrKey.h"
#include "KyrISpecAttribute.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrSpecKinds.h"

namespace {
using KyrDrwDimDimensionMdlParts::Self;
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDimensionMdl");

// The attribute holding the generated-dimension information, and its access mode.
constexpr const char* kGenDimInfo = "GenDimInfo";
constexpr int kGenDimInfoAccess = 1;
constexpr const char* kStringValue = "StringValue";

// Rebuilds the drafting links of the information's generating elements in its link context and gives them back
// to it; the second link is built only beside a first one. A step that fails skips what depends on it.
void RefreshGeneratingLinks(KyrIDftGenDimInfo* info) {
    KyrBaseUnknown_var first, second;
    if (FAILED(info->GetGeneratingElements(first, &second))) return;
    KyrBaseUnknown_var context;
    if (FAILED(info->GetLinkContext(context)) || !context) return;
    KyrIDftLinkContext_var linkContext(context.get());
    if (!linkContext) return;
    KyrBaseUnknown_var firstInput, secondInput;
    KyrListValKyrIPrdObject_var products;
    if (FAILED(linkContext->GetLinkInputs(firstInput, secondInput, products))) return;
    KyrBaseUnknown_var firstLink =
        KyrDfsLinksToolbox::BuildDftLink(KyrILinkableObject_var(first.get()), secondInput, products, firstInput);
    KyrBaseUnknown_var secondLink;
    if (second && firstLink)
        secondLink =
            KyrDfsLinksToolbox::BuildDftLink(KyrILinkableObject_var(second.get()), secondInput, products, firstInput);
    info->SetGeneratingLinks(firstLink.get(), 0, secondLink.get());
}
}  // namespace

HRESULT KyrDrwDimDimensionMdl::GetGenDimInfo(KyrIDftGenDimInfo*& info) {
    info = nullptr;
    KyrISpecAttrAccess_var access(Self(this));
    if (!access) return E_UNEXPECTED;
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(kGenDimInfo));
    if (!key) return E_FAIL;
    KyrISpecObject_var stored = KyrAdopt(access->GetSpecObject(key));
    if (!stored) return E_FAIL;
    return stored->QueryInterface(IID_KyrIDftGenDimInfo, reinterpret_cast<void**>(&info));
}

HRESULT KyrDrwDimDimensionMdl::SetGenDimInfo(KyrIDftGenDimInfo* info) {
    if (!KyrCheckPointer(info, "")) return E_UNEXPECTED;
    KyrISpecObject_var feature(Self(this));
    if (!KyrCheckPointer(feature.get(), "")) return E_UNEXPECTED;
    HRESULT result = E_FAIL;
    // Added on every call: an existing attribute comes back as it is.
    KyrISpecAttribute_var attribute =
        KyrAdopt(feature->AddAttribute(kGenDimInfo, KyrSpecKindComponent, kGenDimInfoAccess));
    if (attribute) {
        KyrISpecObject_var stored(info);
        KyrISpecAttrAccess_var access(feature.get());
        KyrISpecAttrKey_var key = access ? KyrAdopt(access->GetAttrKey(kGenDimInfo)) : nullptr;
        // S_OK only once the information is held: a refused write (one held elsewhere) is no link.
        if (stored && key && SUCCEEDED(access->SetSpecObject(key, stored))) result = S_OK;
    }
    attribute = nullptr;

    // The stored objects go back as they were read, so that the information refreshes its own links to them.
    KyrBaseUnknown_var object;
    if (SUCCEEDED(info->GetSecondStoredObject(object))) info->SetSecondStoredObject(object.get());
    object = nullptr;
    if (SUCCEEDED(info->GetFirstStoredObject(object))) info->SetFirstStoredObject(object.get());
    RefreshGeneratingLinks(info);
    return result;
}

HRESULT KyrDrwDimDimensionMdl::SetStringValue(KyrUnicodeString text) {
    KyrISpecAttrAccess_var access(Self(this));
    if (!KyrCheckPointer(access.get(), "")) return E_UNEXPECTED;
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(kStringValue));
    if (!key) return E_FAIL;
    return SUCCEEDED(access->SetString(key, text)) ? S_OK : E_FAIL;
}

HRESULT KyrDrwDimDimensionMdl::GetStringValue(KyrUnicodeString& text) {
    KyrISpecAttrAccess_var access(Self(this));
    if (!KyrCheckPointer(access.get(), "")) return E_UNEXPECTED;
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(kStringValue));
    if (!key) return E_FAIL;
    text = access->GetString(key);
    return S_OK;
}
