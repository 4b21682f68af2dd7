/*
 * Serves the three extension-line points of a dimension straight from the "DimMath" slots of its
 * lines early object. GetPoints and SetPoints differ only in the access they pass to ForEachPoint,
 * which selects the block and pairs each point with its slots. No copy is kept, so values written
 * to the slots by other means are seen by the next read.
 */
#include "TestExtensionLines.h"

#include "KyrDictionary.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIEarlySpec.h"
#include "KyrRegistration.h"

namespace {
class ExtensionLines : public KyrIDrwDimExtensionLine {
public:
    void GetPoints(double* first, double* second, double* centre) override {
        ForEachPoint(first, second, centre, [](KyrIEarlySpec* lines, double* point, int x, int y) {
            point[0] = lines->GetDouble(x);
            point[1] = lines->GetDouble(y);
        });
    }
    void SetPoints(double* first, double* second, double* centre) override {
        ForEachPoint(first, second, centre, [](KyrIEarlySpec* lines, double* point, int x, int y) {
            lines->SetDouble(point[0], x);
            lines->SetDouble(point[1], y);
        });
    }

private:
    // Runs the access on each given point with its two slots of "DimMath"; a null point is skipped.
    template <class Access>
    void ForEachPoint(double* first, double* second, double* centre, Access access) {
        KyrIEarlySpec_var lines(GetImpl());
        // The slot indexes belong to "DimMath", so the block must be selected before any access.
        // On failure the caller's arrays and the stored values stay untouched, and nothing is
        // reported.
        if (!lines || FAILED(lines->SelectBlock("DimMath"))) return;
        const int slots[3][2] = {{DimMathBlock.ExtLinePt1X().SlotIndex, DimMathBlock.ExtLinePt1Y().SlotIndex},
                                 {DimMathBlock.ExtLinePt2X().SlotIndex, DimMathBlock.ExtLinePt2Y().SlotIndex},
                                 {DimMathBlock.ExtLinePtCX().SlotIndex, DimMathBlock.ExtLinePtCY().SlotIndex}};
        // The order must match the rows of slots: the centre, at k = 2, uses the ExtLinePtC pair.
        double* points[3] = {first, second, centre};
        for (int k = 0; k < 3; ++k)
            if (points[k]) access(lines.get(), points[k], slots[k][0], slots[k][1]);
    }
};
}  // namespace

namespace TestExtensionLines {
void Attach() {
    KyrDictionary::AttachFake(
        "KyrDrwDimLinesEarly", IID_KyrIDrwDimExtensionLine,
        [] { return static_cast<KyrBaseUnknown*>(new ExtensionLines); },
        &KyrCastTo<KyrIDrwDimExtensionLine, ExtensionLines>);
}
}  // namespace TestExtensionLines
