// A new dimension's settings from the drafting standard of its drawing and the current legacy annotation
// standard: value position, font, numerical displays, prefix, line widths and end symbols of the family.
#include "KyrDrwDimBridgeZeoLgc.h"

#include <string>

#include "KyrDrwDimBridgeTools.h"
#include "KyrDrwDimUnitsAndKinds.h"
#include "KyrDrwDoubleServices.h"
#include "KyrIDftDimCumulate.h"
#include "KyrIDftElementWithStandard.h"
#include "KyrIDftStandard.h"
#include "KyrIDrwDimDressUp.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwStandard.h"
#include "KyrInternalCheck.h"
#include "KyrParmDictionary.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimBridgeZeoLgc");

using namespace KyrDrwDimBridgeTools;

namespace {
// The settings of a standard family.
struct Family {
    const char* legacyName;
    int reference;
    double lineWidth, extensionWidth, symbolWidth;
    int symbol;
};
const Family* FamilyOf(const std::string& root) {
    static const Family iso = {"ISO", 2, 0.1, 0.1, 0.2, 1};
    static const Family jis = {"JIS", 2, 0.1, 0.1, 0.2, 1};
    static const Family ansi = {"ANSI", 0, 0.1016, 0.1016, 0.2032, 3};
    if (root == "ISO") return &iso;
    if (root == "JIS") return &jis;
    if (root == "ANSI" || root == "ASME") return &ansi;
    return nullptr;
}

bool IsRadiusType(int type) {
    return (type >= 5 && type <= 8) || type == 23 || type == 24;
}
bool IsDiameterType(int type) {
    return (type >= 9 && type <= 12) || type == 25;
}

// What the drafting standard of the dimension says: its version, its family, and the text position of a
// cumulated dimension.
struct DraftingStandard {
    bool known = false;
    int version = 0;
    std::string root;
    int cumulatedOrientation = 0;
    double cumulatedAngle = 450.0;  // 450.0: no angle given
};
DraftingStandard ReadDraftingStandard(const KyrIDrwDimDimension_var& dimension, bool cumulated) {
    DraftingStandard read;
    KyrIDftElementWithStandard_var withStandard(dimension.get());
    KyrIDftStandard* answered = nullptr;
    if (!withStandard || FAILED(withStandard->GetStandard(&answered)) || !answered) return read;
    KyrIDftStandard_var standard = KyrAdopt(answered);
    KyrIDrwStandard_var drawing(standard.get());
    if (!drawing) return read;
    read.known = true;
    read.version = drawing->GetVersion();
    KyrUnicodeString root;
    if (FAILED(drawing->GetParentName(root)) || root.IsEmpty()) drawing->GetName(root);
    read.root = root.Strip().str();
    if (cumulated) {
        if (FAILED(standard->GetIntegerParameter("Dimension.CUMLTxtOrient", 1, read.cumulatedOrientation)))
            read.cumulatedOrientation = 0;
        if (FAILED(standard->GetRealParameter("Dimension.CUMLTxtAngle", 1, read.cumulatedAngle)))
            read.cumulatedAngle = 450.0;
    }
    return read;
}

// The numerical displays of a new dimension by its kind and the session's units: main, then dual.
bool Labels(const KyrIDrwDimDimension_var& dimension, const char*& main, const char*& dual) {
    const int kind = IsLengthOrAngleDim(dimension);
    if (kind == 0) {
        const std::string unit = KyrParmDictionary::CurrentLengthUnit().str();
        if (unit == "MM" || unit == "METER" || unit == "CM" || unit == "KM") {
            main = "NUM.DIMM", dual = "NUM.DINC";
            return true;
        }
        if (unit == "INCH" || unit == "FOOT" || unit == "F_I_F64" || unit == "F_I_F16" || unit == "F_I_DEC") {
            main = "NUM.DINC", dual = "NUM.DIMM";
            return true;
        }
        return false;
    }
    if (kind == 1) {
        const std::string unit = KyrParmDictionary::CurrentAngleUnit().str();
        if (unit == "DEGREE" || unit == "GRADE") {
            main = "NUM.ADMS", dual = "NUM.ARAD";
            return true;
        }
        if (unit == "RADIAN") {
            main = "NUM.ARAD", dual = "NUM.ADMS";
            return true;
        }
        return false;
    }
    main = "NUM.DIMM", dual = "NUM.DINC";
    return true;
}
}  // namespace

int KyrDrwDimBridgeZeoLgc::GetDoubleFromText(KyrUnicodeString& text, double& value) {
    return KyrDrwDoubleServices::GetDoubleFromText(text, value);
}

void KyrDrwDimBridgeZeoLgc::InitAtCreation(KyrIDrwDimDimension_var dimension, int type, int mode) {
    KyrIDrwDimDimensionLine_var line = dimension ? dimension->GetDimensionLine() : nullptr;
    KyrIDrwDimExtensionLine_var extension = dimension ? dimension->GetExtensionLine() : nullptr;
    KyrIDrwDimValue_var value = dimension ? dimension->GetValue() : nullptr;
    KyrIDrwDimValueComponent_var main = value ? value->GetMainComponent() : nullptr;
    KyrIDrwDimFormat_var mainFormat = main ? main->GetFormat(1) : nullptr;
    KyrIDrwDimText_var mainText = main ? main->GetText() : nullptr;
    KyrIDrwDimDressUp_var mainDressUp = main ? main->GetDressUp() : nullptr;
    if (!KyrCheckPointer(dimension.get(), "") || !KyrCheckPointer(line.get(), "") ||
        !KyrCheckPointer(extension.get(), "") || !KyrCheckPointer(value.get(), "") ||
        !KyrCheckPointer(main.get(), "") || !KyrCheckPointer(mainFormat.get(), "") ||
        !KyrCheckPointer(mainText.get(), "") || !KyrCheckPointer(mainDressUp.get(), ""))
        return;
    KyrIDrwDimValueComponent_var dual = value->GetDualComponent();
    KyrIDrwDimFormat_var dualFormat = dual ? dual->GetFormat(1) : nullptr;
    KyrIDrwDimDressUp_var dualDressUp = dual ? dual->GetDressUp() : nullptr;

    KyrIAnnotationStandard_var legacy = LegacyStandard(dimension);
    if (!KyrCheckPointer(legacy.get(), "")) return;
    KyrIAnnotationStandard* s = legacy.get();

    const bool cumulated = IsCumulated(dimension);
    const DraftingStandard drafting = ReadDraftingStandard(dimension, cumulated);

    if (mode == 0) {
        mainDressUp->SetFontName("Monos.pfb");
        if (dualDressUp) dualDressUp->SetFontName("Monos.pfb");
    }

    // Value position.
    double x = 0.0, y = 0.0;
    value->GetDecVal(x, y);
    if (mode == 0 && !cumulated) {
        double splclb = y;
        Read(s, LgcStd_SPLCLB, &splclb);
        value->SetDecVal(x, splclb);
    } else if (mode == 0) {
        int orientation = drafting.cumulatedOrientation;
        if (orientation == 0) Read(s, LgcStd_SMODCU, &orientation);
        if (orientation >= 1 && orientation <= 3) orientation -= 1;
        value->SetOrientation(orientation);
        if (orientation == 2) {
            double angle = drafting.cumulatedAngle;
            if (angle == 450.0) Read(s, LgcStd_SORLIB, &angle);
            value->SetAngle(angle);
        }
        int reference = 1;
        Read(s, LgcStd_SREFDI, &reference);
        double across = 0.0;
        if (reference == 1) {
            if (drafting.version >= 2) {
                double pair[2] = {0.0, 0.0};
                Read(s, LgcStd_SLNCUM_1, pair);
                across = pair[0];
            } else {
                across = drafting.root == "ISO" ? 2.0 : drafting.root == "JIS" ? 0.5 : 0.0;
            }
        } else if (drafting.version >= 2) {
            Read(s, LgcStd_SDILRI, &across);
        }
        value->SetDecVal(0.0, across);
    } else {
        value->SetDecVal(0.0, y);
    }

    // Standard family.
    if (const Family* family = drafting.known ? FamilyOf(drafting.root) : nullptr) {
        std::string name = family->legacyName;
        name.resize(16, ' ');
        s->SetStandardName(KyrUnicodeString(name));
        if (mode == 0) {
            value->SetReference(family->reference);
            if (!cumulated) {
                value->SetOrientation(0);
                value->SetAngle(45.0);
            }
            line->SetGraphicParameters(255, family->lineWidth);
            line->SetSymbolsGraphicParameters(255, family->symbolWidth, 255, family->symbolWidth);
            extension->SetGraphicParameters(255, family->extensionWidth);
            line->SetSymbol(family->symbol, family->symbol);
            Write(s, LgcStd_SCHOE2, family->symbol);
            if (family->reference == 0 && IsRadiusType(type)) {
                line->SetRepresentation(1);
                line->SetOrientationReference(0);
                line->SetOrientation(0);
            }
        }
    }

    // Leader.
    line->SetLeaderSymbol(0);
    double leaderLength = 0.0;
    Read(s, LgcStd_SLPPLD, &leaderLength);
    if (leaderLength > 0.0) line->SetLeaderLength(leaderLength);

    // Numerical displays.
    const char *mainLabel = nullptr, *dualLabel = nullptr;
    if (mode == 0 && Labels(dimension, mainLabel, dualLabel)) {
        mainFormat->SetLabel(mainLabel);
        if (dualFormat) dualFormat->SetLabel(dualLabel);
    }

    // Prefix.
    if (mode == 0 || mode == 2) {
        if (IsRadiusType(type)) mainText->SetPSText("R", 1);
        if (IsDiameterType(type)) mainText->SetPSText("<DIAMETER>", 1);
    }

    if (mode != 0) {
        extension->RemoveGaps(1, nullptr);
        extension->RemoveGaps(2, nullptr);
    }
}
