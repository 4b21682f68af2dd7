/*
 * Reads and changes how a chamfer dimension is represented and how its value is written. Both
 * settings are kept in the annotation dimension model, and this class stores nothing itself. A new
 * representation also removes the clipping and may change that of the dimension line. A new value
 * format moves the number-format settings: a length and an angle record are filled from the
 * standard, overlaid with the current settings and written back to the places the new format gives
 * them.
 */
#include "KyrEDftDimChamfer.h"

#include "KyrAnnModelToolbox.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDibStandardContent.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimDimensionMdlLocal.h"
#include "KyrIDrwDimFormat.h"
#include "KyrIDrwDimValue.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwStandard.h"
#include "KyrInternalCheck.h"

KyrImplementClass(KyrEDftDimChamfer, CacheExtension, KyrIDftDimChamfer, DrwDimension);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrEDftDimChamfer");

// The settings of one number format that a change of value format carries over.
struct FormatRecord {
    KyrUnicodeString name;
    // These defaults remain when neither the standard nor the current format supplies a value.
    double precision = 0.01;
    int type = 1;
    int factor = 1;
};

// The dimension model of the extended dimension; a failed check when it is missing.
KyrIAnnDimensionModel_var Model(KyrIDftDimChamfer* self) {
    KyrIAnnDimensionModel_var model(self);
    KyrCheckPointer(model.get(), "");
    return model;
}

bool Known(int format) {
    return format >= 1 && format <= 4;
}

// A fresh record of the style family: the standard's description name, displayed factor and precision, or the
// defaults.
FormatRecord StandardRecord(KyrIDrwStandard* standard, KyrIDibStandardContent* content, const char* family,
                            const char* defaultName, int defaultFactor) {
    FormatRecord record;
    record.name = defaultName;
    record.factor = defaultFactor;
    if (!standard) return record;
    const std::string prefix = std::string("Styles.") + family + ".Default.ValueDisplayFormat.MainValue.";
    KyrUnicodeString name;
    // The name decides whether the standard is used at all. Without it the factor and precision
    // are not asked for, and the record keeps its defaults.
    if (standard->GetStringParameter((prefix + "Name").c_str(), 1, name) != S_OK) return record;
    record.name = name;
    int factor = 0;
    if (SUCCEEDED(standard->GetIntegerParameter((prefix + "DisplayedFactorNumber").c_str(), 1, factor))) {
        record.factor = factor;
        DibStdUnitDescriptionShared description;
        if (content && content->GetUnitDescription(KyrString(name.str()), description) == S_OK && description) {
            const int count = description->nbFact;
            // The displayed factor is counted from the other end of the unit's factors. With two
            // factors, 1 and 2 change places; with three, 1 becomes 3, 2 stays and 3 becomes 1.
            // Other counts, and factors outside 1 to count, leave the number as the standard gave
            // it.
            if (factor >= 1 && factor <= count) {
                if (count == 2) record.factor = 3 - factor;
                if (count == 3) record.factor = 4 - factor;
            }
        }
    }
    double precision = 0.0;
    if (SUCCEEDED(standard->GetRealParameter((prefix + "Precision").c_str(), 1, precision)))
        record.precision = precision;
    return record;
}

// The format's current settings into the record; a setting that cannot be read keeps the record's.
void Save(KyrIDrwDimFormat* format, FormatRecord& record) {
    if (!KyrCheckPointer(format, "")) return;
    KyrUnicodeString name;
    if (SUCCEEDED(format->GetFormatName(name))) record.name = name;
    double precision = 0.0;
    if (SUCCEEDED(format->GetFormatPrecision(precision))) record.precision = precision;
    int type = 0;
    if (SUCCEEDED(format->GetFormatType(type))) record.type = type;
    int factor = 0;
    if (SUCCEEDED(format->GetFormatDisplayFactor(factor))) record.factor = factor;
}

void Restore(KyrIDrwDimFormat* format, const FormatRecord& record) {
    if (!KyrCheckPointer(format, "")) return;
    format->SetFormatName(record.name);
    format->SetFormatPrecision(record.precision);
    format->SetFormatType(record.type);
    format->SetFormatDisplayFactor(record.factor);
}

void ReportUnknown() {
    KyrReportInternalCheck("", "Unknown KyrDrwDimChfValFormat", kyrCheckSource, __LINE__);
}

// Moves the formats of one component of the value from the old value format to the new one.
void ReformatComponent(KyrIDrwDimValueComponent* component, int from, int to, KyrIDrwStandard* standard,
                       KyrIDibStandardContent* content) {
    KyrIDrwDimFormat_var first = component->GetFormat(1);
    KyrIDrwDimFormat_var second = component->GetFormat(2);
    // Both records start from the standard because the old format may hold only one of the two
    // quantities. Going from 2 to 1, for example, the length comes from the component and the
    // angle from the standard.
    FormatRecord length = StandardRecord(standard, content, "DistanceLengthDimension", "NUM.DIMM", 1);
    FormatRecord angle = StandardRecord(standard, content, "AngleDimension", "NUM.ADMS", 3);
    // Formats 1 and 3 hold the length first and the angle second, 4 holds them the other way
    // round, and 2 holds two lengths. Going from 1 to 4 thus swaps the settings of the two places.
    switch (from) {
        case 1:
        case 3:
            Save(first.get(), length);
            Save(second.get(), angle);
            break;
        case 2:
            // For format 2 only the first place is read, as there is one length record, and it is
            // written to both places when 2 is the target.
            Save(first.get(), length);
            break;
        case 4:
            Save(first.get(), angle);
            Save(second.get(), length);
            break;
        default:
            ReportUnknown();
    }
    switch (to) {
        case 1:
        case 3:
            Restore(first.get(), length);
            Restore(second.get(), angle);
            break;
        case 2:
            Restore(first.get(), length);
            Restore(second.get(), length);
            break;
        case 4:
            Restore(first.get(), angle);
            Restore(second.get(), length);
            break;
        default:
            ReportUnknown();
    }
}

void Reformat(KyrIDftDimChamfer* self, int from, int to) {
    if (from == to) return;
    KyrIDrwDimDimension_var dimension(self);
    KyrIDrwDimValue_var value = dimension ? dimension->GetValue() : nullptr;
    KyrIDrwDimValueComponent_var main = value ? value->GetMainComponent() : nullptr;
    if (!main) return;
    // The dual component is reformatted only while the dual value is displayed. Its formats are
    // otherwise left as they were.
    KyrIDrwDimValueComponent_var dual = value->GetDualValueDisplay() != 0 ? value->GetDualComponent() : nullptr;
    KyrBaseUnknown_var standardFeature = KyrAnnModelToolbox::GetStandard(dimension.get());
    KyrIDrwStandard_var standard(standardFeature.get());
    KyrIDibStandardContent_var content(standardFeature.get());
    ReformatComponent(main.get(), from, to, standard.get(), content.get());
    if (dual) ReformatComponent(dual.get(), from, to, standard.get(), content.get());
}
}  // namespace

HRESULT KyrEDftDimChamfer::GetRepresentationType(int* type) {
    if (!type) return E_INVALIDARG;
    KyrIAnnDimensionModel_var model = Model(this);
    if (!model) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(model->GetChamferRepType(*type)), "")) return E_UNEXPECTED;
    KyrIDrwDimDimensionMdl_var buildModel(static_cast<KyrIDftDimChamfer*>(this));
    if (!KyrCheckPointer(buildModel.get(), KYR_CHECK_NULL_HANDLER)) return S_OK;
    // The type has already been written at this point, so a caller that gets KyrChamferFrozen can
    // still use it.
    if (buildModel->GetCreationType() == 5 ||
        KyrDrwDimBuildToolbox::HasImpossibleUpdateColor(buildModel.get(), nullptr))
        return KyrChamferFrozen;
    return S_OK;
}

HRESULT KyrEDftDimChamfer::SetRepresentationType(int type) {
    if (type != 2 && type != 3) return E_INVALIDARG;
    int current = 0;
    const HRESULT read = GetRepresentationType(&current);
    if (SUCCEEDED(read) && current == type) return S_OK;
    // Of the unsuccessful reads only the frozen state refuses the change. After any other failure
    // the new type is still tried.
    if (read == KyrChamferFrozen) return E_FAIL;
    KyrIAnnDimensionModel_var model = Model(this);
    if (!model) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(model->SetChamferRepType(type)), "")) return E_UNEXPECTED;
    KyrIDrwDimDimension_var dimension(static_cast<KyrIDftDimChamfer*>(this));
    if (dimension) dimension->RemoveClipping();
    if (type == 2) {
        KyrIDrwDimDimensionLine_var line = dimension ? dimension->GetDimensionLine() : nullptr;
        if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        // Type 2 does not keep line representations 2 and 3: 2 becomes 0 and 3 becomes 1, while
        // others stay. The value is read once, so both tests look at the old one.
        const int representation = line->GetRepresentation();
        if (representation == 2) line->SetRepresentation(0);
        if (representation == 3) line->SetRepresentation(1);
    }
    return S_OK;
}

HRESULT KyrEDftDimChamfer::GetValueFormat(KyrDrwDimChfValFormat* format) {
    if (!format) return E_INVALIDARG;
    KyrIAnnDimensionModel_var model = Model(this);
    if (!model) return E_UNEXPECTED;
    int read = 0;
    if (!KyrCheckBool(SUCCEEDED(model->GetChamferValFormat(read)), "")) return E_UNEXPECTED;
    *format = KyrDrwDimChfValFormat(read);
    return S_OK;
}

HRESULT KyrEDftDimChamfer::SetValueFormat(KyrDrwDimChfValFormat format) {
    if (!Known(format)) return E_INVALIDARG;
    KyrDrwDimChfValFormat current{};
    // The current format has to be read before the model is changed, because Reformat needs it to
    // know what each place holds. If the read fails, current stays 0, which Reformat reports as
    // unknown, and the records then come from the standard alone.
    if (SUCCEEDED(GetValueFormat(&current)) && current == format) return S_OK;
    KyrIAnnDimensionModel_var model = Model(this);
    if (!model) return E_UNEXPECTED;
    if (!KyrCheckBool(SUCCEEDED(model->SetChamferValFormat(format)), "")) return E_UNEXPECTED;
    Reformat(this, current, format);
    return S_OK;
}

HRESULT KyrEDftDimChamfer::GetValues(double* first, double* second) {
    if (!first || !second) return E_INVALIDARG;
    *first = 0.0;
    *second = 0.0;
    KyrIDrwDimDimensionMdlLocal_var local(static_cast<KyrIDftDimChamfer*>(this));
    if (!KyrCheckPointer(local.get(), "")) return E_UNEXPECTED;
    KyrRawColldouble values;
    // On S_FALSE both outputs are 0.0, as they were set above.
    if (FAILED(local->GetDimensionValues(values))) return S_FALSE;
    // The collection is counted from 1. With a single value, second stays 0.0 and the result is
    // still S_OK.
    if (values.Size() >= 1) *first = values[1];
    if (values.Size() >= 2) *second = values[2];
    return S_OK;
}
