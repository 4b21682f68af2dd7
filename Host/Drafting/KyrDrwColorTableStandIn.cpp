/*
 * Answers colours by number from records held in session state and keyed by the implementation
 * object behind a table. Tests fill a record through Of, and GetColor reads that same record from
 * the extension's side.
 */
#include "KyrDrwColorTableStandIn.h"

#include "KyrDictionary.h"
#include "KyrHostSession.h"
#include "KyrRegistration.h"

KyrImplementClass(KyrDrwColorTableStandIn, CodeExtension, KyrBaseUnknown, KyrNull);

namespace {
struct KyrDrwColorTables : KyrSessionState {
    std::map<KyrBaseUnknown*, KyrDrwColorTableContents> tables;
};
}  // namespace

HRESULT KyrDrwColorTableStandIn::Attach() {
    return KyrDictionary::AttachFake(
        "DrwColorTable", KyrIDrwColorTable::ClassId(),
        [] { return static_cast<KyrBaseUnknown*>(new KyrDrwColorTableStandIn); },
        &KyrCastTo<KyrIDrwColorTable, KyrDrwColorTableStandIn>);
}

KyrDrwColorTableContents& KyrDrwColorTableStandIn::Of(KyrBaseUnknown* table) {
    // The first use of a key creates an empty record, and null has one of its own. Adding further
    // tables to the map leaves references to earlier records valid.
    return KyrHostSession::State<KyrDrwColorTables>().tables[table ? table->GetImpl() : nullptr];
}

HRESULT KyrDrwColorTableStandIn::GetColor(int number, int& red, int& green, int& blue) {
    // A number out of range is told apart from one in range without a colour, which answers
    // E_FAIL.
    if (number < 2 || number > 127) return E_INVALIDARG;
    const KyrDrwColorTableContents& contents = Of(GetImpl());
    auto found = contents.colors.find(number);
    if (found == contents.colors.end()) return E_FAIL;
    red = found->second.red;
    green = found->second.green;
    blue = found->second.blue;
    return S_OK;
}
