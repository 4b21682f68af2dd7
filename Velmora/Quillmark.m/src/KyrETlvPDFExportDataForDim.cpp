/*
 * Makes the exported copy of a dimension look like its source, with stronger means as weaker ones
 * fail. ExportData finds the source through the associations, waits for what the copy depends on,
 * duplicates the legacy element and rebuilds the copy. If lines, value or state differ, it
 * searches angle sectors or element kinds, then forces the source's geometry. The value frame is
 * aligned next, and the drawn points give the verdict; if they disagree, the legacy element is
 * duplicated again. The kind methods serve the search, GetGraphicPoints the verdict.
 */
#include "KyrETlvPDFExportDataForDim.h"

#include <cmath>

#include "KyrAnnAssociativity.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDibTolerances.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrEnvironment.h"
#include "KyrExtensionClass.h"
#include "KyrIDftGraphicDimension.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwProperties.h"
#include "KyrIEarlySpec.h"
#include "KyrIIsolate.h"
#include "KyrILgcDimension.h"
#include "KyrILinkableObject.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\Quillmark.m\\src\\KyrETlvPDFExportDataForDim");

KyrImplementExtension(KyrETlvPDFExportDataForDim, CacheExtension, KyrBaseUnknown, "DrwDimension");

namespace {
const char* const kReport = "Unexpected error in KyrETlvPDFExportDataForDim::ExportData";
const char* const kSwitch = "DFT_ENABLE_PDF_LOGABEND";
// The creation types the copy is given: no constraint, and its geometry forced.
const int kCreationWithoutConstraint = 5;
const int kCreationForced = 10;

// The defaults describe a null handler; a failed condition passes its own kind and an empty
// detail.
HRESULT Unexpected(int line, const char* kind = KYR_CHECK_ON_POINTER, const char* detail = KYR_CHECK_NULL_HANDLER) {
    KyrReportInternalCheck(kind, detail, kyrCheckSource, line);
    return E_UNEXPECTED;
}
// A report of a geometry that could not be reproduced, only when the switch is defined (read at each report).
void ReportWhenSwitched(int line) {
    if (KyrGetEnv(kSwitch)) KyrReportInternalCheck("", kReport, kyrCheckSource, line);
}

// Order matters here: comparisons pair the points by index, and the setters write them back in the
// same order.
struct Points3 {
    KyrMathPoint2D p[3];
};
Points3 LinePoints(const KyrIDrwDimDimensionLine_var& line) {
    // Preset to zero, so coordinates that GetPoints leaves alone read as 0 and not as stray
    // values.
    double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
    line->GetPoints(a, b, c);
    return {{KyrMathPoint2D(a[0], a[1]), KyrMathPoint2D(b[0], b[1]), KyrMathPoint2D(c[0], c[1])}};
}
Points3 ExtensionPoints(const KyrIDrwDimExtensionLine_var& line) {
    double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
    line->GetPoints(a, b, c);
    return {{KyrMathPoint2D(a[0], a[1]), KyrMathPoint2D(b[0], b[1]), KyrMathPoint2D(c[0], c[1])}};
}
void SetLinePoints(const KyrIDrwDimDimensionLine_var& line, const Points3& points) {
    double a[2] = {points.p[0].GetX(), points.p[0].GetY()}, b[2] = {points.p[1].GetX(), points.p[1].GetY()},
           c[2] = {points.p[2].GetX(), points.p[2].GetY()};
    line->SetPoints(a, b, c);
}
void SetExtensionPoints(const KyrIDrwDimExtensionLine_var& line, const Points3& points) {
    double a[2] = {points.p[0].GetX(), points.p[0].GetY()}, b[2] = {points.p[1].GetX(), points.p[1].GetY()},
           c[2] = {points.p[2].GetX(), points.p[2].GetY()};
    line->SetPoints(a, b, c);
}
double Distance(const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
    return std::hypot(a.GetX() - b.GetX(), a.GetY() - b.GetY());
}
// Any pair farther apart than t; the first two swapped count as equal when both are strictly within t.
bool Mismatch(const Points3& current, const Points3& reference, double t) {
    bool mismatch = false;
    for (int i = 0; i < 3; ++i)
        if (Distance(current.p[i], reference.p[i]) > t) mismatch = true;
    // With t = 0.1, current (0,0), (5,0), (9,0) against reference (5,0), (0,0), (9,0) is first a
    // mismatch, as two pairs are 5 apart. Crosswise both distances are 0, so a line drawn from its
    // other end is accepted.
    if (mismatch && Distance(current.p[0], reference.p[1]) < t && Distance(current.p[1], reference.p[0]) < t)
        mismatch = false;
    return mismatch;
}
// All pairs strictly within t, in order.
bool StrictlyWithin(const Points3& current, const Points3& reference, double t) {
    // The negated test also turns away a NaN distance, and one of exactly t, which Mismatch lets
    // pass.
    for (int i = 0; i < 3; ++i)
        if (!(Distance(current.p[i], reference.p[i]) < t)) return false;
    return true;
}
bool Impossible(KyrBaseUnknown* dimension) {
    return KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(dimension, nullptr) != 0;
}
KyrMathPoint2D FramePoint(const KyrIDrwAnnotationComponent_var& component) {
    KyrMathPoint2D c0, c1, c2, c3;
    component->GetBox(c0, c1, c2, c3);
    // One corner stands for the whole frame; two frames agree when these corners do.
    return c0;
}
// The export status of an object, preset to 1.
int StatusOf(const KyrITlvExportContext_var& context, KyrBaseUnknown* object) {
    int status = 1;
    // The context must not be null; ExportData turns a null one away at its start.
    context->GetExportStatus(object, status);
    return status;
}
}  // namespace

HRESULT KyrETlvPDFExportDataForDim::GetKindOfElement(KyrBaseUnknown* element, int& kind) {
    if (!element) return Unexpected(475);
    // An element that is no connector keeps 4. The search in ExportData varies only kinds 0 and 1,
    // so it leaves such an element alone.
    kind = 4;
    if (KyrIDrwConnector_var connector{element}) {
        KyrAnnAssociativity associativity;
        connector->GetAssociativity(associativity);
        kind = associativity.GetInt(2);
    }
    return S_OK;
}

// The kind is kept in two places, the connector's associativity and the constraint's own records,
// and both are written here. The records are written even if the element is no connector.
HRESULT KyrETlvPDFExportDataForDim::SetKindOfElement(KyrIDimCst* constraint, int index, int kind) {
    // The index counts from 1 while the arrays count from 0: index 2 reaches elements[1] and
    // records[1]. The third element is fetched but cannot be chosen.
    if (index < 1 || index > 2) return Unexpected(490, KYR_CHECK_BOOL_IS_FALSE, "");
    if (!constraint) return Unexpected(491);
    KyrBaseUnknown_var elements[3];
    constraint->GetDimCstElements(elements[0], elements[1], elements[2], nullptr);
    if (KyrIDrwConnector_var connector{elements[index - 1].get()}) {
        KyrAnnAssociativity associativity;
        connector->GetAssociativity(associativity);
        associativity.SetInt(2, kind);
        connector->SetAssociativity(associativity);
    }
    KyrAnnAssociativity records[2];
    KyrDrwDimServices::GetCstAssocDataForDistanceDim(KyrISpecObject_var(constraint), records[0], records[1]);
    records[index - 1].SetInt(2, kind);
    // The records are stored as a pair, so the other element's record goes back just as it was
    // read.
    KyrDrwDimExpertToolbox::PutTwoAssoDataToCst(records[0], records[1], constraint);
    return S_OK;
}

HRESULT KyrETlvPDFExportDataForDim::GetGraphicPoints(const KyrIDrwDimDimension_var& dimension,
                                                     std::vector<KyrMathPoint2D>& points) {
    if (!dimension) return Unexpected(525);
    KyrIDftGraphicDimension_var graphic(dimension.get());
    if (!graphic) return Unexpected(527);
    // The list must come in empty, because ExportData compares two such lists index by index.
    if (!points.empty()) return Unexpected(528, KYR_CHECK_BOOL_IS_FALSE, "");
    int count = 0;
    graphic->GetNumberOfLineElements(count);
    for (int i = 1; i <= count; ++i) {
        KyrMathPoint2D a, b, c;
        int kind = 0, form = 0;
        // Each element that can be read adds three points, a failed one none: 4 line elements with
        // one failure and 2 others give 9 + 6 = 15 points.
        if (SUCCEEDED(graphic->GetLineElement(i, kind, &a, &b, &c, form))) points.insert(points.end(), {a, b, c});
    }
    count = 0;
    graphic->GetNumberOfOtherElements(count);
    for (int i = 1; i <= count; ++i) {
        KyrMathPoint2D a, b, c;
        int first = 0, second = 0;
        if (SUCCEEDED(graphic->GetOtherElement(i, first, &a, &b, &c, second))) points.insert(points.end(), {a, b, c});
    }
    return S_OK;
}

// S_OK also covers a copy that was deleted or that fell back on its legacy element. S_FALSE is
// returned only while the copy is still unchanged.
HRESULT KyrETlvPDFExportDataForDim::ExportData(KyrBaseUnknown_Associations* associations,
                                               const KyrITlvExportContext_var& context) {
    KyrBaseUnknown* copy = GetImpl();
    // 1. Preconditions.
    if (!context) return Unexpected(96);
    KyrISpecObject_var copySpec(copy);
    if (!copySpec) return Unexpected(98);
    KyrIDrwDimDimension_var copyDim(copy);
    if (!copyDim) return Unexpected(100);
    KyrIDrwDimDimensionMdl_var copyModel(copy);
    if (!copyModel) return Unexpected(102);
    // Without associations the source stays null and is reported by the next check.
    KyrBaseUnknown_var source = associations ? associations->WasAssociatedTo(copy) : nullptr;
    KyrIDrwAnnotationComponent_var sourceComponent(source.get());
    if (!sourceComponent) return Unexpected(105);
    KyrISpecObject_var sourceSpec(source.get());
    if (!sourceSpec) return Unexpected(107);

    // 2. A source without legacy element: the copy goes.
    KyrILinkableObject_var legacy;
    // A failed lookup and an empty result are treated alike. A failed deletion is reported, yet
    // the export still counts as done.
    if (FAILED(KyrDrwAnnComponentServices::GetLgcObject(sourceComponent, legacy)) || !legacy) {
        if (FAILED(KyrAnnModelToolbox::DeleteSpec(copy)))
            KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "", kyrCheckSource, 113);
        return S_OK;
    }
    const KyrIDrwAnnotationComponent_var copyComponent(copy);
    // This one call is the whole answer in steps 4 and 7, the start of the rebuild in step 10 and
    // the fallback in step 17.
    auto duplicateLegacy = [&] {
        KyrDrwAnnComponentServices::DuplicateLgcObject(sourceComponent, copyComponent, 0, 1, 0);
    };

    // 3. The tolerance, once per call; the source's value and the legacy element's.
    const KyrDibTolerances tolerances;
    const double t = tolerances.GetTolerance(1);
    KyrIDrwDimDimension_var sourceDim(source.get());
    if (!sourceDim) return Unexpected(123);
    KyrIDrwDimValue_var sourceValue = sourceDim->GetValue();
    if (!sourceValue) return Unexpected(125);
    const double vo = sourceValue->GetValue();
    KyrILgcDimension_var legacyDim(legacy.get());
    if (!legacyDim) return Unexpected(129);
    double vl = 0.0;
    legacyDim->GetIndexedValue(1, vl);

    // 4. A legacy element that shows another value: it alone is taken.
    if (std::fabs(vl - vo) > 10.0 * t) {
        duplicateLegacy();
        return S_OK;
    }

    // 5, 6. What the copy depends on must be exported first; nothing is changed before.
    KyrIEarlySpec_var early = KyrDrwDimServices::GetDimensionEarly(copy);
    if (!early) return Unexpected(144);
    if (StatusOf(context, early.get()) == 2) return S_FALSE;
    KyrListValKyrBaseUnknown_var limiting;
    copyModel->GetLimitingElements(limiting);
    for (int i = 1; i <= limiting.Size(); ++i)
        if (StatusOf(context, limiting[i].get()) == 2) return S_FALSE;

    // 7. No constraint: the copy keeps the source's look through its legacy element.
    KyrBaseUnknown* held = nullptr;
    // A failed call counts the same as a missing constraint and leads to step 7, not to an error.
    const HRESULT heldStatus = copyDim->GetConstraintOrParameter(held);
    KyrBaseUnknown_var holder = KyrAdopt(held);
    KyrIDimCst_var constraint(SUCCEEDED(heldStatus) ? holder.get() : nullptr);
    if (!constraint) {
        copyModel->SetCreationType(kCreationWithoutConstraint);
        duplicateLegacy();
        return S_OK;
    }
    // 8.
    KyrBaseUnknown_var e1, e2, e3;
    constraint->GetDimCstElements(e1, e2, e3, nullptr);

    // 9. The source's geometry.
    KyrIDrwDimDimensionLine_var sourceLine = sourceDim->GetDimensionLine();
    KyrIDrwDimExtensionLine_var sourceExt = sourceDim->GetExtensionLine();
    if (!sourceLine || !sourceExt) return Unexpected(184);
    KyrIDrwAnnotation_var sourceAnnotation(source.get());
    if (!sourceAnnotation) return Unexpected(186);
    // Taken as plain values before the copy is rebuilt; O and P are the reference for the
    // comparisons and for forcing.
    const Points3 O = LinePoints(sourceLine), P = ExtensionPoints(sourceExt);
    double xo = 0.0, yo = 0.0;
    sourceAnnotation->GetPosition(xo, yo);
    KyrIDrwDimDimensionMdl_var sourceModel(source.get());
    if (!sourceModel) return Unexpected(198);
    // An impossible state in the copy counts against it only when the source is not in that state
    // too.
    const bool koO = Impossible(source.get());
    const KyrMathPoint2D Fo = FramePoint(sourceComponent);

    // 10.
    duplicateLegacy();
    // Built once with its own settings, so step 12 judges what the copy yields before any search
    // or forcing.
    copySpec->Build();

    // 11. The copy's geometry.
    const int type = copyDim->GetDimType();
    KyrIDrwDimDimensionLine_var copyLine = copyDim->GetDimensionLine();
    KyrIDrwDimExtensionLine_var copyExt = copyDim->GetExtensionLine();
    if (!copyLine || !copyExt) return Unexpected(212);
    KyrIDrwAnnotation_var copyAnnotation(copy);
    if (!copyAnnotation) return Unexpected(214);
    Points3 C = LinePoints(copyLine), D = ExtensionPoints(copyExt);
    KyrIDrwDimValue_var copyValue = copyDim->GetValue();
    if (!copyValue) return Unexpected(225);
    double vc = copyValue->GetValue();
    bool koC = Impossible(copy);

    auto rebuiltMatches = [&] {
        // Each trial needs a new build before its points mean anything. The test is stricter than
        // in step 12: swapped ends and distances of exactly t fail. The value is not compared.
        copySpec->Build();
        return StrictlyWithin(LinePoints(copyLine), O, t) && StrictlyWithin(ExtensionPoints(copyExt), P, t);
    };

    // 12. Comparison; 13. search; 14. forcing.
    const bool matches = !Mismatch(C, O, t) && !Mismatch(D, P, t) && std::fabs(vc - vo) <= t && (!koC || koO);
    bool found = matches;
    // Only types 4 and 0 have something to search, and only while the copy is not in the
    // impossible state; all other mismatches go straight to forcing.
    if (!found && type == 4 && !koC) {
        int s0 = 0;
        copyDim->GetAngleSector(s0);
        for (int s = 0; s < 8 && !found; ++s) {
            // The starting sector has just failed the comparison. With s0 = 2 the order is 0, 1, 3
            // and so on to 7, ending at the first match.
            if (s == s0) continue;
            copyDim->SetAngleSector(s);
            found = rebuiltMatches();
        }
        // No build is needed after putting the sector back, since forcing follows whenever nothing
        // was found.
        if (!found) copyDim->SetAngleSector(s0);
    } else if (!found && type == 0 && !koC) {
        // Preset to 4, so an element whose kind cannot be read stays out of the search.
        int k1 = 4, k2 = 4;
        GetKindOfElement(e1.get(), k1);
        GetKindOfElement(e2.get(), k2);
        const bool vary1 = k1 == 0 || k1 == 1, vary2 = k2 == 0 || k2 == 1;
        // When both kinds may vary, the pairs are tried as (0,0), (0,1), (1,0), (1,1), up to the
        // first match.
        for (int i = 0; i <= 1 && !found; ++i) {
            for (int j = 0; j <= 1 && !found; ++j) {
                if (vary1) SetKindOfElement(constraint.get(), 1, i);
                if (vary2) SetKindOfElement(constraint.get(), 2, j);
                // With neither kind variable there is nothing to try, and the position is left
                // alone as well.
                if (!vary1 && !vary2) continue;
                // The dimension placed from the source's second dimension-line point.
                const double at[2] = {O.p[1].GetX(), O.p[1].GetY()};
                copyDim->SetPosition(at);
                found = rebuiltMatches();
            }
        }
    }
    if (!found) {
        // Kept as a lambda because a second attempt has to write the same points and value again
        // after an update.
        auto force = [&] {
            SetLinePoints(copyLine, O);
            SetExtensionPoints(copyExt, P);
            copyValue->SetValue(vo);
        };
        copyAnnotation->SetPosition(xo, yo);
        force();
        KyrIIsolate_var isolate(copy);
        if (!isolate) return Unexpected(332);
        isolate->Isolate(0);
        copySpec->Update(nullptr);
        C = LinePoints(copyLine);
        vc = copyValue->GetValue();
        koC = Impossible(copy);
        // Forcing is judged by value, state and the dimension-line points in order, with no
        // swapped ends. The extension points do not take part.
        bool held = std::fabs(vc - vo) <= t && (!koC || koO);
        for (int i = 0; i < 3; ++i)
            if (Distance(C.p[i], O.p[i]) > t) held = false;
        if (!held) {
            // The second attempt places the annotation at the source's second dimension-line point
            // and sets the forced creation type before updating. Its result is not tested here;
            // steps 15 and 16 judge it.
            copyAnnotation->SetPosition(O.p[1].GetX(), O.p[1].GetY());
            force();
            copyModel->SetCreationType(kCreationForced);
            copySpec->Update(nullptr);
        }
    }

    // 15. The frame: automatic placement and value side, then the source's value position.
    KyrIDrwAnnotationComponent_var frameComponent(copy);
    if (!frameComponent) return Unexpected(396);
    auto frameAgrees = [&] { return Distance(FramePoint(frameComponent), Fo) <= t; };
    // Each remedy below runs only if the one before left the frame corners more than t apart:
    // value side 1, side 2, then the source's value position.
    bool frameOk = frameAgrees();
    if (!frameOk) {
        int a0 = 0;
        copyDim->GetAutoMode(a0);
        copyDim->SetAutoMode(1);
        copyDim->SetValueSide(1);
        KyrIDrwProperties_var properties(copy);
        if (!properties) return Unexpected(406);
        // Changes of mode or side are tested only after a refresh, so that the box is read with
        // the new settings.
        auto refresh = [&] {
            int zero = 0;
            properties->RefreshProperties(zero);
        };
        refresh();
        frameOk = frameAgrees();
        if (!frameOk) {
            copyDim->SetValueSide(2);
            refresh();
            frameOk = frameAgrees();
        }
        if (!frameOk) {
            // The old mode returns only on this last path; if side 1 or 2 succeeded, mode 1 stays.
            copyDim->SetAutoMode(a0);
            refresh();
            double position[2] = {0.0, 0.0};
            sourceDim->GetValuePosition(position, 0);
            copyDim->MoveValue(KyrMathPoint2D(position[0], position[1]), 1, 0);
            frameOk = frameAgrees();
        }
    }

    // 16. The drawn elements, point by point.
    if (frameOk) {
        // Only a copy whose frame agrees gets this comparison; otherwise step 17 follows at once.
        std::vector<KyrMathPoint2D> sourcePoints, copyPoints;
        GetGraphicPoints(sourceDim, sourcePoints);
        GetGraphicPoints(copyDim, copyPoints);
        // Lists of different length cannot be paired by index, so this already counts as a
        // difference and leads on to step 17.
        if (sourcePoints.size() != copyPoints.size()) {
            ReportWhenSwitched(440);
        } else {
            bool apart = false;
            for (size_t i = 0; i < sourcePoints.size() && !apart; ++i)
                apart = Distance(sourcePoints[i], copyPoints[i]) > t;
            // From step 8 on, this is the only way to succeed without the fallback.
            if (!apart) return S_OK;
        }
    }

    // 17. Giving up: the source's drawn element.
    ReportWhenSwitched(460);
    duplicateLegacy();
    return S_OK;
}
