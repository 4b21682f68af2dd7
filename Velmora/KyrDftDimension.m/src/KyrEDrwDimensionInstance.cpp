/*
 * Publishes a drawing dimension's attributes to the knowledge layer by name and takes new values
 * back for those that can be written. Both directions look the name up in one table, ask the
 * extended object for the interface that holds the attribute, and branch on the table's
 * identifier. Reading wraps the result in a volatile parameter made by the dictionary's factory,
 * while writing unpacks a KyrIValue, passes it to the matching setter and then refreshes the text.
 * The visit method works apart from the table and lists the parameters that hang below the
 * dimension. Nothing is cached here, so each call starts again from the extended object.
 */
#include "KyrEDrwDimensionInstance.h"

#include <cmath>
#include <cstring>

#include "KyrDrwDimServices.h"
#include "KyrExtensionClass.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimFakeComponent.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwTextProperties.h"
#include "KyrIParmSelector.h"
#include "KyrISpecAttrAccess.h"
#include "KyrIValue.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrParmDictionary.h"
#include "KyrPnx.h"

KyrCheckSource("Velmora\\KyrDftDimension.m\\src\\KyrEDrwDimensionInstance");

KyrImplementExtension(KyrEDrwDimensionInstance, DataExtension, KyrBaseUnknown, "DrwDimension");

namespace {
using Name = KyrDrwDimKnowledgeName;

// Scans the table in order and compares whole names with case respected. The result points into
// the table itself, which is why its name can be kept by pointer after the caller's string has
// gone.
const KyrDrwDimKnowledgeEntry* Find(const KyrString& name) {
    for (const KyrDrwDimKnowledgeEntry& entry : KyrDrwDimKnowledgeTable)
        if (std::strcmp(entry.name, name.CastToCharPtr()) == 0) return &entry;
    return nullptr;
}

// Turns the check round so that callers can leave early on a true result. Calling it with a
// literal nullptr, as done further down, serves only to raise the check's report.
bool Null(const void* pointer) {
    return !KyrCheckPointer(pointer, KYR_CHECK_NULL_HANDLER);
}

// The knowledge type of a dimension type; null for a type that publishes none.
const char* TypeText(int type) {
    // Several dimension types share one text, so the type cannot be recovered from what is
    // published. Type 13, for example, falls to the default and yields null.
    switch (type) {
        case 0:
        case 1:
            return "DrwDimDistance";
        case 2:
        case 3:
        case 22:
        case 26:
            return "DrwDimLength";
        case 4:
            return "DrwDimAngle";
        case 5:
        case 6:
        case 7:
        case 8:
        case 23:
        case 24:
            return "DrwDimRadius";
        case 9:
        case 10:
        case 11:
        case 12:
        case 25:
            return "DrwDimDiameter";
        case 14:
            return "DrwDimChamfer";
        default:
            return nullptr;
    }
}

// The analysis code a name publishes.
int AnalysisCode(Name name) {
    // The result is used directly as an index into a nine-slot array, so this may only be asked
    // about the seven names listed. The default of -1 is no valid index; a new analysis name needs
    // its case here as well as in the reading switch.
    switch (name) {
        case Name::DimOnGenItemsAttr:
            return 0;
        case Name::DimUnUpdatableAttr:
            return 1;
        case Name::DimFakeAttr:
            return 2;
        case Name::DimDrivingAttr:
            return 3;
        case Name::DimTrueAttr:
            return 5;
        case Name::Dim3DDrivedAttr:
            return 8;
        case Name::Dim3DDriveableAttr:
            return 7;
        default:
            return -1;
    }
}

// The text-box displays in the order of the enumeration's values.
const char* const kDisplays[3] = {"DftShowValue", "DftShowGlobalBox", "DftNoshowValue"};

// Volatile parameters made by the dictionary's factory, handed on as values.
class Maker {
public:
    Maker(KyrIPnxParmFactory* factory, const char* name) : _factory(factory), _name(name) {}
    KyrBaseUnknown_var Text(const KyrUnicodeString& text) const { return Hand(_factory->CreateString(_name, text)); }
    KyrBaseUnknown_var Boolean(bool value) const { return Hand(_factory->CreateBoolean(_name, value)); }
    KyrBaseUnknown_var Real(double value) const { return Hand(_factory->CreateReal(_name, value)); }
    KyrBaseUnknown_var Integer(int value) const { return Hand(_factory->CreateInteger(_name, value)); }
    KyrBaseUnknown_var Length(double value) const { return Hand(_factory->CreateLength(_name, value)); }
    KyrBaseUnknown_var Angle(double value) const { return Hand(_factory->CreateAngle(_name, value)); }
    // The positions passed in run from 1 to 3 for the three texts, so they count from one, unlike
    // the indexes of kDisplays.
    KyrBaseUnknown_var Enumeration(int position) const {
        KyrListValKyrUnicodeString values;
        for (const char* display : kDisplays) values.Append(KyrUnicodeString(display));
        return Hand(_factory->CreateEnum(_name, values, position));
    }

private:
    // KyrAdopt takes over the reference that comes with the newly created parameter, so it is
    // released when held goes out of scope. The returned handle is built from the KyrIValue
    // interface and keeps the object alive for the caller.
    static KyrBaseUnknown_var Hand(KyrISpecObject* made) {
        KyrBaseUnknown_var held = KyrAdopt(static_cast<KyrBaseUnknown*>(made));
        KyrIValue_var value(held.get());
        return KyrBaseUnknown_var(value.get());
    }
    KyrIPnxParmFactory* _factory;
    // Held by pointer and not copied, so the text must outlive the Maker. The name of a table
    // entry does.
    const char* _name;
};

// The main or dual component of the value (null when either is missing).
KyrIDrwDimValueComponent_var ComponentOf(const KyrIDrwDimValue_var& value, bool main) {
    if (!value) return nullptr;
    return main ? value->GetMainComponent() : value->GetDualComponent();
}

// The four texts of a text part, in the order before, after, upper, lower.
KyrUnicodeString TextOf(const KyrIDrwDimText_var& text, Name name) {
    KyrUnicodeString texts[4];
    text->GetTexts(texts[0], texts[1], texts[2], texts[3]);
    switch (name) {
        case Name::MainBeforeValue:
        case Name::DualBeforeValue:
            return texts[0];
        case Name::MainAfterValue:
        case Name::DualAfterValue:
            return texts[1];
        case Name::MainUpperValue:
        case Name::DualUpperValue:
            return texts[2];
        default:
            return texts[3];
    }
}

// Tells main from dual only among the accuracy and format names. Other main names, such as
// MainBeforeValue, give false here.
bool IsMain(Name name) {
    return name == Name::MainValueAccuracy || name == Name::MainFormatType;
}
}  // namespace

HRESULT KyrEDrwDimensionInstance::GetSpecificTypeName(KyrString& typeName) {
    typeName = "DrwDimension";
    return S_OK;
}

// The status is S_OK on every path, including an unknown name or a missing interface. Whether
// something was published shows only in the value, which is cleared first and stays null unless a
// case fills it.
HRESULT KyrEDrwDimensionInstance::DoGetSpecificValue(const KyrString& requested, KyrBaseUnknown_var& value) {
    value = nullptr;
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (Null(dimension.get())) return S_OK;
    KyrIPnxParmFactory_var factory = KyrParmDictionary::GetVolatileFactory();
    if (Null(factory.get())) return S_OK;
    const KyrDrwDimKnowledgeEntry* entry = Find(requested);
    if (!entry) return S_OK;
    // The parameter is named after the table entry and not after the caller's string, whose
    // lifetime is not under control here.
    const Maker make(factory.get(), entry->name);
    const Name name = entry->id;
    // Neither this handle nor the text properties are checked at this point, since names such as
    // DimensionType need neither. Each case that uses one tests it first.
    KyrIDrwDimValue_var dimValue = dimension->GetValue();
    KyrIDrwTextProperties_var properties(GetImpl());

    switch (name) {
        case Name::DimensionType:
            if (const char* text = TypeText(dimension->GetDimType())) value = make.Text(KyrUnicodeString(text));
            break;
        case Name::DimensionValue:
            if (!dimValue) break;
            // Type 4 is an angle and passes unscaled. All other types become a length a thousandth
            // of the stored number, so 25 is published as 0.025.
            value = dimension->GetDimType() == 4 ? make.Angle(dimValue->GetValue())
                                                 : make.Length(dimValue->GetValue() * 0.001);
            break;
        case Name::DimOnGenItemsAttr:
        case Name::DimUnUpdatableAttr:
        case Name::DimFakeAttr:
        case Name::DimDrivingAttr:
        case Name::DimTrueAttr:
        case Name::Dim3DDrivedAttr:
        case Name::Dim3DDriveableAttr: {
            // One slot for each analysis code from 0 to 8. The collection counts from one, and
            // codes outside the range are dropped before they can index the array. Codes 2 and 5,
            // for example, make DimFakeAttr and DimTrueAttr true and the other five false. A
            // failed analysis leaves all slots false, so false is published rather than nothing.
            bool marked[9] = {};
            KyrRawCollint codes;
            if (SUCCEEDED(KyrDrwDimServices::GetAnalysisType(KyrBaseUnknown_var(GetImpl()), codes, 0)))
                for (int i = 1; i <= codes.Size(); ++i)
                    if (codes[i] >= 0 && codes[i] <= 8) marked[codes[i]] = true;
            value = make.Boolean(marked[AnalysisCode(name)]);
            break;
        }
        case Name::Fake: {
            // A missing value or fake component reads as false here, because a dimension without
            // one has no fake mode switched on. The two fake texts below publish nothing in that
            // situation.
            KyrIDrwDimFakeComponent_var fake = dimValue ? dimValue->GetFakeComponent() : nullptr;
            value = make.Boolean(fake && fake->GetFakeMode() != 0);
            break;
        }
        case Name::MainFakeValue:
        case Name::DualFakeValue: {
            if (Null(dimValue.get())) break;
            KyrIDrwDimFakeComponent_var fake = dimValue->GetFakeComponent();
            if (Null(fake.get())) break;
            value = make.Text(name == Name::MainFakeValue ? fake->GetFakeMainValue() : fake->GetFakeDualValue());
            break;
        }
        case Name::UpdateKO: {
            KyrIDrwDimDimensionMdl_var model(GetImpl());
            if (Null(model.get())) break;
            value = make.Boolean(model->HasImpossibleUpdateColor(nullptr) != 0);
            break;
        }
        case Name::MainBeforeValue:
        case Name::MainAfterValue:
        case Name::MainUpperValue:
        case Name::MainLowerValue:
        case Name::MainSuffixValue:
        case Name::MainPrefixValue: {
            if (Null(dimValue.get())) break;
            KyrIDrwDimValueComponent_var main = dimValue->GetMainComponent();
            if (Null(main.get())) break;
            KyrIDrwDimText_var text = main->GetText();
            if (Null(text.get())) break;
            KyrUnicodeString read;
            // Prefix and suffix come from a separate call, chosen by 1 for the prefix and 2 for
            // the suffix. The other four names share TextOf.
            if (name == Name::MainSuffixValue || name == Name::MainPrefixValue)
                text->GetPSText(read, name == Name::MainPrefixValue ? 1 : 2);
            else
                read = TextOf(text, name);
            value = make.Text(read);
            break;
        }
        case Name::DualBeforeValue:
        case Name::DualAfterValue:
        case Name::DualUpperValue:
        case Name::DualLowerValue: {
            if (Null(dimValue.get())) break;
            KyrIDrwDimValueComponent_var dual = dimValue->GetDualComponent();
            // A dimension may have no dual component, so this is no error: an empty text is
            // published without a report. A missing main component, by contrast, is reported and
            // leaves the value null.
            if (!dual) {
                value = make.Text(KyrUnicodeString());
                break;
            }
            KyrIDrwDimText_var text = dual->GetText();
            if (Null(text.get())) break;
            value = make.Text(TextOf(text, name));
            break;
        }
        case Name::MainValueAccuracy:
        case Name::DualValueAccuracy:
        case Name::MainFormatType:
        case Name::DualFormatType: {
            if (Null(dimValue.get())) break;
            const bool main = IsMain(name);
            KyrIDrwDimValueComponent_var component = ComponentOf(dimValue, main);
            if (!component) {
                // Raises the report for a main component that should exist. A missing dual one is
                // left without a report.
                if (main) Null(nullptr);
                break;
            }
            // The same format index, 1, is used when writing, so a value written through this
            // class is read back from the same format.
            KyrIDrwDimFormat_var format = component->GetFormat(1);
            if (Null(format.get())) break;
            if (name == Name::MainValueAccuracy || name == Name::DualValueAccuracy) {
                double precision = 0.0;
                if (SUCCEEDED(format->GetFormatPrecision(precision))) value = make.Real(precision);
            } else {
                int type = 0;
                if (SUCCEEDED(format->GetFormatType(type))) value = make.Integer(type);
            }
            break;
        }
        case Name::Underline:
        case Name::Overline:
        case Name::StrikeThru: {
            if (Null(properties.get())) break;
            KyrBoolean flag = 0;
            const HRESULT read = name == Name::Underline  ? properties->GetUnderline(flag)
                                 : name == Name::Overline ? properties->GetOverline(flag)
                                                          : properties->GetStrikeThru(flag);
            if (SUCCEEDED(read)) value = make.Boolean(flag != 0);
            break;
        }
        case Name::FontRatio:
        case Name::CharacterSpacing: {
            if (Null(properties.get())) break;
            double read = 0.0;
            const HRESULT status =
                name == Name::FontRatio ? properties->GetFontRatio(read) : properties->GetCharacterSpacing(read);
            if (SUCCEEDED(status)) value = make.Real(read);
            break;
        }
        case Name::FrameName: {
            if (Null(properties.get())) break;
            KyrUnicodeString frame;
            if (SUCCEEDED(properties->GetFrameName(frame))) value = make.Text(frame);
            break;
        }
        case Name::TextDisplayAtt: {
            KyrIDrwAnnotationComponent_var component(GetImpl());
            if (Null(component.get())) break;
            KyrDftTextBoxDisplay display{};
            if (FAILED(component->GetTextBoxDisplay(display))) break;
            // Displays 1 and 2 are positions 1 and 2, 3 reads as 2, 4 as 3; another display publishes nothing.
            static const int kPositions[5] = {0, 1, 2, 2, 3};
            const int stored = static_cast<int>(display);
            // The range test comes before the table access and keeps the index within its five
            // entries. Entry 0 is only a filler.
            if (stored >= 1 && stored <= 4) value = make.Enumeration(kPositions[stored]);
            break;
        }
        // Listed only to complete the switch. As there is no default, a compiler can warn when a
        // new name is added without a case.
        case Name::Count:
            break;
    }
    return S_OK;
}

// Missing interfaces give E_UNEXPECTED with a report. An unknown name, a read-only one or a value
// of the wrong kind gives E_FAIL. The text properties are required for every name, even Fake,
// because the refresh at the end goes through them.
HRESULT KyrEDrwDimensionInstance::DoSetSpecificValue(const KyrString& requested, const KyrBaseUnknown_var& given) {
    if (Null(given.get())) return E_UNEXPECTED;
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (Null(dimension.get())) return E_UNEXPECTED;
    KyrIDrwTextProperties_var properties(GetImpl());
    if (Null(properties.get())) return E_UNEXPECTED;
    const KyrDrwDimKnowledgeEntry* entry = Find(requested);
    if (!entry || !entry->writable) return E_FAIL;
    KyrIValue_var value(given.get());
    if (!value) return E_FAIL;
    const Name name = entry->id;
    // Starts as a failure, so a case has to set a status of its own before the refresh below can
    // happen.
    HRESULT status = E_FAIL;
    bool flag = false;
    double real = 0.0;
    int integer = 0;
    KyrUnicodeString text;

    switch (name) {
        case Name::Fake: {
            if (FAILED(value->AsBoolean(flag))) return E_FAIL;
            KyrIDrwDimValue_var dimValue = dimension->GetValue();
            KyrIDrwDimFakeComponent_var fake = dimValue ? dimValue->GetFakeComponent() : nullptr;
            if (!fake) return E_FAIL;
            // No status is taken from this call, so reaching it counts as success.
            fake->SetFakeMode(flag ? 1 : 0);
            status = S_OK;
            break;
        }
        case Name::MainValueAccuracy:
        case Name::DualValueAccuracy:
        case Name::MainFormatType:
        case Name::DualFormatType: {
            // A missing part writes nothing: refused, with a report, where it should have been there.
            KyrIDrwDimValue_var dimValue = dimension->GetValue();
            if (Null(dimValue.get())) return E_UNEXPECTED;
            const bool main = IsMain(name);
            KyrIDrwDimValueComponent_var component = ComponentOf(dimValue, main);
            if (!component) {
                // A dimension without a dual part is an ordinary refusal. A missing main part is
                // reported and answered with E_UNEXPECTED, matching the way the reading side
                // treats the two.
                if (!main) return E_FAIL;
                Null(nullptr);
                return E_UNEXPECTED;
            }
            KyrIDrwDimFormat_var format = component->GetFormat(1);
            if (Null(format.get())) return E_UNEXPECTED;
            if (name == Name::MainValueAccuracy || name == Name::DualValueAccuracy) {
                // Infinities and NaN are refused before they reach the format, where they would be
                // stored as a precision.
                if (FAILED(value->AsReal(real)) || !std::isfinite(real)) return E_FAIL;
                status = format->SetFormatPrecision(real);
            } else {
                if (FAILED(value->AsInteger(integer))) return E_FAIL;
                status = format->SetFormatType(integer);
            }
            break;
        }
        case Name::Underline:
        case Name::Overline:
        case Name::StrikeThru: {
            if (FAILED(value->AsBoolean(flag))) return E_FAIL;
            const KyrBoolean written = flag ? 1 : 0;
            status = name == Name::Underline  ? properties->SetUnderline(written)
                     : name == Name::Overline ? properties->SetOverline(written)
                                              : properties->SetStrikeThru(written);
            break;
        }
        case Name::FontRatio:
        case Name::CharacterSpacing:
            if (FAILED(value->AsReal(real)) || !std::isfinite(real)) return E_FAIL;
            status = name == Name::FontRatio ? properties->SetFontRatio(real) : properties->SetCharacterSpacing(real);
            break;
        case Name::FrameName:
            if (FAILED(value->AsString(text))) return E_FAIL;
            status = properties->SetFrameName(text);
            break;
        case Name::TextDisplayAtt: {
            if (FAILED(value->AsString(text))) return E_FAIL;
            // Stored displays in the order of kDisplays: DftShowGlobalBox has index 1 and is
            // written as 3. Display 2 is read as the same text but is never written, so reading it
            // and writing the text back turns 2 into 3.
            static const int kWritten[3] = {1, 3, 4};
            int display = 0;
            for (int i = 0; i < 3; ++i)
                if (text == KyrUnicodeString(kDisplays[i])) display = kWritten[i];
            // Zero is not among the written displays and so marks a text that matched none of the
            // three. The comparison is exact.
            if (display == 0) return E_FAIL;
            status = properties->SetTextBoxDisplay(static_cast<KyrDftTextBoxDisplay>(display));
            break;
        }
        // A name the table marks as writable still needs a case in this switch, otherwise it ends
        // here.
        default:
            return E_FAIL;
    }
    // Redraws only after a successful write, and the caller gets the status of the write, not of
    // the refresh.
    if (SUCCEEDED(status)) properties->Refresh(0);
    return status;
}

// Appends the dimension's own value parameter first and then, where there is one, the parameter
// chosen from its driving element. The three interfaces are checked before the list is touched, so
// a failure there leaves it unchanged.
HRESULT KyrEDrwDimensionInstance::DoVisitSpecific(KyrListValKyrBaseUnknown_var& children) {
    KyrISpecAttrAccess_var access(GetImpl());
    if (Null(access.get())) return E_UNEXPECTED;
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (Null(dimension.get())) return E_UNEXPECTED;
    KyrIAnnDimConstraintGeomHandler_var handler(GetImpl());
    if (Null(handler.get())) return E_UNEXPECTED;
    KyrISpecAttrKey* angleKey = KyrKeySetDraftCatalog::GetKeyDrwDimensionValueAsAngle();
    KyrISpecAttrKey* lengthKey = KyrKeySetDraftCatalog::GetKeyDrwDimensionValueAsLength();
    KyrISpecAttrKey* key = nullptr;
    // An angle whose angle key is not defined falls through to the length key. If that is
    // undefined as well, the key stays null.
    if (dimension->GetDimType() == 4 && access->IsDefined(angleKey))
        key = angleKey;
    else if (access->IsDefined(lengthKey))
        key = lengthKey;
    KyrBaseUnknown_var parameter =
        key ? KyrAdopt(static_cast<KyrBaseUnknown*>(KyrPnx_GetParm(access.get(), key, 1))) : KyrBaseUnknown_var();
    // Appended in every case, so the entry is a null handle when no key was found.
    children.Append(parameter);
    int mode = 0;
    handler->GetConstraintMode(mode);
    // In mode 1 the list ends with the value parameter and no driving element is looked for.
    if (mode == 1) return S_OK;
    KyrBaseUnknown* holder = nullptr;
    // Whatever a failed call left in the pointer is dropped, so that KyrAdopt does not take over a
    // reference that was never given.
    if (FAILED(dimension->GetConstraintOrParameter(holder))) holder = nullptr;
    KyrBaseUnknown_var driving = KyrAdopt(holder);
    KyrIParmSelector_var selector(driving.get());
    // A missing driving element, or one that cannot select a parameter, is a normal end. Only a
    // selector that returns nothing counts as an error, and by then the first entry is already in
    // the list.
    if (!selector) return S_OK;
    KyrIPnxParm_var selected = selector->SelectParameter();
    if (Null(selected.get())) return E_UNEXPECTED;
    children.Append(KyrBaseUnknown_var(selected.get()));
    return S_OK;
}
