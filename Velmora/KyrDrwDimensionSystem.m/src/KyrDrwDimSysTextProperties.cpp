/*
 * Makes a dimension system answer the text property interface on behalf of its members. Each call
 * first fetches the member list through Members and stops if that fails or the list is empty.
 * Getters take member 1's value and compare the later members with it, answering MixedValues on a
 * difference; setters write the value to each member that has text properties. The two macros
 * generate the plain getter and setter pairs, while colour, supported lists and refresh are
 * written out by hand.
 */
#include "KyrDrwDimSysTextProperties.h"

#include <array>

#include "KyrDibTolerances.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwDimSystem.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDrwDimensionSystem.m\\src\\KyrDrwDimSysTextProperties");

KyrImplementExtension(KyrDrwDimSysTextProperties, CacheExtension, KyrDrwExtITextProperties, "DrwDimSystem");

namespace {
// How a getter treats a later member that differs from the output.
enum class Mixed {
    Stop,         // the output keeps member 1's value, the walk stops
    KeepWalking,  // the output keeps member 1's value, the walk goes on
    EmptyWalking  // the output becomes the empty value, the walk goes on
};

bool DifferentSizes(double member, double output) {
    // Equal within the tolerance on either side. With a tolerance of 0.01, 3.505 against 3.5
    // counts as the same size and 3.52 as different.
    const double t = KyrDibTolerances().GetDibTolerance(3);
    return member - t > output || output > member + t;
}

// A getter over the members: member 1's value into the output, then the later members compared with it.
template <class T, class Read, class Differs>
HRESULT ReadMembers(const KyrListValKyrBaseUnknown_var& members, T& output, Mixed mixed, Read read, Differs differs,
                    int line) {
    // Lists count from 1. Members has already refused an empty list, so index 1 exists here.
    KyrIDrwTextProperties_var first(members[1].get());
    if (!first) {
        // Member 1 answers nothing: no value to give.
        KyrReportInternalCheck(KYR_CHECK_ON_POINTER, KYR_CHECK_NULL_HANDLER, kyrCheckSource, line);
        return E_FAIL;
    }
    // Member 1 writes straight into the caller's output, and its result is the start of the
    // combined status even when the read fails.
    HRESULT status = read(first.get(), output);
    for (int i = 2; i <= members.Size(); ++i) {
        KyrIDrwTextProperties_var member(members[i].get());
        // Only member 1 must have text properties; a later member without them takes no part in
        // the comparison.
        if (!member) continue;
        // A fresh value for each member keeps the previous member's answer from being compared
        // again when a read writes nothing.
        T value{};
        const HRESULT read_status = read(member.get(), value);
        if (mixed == Mixed::Stop) {
            // The difference is tested before the read status is merged, so MixedValues comes back
            // alone, without the statuses gathered so far.
            if (differs(value, output)) return KyrDrwDimSysTextProperties::MixedValues;
            // OR keeps the failure bit of an HRESULT, so one failed read makes the whole result a
            // failure. The combined code need not equal any single member's code.
            status |= read_status;
            continue;
        }
        status |= read_status;
        if (differs(value, output)) {
            // Later members are then compared with the empty value. For fonts A, B, A the output
            // is A, then empty at member 2, and member 3 differs from empty, so the answer stays
            // empty and mixed.
            if (mixed == Mixed::EmptyWalking) output = T{};
            // Replaces the status gathered so far, but reads of later members are still merged
            // into it. Modes 1, 2, 1 under KeepWalking give output 1 and MixedValues.
            status = KyrDrwDimSysTextProperties::MixedValues;
        }
    }
    return status;
}

template <class Write>
HRESULT WriteMembers(const KyrListValKyrBaseUnknown_var& members, Write write) {
    // A failed write does not end the loop: the remaining members are still written and nothing is
    // undone, so a failure can leave the members with different values. If no member has text
    // properties the result is S_OK.
    HRESULT status = S_OK;
    for (const KyrBaseUnknown_var& each : members)
        if (KyrIDrwTextProperties_var member{each.get()}) status |= write(member.get());
    return status;
}

const auto kUnequal = [](const auto& a, const auto& b) { return a != b; };
const auto kSizes = [](double a, double b) { return DifferentSizes(a, b); };
}  // namespace

// S_OK guarantees at least one member, which is what lets the callers index member 1 without a
// test. An empty system answers E_FAIL.
HRESULT KyrDrwDimSysTextProperties::Members(KyrListValKyrBaseUnknown_var& members) {
    KyrIDrwDimSystem_var system(GetImpl());
    if (!KyrCheckPointer(system.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (FAILED(system->GetDimensions(members)) || members.Size() == 0) return E_FAIL;
    return S_OK;
}

// The method name is a macro parameter because the lambda must call the same getter on the member.
// __LINE__ expands to the line where the macro is used, so an internal check names the getter
// concerned and not the shared template.
#define KYR_SYSTEM_GETTER(Name, Type, MixedKind, Differs)                                                     \
    HRESULT KyrDrwDimSysTextProperties::Name(Type& value) {                                                   \
        KyrListValKyrBaseUnknown_var members;                                                                 \
        const HRESULT listed = Members(members);                                                              \
        if (listed != S_OK) return listed;                                                                    \
        return ReadMembers(                                                                                   \
            members, value, MixedKind, [](KyrIDrwTextProperties* m, Type& v) { return m->Name(v); }, Differs, \
            __LINE__);                                                                                        \
    }

// Type may itself be a const reference, as for the strings. The lambda captures the value by
// reference, which holds because WriteMembers finishes before the setter returns.
#define KYR_SYSTEM_SETTER(Name, Type)                                                           \
    HRESULT KyrDrwDimSysTextProperties::Name(Type value) {                                      \
        KyrListValKyrBaseUnknown_var members;                                                   \
        const HRESULT listed = Members(members);                                                \
        if (listed != S_OK) return listed;                                                      \
        return WriteMembers(members, [&](KyrIDrwTextProperties* m) { return m->Name(value); }); \
    }

// In this table only the font name is emptied when members differ, and only the blanking mode
// keeps member 1's value while walking on; the other getters stop at the first difference. Sizes,
// ratio and spacing are compared with the tolerance, the rest exactly.
KYR_SYSTEM_GETTER(GetFontName, KyrUnicodeString, Mixed::EmptyWalking, kUnequal)
KYR_SYSTEM_SETTER(SetFontName, const KyrUnicodeString&)
KYR_SYSTEM_GETTER(GetFontSize, double, Mixed::Stop, kSizes)
KYR_SYSTEM_SETTER(SetFontSize, double)
KYR_SYSTEM_GETTER(GetBold, KyrBoolean, Mixed::Stop, kUnequal)
KYR_SYSTEM_SETTER(SetBold, KyrBoolean)
KYR_SYSTEM_GETTER(GetItalic, KyrBoolean, Mixed::Stop, kUnequal)
KYR_SYSTEM_SETTER(SetItalic, KyrBoolean)
KYR_SYSTEM_GETTER(GetUnderline, KyrBoolean, Mixed::Stop, kUnequal)
KYR_SYSTEM_SETTER(SetUnderline, KyrBoolean)
KYR_SYSTEM_GETTER(GetOverline, KyrBoolean, Mixed::Stop, kUnequal)
KYR_SYSTEM_SETTER(SetOverline, KyrBoolean)
KYR_SYSTEM_GETTER(GetStrikeThru, KyrBoolean, Mixed::Stop, kUnequal)
KYR_SYSTEM_SETTER(SetStrikeThru, KyrBoolean)
KYR_SYSTEM_GETTER(GetFrameType, int, Mixed::Stop, kUnequal)
KYR_SYSTEM_SETTER(SetFrameType, int)
KYR_SYSTEM_GETTER(GetFrameName, KyrUnicodeString, Mixed::Stop, kUnequal)
KYR_SYSTEM_SETTER(SetFrameName, const KyrUnicodeString&)
KYR_SYSTEM_GETTER(GetSymbol, KyrUnicodeString, Mixed::Stop, kUnequal)
KYR_SYSTEM_SETTER(SetSymbol, const KyrUnicodeString&)
KYR_SYSTEM_GETTER(GetFontRatio, double, Mixed::Stop, kSizes)
KYR_SYSTEM_SETTER(SetFontRatio, double)
KYR_SYSTEM_GETTER(GetCharacterSpacing, double, Mixed::Stop, kSizes)
KYR_SYSTEM_SETTER(SetCharacterSpacing, double)
KYR_SYSTEM_GETTER(GetScaleMode, int, Mixed::Stop, kUnequal)
KYR_SYSTEM_SETTER(SetScaleMode, int)
KYR_SYSTEM_GETTER(GetTextBoxDisplay, KyrDftTextBoxDisplay, Mixed::Stop, kUnequal)
KYR_SYSTEM_SETTER(SetTextBoxDisplay, KyrDftTextBoxDisplay)
KYR_SYSTEM_GETTER(GetBlankingMode, int, Mixed::KeepWalking, kUnequal)
KYR_SYSTEM_SETTER(SetBlankingMode, int)

HRESULT KyrDrwDimSysTextProperties::GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) {
    KyrListValKyrBaseUnknown_var members;
    const HRESULT listed = Members(members);
    if (listed != S_OK) return listed;
    // The four channels travel as one value, so a difference in a single channel makes the whole
    // colour mixed. Starting from the caller's values leaves them in place if member 1's read
    // writes nothing.
    std::array<unsigned, 4> colour{red, green, blue, alpha};
    const HRESULT status = ReadMembers(
        members, colour, Mixed::Stop,
        [](KyrIDrwTextProperties* m, std::array<unsigned, 4>& c) { return m->GetColor(c[0], c[1], c[2], c[3]); },
        kUnequal, __LINE__);
    // Copied back whatever the status: with MixedValues the caller receives member 1's colour.
    red = colour[0];
    green = colour[1];
    blue = colour[2];
    alpha = colour[3];
    return status;
}

HRESULT KyrDrwDimSysTextProperties::SetColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
    KyrListValKyrBaseUnknown_var members;
    const HRESULT listed = Members(members);
    if (listed != S_OK) return listed;
    return WriteMembers(members, [&](KyrIDrwTextProperties* m) { return m->SetColor(red, green, blue, alpha); });
}

// Member 1 answers for the whole system; what the other members support is not consulted. The same
// holds for the symbols below.
HRESULT KyrDrwDimSysTextProperties::GetSupportedFrameTypes(int& count, int** types) {
    KyrListValKyrBaseUnknown_var members;
    const HRESULT listed = Members(members);
    if (listed != S_OK) return listed;
    KyrIDrwTextProperties_var first(members[1].get());
    if (!KyrCheckPointer(first.get(), KYR_CHECK_NULL_HANDLER)) return E_FAIL;
    return first->GetSupportedFrameTypes(count, types);
}

HRESULT KyrDrwDimSysTextProperties::GetSupportedSymbols(KyrListValKyrUnicodeString& symbols) {
    KyrListValKyrBaseUnknown_var members;
    const HRESULT listed = Members(members);
    if (listed != S_OK) return listed;
    KyrIDrwTextProperties_var first(members[1].get());
    if (!KyrCheckPointer(first.get(), KYR_CHECK_NULL_HANDLER)) return E_FAIL;
    return first->GetSupportedSymbols(symbols);
}

// The members' own results are dropped, so once the list is obtained the answer is S_OK.
HRESULT KyrDrwDimSysTextProperties::Refresh(int context) {
    KyrListValKyrBaseUnknown_var members;
    const HRESULT listed = Members(members);
    if (listed != S_OK) return listed;
    // A member without text properties has nothing to refresh.
    for (const KyrBaseUnknown_var& each : members)
        if (KyrIDrwTextProperties_var member{each.get()}) member->Refresh(context);
    return S_OK;
}
