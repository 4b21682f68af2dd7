/*
 * Reads the drawn content of a dimension (symbols, line elements, other elements and sub-texts)
 * from its legacy element through the tcv routines. Each reading method builds a LegacyRead, which
 * finds the element and opens a read context, then calls the routines and lets the destructor
 * close the context. Finding the element also changes the current legacy model and can change the
 * current font mapping table, so it has effects beyond the value returned. The routines report
 * through a status integer, where nonzero becomes a failure code.
 */
#include "KyrEDftGraphicDimension.h"

#include <algorithm>
#include <string>
#include <vector>

#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimLegacyAccess.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimTolerance.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwMappingTable.h"
#include "KyrILgcDimension.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrLgcGraphicRoutines.h"
#include "KyrLgcRoutines.h"
#include "KyrLgcSession.h"
#include "KyrvaModel.h"
#include "LgcTextGpVersionner.h"
#include "QMZSysUCAlgorithm.h"

KyrImplementClass(KyrEDftGraphicDimension, CacheExtension, KyrIDftGraphicDimension, DrwDimension);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrEDftGraphicDimension");

// Bytes of a sub-text's text argument.
constexpr int SubTextBytes = 133;

KyrMathPoint2D PointAt(const double* values) {
    return KyrMathPoint2D(values[0], values[1]);
}

// The six values are three x, y pairs: 1, 2, 3, 4, 5, 6 gives the points (1, 2), (3, 4) and (5,
// 6). The pointers must not be null, which the callers test first.
void CopyPoints(const double values[6], KyrMathPoint2D* a, KyrMathPoint2D* b, KyrMathPoint2D* c) {
    *a = PointAt(values);
    *b = PointAt(values + 2);
    *c = PointAt(values + 4);
}

// One read of the legacy element: the text-group version held, the element found and its read context open
// for the life of the object, closed on every way out.
class LegacyRead {
public:
    // The versionner is the first member, so it is built before the element is looked up and
    // destroyed after the destructor body has closed the context.
    explicit LegacyRead(KyrBaseUnknown* dimension) : _versionner(KyrDrwDimVersionOf(dimension)) {
        _element = KyrEDftGraphicDimension::GetLegacyElement(dimension);
        if (_element == 0) return;
        int status = 0;
        tcvisu(&_element, &status);
        // Set even when tcvisu answers a nonzero status, so tcvend is called for that case too;
        // only the element is dropped.
        _open = true;
        if (status != 0) _element = 0;
    }
    ~LegacyRead() {
        if (!_open) return;
        int status = 0;
        tcvend(&status);
    }
    LegacyRead(const LegacyRead&) = delete;
    LegacyRead& operator=(const LegacyRead&) = delete;

    // The element read, 0 when there is none or its context did not open.
    int* Element() { return _element != 0 ? &_element : nullptr; }
    // Closes the context before the caller answers.
    void Close() {
        if (!_open) return;
        // Cleared before the call, so the destructor that runs later does not call tcvend a second
        // time.
        _open = false;
        int status = 0;
        tcvend(&status);
    }

private:
    LgcTextGpVersionner _versionner;
    int _element = 0;
    bool _open = false;
};

// The four counts tcvanl answers: sub-texts, other elements, line elements, symbols.
struct Counts {
    int texts = 0, others = 0, lines = 0, symbols = 0;
};

// The last four answers of tcvanl are dropped. The counts are meaningful only when the returned
// status is 0.
int ReadCounts(int* element, Counts& counts) {
    int a6 = 0, a7 = 0, a8 = 0, a9 = 0, status = 0;
    tcvanl(element, &counts.texts, &counts.others, &counts.lines, &counts.symbols, &a6, &a7, &a8, &a9, &status);
    return status;
}

// One count of tcvanl, handed over in the caller's integer.
template <class Pick>
HRESULT CountOf(KyrBaseUnknown* self, int& count, Pick pick) {
    LegacyRead read(self);
    if (!read.Element()) return E_FAIL;
    Counts counts;
    // All four start from the caller's integer, so a count that tcvanl leaves unwritten comes back
    // as it was passed in.
    counts.texts = counts.others = counts.lines = counts.symbols = count;
    int status = ReadCounts(read.Element(), counts);
    // Handed over before the status is judged, so the caller's integer can change even when E_FAIL
    // is returned.
    count = pick(counts);
    return status != 0 ? E_FAIL : S_OK;
}

// The list a sub-text type goes into (record order of their first field), -1 for a type dropped silently,
// -2 for an unsupported one.
int ListOf(int type) {
    switch (type) {
        case 1:
            return 0;
        // Types 2 and 4 share one list, as do 3 and 5, so their pieces are joined in the order in
        // which they are read.
        case 2:
        case 4:
            return 1;
        case 3:
        case 5:
            return 2;
        case 6:
            return 3;
        case 7:
            return 4;
        case 8:
            return 5;
        case 9:
            return 6;
        case 10:
            return 7;
        case 15:
            return 8;
        case 16:
            return 9;
        case 17:
            return 10;
        case 11:
        case 12:
        case 13:
        case 14:
            return -1;
        default:
            return -2;
    }
}
}  // namespace

// Goes from the dimension to its linked legacy object and then to the entity that carries the
// model. A missing link, entity or element number gives 0, which LegacyRead takes as nothing to
// read.
int KyrEDftGraphicDimension::GetLegacyElement(KyrBaseUnknown* dimension) {
    KyrILinkableObject_var linked;
    KyrDrwAnnComponentServices::GetLgcObject(KyrIDrwAnnotationComponent_var(dimension), linked);
    KyrILgcDimension_var legacy(linked.get());
    if (!legacy) return 0;
    KyrvaEntity* entity = GetKyrvaEntity(legacy.get());
    if (!entity) return 0;
    // The entity's legacy model becomes the current one, where the element's life is read.
    if (entity->GetModel()) KyrvaModel::SetCurrent(entity->GetModel());
    const int element = legacy->GetJele();
    if (element == 0) return 0;
    // The drawing's font mapping table; a missing link skips this silently.
    if (KyrIDrwMappingTable_var table{KyrDrwDimLegacyContainerOf(KyrISpecObject_var(dimension).get()).get()})
        SetCurrentMappingTable(table.get());
    return element;
}

HRESULT KyrEDftGraphicDimension::GetNumberOfSymbols(int& count) {
    return CountOf(this, count, [](const Counts& counts) { return counts.symbols; });
}

HRESULT KyrEDftGraphicDimension::GetNumberOfLineElements(int& count) {
    return CountOf(this, count, [](const Counts& counts) { return counts.lines; });
}

HRESULT KyrEDftGraphicDimension::GetNumberOfOtherElements(int& count) {
    return CountOf(this, count, [](const Counts& counts) { return counts.others; });
}

HRESULT KyrEDftGraphicDimension::GetSymbolPosition(int index, KyrMathPoint2D* point) {
    // A negative index is refused before the legacy element is touched. Index 0 passes here and is
    // refused, with a report, by the range test below.
    if (index < 0 || !point) return E_INVALIDARG;
    LegacyRead read(this);
    if (!read.Element()) return E_FAIL;
    Counts counts;
    int status = ReadCounts(read.Element(), counts);
    if (status != 0) return E_FAIL;
    // Symbols count from 1: with three symbols, 1 to 3 pass and 4 is refused. The limit is known
    // only after the counts have been read.
    if (index < 1 || index > counts.symbols) {
        // Closed by hand because the destructor would run only after the report.
        read.Close();
        KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "Bad input for the symbol index", kyrCheckSource, __LINE__);
        return E_INVALIDARG;
    }
    int a3 = 0, a4 = 0, a5 = 0, a6 = 0, a7 = 0, elements = 0, a10 = 0, a11 = 0;
    double position[4] = {0, 0, 0, 0};
    // The routine fills two x, y pairs and the second one is handed out. The point is written even
    // when the status is nonzero, as (0, 0) if the routine wrote nothing.
    tcvayi(read.Element(), &index, &a3, &a4, &a5, &a6, &a7, position, &elements, &a10, &a11, &status);
    *point = PointAt(position + 2);
    return status != 0 ? E_FAIL : S_OK;
}

HRESULT KyrEDftGraphicDimension::GetNumberOfSymbolElements(int index, int& count) {
    LegacyRead read(this);
    if (!read.Element()) return E_FAIL;
    int a3 = 0, a4 = 0, a5 = 0, a6 = 0, a7 = 0, a10 = 0, a11 = 0, status = 0;
    double position[4] = {0, 0, 0, 0};
    // The index is passed on untested; the status alone decides between S_OK and E_FAIL.
    tcvayi(read.Element(), &index, &a3, &a4, &a5, &a6, &a7, position, &count, &a10, &a11, &status);
    return status != 0 ? E_FAIL : S_OK;
}

HRESULT KyrEDftGraphicDimension::GetSymbolElement(int index, int element, KyrMathPoint2D* a, KyrMathPoint2D* b,
                                                  KyrMathPoint2D* c, int& kind) {
    if (index < 0 || element < 0 || !a || !b || !c) return E_INVALIDARG;
    LegacyRead read(this);
    if (!read.Element()) return E_FAIL;
    int status = 0;
    double values[6] = {0, 0, 0, 0, 0, 0};
    tcvayg(read.Element(), &index, &element, &kind, values, &status);
    // Copied before the status is judged, so a failing read overwrites the caller's points as
    // well, with zeros where the routine wrote nothing.
    CopyPoints(values, a, b, c);
    return status != 0 ? E_FAIL : S_OK;
}

HRESULT KyrEDftGraphicDimension::GetLineElement(int element, int& kind, KyrMathPoint2D* a, KyrMathPoint2D* b,
                                                KyrMathPoint2D* c, int& form) {
    if (element < 0 || !a || !b || !c) return E_INVALIDARG;
    LegacyRead read(this);
    if (!read.Element()) return E_FAIL;
    int a4 = 0, a5 = 0, a6 = 0, status = 0;
    double values[6] = {0, 0, 0, 0, 0, 0};
    // Three integers between the kind and the form are answered by the routine and dropped.
    tcvadk(read.Element(), &element, &kind, &a4, &a5, &a6, &form, values, &status);
    CopyPoints(values, a, b, c);
    return status != 0 ? E_FAIL : S_OK;
}

// Follows the same steps as GetLineElement but asks tcvalg; first and second are the third and
// seventh arguments of that routine.
HRESULT KyrEDftGraphicDimension::GetOtherElement(int element, int& first, KyrMathPoint2D* a, KyrMathPoint2D* b,
                                                 KyrMathPoint2D* c, int& second) {
    if (element < 0 || !a || !b || !c) return E_INVALIDARG;
    LegacyRead read(this);
    if (!read.Element()) return E_FAIL;
    int a4 = 0, a5 = 0, a6 = 0, status = 0;
    double values[6] = {0, 0, 0, 0, 0, 0};
    tcvalg(read.Element(), &element, &first, &a4, &a5, &a6, &second, values, &status);
    CopyPoints(values, a, b, c);
    return status != 0 ? E_FAIL : S_OK;
}

// Checks the dimension's objects, gathers the sub-texts into eleven lists, then fills the record.
// The record is touched only after all sub-texts have been read, so each failure leaves it as the
// caller passed it.
HRESULT KyrEDftGraphicDimension::GetSubTexts(KyrDftDimSubTexts& record) {
    KyrIDrwDimDimension_var dimension(static_cast<KyrIDftGraphicDimension*>(this));
    if (!KyrCheckPointer(dimension.get(), "")) return E_UNEXPECTED;
    // This type, like a dual value display below, is refused with a plain E_FAIL and no report,
    // whereas a missing object is a failed check and gives E_UNEXPECTED.
    if (dimension->GetDimType() == 14) return E_FAIL;
    KyrIDrwDimValue_var value = dimension->GetValue();
    if (!KyrCheckPointer(value.get(), "")) return E_UNEXPECTED;
    if (value->GetDualValueDisplay() != 0) return E_FAIL;
    KyrIDrwDimValueComponent_var main = value->GetMainComponent();
    if (!KyrCheckPointer(main.get(), "")) return E_UNEXPECTED;
    // Needed only at the very end, but fetched here so that a missing tolerance fails before the
    // legacy read starts.
    KyrIDrwDimTolerance_var tolerance = main->GetTolerance();
    if (!KyrCheckPointer(tolerance.get(), "")) return E_UNEXPECTED;

    std::string lists[11];
    bool hasMain = false;
    // Declared outside the block below because the read context closes at the end of that block,
    // and the status is judged and reported only afterwards.
    int status = 0;
    {
        LegacyRead read(this);
        if (!read.Element()) return E_FAIL;
        Counts counts;
        status = ReadCounts(read.Element(), counts);
        char text[SubTextBytes];
        std::vector<KyrUnicodeChar> converted;
        for (int i = 1; status == 0 && i <= counts.texts; ++i) {
            char flag = ' ', font[8];
            int type = 0, length = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0, b7 = 0, b8 = 0;
            // Cleared on each pass, so that a short text is not followed by the remains of a
            // longer one and the search for the terminating zero works.
            std::fill(std::begin(text), std::end(text), '\0');
            // The trailing 1, SubTextBytes and 8 match the sizes of flag, text and font; a change
            // to one of these buffers has to be made here too.
            tcvaxg(read.Element(), &i, &flag, &type, &length, text, font, &b2, &b3, &b4, &b5, &b6, &b7, &b8, &status, 1,
                   SubTextBytes, 8);
            if (status != 0) break;
            // The length answered drives the read of the text: no more than the text holds, up to its end.
            const int bytes = std::min(std::clamp(length, 0, SubTextBytes),
                                       static_cast<int>(std::find(text, text + SubTextBytes, '\0') - text));
            // A UTF-8 text of n bytes needs at most n UCS-2 units, so the byte count plus one for
            // a terminator is enough room. The assign also wipes the previous piece.
            converted.assign(static_cast<size_t>(bytes) + 1, 0);
            int count = 0;
            QMZSysUCAlgorithm::ConvertUTF8ToUCS2Legacy(text, bytes, converted.data(), bytes + 1, count);
            // The converter's count is held within the buffer before it is used as the length of
            // the piece.
            count = std::clamp(count, 0, bytes);
            KyrUnicodeString piece;
            piece.BuildFromUCChar(converted.data(), count);
            const int list = ListOf(type);
            hasMain = hasMain || type == 1;
            // Types 11 to 14 give -1 and match neither branch. An unsupported type is reported,
            // but the loop goes on with the next sub-text.
            if (list >= 0)
                lists[list] += piece.str();
            else if (list == -2)
                KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "Unsupported SubText Type", kyrCheckSource, __LINE__);
        }
    }
    // Nonzero from the counts or from one sub-text; the pieces gathered so far are then discarded.
    if (status != 0) {
        KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "Unexpected error while reading subtext properties",
                               kyrCheckSource, __LINE__);
        return E_UNEXPECTED;
    }
    // A sub-text of type 1 wins even when its text is empty; the type 6 text is used only when no
    // type 1 was met.
    record.mainText = KyrUnicodeString(hasMain ? lists[0] : lists[3]);
    record.beforeText = KyrUnicodeString(lists[1]);
    record.afterText = KyrUnicodeString(lists[2]);
    record.upperText = KyrUnicodeString(lists[4]);
    record.lowerText = KyrUnicodeString(lists[5]);
    record.toleranceText = KyrUnicodeString(lists[7]);
    record.prefixText = KyrUnicodeString(lists[6]);
    record.suffixText = KyrUnicodeString(lists[8]);
    record.aboveText = KyrUnicodeString(lists[9]);
    record.belowText = KyrUnicodeString(lists[10]);
    // The flag is only ever raised here, so the caller has to clear it before the call.
    if (tolerance->GetToleranceType() == 1) record.hasTolerance = 1;
    return S_OK;
}
