/*
 * Reads and writes the display settings of one dimension value: its format name, unit, precision,
 * type and display factor. The settings live in the dimension model reached from the early object,
 * not in this class, and _dual decides at construction whether the Dual or the Main accessors of
 * that model are used. Apart from precision, which is a double, they are stored as single octets.
 * The format name is kept as a position in the annotation standard's list of numerical displays,
 * so name and description requests need the standard as well as the model.
 */
#include "KyrDrwDimSecondaryValueSubset.h"

#include "KyrDrwDimValueSubset.h"
#include "KyrDrwNumDispDescr.h"
#include "KyrInternalCheck.h"
#include "KyrISpecObject.h"

KyrImplementClass(KyrDrwDimSecondaryValueSubset, Implementation, KyrBaseUnknown, KyrNull);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimSecondaryValueSubset");

const char* const kNumericalDisplay = "NUMERICAL_DISPLAY";

using Model = KyrIAnnDimensionModel;
using OctetGet = HRESULT (Model::*)(unsigned char&);
using OctetSet = HRESULT (Model::*)(unsigned char);

// Success codes other than S_OK also pass, so a caller that cares about the difference has to look
// at the status itself, as GetFormatPrecision does.
bool Done(HRESULT status) {
    return KyrCheckBool(SUCCEEDED(status), "");
}

// Reads a Main or Dual octet into value (0 when not stored); S_OK or E_UNEXPECTED.
HRESULT ReadOctet(Model* model, OctetGet get, int& value) {
    // Cleared before the first exit, so a failed read leaves 0 and not the caller's earlier
    // number.
    value = 0;
    if (!model) return E_UNEXPECTED;
    unsigned char stored = 0;
    if (!Done((model->*get)(stored))) return E_UNEXPECTED;
    value = stored;
    return S_OK;
}
HRESULT WriteOctet(Model* model, OctetSet set, int value) {
    if (!model) return E_UNEXPECTED;
    // Only the low eight bits are kept: 255 is stored unchanged, while 300 is stored as 44.
    return Done((model->*set)(static_cast<unsigned char>(value & 0xff))) ? S_OK : E_UNEXPECTED;
}
}  // namespace

KyrDrwDimSecondaryValueSubset::KyrDrwDimSecondaryValueSubset(KyrBaseUnknown_var early, int dual)
    : _dual(dual), _early(early.get()) {}

KyrDrwDimSecondaryValueSubset::~KyrDrwDimSecondaryValueSubset() = default;

// Works on any object that can be cast to this class and answers null for others, or when there is
// no early object. Model() adopts the raw pointer returned here, so a direct caller has to take
// care of that reference too.
KyrIAnnDimensionModel* KyrDrwDimSecondaryValueSubset::GetDimensionModel(KyrBaseUnknown* object) {
    auto* subset = KyrSysDynamicCast<KyrDrwDimSecondaryValueSubset>(object);
    if (!KyrCheckPointer(subset, "")) return nullptr;
    return subset->_early ? KyrDrwDimValueSubset::ModelOfEarly(subset->_early.get()) : nullptr;
}

KyrIAnnDimensionModel_var KyrDrwDimSecondaryValueSubset::Model() {
    KyrIAnnDimensionModel_var model = KyrAdopt(GetDimensionModel(this));
    // The check only reports a null model; the null is still returned, and callers test for it.
    KyrCheckPointer(model.get(), "");
    return model;
}

// True means the octet could be read, not that a format is set: a position of 0 with a true result
// means none is stored. In the accessor names, Model:: finds the type alias although the class has
// a method Model(), because a name before :: is looked up among types and namespaces only.
bool KyrDrwDimSecondaryValueSubset::Position(int& position) {
    return SUCCEEDED(ReadOctet(Model().get(), _dual ? &Model::GetDualNumDescrFmt : &Model::GetMainNumDescrFmt,
                               position));
}

HRESULT KyrDrwDimSecondaryValueSubset::GetFormatName(KyrUnicodeString& name) {
    KyrIAnnotationStandard_var standard;
    if (!KyrCheckBool(SUCCEEDED(GetAnnotationStandard(standard)) && standard, "")) return E_UNEXPECTED;
    int position = 0;
    if (!Position(position)) return E_UNEXPECTED;
    // Positions in the standard start at 1, so 0 means there is no name to give; S_FALSE reports
    // that and name is left as it was.
    if (position < 1) return S_FALSE;
    standard->GetDescriptionName(kNumericalDisplay, position, name);
    return S_OK;
}

HRESULT KyrDrwDimSecondaryValueSubset::GetFormatUnit(int& unit) {
    return ReadOctet(Model().get(), _dual ? &Model::GetDualUnit : &Model::GetMainUnit, unit);
}

HRESULT KyrDrwDimSecondaryValueSubset::GetFormatPrecision(double& precision) {
    KyrIAnnDimensionModel_var model = Model();
    if (!model) return E_UNEXPECTED;
    // Starts from the caller's number, and only an exact S_OK replaces it below. Any other success
    // code keeps the caller's precision as the default, and the method still returns S_OK.
    double stored = precision;
    const HRESULT status = _dual ? model->GetDualPrecision(stored) : model->GetMainPrecision(stored);
    if (!Done(status)) return E_UNEXPECTED;
    if (status == S_OK) precision = stored;
    return S_OK;
}

HRESULT KyrDrwDimSecondaryValueSubset::GetFormatType(int& type) {
    return ReadOctet(Model().get(), _dual ? &Model::GetDualType : &Model::GetMainType, type);
}

HRESULT KyrDrwDimSecondaryValueSubset::GetFormatDisplayFactor(int& factor) {
    return ReadOctet(Model().get(), _dual ? &Model::GetDualNumDispFact : &Model::GetMainNumDispFact, factor);
}

KyrDrwNumDispDescr* KyrDrwDimSecondaryValueSubset::DoGetDescription() {
    KyrIAnnotationStandard_var standard;
    if (!KyrCheckBool(SUCCEEDED(GetAnnotationStandard(standard)) && standard, "")) return nullptr;
    int position = 0;
    if (!Position(position)) return nullptr;
    KyrDrwStdDescription* description = standard->GetDescriptionAt(kNumericalDisplay, position);
    return AsNumericalDisplay(description);
}

KyrISpecObject_var KyrDrwDimSecondaryValueSubset::DoGetFeature() {
    if (!KyrCheckPointer(_early.get(), KYR_CHECK_NULL_HANDLER) ||
        !KyrCheckBool(_early->HasBlock("DimValChfFmt"), ""))
        return nullptr;
    // The block is selected on the early object itself before it is handed out, so the selection
    // is seen by others who hold the same object.
    _early->SelectBlock("DimValChfFmt");
    return KyrISpecObject_var(_early.get());
}

HRESULT KyrDrwDimSecondaryValueSubset::DoSetDisplayFactor(const int& factor) {
    return WriteOctet(Model().get(), _dual ? &Model::SetDualNumDispFact : &Model::SetMainNumDispFact, factor);
}

// The name is turned into its position in the current standard and only that position is written.
// A position below 1 is refused before the write, so the stored format stays unchanged.
HRESULT KyrDrwDimSecondaryValueSubset::DoSetName(const KyrUnicodeString& name) {
    KyrIAnnDimensionModel_var model = Model();
    if (!model) return E_UNEXPECTED;
    KyrIAnnotationStandard_var standard;
    if (!KyrCheckBool(SUCCEEDED(GetAnnotationStandard(standard)) && standard, "")) return E_UNEXPECTED;
    int position = 1;
    standard->HasDescription(kNumericalDisplay, name, position);
    if (position < 1) return E_INVALIDARG;
    return WriteOctet(model.get(), _dual ? &Model::SetDualNumDescrFmt : &Model::SetMainNumDescrFmt, position);
}

HRESULT KyrDrwDimSecondaryValueSubset::DoSetUnit(const int& unit) {
    return WriteOctet(Model().get(), _dual ? &Model::SetDualUnit : &Model::SetMainUnit, unit);
}

HRESULT KyrDrwDimSecondaryValueSubset::DoSetPrecision(const double& precision) {
    KyrIAnnDimensionModel_var model = Model();
    if (!model) return E_UNEXPECTED;
    // Precision bypasses WriteOctet because it is a double and would lose its fraction in an
    // octet.
    const HRESULT status = _dual ? model->SetDualPrecision(precision) : model->SetMainPrecision(precision);
    return Done(status) ? S_OK : E_UNEXPECTED;
}

HRESULT KyrDrwDimSecondaryValueSubset::DoSetType(const int& type) {
    return WriteOctet(Model().get(), _dual ? &Model::SetDualType : &Model::SetMainType, type);
}
