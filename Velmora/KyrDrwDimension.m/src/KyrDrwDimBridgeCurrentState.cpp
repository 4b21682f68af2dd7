// The dimension's current state copied into the drawing's legacy annotation standard just before its legacy
// element is rebuilt: base mode, cumulation and chamfer, dual value and numerical displays, automatic mode,
// precisions, value position, fake and text values, symbols and representation, foreshortening, funnel and
// text box; then prefixes, texts, tolerances, scoring, frames and font height. The standard is shared by every
// dimension of the drawing: the caller keeps this call and the rebuild of the element together.
#include <cstring>
#include <string>

#include "KyrAnnDescription.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwDimBridgeTools.h"
#include "KyrDrwDimBridgeZeoLgc.h"
#include "KyrDrwDimUnitsAndKinds.h"
#include "KyrDrwDoubleServices.h"
#include "KyrDrwForshortenOfLine.h"
#include "KyrDrwStdDescription.h"
#include "KyrDrwSTDValue.h"
#include "KyrIDftAnnDataFromStd.h"
#include "KyrIDftDimChamfer.h"
#include "KyrIDftElementWithStandard.h"
#include "KyrIDftStandard.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwDimDimensionLineLinear.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimDressUp.h"
#include "KyrIDrwDimExtensionLineLinear.h"
#include "KyrIDrwDimFakeComponent.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwDimFrame.h"
#include "KyrIDrwDimFunnel.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimTolerance.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrLgcDimBlocks.h"
#include "KyrSysLog.h"
#include "UnicarToSymbol.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimBridgeZeoLgc");

using namespace KyrDrwDimBridgeTools;

// The bridge's own record of the automatic mode, outside the listing of the legacy standard's records. (The
// record layout has no field for the word before the element type nor for the word after the code.)
const KyrLgcStdParameter LgcStd_SORTIE = {"SORTIE  ", 4, 1, 4, 1, -1, -1};

namespace {
// The parts of one value component and its texts. Without a dual value the dual part is the main one itself
// (not a copy); what differs between the two parts is kept in a Side of its own.
struct Component {
    KyrIDrwDimValueComponent_var component;
    // The second format stays null except for a chamfer. It and the frame are filled by
    // InitLgcCurrentState, not by TakeParts.
    KyrIDrwDimFormat_var format, second;
    KyrIDrwDimText_var text;
    KyrIDrwDimDressUp_var dressUp;
    KyrIDrwDimTolerance_var tolerance;
    KyrIDrwDimFrame_var frame;
    KyrUnicodeString texts[6];  // 1 to 4, then the two prefix texts
};

// What the main or the dual part gives the legacy standard beside its parts.
struct Side {
    // Numeric and alphanumeric are not exclusive: tolerance type 4 can set both.
    int toleranceType = 0;
    bool numeric = false, alphanumeric = false;
    int font = 0;
};

// False when one of the four parts needed later is missing; the caller then leaves before its
// first write to the standard.
bool TakeParts(Component& c) {
    if (!c.component) return false;
    c.format = c.component->GetFormat(1);
    c.text = c.component->GetText();
    c.dressUp = c.component->GetDressUp();
    c.tolerance = c.component->GetTolerance();
    return c.format && c.text && c.dressUp && c.tolerance;
}

// The tolerance type and the texts: only the writes after the automatic mode use them.
void ReadTextsAndTolerance(Component& c, Side& side, int multiTol, bool isMain) {
    side.toleranceType = c.tolerance->GetToleranceType();
    c.text->GetTexts(c.texts[0], c.texts[1], c.texts[2], c.texts[3]);
    c.text->GetPSTexts(c.texts[4], c.texts[5]);
    // With type 4 the numeric part depends on multiTol: 0 admits both sides, 1 only the main one,
    // 2 only the dual one. The alphanumeric part is set for type 4 in each case.
    side.numeric = side.toleranceType == 1 ||
                   (side.toleranceType == 4 && (multiTol == 0 || multiTol == (isMain ? 1 : 2)));
    side.alphanumeric = side.toleranceType == 2 || side.toleranceType == 4;
}

// The text as a blank-padded field of width bytes; count gets the bytes written.
void PutField(char* field, int width, const KyrUnicodeString& text, int* count = nullptr) {
    // The field has no terminator, and the copy relies on the cut text being no longer than width.
    // "AB" in a field of 8 gives the two letters and six blanks, with a count of 2. The count is
    // in bytes, not characters.
    std::memset(field, ' ', static_cast<size_t>(width));
    const std::string bytes = CutUTF8(text, width);
    std::memcpy(field, bytes.data(), bytes.size());
    if (count) *count = static_cast<int>(bytes.size());
}

int DescriptionNumber(KyrIAnnotationStandard* standard, const char* type, const KyrUnicodeString& name) {
    // 0 covers both an empty name and one the standard does not hold, so callers can treat it as
    // no description.
    int found = 0;
    if (name.IsEmpty() || !standard->HasDescription(type, name, found)) return 0;
    return found;
}

bool IsAngleUnit(int unit) {
    return unit == 10 || unit == 11 || unit == 12 || unit == 101 || unit == 102;
}

// Reconciles a chamfer format with the numerical display of part p of the legacy element.
void Reconcile(KyrIDrwDimFormat* format, bool angle, KyrIAnnotationStandard* standard, KyrILgcDimension* element,
               int part, int& number, int& factor) {
    // Without a format the caller's number and factor keep their defaults.
    if (!format) return;
    KyrUnicodeString label;
    format->GetLabel(label);
    number = label.IsEmpty() ? 0 : DescriptionNumber(standard, "NUMERICAL_DISPLAY", label);
    factor = format->GetDisplayFactor();
    // Nothing is changed when the label is known, the factor is set and the unit is of the kind
    // the position asks for. Otherwise the legacy element's own display decides.
    if (number != 0 && factor != 0 && IsAngleUnit(format->GetUnit()) == angle) return;
    int read = 0, readFactor = 0;
    if (!element || FAILED(element->GetValueFormat(part, read, readFactor))) {
        number = factor = angle ? 6 : 1;
        return;
    }
    KyrDrwStdDescription* description = standard->GetDescriptionAt("NUMERICAL_DISPLAY", read);
    if (!KyrCheckPointer(description, "")) return;
    const KyrDrwSTDValue* kind = description->GetField("NDType");
    // The value is copied out before the description is released; kind is not used after that.
    const int k = kind ? kind->IntegerOrZero() : 0;
    description->Release();
    // The default display of the position's kind, when the standard holds one; without it the element's own
    // display stays, so that the format keeps a label of the standard.
    const int preferred = k == 1 && angle    ? DescriptionNumber(standard, "NUMERICAL_DISPLAY", "NUM.ADMS")
                          : k == 2 && !angle ? DescriptionNumber(standard, "NUMERICAL_DISPLAY", "NUM.DIMM")
                                             : 0;
    if (preferred != 0) read = preferred;
    // The correction also goes back into the format, so this changes the dimension itself and not
    // just the shared standard. Each setter is called only on a difference.
    if (read != number) {
        number = read;
        KyrUnicodeString name;
        standard->GetDescriptionName("NUMERICAL_DISPLAY", number, name);
        format->SetLabel(name.Strip());
    }
    if (readFactor != factor) {
        factor = readFactor;
        format->SetDisplayFactor(factor);
    }
}

int ReferenceCode(int reference) {
    return reference == 1 ? 4 : reference == 2 ? 3 : 1;
}

// The prefix, its texts, tolerances, scoring, frames and font height.
void WriteTextsAndTolerances(const KyrIDrwDimDimension_var& dimension, KyrIAnnotationStandard* standard,
                             KyrIDrwMappingTable* mapping, const Component& main, const Component& dual,
                             const Side (&sides)[2], int styleVersion, int multiTol, double height);
}  // namespace

// Nothing tells the caller whether the copy was complete. The parts are checked before the first
// write, but a missing frame or fake component, an unreadable automatic mode or a failing leader
// query ends the work later, with the writes made up to then in place. Sections that follow rely
// on values gathered earlier, among them the representation and chamfer format, so their order
// matters.
void KyrDrwDimBridgeZeoLgc::InitLgcCurrentState(const KyrIDrwDimDimension_var& dimension,
                                                KyrAnnDescription& description) {
    if (!dimension) return;
    KyrIDrwDimDimensionMdl_var model(dimension.get());
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return;
    // The legacy annotation container is reached once and asked for both interfaces.
    KyrIAnnotationStandard_var standard = LegacyStandard(dimension);
    KyrIDrwMappingTable_var mapping = standard ? KyrIDrwMappingTable_var(standard.get()) : KyrIDrwMappingTable_var();
    if (!KyrCheckPointer(standard.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckPointer(mapping.get(), KYR_CHECK_NULL_HANDLER))
        return;
    standard->Activate();
    // A plain pointer for the many writes below; standard keeps the object alive until the end of
    // the method.
    KyrIAnnotationStandard* s = standard.get();

    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIDrwDimExtensionLine_var extension = dimension->GetExtensionLine();
    KyrIDrwDimValue_var value = dimension->GetValue();
    KyrIDrwDimValueComponent_var mainComponent = value ? value->GetMainComponent() : nullptr;
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckPointer(extension.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckPointer(mainComponent.get(), KYR_CHECK_NULL_HANDLER))
        return;
    const int dualDisplay = value->GetDualValueDisplay();
    Component main, dualOwn;
    main.component = mainComponent;
    // The dual component may be missing even though the display asks for one. What counts from
    // here on for the parts is hasDual, while the display records still follow dualDisplay.
    dualOwn.component = dualDisplay != 0 ? value->GetDualComponent() : nullptr;
    const bool hasDual = dualOwn.component != nullptr;
    // Without a dual value this is a second name for main: anything stored through dual then
    // changes main as well.
    Component& dual = hasDual ? dualOwn : main;
    Side sides[2];
    Side &mainSide = sides[0], &dualSide = sides[1];
    if (!TakeParts(main)) return;
    if (hasDual && !TakeParts(dual)) return;

    const int type = dimension->GetDimType();

    // Base mode, cumulation and chamfer.
    const int symmetry = dimension->GetSymmetryMode();
    // Any other symmetry mode writes nothing here.
    if (symmetry == 0) {
        Write(s, LgcStd_UMOBAS, 2);
        description.SetLgcHeadWord(KyrLgcHeadMode, 0);
    } else if (symmetry == 1) {
        Write(s, LgcStd_UMOBAS, 4);
        description.SetLgcHeadWord(KyrLgcHeadSymmetry, 2);
        description.SetLgcHeadWord(KyrLgcHeadMode, 2);
    }
    // Nothing written here changes the cumulation: it is asked once.
    const bool cumulated = IsCumulated(dimension);
    // Comes after the symmetry writes so that for a cumulated dimension the base mode and head
    // mode set here replace theirs.
    if (cumulated) {
        Write(s, LgcStd_UMOBAS, 3);
        Write(s, LgcStd_SDEPLR, 0.0);
        description.SetLgcHeadWord(KyrLgcHeadMode, 1);
    }
    main.frame = main.dressUp->GetFrame();
    if (hasDual) dual.frame = dual.dressUp->GetFrame();  // without a dual value the main frame serves both
    if (!main.frame || !dual.frame) return;
    const double lineAngle = line->GetAngle();
    const int lineOrientation = line->GetOrientation();
    const int orientationReference = line->GetOrientationReference();
    int representation = line->GetRepresentation();
    // A cumulated dimension does not keep representation 1. The change is stored in the line too,
    // and the local value must follow it because the chamfer and leader sections below read it.
    if (cumulated && representation == 1) {
        representation = 0;
        line->SetRepresentation(0);
    }
    int chamferFormat = 0;
    // Null for any type but 14, and also when the dimension has no chamfer interface; the sections
    // below test this pointer rather than the type.
    KyrIDftDimChamfer_var chamfer = type == 14 ? KyrIDftDimChamfer_var(dimension.get()) : nullptr;
    if (chamfer) {
        int repType = 0;
        KyrDrwDimChfValFormat format{};
        chamfer->GetRepresentationType(&repType);
        chamfer->GetValueFormat(&format);
        chamferFormat = static_cast<int>(format);
        Write(s, LgcStd_SMECHA, chamferFormat);
        // A representation type of 2 is taken as 1 when the line has representation 0, including a
        // cumulated line that was just reset to it.
        int v = (repType == 2 && representation == 0) ? 1 : repType;
        static const KyrLgcStdParameter* const smesre[4] = {&LgcStd_SMESRE_1, &LgcStd_SMESRE_2, &LgcStd_SMESRE_3,
                                                            &LgcStd_SMESRE_4};
        // The four records are indexed by format, so format 3 writes its value to LgcStd_SMESRE_3.
        // A format outside 1 to 4 leaves them and the head word alone.
        if (chamferFormat >= 1 && chamferFormat <= 4) {
            description.SetLgcHeadWord(KyrLgcHeadChamferFormat, chamferFormat);
            Write(s, *smesre[chamferFormat - 1], v);
        }
    }

    // Quantities gathered before the next writes.
    if (chamfer) {
        // A chamfer can show a length and an angle, each with a format of its own. These are read
        // here because both the numerical displays and the precisions need them.
        main.second = main.component->GetFormat(2);
        if (hasDual) dual.second = dual.component->GetFormat(2);
    }
    // Required even for a dimension with no fake value, since its mode is what tells the two
    // apart.
    KyrIDrwDimFakeComponent_var fake = value->GetFakeComponent();
    if (!KyrCheckPointer(fake.get(), "")) return;
    int styleVersion = model->GetDimStyleVersion();
    if (styleVersion == 0) styleVersion = 1;
    // Without a dual value the dual part is the main one: its dress-up is read again only when the first read
    // reported something (so that every report stays), and each part's font is still resolved in turn.
    struct FontRead {
        KyrUnicodeString name;
        double ratio = 0.0, spacing = 0.0;
    };
    auto readFont = [](const Component& c) {
        FontRead read;
        read.name = c.dressUp->GetFontName();
        read.ratio = c.dressUp->GetRatio();
        read.spacing = c.dressUp->GetSpacing();
        return read;
    };
    // The size of the log is the witness: if it has not grown, the read reported nothing and its
    // result can be reused without losing a report.
    const size_t logged = KyrSysLogRecords().size();
    const FontRead mainFont = readFont(main);
    const bool readQuietly = KyrSysLogRecords().size() == logged;
    for (int which = 0; which < 2; ++which) {
        const bool sameAsMain = which == 1 && !hasDual && readQuietly;
        // The same font asked again of the mapping table gets the number it just gave (a font it had to make is
        // then mapped): it is asked again only when the first lookup reported something.
        if (sameAsMain && KyrSysLogRecords().size() == logged) {
            dualSide.font = mainSide.font;
            continue;
        }
        FontRead dualRead;
        // Reached with a real dual value or after a read that reported something. In the second
        // case dual is main, so the same dress-up is asked again.
        if (which == 1 && !sameAsMain) dualRead = readFont(dual);
        const FontRead& read = which == 0 || sameAsMain ? mainFont : dualRead;
        KyrUnicodeString font = read.name;
        sides[which].font = mapping->GetLgcDescriptionNumber(font, styleVersion, 0, read.ratio, read.spacing, false);
    }
    // The main dress-up alone sets the height, for the fake value and for all twelve heights
    // written at the end.
    const double height = main.dressUp->GetSize();

    // Dual value and numerical displays.
    Write(s, LgcStd_UFDUAL, dualDisplay == 0 ? 1 : 2);
    // Display 3 leaves LgcStd_SDUFRA as the previous dimension set it; every other display, no
    // dual value included, writes it.
    if (dualDisplay == 3) {
        Write(s, LgcStd_SPRLDU, 2);
    } else {
        Write(s, LgcStd_SDUFRA, dualDisplay == 1 ? 1 : 2);
        Write(s, LgcStd_SPRLDU, 1);
    }
    int numbers[4] = {1, 6, 1, 6};  // main length, main angle, dual length, dual angle
    // Three factors for each part: length, angle and a third that stays 1. The dual part starts at
    // index 3.
    int factors[6] = {1, 1, 1, 1, 1, 1};
    const int lengthOrAngle = IsLengthOrAngleDim(dimension);
    if (!chamfer) {
        // Without a dual value the dual numbers are the main ones (copied below): the dual label is read again
        // only when the main read reported something, so that every report stays.
        const size_t labelsLogged = KyrSysLogRecords().size();
        for (int which = 0; which < 2; ++which) {
            Component& c = which == 0 ? main : dual;
            if (which == 1 && !hasDual && KyrSysLogRecords().size() == labelsLogged) break;
            KyrUnicodeString label;
            c.format->GetLabel(label);
            // An empty label, or a dimension that is neither length nor angle, leaves the defaults
            // 1 and 6 standing.
            if (label.IsEmpty() || (lengthOrAngle != 0 && lengthOrAngle != 1)) continue;
            // For a dual angle, which and lengthOrAngle are both 1, so the number goes to index 3
            // and the factor to index 4.
            numbers[2 * which + lengthOrAngle] = DescriptionNumber(s, "NUMERICAL_DISPLAY", label);
            factors[3 * which + lengthOrAngle] = c.format->GetDisplayFactor();
        }
    } else {
        KyrILgcDimension_var element = LegacyElement(dimension);
        KyrILgcDimension* e = element.get();
        // The legacy element numbers the first formats before the second ones. With a dual value
        // parts 1 and 2 are the first formats of main and dual and parts 3 and 4 their second
        // ones; without it the main second format moves up to part 2.
        const int angleSecondPart = hasDual ? 3 : 2;
        int *mainLength = &numbers[0], *mainAngle = &numbers[1], *dualLength = &numbers[2], *dualAngle = &numbers[3];
        int *mainLengthF = &factors[0], *mainAngleF = &factors[1], *dualLengthF = &factors[3],
            *dualAngleF = &factors[4];
        KyrIDrwDimFormat* mainSecond = main.second.get();
        KyrIDrwDimFormat* dualSecond = dual.second.get();
        // In format 4 the first format is the angle and the second the length. In the others the
        // first is the length, and only format 3 has an angle to reconcile. With a dual value,
        // format 4 therefore reads the main length from part 3 and the main angle from part 1.
        if (chamferFormat == 4) {
            Reconcile(mainSecond, false, s, e, angleSecondPart, *mainLength, *mainLengthF);
            Reconcile(main.format.get(), true, s, e, 1, *mainAngle, *mainAngleF);
        } else {
            Reconcile(main.format.get(), false, s, e, 1, *mainLength, *mainLengthF);
            if (chamferFormat == 3) Reconcile(mainSecond, true, s, e, angleSecondPart, *mainAngle, *mainAngleF);
        }
        if (hasDual) {
            if (chamferFormat == 4) {
                Reconcile(dualSecond, false, s, e, 4, *dualLength, *dualLengthF);
                Reconcile(dual.format.get(), true, s, e, 2, *dualAngle, *dualAngleF);
            } else {
                Reconcile(dual.format.get(), false, s, e, 2, *dualLength, *dualLengthF);
                if (chamferFormat == 3) Reconcile(dualSecond, true, s, e, 4, *dualAngle, *dualAngleF);
            }
        } else {
            *dualLength = *mainLength;
            *dualAngle = *mainAngle;
            *dualLengthF = *mainLengthF;
            *dualAngleF = *mainAngleF;
        }
    }
    // The loop above fills only the main half when it stops early; the chamfer branch has already
    // made its own copy.
    if (!hasDual && !chamfer) {
        numbers[2] = numbers[0];
        numbers[3] = numbers[1];
        factors[3] = factors[0];
        factors[4] = factors[1];
    }
    // 1 is the default number for lengths and not accepted for an angle. One such number resets
    // both angles: 3, 1, 3, 8 becomes 3, 6, 3, 6.
    if (numbers[1] == 1 || numbers[3] == 1) numbers[1] = numbers[3] = 6;
    WriteArray(s, LgcStd_UNMFAF, numbers);
    // Picks the main and dual number of the dimension's own kind. With numbers 3, 6, 5, 6 a length
    // gives 3 and 5, an angle 6 and 6. A dimension of neither kind takes the length pair.
    const int sfavnu[2] = {lengthOrAngle == 1 ? numbers[1] : numbers[0], lengthOrAngle == 1 ? numbers[3] : numbers[2]};
    WriteArray(s, LgcStd_SFAVNU, sfavnu);
    WriteArray(s, LgcStd_UNUFAC, factors);

    // Automatic mode: an unreadable one leaves the rest of the standard as the previous dimension left it.
    int autoMode = 0;
    if (FAILED(dimension->GetAutoMode(autoMode))) return;
    // What only the writes from here on use is read once they are sure to be made: tolerance types, texts,
    // fake and text values.
    const int multiTol = model->GetMultiTolStatus();
    ReadTextsAndTolerance(main, mainSide, multiTol, true);
    if (hasDual) {
        ReadTextsAndTolerance(dual, dualSide, multiTol, false);
    } else {
        // The flags of the dual side are worked out anew even though the parts are shared, because
        // multiTol is tested against 2 here and against 1 for main. Type 4 with multiTol 1 is
        // numeric on the main side and not on the dual one.
        dualSide.toleranceType = mainSide.toleranceType;
        dualSide.numeric = dualSide.toleranceType == 1 ||
                           (dualSide.toleranceType == 4 && (multiTol == 0 || multiTol == 2));
        dualSide.alphanumeric = mainSide.alphanumeric;
    }
    const int fakeMode = fake->GetFakeMode();
    KyrUnicodeString fakeTexts[2];
    // The texts stay empty for other modes, since they are needed only for a numeric (1) or
    // textual (2) fake value.
    if (fakeMode == 1 || fakeMode == 2) {
        fakeTexts[0] = fake->GetFakeMainValue();
        fakeTexts[1] = fake->GetFakeDualValue();
    }
    KyrUnicodeString stringValue;
    bool textValue = false;
    // A fake value takes precedence over the model's string; without one, the string serves as
    // both main and dual text.
    if (SUCCEEDED(model->GetStringValue(stringValue)) && !stringValue.IsEmpty() && fakeMode == 0) {
        textValue = true;
        fakeTexts[0] = fakeTexts[1] = stringValue;
    }
    Write(s, LgcStd_SORTIE, autoMode);

    // Precisions and types.
    KyrIDrwDimFormat* f0 = (chamferFormat == 4 && main.second) ? main.second.get() : main.format.get();
    KyrIDrwDimFormat* f1 = (chamferFormat == 3 && main.second) ? main.second.get() : main.format.get();
    KyrIDrwDimFormat* g0 = (chamferFormat == 4 && dual.second) ? dual.second.get() : dual.format.get();
    KyrIDrwDimFormat* g1 = (chamferFormat == 3 && dual.second) ? dual.second.get() : dual.format.get();
    auto precision = [](KyrIDrwDimFormat* f) {
        const double p = f->GetPrecision();
        // A precision of zero or less cannot be used, so 0.01 replaces it.
        return p <= 0.0 ? 0.01 : p;
    };
    // The four formats are mostly one and the same: a format already read is read again only when the first
    // read reported something, so that every report stays.
    size_t logged0 = KyrSysLogRecords().size();
    const double p0 = precision(f0);
    bool quiet = KyrSysLogRecords().size() == logged0;
    const double p1 = quiet && f1 == f0 ? p0 : precision(f1), q0 = quiet && g0 == f0 ? p0 : precision(g0),
                 q1 = quiet && g1 == f0 ? p0 : precision(g1);
    logged0 = KyrSysLogRecords().size();
    const int t0 = f0->GetType();
    quiet = KyrSysLogRecords().size() == logged0;
    const int t1 = quiet && f1 == f0 ? t0 : f1->GetType(), u0 = quiet && g0 == f0 ? t0 : g0->GetType(),
              u1 = quiet && g1 == f0 ? t0 : g1->GetType();
    // Each half holds length, angle and length again. With 0.1 for the length and 0.5 for the
    // angle, the main half reads 0.1, 0.5, 0.1. The types below use the same layout.
    const double uvapre[6] = {p0, p1, p0, q0, q1, q0};
    const int uprcfa[6] = {t0, t1, t0, u0, u1, u0};
    WriteArray(s, LgcStd_UVAPRE, uvapre);
    WriteArray(s, LgcStd_UPRCFA, uprcfa);

    // Value position.
    const int valueOrientation = value->GetOrientation();
    const int valueReference = value->GetReference();
    // Stays 0 when the dimension has no annotation interface; only orientation 2 writes it.
    double annotationAngle = 0.0;
    if (KyrIDrwAnnotation_var annotation(dimension.get()); annotation) annotationAngle = annotation->GetOrientation();
    // A cumulated dimension has its own record for the mode, with three codes and no reference;
    // the others combine orientation and reference.
    if (cumulated) {
        if (valueOrientation == 1) {
            Write(s, LgcStd_SMODCU, 2);
        } else if (valueOrientation == 2) {
            Write(s, LgcStd_SORLIB, annotationAngle);
            Write(s, LgcStd_SMODCU, 3);
        } else {
            Write(s, LgcStd_SMODCU, 1);
        }
    } else {
        Write(s, LgcStd_SRFDI6, ReferenceCode(valueReference));
        if (valueOrientation == 0) {
            // The reference shifts the code: orientation 0 gives 3 for reference 0 and 1 for the
            // rest, orientation 1 gives 4 or 2. Orientation 2 uses code 5 with the angle, whatever
            // the reference.
            Write(s, LgcStd_SMODO6, valueReference == 0 ? 3 : 1);
        } else if (valueOrientation == 1) {
            Write(s, LgcStd_SMODO6, valueReference == 0 ? 4 : 2);
        } else if (valueOrientation == 2) {
            Write(s, LgcStd_SVALO6, annotationAngle);
            Write(s, LgcStd_SMODO6, 5);
        } else {
            Write(s, LgcStd_SMODO6, 1);
        }
    }

    // Fake and text values.
    if (fakeMode != 0 || textValue) {
        Write(s, LgcStd_SYMBAV_1, 0);
        Write(s, LgcStd_SYMBAV_2, 0);
        if (fakeMode == 2 || textValue) {
            char buffer[16];
            int counts[2] = {0, 0};
            // Two fields of eight bytes lie side by side without terminators, and the lengths
            // travel separately in counts. The string value "12.5" fills both halves with four
            // characters and four blanks and gives counts 4 and 4.
            PutField(buffer, 8, fakeTexts[0], &counts[0]);
            PutField(buffer + 8, 8, fakeTexts[1], &counts[1]);
            Write(s, LgcStd_STYLIB, 2);
            WriteArray(s, LgcStd_UKRAIN, counts);
            WriteArray(s, LgcStd_ULIBTY, buffer);
        } else if (fakeMode == 1) {
            double pair[2] = {0.0, 0.0};
            for (int i = 0; i < 2; ++i)
                if (KyrDrwDimBridgeZeoLgc::GetDoubleFromText(fakeTexts[i], pair[i]) < 0) pair[i] = value->GetValue();
            Write(s, LgcStd_STYLIB, 1);
            // Plain lengths go to one record; angles, other kinds and chamfers of format 4 go to
            // the other.
            WriteArray(s, (chamferFormat == 4 || lengthOrAngle != 0) ? LgcStd_UVOLTY : LgcStd_UVALTY, pair);
        }
        const int fonts[2] = {mainSide.font, dualSide.font};
        WriteArray(s, LgcStd_SPGRAN, fonts);
        Write(s, LgcStd_IFCHAU, height);
    }
    const int schoa2[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    WriteArray(s, LgcStd_SCHOA2, schoa2);

    // Symbols and representation.
    const int symbolMode = line->GetSymbolMode();
    // Code 3 belongs to mode 0, so modes 1 to 4 map to 1, 2, 4 and 5; mode 3, for instance, writes
    // 4. Any other mode leaves what the previous dimension wrote.
    if (symbolMode == 0) {
        Write(s, LgcStd_SAPPLI, 2);
        Write(s, LgcStd_USYPOS, 3);
    } else if (symbolMode >= 1 && symbolMode <= 4) {
        static const int positions[4] = {1, 2, 4, 5};
        Write(s, LgcStd_SAPPLI, 1);
        Write(s, LgcStd_USYPOS, positions[symbolMode - 1]);
    }
    if (representation == 2 || representation == 3) {
        int leaderSymbol = 0;
        double leaderAngle = 0.0, leaderLength = 0.0;
        // Each leader value is written as soon as it is read. A failure here ends the method, so
        // the texts, tolerances and frames that follow are not written either.
        if (FAILED(line->GetLeaderSymbol(&leaderSymbol))) return;
        Write(s, LgcStd_SCHOE2, leaderSymbol);
        if (FAILED(line->GetLeaderAngle(&leaderAngle))) return;
        Write(s, LgcStd_SVALO3, leaderAngle);
        if (representation == 3) {
            if (FAILED(line->GetLeaderLength(&leaderLength))) return;
            Write(s, LgcStd_SLPPLD, leaderLength);
        }
    }
    // These are the codes of representation 0. Representation 1 changes the two line codes, 2 and
    // 3 the leader code, and a type 9 with exactly one symbol the base mode.
    int umobas = 2, uparti = 1, ulipos = 1, umolea = 1;
    if (representation == 1) uparti = ulipos = 2;
    if (representation == 2) umolea = 2;
    if (representation == 3) umolea = 3;
    int symbols = 0;
    if (type == 9 && SUCCEEDED(line->GetNumberOfSymbols(symbols)) && symbols == 1) umobas = 1;
    Write(s, LgcStd_UMOBAS, umobas);
    Write(s, LgcStd_UPARTI, uparti);
    Write(s, LgcStd_ULIPOS, ulipos);
    Write(s, LgcStd_UMOLEA, umolea);
    // Both representations need an oriented part and follow the same coding, but write it to
    // separate records, chosen by one.
    if (representation == 1 || representation == 3) {
        const bool one = representation == 1;
        Write(s, one ? LgcStd_SRFDI2 : LgcStd_SRFDI4, ReferenceCode(orientationReference));
        int code = 1;
        // Reference 2 has its own codes: orientation 1 gives 2 and orientation 2 gives 5. For
        // other references orientations 0 and 1 give 3 and 4. Everything else falls back on 1.
        if (orientationReference != 2)
            code = lineOrientation == 0 ? 3 : lineOrientation == 1 ? 4 : 1;
        else
            code = lineOrientation == 1 ? 2 : lineOrientation == 2 ? 5 : 1;
        Write(s, one ? LgcStd_SMODO2 : LgcStd_SMODO4, code);
        if (lineOrientation == 2) Write(s, one ? LgcStd_SVALO2 : LgcStd_SVALO4, lineAngle);
    }
    if (representation == 1) {
        // Preset because the answer of the query is not tested; zeros are written if it sets
        // nothing.
        double length = 0.0;
        int side = 0;
        line->GetDimLineSecondaryPartInfos(length, side);
        description.SetLgcHeadWord(KyrLgcHeadSide, side);
        Write(s, LgcStd_SLDACA, length);
    } else {
        // The side word is set in both branches, from the secondary part for representation 1 and
        // from the overrun otherwise.
        description.SetLgcHeadWord(KyrLgcHeadSide, line->GetOverrunSide());
    }

    // Foreshortening, funnel and text box.
    // The foreshortened-line interface only matters for a foreshortened line: it is asked for then, of the line
    // already held.
    KyrIDrwDimDimensionLineLinear_var linearLine(line.get());
    KyrIDrwDimDimensionLineForshortened_var shortened =
        linearLine && linearLine->IsForshorten()
            ? KyrDrwForshortenOfLine::InfoIfForshorten(dimension.get(), linearLine.get())
            : KyrIDrwDimDimensionLineForshortened_var();
    if (shortened) {
        Write(s, LgcStd_UMOFOR, 2);
        // The interface counts these modes from 0 and the records from 1, so mode 0 is written as
        // 1.
        Write(s, LgcStd_SECRPC, shortened->GetValueLocationMode() + 1);
        Write(s, LgcStd_STRPAR, shortened->GetSegmentOrientationMode() + 1);
        Write(s, LgcStd_SANTBR, shortened->GetFShortAngle());
        Write(s, LgcStd_SRAPLN, shortened->GetSegmentRatio());
        Write(s, LgcStd_SECHE3, shortened->GetSymbolScale());
        int first = 0, second = 0;
        // Only the second symbol goes to the standard.
        line->GetSymbol(first, second);
        Write(s, LgcStd_SCHOC2, second);
        description.SetLgcHeadWord(KyrLgcHeadForeshortened, 2);
    } else {
        // The explicit 1 is needed because the standard is shared: a foreshortened dimension
        // before this one would have left 2.
        Write(s, LgcStd_UMOFOR, 1);
    }
    KyrIDrwDimExtensionLineLinear_var linearExtension(extension.get());
    if (linearExtension && linearExtension->HasFunnel()) {
        if (KyrIDrwDimFunnel_var funnel = linearExtension->GetFunnel(); funnel) {
            Write(s, LgcStd_SANBRI, funnel->GetAngle());
            Write(s, LgcStd_SDECBR, funnel->GetHeight());
            const double width = funnel->GetWidth();
            // The width carries the mode in its sign: a width of 4 is written as -4 for mode 1 and
            // as 4 for the others.
            Write(s, LgcStd_SLBRIS, funnel->GetMode() == 1 ? -width : width);
        }
    }
    if (KyrISpecAttrAccess_var feature(dimension.get()); feature) {
        KyrISpecAttrKey_var key = KyrAdopt(feature->GetAttrKey("DisplayModeTextBox"));
        // An absent attribute counts as 1.
        const int textBox = key ? feature->GetInteger(key.get()) : 1;
        Write(s, LgcStd_UVISUA, textBox);
    }

    WriteTextsAndTolerances(dimension, s, mapping.get(), main, dual, sides, styleVersion, multiTol, height);
}

namespace {
// Works from what has been gathered in the two components and sides, so it must run after
// ReadTextsAndTolerance. Without a dual value both component references name the same object, and
// the dual halves of the arrays repeat the main texts, while the two sides may still differ in
// their numeric flag.
void WriteTextsAndTolerances(const KyrIDrwDimDimension_var& dimension, KyrIAnnotationStandard* s,
                             KyrIDrwMappingTable* mapping, const Component& main, const Component& dual,
                             const Side (&sides)[2], int styleVersion, int multiTol, double height) {
    const Side &mainSide = sides[0], &dualSide = sides[1];
    // Text flag.
    bool anyText = false;
    // Looks at all six texts of each part, so a prefix alone is enough to raise the flag.
    for (const Component* c : {&main, &dual})
        for (const KyrUnicodeString& text : c->texts) anyText = anyText || !text.IsEmpty();
    Write(s, LgcStd_UFTASS, anyText ? 2 : 1);

    // Prefix symbols: 11 elements of the main value, then 11 of the dual value.
    int sprosu[22], spgprf[22];
    char sliprf[22][8];
    std::memset(sliprf, ' ', sizeof sliprf);
    KyrUnicodeString prefixes[2];
    bool placed[2] = {false, false};
    for (int which = 0; which < 2; ++which) {
        const Component& c = which == 0 ? main : dual;
        // The mark tells which text supplies the prefix: 1 none, 2 the first, 3 the second. If
        // both are filled, the first one wins.
        int mark = 1;
        if (!c.texts[4].IsEmpty()) {
            prefixes[which] = c.texts[4];
            mark = 2;
        } else if (!c.texts[5].IsEmpty()) {
            prefixes[which] = c.texts[5];
            mark = 3;
        }
        for (int i = 0; i < 11; ++i) {
            sprosu[11 * which + i] = mark;
            // The part's own font is the starting value; the drawing standard may replace it
            // below.
            spgprf[11 * which + i] = sides[which].font;
        }
    }
    // The drawing standard only gives the prefixes' symbols and fonts: without a prefix it is not asked.
    const bool anyPrefix = !prefixes[0].IsEmpty() || !prefixes[1].IsEmpty();
    KyrIDftElementWithStandard_var withStandard =
        anyPrefix ? KyrIDftElementWithStandard_var(dimension.get()) : KyrIDftElementWithStandard_var();
    KyrIDftStandard* answered = nullptr;
    if (withStandard && SUCCEEDED(withStandard->GetStandard(&answered)) && answered) {
        KyrIDftStandard_var standard = KyrAdopt(answered);
        KyrIDftAnnDataFromStd_var data(standard.get());
        // Without the data interface the loop does not run, and the prefixes are written as plain
        // text further down.
        for (int which = 0; data && which < 2; ++which) {
            if (prefixes[which].IsEmpty()) continue;
            KyrUnicodeString fontName, symbol;
            const HRESULT status = data->GetPrefixData(prefixes[which], fontName, symbol);
            if (FAILED(status)) continue;
            const std::u16string symbolChars = symbol.ConvertToUCS2();
            // 0 stands for an empty symbol, so that the first character is not read from an empty
            // string.
            const KyrUnicodeChar first = symbolChars.empty() ? KyrUnicodeChar(0) : symbolChars[0];
            // This particular success code means that the symbol is put into the fields as a
            // single converted character. The font becomes 9, except for the thread prefix, which
            // keeps the font of its part.
            if (status == 0x00040201) {
                const bool thread = prefixes[which] == KyrUnicodeString("<THREADPREFIX>");
                for (int i = 0; i < 11; ++i) {
                    if (!thread) spgprf[11 * which + i] = 9;
                    sliprf[11 * which + i][0] = static_cast<char>(UnicarToSymbol(first));
                }
                // Keeps the loop below from overwriting the symbol with the prefix text, which
                // stays in prefixes.
                placed[which] = true;
            } else {
                const Component& c = which == 0 ? main : dual;
                // From this style version on, the font is asked for with the dress-up's own ratio
                // and spacing; earlier styles use the fixed 1.0 and 0.2.
                const bool own = styleVersion >= 51800;
                const int font = mapping->GetLgcDescriptionNumber(fontName, styleVersion, 0,
                                                                  own ? c.dressUp->GetRatio() : 1.0,
                                                                  own ? c.dressUp->GetSpacing() : 0.2, true);
                for (int i = 0; i < 11; ++i) spgprf[11 * which + i] = font;
                KyrUnicodeString one;
                // The prefix is replaced by its one-character symbol. With no symbol the length is
                // 0, the prefix becomes empty and the fields below are not filled from it.
                one.BuildFromUCChar(&first, first ? 1 : 0);
                prefixes[which] = one;
            }
        }
    }
    for (int which = 0; which < 2; ++which) {
        if (placed[which] || prefixes[which].IsEmpty()) continue;
        for (int i = 0; i < 11; ++i) PutField(sliprf[11 * which + i], 8, prefixes[which]);
    }
    // A symbol placed above is not lost here, because its prefix still holds the original text and
    // is not empty.
    if (prefixes[0].IsEmpty() && prefixes[1].IsEmpty()) {
        std::memset(sliprf, '*', sizeof sliprf);
    } else {
        // When only one part has a prefix, the part without one is marked by an asterisk in the
        // second byte of its eleven fields, the other bytes staying blank.
        if (sprosu[0] == 1)
            for (int i = 0; i < 11; ++i) sliprf[i][1] = '*';
        if (sprosu[11] == 1)
            for (int i = 11; i < 22; ++i) sliprf[i][1] = '*';
    }
    WriteArray(s, LgcStd_SPGPRF, spgprf);
    WriteArray(s, LgcStd_SLIPRF, sliprf);
    WriteArray(s, LgcStd_SPROSU, sprosu);

    // Texts: 6 positions of the main value, then 6 of the dual value.
    int utexte[12], uclibe[12], ugraph[12];
    char ulibel[12][16];
    std::memset(ulibel, ' ', sizeof ulibel);
    // Every position starts as unused, with code 1 and length 0, because the arrays are written
    // whole and replace those of the previous dimension.
    for (int i = 0; i < 12; ++i) {
        utexte[i] = 1;
        uclibe[i] = 0;
        ugraph[i] = i < 6 ? mainSide.font : dualSide.font;
    }
    // The four texts take positions 0, 1, 3 and 4 of the six; 2 and 5 stay unused. The third text
    // of the dual value (k = 2) therefore goes to 6 + 3 = 9.
    static const int positions[4] = {0, 1, 3, 4};
    for (int which = 0; which < 2; ++which) {
        const Component& c = which == 0 ? main : dual;
        for (int k = 0; k < 4; ++k) {
            if (c.texts[k].IsEmpty()) continue;
            const int at = 6 * which + positions[k];
            utexte[at] = 2;
            PutField(ulibel[at], 16, c.texts[k], &uclibe[at]);
        }
    }
    WriteArray(s, LgcStd_UTEXTE, utexte);
    WriteArray(s, LgcStd_UCLIBE, uclibe);
    WriteArray(s, LgcStd_UGRAPH, ugraph);
    WriteArray(s, LgcStd_ULIBEL, ulibel);

    // Tolerances.
    const int n = s->GetDescriptionCount("TOLERANCE");
    // A number beyond the tolerances held by the standard is brought down to the last one: 7 with
    // five descriptions becomes 5.
    auto limited = [n](int number) { return number > n ? n : number; };
    auto toleranceNumber = [s](const Component& c) {
        KyrUnicodeString name;
        c.tolerance->GetToleranceName(name);
        return DescriptionNumber(s, "TOLERANCE", name.Strip());
    };
    // Starts from no tolerance on either side, which clears what the previous dimension left; the
    // two blocks below switch it on again. Without a tolerance the records of numbers, values and
    // texts are not touched.
    Write(s, LgcStd_UFTOLE, 1);
    int modes[2] = {1, 1};
    WriteArray(s, LgcStd_UMODTO2, modes);
    int numbers[2] = {0, 0};
    if (mainSide.numeric || dualSide.numeric) {
        Write(s, LgcStd_UFTOLE, 2);
        modes[0] = mainSide.numeric ? 2 : 1;
        modes[1] = dualSide.numeric ? 2 : 1;
        WriteArray(s, LgcStd_UMODTO2, modes);
        if (mainSide.numeric) numbers[0] = toleranceNumber(main);
        if (dualSide.numeric) numbers[1] = toleranceNumber(dual);
        numbers[0] = limited(numbers[0]);
        numbers[1] = limited(numbers[1]);
        WriteArray(s, LgcStd_UNMDTE2, numbers);
        // There is a single pair of limits for both halves, taken from the main part if it is
        // numeric and from the dual part otherwise.
        const Component& from = mainSide.numeric ? main : dual;
        const double lower = from.tolerance->GetLowerValue(), upper = from.tolerance->GetUpperValue();
        const double values[4] = {lower, upper, lower, upper};
        WriteArray(s, LgcStd_UTOLNU, values);
    }
    if (mainSide.alphanumeric || dualSide.alphanumeric) {
        Write(s, LgcStd_UFTOLE, 2);
        // Adds to the modes of the numeric block instead of starting again. With a numeric main
        // and an alphanumeric dual tolerance, both modes are 2 and the main number found above is
        // written once more beside the dual one.
        if (mainSide.alphanumeric) modes[0] = 2;
        if (dualSide.alphanumeric) modes[1] = 2;
        WriteArray(s, LgcStd_UMODTO2, modes);
        // The main side counts as multiple for multiTol 2 and 3, the dual side for 1 and 3, and
        // both only with tolerance type 4.
        const bool mainMultiple = mainSide.toleranceType == 4 && (multiTol == 2 || multiTol == 3);
        const bool dualMultiple = dualSide.toleranceType == 4 && (multiTol == 1 || multiTol == 3);
        const Component& from = mainSide.alphanumeric ? main : dual;
        const bool multiple = mainSide.alphanumeric ? mainMultiple : dualMultiple;
        KyrIDrwDimToleranceAlphaNum_var alpha(from.tolerance.get());
        // The texts stay empty if the tolerance has no alphanumeric interface, and the fields are
        // still written.
        KyrUnicodeString firstText, secondText;
        if (alpha) {
            firstText = alpha->GetFirstAlphaTol();
            secondText = alpha->GetSecondAlphaTol();
        }
        if (multiple) {
            firstText += KyrUnicodeString(" / ###");
            secondText += KyrUnicodeString(" / ###");
        }
        char utolal[4][8];
        // The second text comes before the first, and the pair is repeated for the dual half.
        PutField(utolal[0], 8, secondText);
        PutField(utolal[1], 8, firstText);
        PutField(utolal[2], 8, secondText);
        PutField(utolal[3], 8, firstText);
        WriteArray(s, LgcStd_UTOLAL, utolal);
        // A multiple tolerance uses number 7 instead of looking up its name, still subject to the
        // limit. A side that is also numeric has its number from above replaced here.
        if (mainSide.alphanumeric) numbers[0] = limited(mainMultiple ? 7 : toleranceNumber(main));
        if (dualSide.alphanumeric) numbers[1] = limited(dualMultiple ? 7 : toleranceNumber(dual));
        WriteArray(s, LgcStd_UNMDTE2, numbers);
    }

    // Scoring.
    const int k = main.dressUp->GetScoring0(), m = main.dressUp->GetScoring1(), d = dual.dressUp->GetScoring2();
    const bool scored = k != 0 && (m != 0 || d != 0);
    Write(s, LgcStd_UFSOCO, scored ? 2 : 1);
    auto scoreCode = [](int v) { return v == 1 ? 2 : v == 2 ? 3 : 1; };
    if (scored) {
        const int codes[2] = {scoreCode(m), scoreCode(d)};
        WriteArray(s, LgcStd_SCORED, codes);
    }
    // Kinds 1 to 3 switch on one of the three records and switch off the other two; 0 switches all
    // three off. Outside this range they keep their previous values.
    if (k >= 0 && k <= 3) {
        Write(s, LgcStd_USOULI, k == 1 ? 2 : 1);
        Write(s, LgcStd_URATUR, k == 2 ? 2 : 1);
        Write(s, LgcStd_USURLI, k == 3 ? 2 : 1);
    }

    // Frames.
    const int shape = main.frame->GetFrameDescription1(), t = main.frame->GetFrameDescription2(),
              u = dual.frame->GetFrameDescription3();
    Write(s, LgcStd_UFRACO, shape != 0 ? 2 : 1);
    if (shape != 0) {
        // Indexed by shape - 1, so shape 3 gives 21. A shape above 8 or below 0 falls back on 4,
        // the entry of shape 1.
        static const int frames[8] = {4, 9, 21, 7, 1, 3, 2, 19};
        Write(s, LgcStd_UNMEN1, shape >= 1 && shape <= 8 ? frames[shape - 1] : 4);
    }
    // In both records an unlisted value is written like 0, that is as 1 for the first and 3 for
    // the second.
    Write(s, LgcStd_SENCAD, t == 1 ? 2 : t == 2 ? 3 : 1);
    Write(s, LgcStd_SDUCAD, u == 0 ? 3 : u == 1 ? 4 : u == 2 ? 2 : u == 3 ? 1 : 3);

    // Font.
    Write(s, LgcStd_UNMGEC, mainSide.font);
    Write(s, LgcStd_UGEHAU, height);
    // The record holds twelve heights, and all get the main one, since the dual part has no height
    // of its own here.
    double heights[12];
    for (double& h : heights) h = height;
    WriteArray(s, LgcStd_IASHAU, heights);
}
}  // namespace
