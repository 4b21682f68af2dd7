// The legacy element of a dimension brought to the dimension's own settings once it is rebuilt: value offset,
// funnels, value side, till-centre symbols, texts and fake value, end symbols with the clipping taken into
// account, and the overruns, blankings and gaps of the extension lines.
#include <optional>

#include "KyrDrwDimBridgeTools.h"
#include "KyrDrwDimBridgeZeoLgc.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimUnitsAndKinds.h"
#include "KyrDrwForshortenServices.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDrwDimClipping.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimExtensionLineLinear.h"
#include "KyrIDrwDimFakeComponent.h"
#include "KyrIDrwDimFunnel.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrInternalCheck.h"
#include "LgcTextGpVersionner.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimBridgeZeoLgc");

using namespace KyrDrwDimBridgeTools;

namespace {
struct Texts {
    KyrUnicodeString text[4];
};
Texts TextsOf(const KyrIDrwDimValueComponent_var& component) {
    Texts texts;
    KyrIDrwDimText_var text = component ? component->GetText() : nullptr;
    if (text) text->GetTexts(texts.text[0], texts.text[1], texts.text[2], texts.text[3]);
    return texts;
}

// Texts 1 to 4 at the element positions given (non-empty ones only).
void PutTexts(KyrILgcDimension* element, const Texts& texts, const int positions[4]) {
    for (int i = 0; i < 4; ++i)
        if (!texts.text[i].IsEmpty()) element->SetText(texts.text[i], positions[i]);
}

// The value side of a radius, diameter, fillet or chamfer, and the till-centre symbols of the first three.
void SetValueSide(const KyrIDrwDimDimension_var& dimension, KyrIDrwDimDimensionMdl* model, int type,
                  const KyrIDrwDimDimensionLine_var& line, KyrIAnnotationStandard* standard,
                  KyrILgcDimension* element) {
    int symbols = 0;
    const bool manySymbolDiameter = type == 9 && SUCCEEDED(line->GetNumberOfSymbols(symbols)) && symbols != 1;
    if (manySymbolDiameter || type == 5 || type == 23) {
        if (model) {
            if (KyrDrwForshortenServices::GetForshortenInfoIfForshorten(dimension)) {
                model->SetValueSide(1);
                element->ModifyUcf(1);
            } else {
                element->ModifyUcf(model->GetValueSide());
            }
        }
        int mode = 0;
        if (SUCCEEDED(line->GetTillCenterMode(mode, 0))) {
            int values[4] = {0, 0, 0, 0};
            if (mode == 1 || mode == 2) {
                for (int& value : values) value = mode == 1 ? 2 : 1;
            } else {
                Read(standard, LgcStd_SPROLO, values);
            }
            element->ModifyStandardParameter(LgcStd_SPROLO_1, values[0], values[1], values[2], values[3]);
        }
        return;
    }
    if (type == 14) {
        KyrIDftDimChamfer_var chamfer(dimension.get());
        int representation = 0;
        if (chamfer && SUCCEEDED(chamfer->GetRepresentationType(&representation)) && representation == 2 && model)
            element->ModifyUcf(model->GetValueSide());
    }
}

// An angle whose sides the legacy element holds the other way round.
bool AngleSwapsSides(const KyrIDrwDimDimension_var& dimension, KyrIDrwDimDimensionMdl* model, int type) {
    if (type != 4 || dimension->GetSymmetryMode() == 1) return false;
    int sector = 0;
    dimension->GetAngleSector(sector);
    if (sector != 1 && sector != 3 && sector != 4 && sector != 6) return false;
    return model && model->GetDimStyleVersion() >= 51500;
}

// The reals of a list where the list keeps them (in order, one after the other), null for an empty list: the
// element reads them from there, no copy is made.
double* RealsOf(KyrRawColldouble& list) {
    return list.Size() > 0 ? &*list.begin() : nullptr;
}
}  // namespace

void KyrDrwDimBridgeZeoLgc::ModifyLgcObject(const KyrIDrwDimDimension_var& dimension) {
    if (!dimension) return;
    KyrIAnnotationStandard_var standard = LegacyStandard(dimension);
    if (!standard) return;
    KyrILgcDimension_var element = LegacyElement(dimension);
    KyrIDrwDimExtensionLine_var extension = dimension->GetExtensionLine();
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIDrwDimValue_var value = dimension->GetValue();
    if (!element || !extension || !line || !value) return;

    const int dualDisplay = value->GetDualValueDisplay();
    int version = 0;
    KyrDrwAnnComponentServices::GetVersionNumber(dimension.get(), version);
    LgcTextGpVersionner versionner(version);

    double x = 0.0, y = 0.0;
    if (FAILED(value->GetDecVal(x, y))) x = y = 0.0;
    element->SetValueOffsets(1, x, y);

    KyrIDrwDimValueComponent_var main = value->GetMainComponent();
    if (!main) return;
    KyrIDrwDimValueComponent_var dual = dualDisplay != 0 ? value->GetDualComponent() : nullptr;
    const Texts mainTexts = TextsOf(main);
    // Without a dual component the dual positions take the main texts (no copy is made of them, and no empty
    // dual texts are made).
    std::optional<Texts> dualTexts;
    if (dual) dualTexts.emplace(TextsOf(dual));
    KyrIDrwDimExtensionLineLinear_var linear(extension.get());
    KyrIDrwDimFakeComponent_var fake = value->GetFakeComponent();
    const int fakeMode = fake ? fake->GetFakeMode() : 0;
    KyrUnicodeString stringValue;
    KyrIDrwDimDimensionMdl_var model(dimension.get());
    const bool textValue = model && SUCCEEDED(model->GetStringValue(stringValue)) && !stringValue.IsEmpty() &&
                           fakeMode == 0;

    // Funnels.
    if (linear && linear->HasFunnel()) {
        KyrIDrwDimFunnel_var funnel = linear->GetFunnel();
        const int side = funnel ? funnel->GetSide() : -1;
        if (side == 0 || side == 2) element->ModifyLineCf(1);
        if (side == 1 || side == 2) element->ModifyLineCf(2);
    }

    // Nothing this rebuild does changes the dimension's type: it is asked once.
    const int type = dimension->GetDimType();
    SetValueSide(dimension, model.get(), type, line, standard.get(), element.get());
    int side = 0;
    if (SUCCEEDED(dimension->GetValueSide(side))) element->ModifyUcf(side);

    // Texts and fake value.
    static const int mainPositions[4] = {1, 2, 4, 5}, dualPositions[4] = {6, 7, 9, 10};
    PutTexts(element.get(), mainTexts, mainPositions);
    if (dualDisplay != 0) PutTexts(element.get(), dualTexts ? *dualTexts : mainTexts, dualPositions);
    if (fakeMode != 0 || textValue) {
        element->SetCi(1);
        if (fakeMode == 2) {
            element->SetText(fake->GetFakeMainValue(), 11);
            element->SetText(fake->GetFakeDualValue(), 12);
        }
        if (textValue) {
            element->ResetSymbolParameter();
            element->SetText(stringValue, 11);
            element->SetText(stringValue, 12);
        }
    }

    const bool swap = AngleSwapsSides(dimension, model.get(), type);

    // End symbols.
    int first = 1, second = 1, leader = 1;
    line->GetLeaderSymbol(&leader);
    line->GetSymbol(first, second);
    KyrIDrwDimClipping_var clipping(dimension.get());
    if (!KyrCheckPointer(clipping.get(), "")) return;
    int clippingMode = 0;
    clipping->GetClippingMode(clippingMode);
    if (!IsASingleSidedDim(dimension) && (clippingMode < 3 || dimension->GetSymmetryMode() == 0)) {
        double point[2] = {0.0, 0.0};
        int clipped = 0;
        clipping->GetClipping(point, clipped);
        if (clipped == 1) second = 0;
        if (clipped == 2) first = 0;
    }
    const bool cumulated = IsCumulated(dimension);
    int leaderOfReference = 0, reference = 0;
    if (cumulated) {
        Read(standard.get(), LgcStd_SPRLDE, &leaderOfReference);
        Read(standard.get(), LgcStd_SREFDI, &reference);
    }
    if (cumulated && reference == 2 && leaderOfReference == 1) {
        element->ModifyExtensionLinesSs(0, 0, version);
    } else {
        element->ModifyLineSs(3, leader);
        if (swap && !cumulated)
            element->ModifyExtensionLinesSs(second, first, version);
        else
            element->ModifyExtensionLinesSs(first, second, version);
    }

    // Blankings and overruns.
    double blanking1 = 2.0, blanking2 = 2.0, overrun1 = 2.0, overrun2 = 2.0;
    extension->GetSideGaps(blanking1, blanking2);
    extension->GetSideOverruns(overrun1, overrun2);
    if (swap)
        element->ModifyExtensionLinesGv(blanking2, overrun2, blanking1, overrun1);
    else
        element->ModifyExtensionLinesGv(blanking1, overrun1, blanking2, overrun2);

    // Gaps. An angle's follow the swap of its sides, as its symbols and overruns do; other dimensions go by
    // the element's line numbers.
    int leftCount = 0, rightCount = 0;
    KyrRawColldouble leftList, rightList;
    if (FAILED(extension->GetGaps(leftCount, leftList, rightCount, rightList))) leftCount = rightCount = 0;
    double* left = RealsOf(leftList);
    double* right = RealsOf(rightList);
    int line1 = 1, line2 = 2;
    element->GetExtensionLineNumbers(line1, line2);
    // The element takes each list as its count of reals, four a gap.
    leftCount = line1 == -1 ? 0 : leftList.Size();
    rightCount = line2 == -1 ? 0 : rightList.Size();
    bool direct = line1 == 1 || line2 == 2;
    if (type == 4) direct = !swap;
    if (direct)
        element->ModifyBl(leftCount, left, rightCount, right);
    else
        element->ModifyBl(rightCount, right, leftCount, left);
}
