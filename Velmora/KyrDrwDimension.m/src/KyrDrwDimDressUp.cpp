/*
 * Reads and writes the text attributes of one part of a dimension value in its dimension model.
 * The part is looked up again through PartOf on each access, so no model is kept between calls,
 * and a part without a model makes a setter do nothing and a getter answer a default. The font
 * name and the bold and italic flags belong together: SetFontName splits a styled name into a
 * short name and two flags, and GetFontName joins them again.
 */
#include "KyrDrwDimDressUp.h"

#include <utility>

#include "KyrDrwDimValueSubset.h"
#include "KyrDrwFontList.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrDrwDimDressUp, DataExtension, KyrBaseUnknown, KyrDrwDimValueSubset);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimDressUp");

constexpr double kDefaultSpacing = 0.2;
constexpr double kDefaultRatio = 1.0;

// The part's dimension model and whether the part is the main one; reported when missing.
using Part = KyrDrwDimValuePart;
Part PartOf(KyrDrwDimDressUp* dressUp) {
    Part part = KyrDrwDimValueSubset::GetPart(dressUp);
    KyrCheckPointer(part.model.get(), "");
    return part;
}
// True on success. A failure goes through the check and comes back false, which lets a getter
// reset its result after a failed read.
bool Done(HRESULT status) {
    return KyrCheckBool(SUCCEEDED(status), "");
}

// A double of the part with a default written back when the part has none.
template <class Get, class Set>
double WithDefault(KyrDrwDimDressUp* dressUp, double fallback, Get get, Set set) {
    Part part = PartOf(dressUp);
    if (!part.model) return fallback;
    double value = fallback;
    // Three outcomes: a failure answers the fallback and writes nothing, S_FALSE answers the
    // fallback and stores it in the model, and another success answers the value read.
    const HRESULT read = get(*part.model, value, part.main);
    if (FAILED(read)) {
        Done(read);
        return fallback;
    }
    if (read == S_FALSE) {
        value = fallback;
        Done(set(*part.model, value, part.main));
    }
    return value;
}
}  // namespace

int KyrDrwDimDressUp::GetScoring(int entry) {
    Part part = PartOf(this);
    unsigned char scoring = 0;
    // Set back to 0 after a failed read, so that whatever the call left in the variable is not
    // answered.
    if (part.model && !Done(part.model->GetScoringDescription(scoring, entry))) scoring = 0;
    return scoring;
}

void KyrDrwDimDressUp::SetScoring(int entry, int scoring) {
    Part part = PartOf(this);
    // The low byte alone is kept: 257 is stored as 1 and -1 as 255.
    if (part.model) Done(part.model->SetScoringDescription(static_cast<unsigned char>(scoring & 0xFF), entry));
}

int KyrDrwDimDressUp::GetScoring0() {
    return GetScoring(0);
}
int KyrDrwDimDressUp::GetScoring1() {
    return GetScoring(1);
}
int KyrDrwDimDressUp::GetScoring2() {
    return GetScoring(2);
}
void KyrDrwDimDressUp::SetScoring0(int scoring) {
    SetScoring(0, scoring);
}
void KyrDrwDimDressUp::SetScoring1(int scoring) {
    SetScoring(1, scoring);
}
void KyrDrwDimDressUp::SetScoring2(int scoring) {
    SetScoring(2, scoring);
}

double KyrDrwDimDressUp::GetSlant() {
    Part part = PartOf(this);
    double slant = 0.0;
    if (part.model && !Done(part.model->GetSlant(slant, part.main))) slant = 0.0;
    return slant;
}

double KyrDrwDimDressUp::GetSize() {
    Part part = PartOf(this);
    double size = 0.0;
    if (part.model && !Done(part.model->GetSize(size, part.main))) size = 0.0;
    return size;
}

// Not a pure read: a part without a spacing gets 0.2 stored by this call. GetRatio does the same
// with 1.0.
double KyrDrwDimDressUp::GetSpacing() {
    return WithDefault(
        this, kDefaultSpacing,
        [](KyrIAnnDimensionModel& m, double& v, unsigned char main) { return m.GetSpacing(v, main); },
        [](KyrIAnnDimensionModel& m, double v, unsigned char main) { return m.SetSpacing(v, main); });
}

double KyrDrwDimDressUp::GetRatio() {
    return WithDefault(
        this, kDefaultRatio,
        [](KyrIAnnDimensionModel& m, double& v, unsigned char main) { return m.GetRatio(v, main); },
        [](KyrIAnnDimensionModel& m, double v, unsigned char main) { return m.SetRatio(v, main); });
}

KyrIDrwDimFrame_var KyrDrwDimDressUp::GetFrame() {
    auto* subset = static_cast<KyrDrwDimValueSubset*>(KyrSysDynamicCast(GetImpl(0), "KyrDrwDimValueSubset"));
    // An implementation that is not a value subset has no frame to give, so the answer is null.
    if (!subset) return nullptr;
    KyrIEarlySpec_var early;
    subset->GetEarlySpec(early, nullptr);
    return KyrIDrwDimFrame_var(early.get());
}

void KyrDrwDimDressUp::GetTextColor(int& color) {
    color = 0;
    Part part = PartOf(this);
    if (part.model && !Done(part.model->GetTextColor(color, part.main))) color = 0;
}

// A flag the model answers with S_OK wins. On another success status the style comes from the font
// name, where 1 is italic, 2 is bold and 3 is both: style 3 answers 1 to either question, style 2
// to bold alone. A failed flag read answers 0.
int KyrDrwDimDressUp::HasStyle(bool bold) {
    Part part = PartOf(this);
    if (!part.model) return 0;
    unsigned char flag = 0;
    const HRESULT read = bold ? part.model->GetBold(flag) : part.model->GetItalic(flag);
    if (read == S_OK) return flag;
    if (FAILED(read)) return 0;
    KyrDrwFontList* fonts = KyrDrwFontList::sGetDrwFontList();
    if (!fonts) return 0;
    KyrUnicodeString stored;
    if (!Done(part.model->GetPoliceName(stored, part.main))) return 0;
    const int style = fonts->Style(stored);
    return bold ? (style == 2 || style == 3) : (style == 1 || style == 3);
}

int KyrDrwDimDressUp::IsBold() {
    return HasStyle(true);
}

int KyrDrwDimDressUp::IsItalic() {
    return HasStyle(false);
}

// Joins the short form of the stored name with the current flags into a full font name. Without a
// font list, or when no full name is found, the stored name is answered as it is; without a model
// the answer is an empty string.
KyrUnicodeString KyrDrwDimDressUp::GetFontName() {
    KyrUnicodeString stored;
    Part part = PartOf(this);
    if (!part.model || !Done(part.model->GetPoliceName(stored, part.main))) return stored;
    KyrDrwFontList* fonts = KyrDrwFontList::sGetDrwFontList();
    if (!fonts) return stored;
    KyrUnicodeString shortName = fonts->ShortName(stored);
    if (shortName.IsEmpty()) shortName = stored;
    // Bold and italic as IsBold and IsItalic answer them, with the part and its font name already read.
    int nameStyle = -1;
    auto flag = [&](bool bold) {
        unsigned char set = 0;
        const HRESULT read = bold ? part.model->GetBold(set) : part.model->GetItalic(set);
        if (read == S_OK) return static_cast<int>(set);
        if (FAILED(read)) return 0;
        // Looked up when a flag has no stored value, and kept so that the second flag can reuse
        // it; -1 stands for not yet asked.
        if (nameStyle < 0) nameStyle = fonts->Style(stored);
        return static_cast<int>(bold ? (nameStyle == 2 || nameStyle == 3) : (nameStyle == 1 || nameStyle == 3));
    };
    // Same numbering as in HasStyle: bold alone gives 2, italic alone 1, both 3.
    int style = (flag(true) ? 2 : 0) + (flag(false) ? 1 : 0);
    KyrUnicodeString full;
    fonts->GetFontNameBI(std::move(shortName), style, full, style);
    return !full.IsEmpty() ? full : stored;
}

void KyrDrwDimDressUp::SetFontName(KyrUnicodeString name) {
    Part part = PartOf(this);
    if (!part.model) return;
    KyrDrwFontList* fonts = KyrDrwFontList::sGetDrwFontList();
    if (!fonts) return;
    const KyrUnicodeString shortName = fonts->ShortName(name);
    // A name with a short form is stored as that form plus the two flags. Both flags are written
    // in either state, so style 0 clears a bold set earlier, while style 3 sets both. A name
    // without a short form is stored whole and leaves the flags alone.
    if (shortName.GetLengthInChar() > 0) {
        const int style = fonts->Style(name);
        SetBold(style == 2 || style == 3);
        SetItalic(style == 1 || style == 3);
        Done(part.model->SetPoliceName(shortName, part.main));
        return;
    }
    Done(part.model->SetPoliceName(name, part.main));
}

void KyrDrwDimDressUp::SetSlant(double slant) {
    Part part = PartOf(this);
    if (part.model) Done(part.model->SetSlant(slant, part.main));
}

void KyrDrwDimDressUp::SetSize(double size) {
    Part part = PartOf(this);
    if (part.model) Done(part.model->SetSize(size, part.main));
}

void KyrDrwDimDressUp::SetSpacing(double spacing) {
    Part part = PartOf(this);
    if (part.model) Done(part.model->SetSpacing(spacing, part.main));
}

void KyrDrwDimDressUp::SetRatio(double ratio) {
    Part part = PartOf(this);
    if (part.model) Done(part.model->SetRatio(ratio, part.main));
}

void KyrDrwDimDressUp::SetTextColor(int color) {
    Part part = PartOf(this);
    if (part.model) Done(part.model->SetTextColor(color, part.main));
}

// Bold and italic go to the model without the main flag that size, slant and colour carry.
void KyrDrwDimDressUp::SetBold(unsigned char bold) {
    Part part = PartOf(this);
    if (part.model) Done(part.model->SetBold(bold));
}

void KyrDrwDimDressUp::SetItalic(unsigned char italic) {
    Part part = PartOf(this);
    if (part.model) Done(part.model->SetItalic(italic));
}

// The stored mode is answered on S_OK alone. Other statuses give 1, and of these a failure is
// reported while another success code, such as S_FALSE, is not.
int KyrDrwDimDressUp::GetBlankingMode() {
    Part part = PartOf(this);
    if (!part.model) return 1;
    unsigned char mode = 1;
    const HRESULT read = part.model->GetBlankingMode(mode);
    if (read == S_OK) return mode;
    if (FAILED(read)) Done(read);
    return 1;
}

void KyrDrwDimDressUp::SetBlankingMode(unsigned char mode) {
    Part part = PartOf(this);
    if (part.model) Done(part.model->SetBlankingMode(mode));
}
