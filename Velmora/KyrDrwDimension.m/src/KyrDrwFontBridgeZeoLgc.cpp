/*
 * Lists the display font names a dimension uses, once from its linked Lgc element and once from
 * its own value texts and drafting standard. The Lgc side reads graphism numbers from the element
 * and turns each into a name through the mapping table of the feature's container. The other side
 * walks the main component and, if displayed, the dual one, asks the standard about the text's PS
 * name and adds the dress-up font name. Both entry points empty the caller's list once the
 * dimension is known to be non-null, so earlier content is lost even when a later step fails.
 */
#include "KyrDrwFontBridgeZeoLgc.h"

#include "KyrDrwAnnComponentServices.h"
#include "KyrIDftAnnDataFromStd.h"
#include "KyrIDftElementWithStandard.h"
#include "KyrIDftStandard.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDressUp.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwMappingTable.h"
#include "KyrILgcDimension.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwFontBridgeZeoLgc");

namespace {
// A success code, since its top bit is clear: FAILED does not catch it, so CurrentFontsOfText has
// to compare for it explicitly.
constexpr HRESULT kSymbolFont = 0x40201;
// Number under which the mapping table is asked for the display name when the standard answers
// kSymbolFont.
constexpr int kSymbolFontIdentifier = 9;

HRESULT LgcFontIdentifiers(const KyrISpecObject_var& dimension, KyrRawCollint& identifiers) {
    identifiers.RemoveAll();
    KyrILinkableObject_var linked;
    HRESULT status = KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(dimension.get()), linked);
    if (!KyrCheckBool(SUCCEEDED(status), "")) return E_UNEXPECTED;
    KyrILgcDimension_var element(linked.get());
    if (!KyrCheckPointer(element.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // The status is handed on as it is; GetLgcFontsFromDimension accepts only S_OK, so a mere
    // success code such as S_FALSE fails there too.
    return element->GetGraphismNumbers(identifiers);
}

HRESULT MappingTableOf(const KyrISpecObject_var& dimension, KyrIDrwMappingTable_var& table) {
    KyrBaseUnknown_var container = KyrAdopt(dimension->GetFeatContainer());
    KyrIDrwAccessContainer_var access(container.get());
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    void* answered = nullptr;
    // Reset to null on failure, so that the adopting pointer below never takes over a leftover
    // value.
    if (FAILED(access->GetLgcContainer(IID_KyrIDrwMappingTable, &answered))) answered = nullptr;
    table = KyrAdopt(static_cast<KyrIDrwMappingTable*>(answered));
    if (!KyrCheckPointer(table.get(), "")) return E_UNEXPECTED;
    return S_OK;
}

HRESULT LgcFontNames(const KyrISpecObject_var& dimension, const KyrRawCollint& identifiers,
                     KyrListValKyrUnicodeString& fonts) {
    KyrIDrwMappingTable_var table;
    if (FAILED(MappingTableOf(dimension, table))) return E_UNEXPECTED;
    // Walks the 1-based list backwards: identifiers (4, 7) give the name for 7 first, then the one
    // for 4. Duplicates are kept.
    for (int i = identifiers.Size(); i >= 1; --i) fonts.Append(table->GetDisplayFontName(identifiers[i]));
    return S_OK;
}

// The fonts the standard draws the text's symbol font names with.
HRESULT CurrentFontsOfText(const KyrISpecObject_var& dimension, const KyrIDrwDimText_var& text,
                           KyrListValKyrUnicodeString& fonts) {
    KyrUnicodeString name;
    if (!KyrCheckBool(SUCCEEDED(text->GetPSText(name, 1)), "")) return E_UNEXPECTED;
    // Index 2 is only tried when index 1 succeeds with an empty name. If both are empty, S_FALSE
    // tells the caller that the text has no such name, which is not an error.
    if (name.IsEmpty() && !KyrCheckBool(SUCCEEDED(text->GetPSText(name, 2)), "")) return E_UNEXPECTED;
    if (name.IsEmpty()) return S_FALSE;
    KyrIDftElementWithStandard_var withStandard(dimension.get());
    if (!KyrCheckPointer(withStandard.get(), "")) return E_UNEXPECTED;
    KyrIDftStandard* answered = nullptr;
    if (FAILED(withStandard->GetStandard(&answered))) answered = nullptr;
    KyrIDftStandard_var standard = KyrAdopt(answered);
    if (!KyrCheckPointer(standard.get(), "")) return E_UNEXPECTED;
    KyrIDftAnnDataFromStd_var data(standard.get());
    if (!KyrCheckPointer(data.get(), "")) return E_UNEXPECTED;
    KyrUnicodeString mapped;
    const HRESULT status = data->GetFontData(name, mapped);
    // A name the standard has no data for adds nothing and is still S_OK, so the other fonts of
    // the dimension are collected all the same.
    if (FAILED(status)) return S_OK;
    if (status != kSymbolFont) {
        fonts.Append(mapped);
        return S_OK;
    }
    // This name adds no font when the standard answers kSymbolFont; with any other success code
    // its mapped name was already added above.
    if (name == KyrUnicodeString("<THREADPREFIX>")) return S_OK;
    KyrIDrwMappingTable_var table;
    if (FAILED(MappingTableOf(dimension, table))) return E_UNEXPECTED;
    fonts.Append(table->GetDisplayFontName(kSymbolFontIdentifier));
    return S_OK;
}
}  // namespace

HRESULT KyrDrwFontBridgeZeoLgc::GetLgcFontsFromDimension(const KyrISpecObject_var& dimension,
                                                         KyrListValKyrUnicodeString& fonts) {
    if (!dimension) {
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    fonts.RemoveAll();
    KyrRawCollint identifiers;
    if (!KyrCheckBool(LgcFontIdentifiers(dimension, identifiers) == S_OK, "")) return E_UNEXPECTED;
    if (!KyrCheckBool(LgcFontNames(dimension, identifiers, fonts) == S_OK, "")) return E_UNEXPECTED;
    return S_OK;
}

HRESULT KyrDrwFontBridgeZeoLgc::GetZeoFontsFromDimension(const KyrISpecObject_var& dimension,
                                                         KyrListValKyrUnicodeString& fonts) {
    if (!KyrCheckPointer(dimension.get(), "")) return E_INVALIDARG;
    fonts.RemoveAll();
    KyrIDrwDimDimension_var object(dimension.get());
    KyrIDrwDimValue_var value = object ? object->GetValue() : nullptr;
    if (!KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimValueComponent_var main = value->GetMainComponent();
    if (!KyrCheckPointer(main.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Stays null when the dual value is not displayed, and the loop then skips it, leaving the
    // second answer at S_OK.
    KyrIDrwDimValueComponent_var dual = value->GetDualValueDisplay() != 0 ? value->GetDualComponent() : nullptr;
    HRESULT answers[2] = {S_OK, S_OK};
    int which = 0;
    for (const KyrIDrwDimValueComponent_var& component : {main, dual}) {
        if (!component) continue;
        KyrIDrwDimText_var text = component->GetText();
        if (!KyrCheckPointer(text.get(), "")) return E_UNEXPECTED;
        answers[which] = CurrentFontsOfText(dimension, text, fonts);
        if (!KyrCheckBool(SUCCEEDED(answers[which]), KYR_CHECK_BOOL_IS_FALSE)) return E_UNEXPECTED;
        KyrIDrwDimDressUp_var properties = text->GetDressUp();
        if (!KyrCheckPointer(properties.get(), "")) return E_UNEXPECTED;
        // Added even when CurrentFontsOfText returned S_FALSE, so a text without a PS name still
        // contributes its dress-up font.
        fonts.Append(properties->GetFontName());
        ++which;
    }
    // Each font once, where it came first.
    KyrListValKyrUnicodeString unique;
    for (int i = 1; i <= fonts.Size(); ++i)
        if (!unique.Locate(fonts[i])) unique.Append(fonts[i]);
    fonts = unique;
    // S_FALSE from either component wins: answers (S_OK, S_FALSE) and (S_FALSE, S_OK) both give
    // S_FALSE. The list is filled in each case.
    return answers[0] != S_OK ? S_FALSE : answers[1];
}
