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
        KyrIEarlySpec_var lines(GetImpl());
        if (!lines || FAILED(lines->SelectBlock("DimMath"))) return;
        Read(lines.get(), first, DimMathBlock.ExtLinePt1X().SlotIndex, DimMathBlock.ExtLinePt1Y().SlotIndex);
        Read(lines.get(), second, DimMathBlock.ExtLinePt2X().SlotIndex, DimMathBlock.ExtLinePt2Y().SlotIndex);
        Read(lines.get(), centre, DimMathBlock.ExtLinePtCX().SlotIndex, DimMathBlock.ExtLinePtCY().SlotIndex);
    }
    void SetPoints(double* first, double* second, double* centre) override {
        KyrIEarlySpec_var lines(GetImpl());
        if (!lines || FAILED(lines->SelectBlock("DimMath"))) return;
        Write(lines.get(), first, DimMathBlock.ExtLinePt1X().SlotIndex, DimMathBlock.ExtLinePt1Y().SlotIndex);
        Write(lines.get(), second, DimMathBlock.ExtLinePt2X().SlotIndex, DimMathBlock.ExtLinePt2Y().SlotIndex);
        Write(lines.get(), centre, DimMathBlock.ExtLinePtCX().SlotIndex, DimMathBlock.ExtLinePtCY().SlotIndex);
    }

private:
    static void Read(KyrIEarlySpec* lines, double* point, int x, int y) {
        if (!point) return;
        point[0] = lines->GetDouble(x);
        point[1] = lines->GetDouble(y);
    }
    static void Write(KyrIEarlySpec* lines, const double* point, int x, int y) {
        if (!point) return;
        lines->SetDouble(point[0], x);
        lines->SetDouble(point[1], y);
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
