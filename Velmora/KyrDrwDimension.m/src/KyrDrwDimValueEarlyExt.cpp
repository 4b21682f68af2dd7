/*
 * Reads and writes the value of a drawing dimension, stored in named blocks of an early object.
 * Each access selects a block first and then addresses a slot in it, so the selected block is
 * state shared by all the methods. Position, angle and the text of the value are delegated to the
 * dimension feature two fathers up, while the number itself lives with the dimension line. Main
 * and dual parts are handed out as subset objects, made per call or held while a KeepComponents
 * scope is open. The dual part exists only once CreateDualValue has made its blocks.
 */
#include "KyrDrwDimValueEarlyExt.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwDimValueSubset.h"
#include "KyrError.h"
#include "KyrIDftElementWithStandard.h"
#include "KyrIDftStandard.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwStandard.h"
#include "KyrIEarlySpec.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrPnx.h"
#include "KyrSpecKinds.h"
#include "KyrSysLog.h"
#include "KyrTrace.h"

KyrImplementClass(KyrDrwDimValueEarlyExt, CodeExtension, KyrBaseUnknown, KyrDrwDimValueEarly);

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimValueEarlyExt");

KyrTrace annDimModel("AnnDimModel", "Dimension model", 0, "STDERR", 1024);

constexpr int kAngleDimension = 4;
constexpr int kChamferDimension = 14;

const KyrDrwDimValueInstanceBlock& Inst = DimValueInstanceBlock;
const KyrDrwDimValueStyleBlock& Style = DimValueStyleBlock;
const KyrDrwDimValueComponentBlock& Comp = DimValueComponentBlock;
const KyrDrwDimToleranceBlock& Tol = DimToleranceBlock;

// The dimension feature that owns a value early object: the father of its father.
KyrISpecObject_var DimensionOf(KyrISpecObject* early) {
    if (!early) return nullptr;
    // Each father is adopted into a handle at once, so its reference is released on every way out.
    // A missing link at either level gives null, which the callers treat as having no dimension.
    KyrISpecObject_var dimensionEarly = KyrAdopt(early->GetFather());
    if (!dimensionEarly) return nullptr;
    return KyrAdopt(dimensionEarly->GetFather());
}
KyrISpecObject_var DimensionOf(KyrBaseUnknown* valueEarly) {
    KyrISpecObject_var early(valueEarly);
    return DimensionOf(early.get());
}

// The value subset held in a smart pointer: a subset itself, known by its meta class, is taken as it is; anything
// else goes through the language's cast.
KyrDrwDimValueSubset* SubsetOf(KyrBaseUnknown* held) {
    if (!held) return nullptr;
    // The meta class comparison is exact, which is what permits the static cast; an object of a
    // derived class fails it and takes the dynamic cast.
    if (held->GetMetaObject() == KyrDrwDimValueSubset::MetaObject()) return static_cast<KyrDrwDimValueSubset*>(held);
    return dynamic_cast<KyrDrwDimValueSubset*>(held);
}

// The early object the extension belongs to; it always is one.
KyrIEarlySpec_var Early(KyrBaseUnknown* self) {
    KyrIEarlySpec_var early(self);
    if (!early) KyrFatalError("0", __FILE__, __LINE__);
    return early;
}

// The value early object with its block made current.
KyrIEarlySpec_var Block(KyrBaseUnknown* self, const char* block) {
    KyrIEarlySpec_var early = Early(self);
    early->SelectBlock(block);
    return early;
}
}  // namespace

void KyrDrwDimValueEarlyExt::GetPosition(KyrMathPoint2D* position) {
    if (!position) return;
    KyrIDrwAnnotation_var annotation(DimensionOf(this).get());
    if (!annotation) return;
    // The current coordinates go in as starting values, so a coordinate that the annotation does
    // not fill keeps what the caller had.
    double x = position->GetX(), y = position->GetY();
    annotation->GetPosition(x, y);
    position->SetCoord(x, y);
}

void KyrDrwDimValueEarlyExt::SetPosition(const KyrMathPoint2D* position) {
    if (!position) return;
    KyrIDrwAnnotation_var annotation(DimensionOf(this).get());
    if (annotation) annotation->SetPosition(position->GetX(), position->GetY());
}

double KyrDrwDimValueEarlyExt::GetAngle() {
    KyrIDrwAnnotation_var annotation(DimensionOf(this).get());
    return annotation ? annotation->GetOrientation() : 0.0;
}

void KyrDrwDimValueEarlyExt::SetAngle(double angle) {
    KyrIDrwAnnotation_var annotation(DimensionOf(this).get());
    if (annotation) annotation->SetOrientation(angle);
}

// The y value is read only when CheckTypPos answers S_OK. Otherwise y keeps what the caller put
// there, and the result is S_OK all the same, so callers should initialise y beforehand.
HRESULT KyrDrwDimValueEarlyExt::GetDecVal(double& x, double& y) {
    KyrIEarlySpec_var early = Block(this, "DimValInst");
    x = early->GetDouble(Inst.DecValX().SlotIndex);
    // The standard's check reads no block of this object: "DimValInst" is still the selected one.
    if (CheckTypPos() == S_OK) y = early->GetDouble(Inst.DecValY().SlotIndex);
    return S_OK;
}

HRESULT KyrDrwDimValueEarlyExt::SetDecVal(double x, double y) {
    KyrIEarlySpec_var early = Block(this, "DimValInst");
    early->SetDouble(x, Inst.DecValX().SlotIndex);
    if (CheckTypPos() == S_OK) {
        // Selected again after the check, so that the y slot is addressed in this block whatever
        // was current in between.
        early->SelectBlock("DimValInst");
        early->SetDouble(y, Inst.DecValY().SlotIndex);
    }
    return S_OK;
}

// Looks in two places: the "DimMath" block of the dimension line first, then "DimValInst" of this
// object. The first read of a value held only in the second place also writes it into the first,
// so this getter can modify the model. Without a dimension or a line it answers 0.0.
double KyrDrwDimValueEarlyExt::GetValue() {
    KyrISpecObject_var self(static_cast<KyrIDrwDimValue*>(this));
    if (!self) KyrFatalError("0", __FILE__, __LINE__);
    KyrIEarlySpec_var valueEarly = Early(this);
    // The object as KyrISpecObject is already at hand: the dimension is reached from it.
    KyrISpecObject_var feature = DimensionOf(self.get());
    if (!feature) return 0.0;
    KyrIDrwDimDimension_var dimension(feature.get());
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return 0.0;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIEarlySpec_var lines(line.get());
    if (!KyrCheckPointer(lines.get(), KYR_CHECK_NULL_HANDLER)) return 0.0;

    const int slot = DimMathBlock.DecimalValue().SlotIndex;
    lines->SelectBlock("DimMath");
    // Tested with IsValuated rather than by comparing with zero, because 0.0 is a legitimate
    // stored value and must not trigger the move.
    if (lines->IsValuated(KyrSpecKindDouble, slot)) return lines->GetDouble(slot);
    // The value as first stored moves into "DimMath", where it is read from then on. A stored value that is no
    // number is answered but not moved: it stays where it was stored, and a build refuses it before writing.
    valueEarly->SelectBlock("DimValInst");
    const double value = valueEarly->GetDouble(Inst.free().SlotIndex);
    // Reading the old place selected a block on the value object; the line's block is selected
    // again before the write to it.
    lines->SelectBlock("DimMath");
    if (std::isfinite(value)) lines->SetDouble(value, slot);
    return value;
}

// Stores the number in "DimMath", refreshes the multiple tolerances and then passes the value on
// to the knowledge parameter. The stored number comes first, so a failure to find the parameter
// leaves the dimension itself already updated.
void KyrDrwDimValueEarlyExt::SetValue(double value) {
    KyrISpecObject_var feature = DimensionOf(this);
    KyrIDrwDimDimension_var dimension(feature.get());
    KyrISpecAttrAccess_var access(feature.get());
    if (!KyrCheckPointer(dimension.get() && access.get(), KYR_CHECK_NULL_HANDLER)) return;

    const int type = dimension->GetDimType();
    // The trace scope and its lines are made only for an active channel: an inactive one prints nothing, and
    // the scope's name and the feature's name would be strings made for nothing on every build.
    std::optional<KyrDibTraAutoInOutAndIndent> scope;
    if (annDimModel.IsActive()) {
        scope.emplace(annDimModel, "KyrDrwDimValueEarly::SetValue");
        // The address is printed at the width of a pointer.
        annDimModel.TraPrint("name=%s @=%jX\n", feature->GetName().ConvertToChar(),
                             static_cast<uintmax_t>(reinterpret_cast<uintptr_t>(feature->GetImpl())));
    }

    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIEarlySpec_var lines(line.get());
    if (!KyrCheckPointer(lines.get(), KYR_CHECK_NULL_HANDLER)) return;
    lines->SelectBlock("DimMath");
    if (scope) annDimModel.TraPrint("%sThe new dimension value is %#.25g\n", scope->Indentation(), value);

    const int slot = DimMathBlock.DecimalValue().SlotIndex;
    // An unchanged value ends the call before the tolerance update and the parameter. The
    // comparison is exact, so 25.0 replaced by 25.0000001 goes through, and so does a NaN, which
    // equals nothing.
    if (lines->GetDouble(slot) == value) return;
    lines->SetDouble(value, slot);
    KyrDrwDimServices::UpdateMultiTol(dimension, 0);

    // The knowledge parameter follows the value: lengths in metres, angles as given, chamfers have none.
    KyrGuarded([&] {
        // This return leaves only the lambda. A chamfer has had its number stored and its
        // tolerances updated by then.
        if (type == kChamferDimension) return;
        const bool angle = type == kAngleDimension;
        KyrISpecAttrKey* key = angle ? KyrKeySetDraftCatalog::GetKeyDrwDimensionValueAsAngle()
                                     : KyrKeySetDraftCatalog::GetKeyDrwDimensionValueAsLength();
        KyrIPnxParm_var parameter = KyrAdopt(KyrPnx_GetParm(access.get(), key, 1));
        if (!KyrCheckPointer(parameter.get(), KYR_CHECK_NULL_HANDLER)) return;
        // A length of 25.0 reaches the parameter as 0.025, while an angle of 25.0 stays 25.0. Only
        // the parameter is scaled; the block keeps 25.0 in both cases.
        parameter->Valuate(angle ? value : value * 0.001);
    });
}

// The text comes from the dimension's model, not from this object's blocks. An empty text counts
// as a failure, so after S_OK the caller has at least one character; after E_FAIL the text should
// not be relied on.
HRESULT KyrDrwDimValueEarlyExt::GetStringValue(KyrUnicodeString& text) {
    KyrIEarlySpec_var early(static_cast<KyrIDrwDimValue*>(this));
    KyrISpecObject_var object(static_cast<KyrIDrwDimValue*>(this));
    if (!KyrCheckPointer(early.get() && object.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimDimensionMdl_var model(DimensionOf(this).get());
    if (!model) return E_FAIL;
    if (FAILED(model->GetStringValue(text)) || text.GetLengthInChar() < 1) return E_FAIL;
    return S_OK;
}

KyrIDrwDimFakeComponent_var KyrDrwDimValueEarlyExt::GetFakeComponent() {
    return KyrIDrwDimFakeComponent_var(static_cast<KyrIDrwDimFakeComponent*>(this));
}

// Opens a scope in which GetMainComponent and GetDualComponent answer the same subsets again
// instead of making new ones. Scopes may nest, and only the outermost one takes over a subset kept
// from an earlier scope. The value object must outlive the scope, because the destructor writes to
// it.
KyrDrwDimValueEarlyExt::KeepComponents::KeepComponents(KyrDrwDimValueEarlyExt* value, KyrBaseUnknown_var* kept)
    : _value(value), _kept(kept) {
    if (!_value) return;
    // The depth is raised in the first operand, so it is counted even when nothing was kept. The
    // destructor always lowers it for a non-null value, and the two must stay in balance.
    if (_value->_keepDepth++ > 0 || !_kept || !*_kept) return;
    auto* subset = SubsetOf(_kept->get());
    // A subset kept for another early object would read and write the wrong dimension, so it is
    // not taken over; the first request in the scope then makes a new one.
    if (!subset || !subset->IsOn(Early(_value).get())) return;
    // Switching the keeping on also forgets any earlier model, so the first use in this scope
    // looks it up afresh.
    subset->KeepModel(true);
    _value->_mainSubset.Set(subset);
}

KyrDrwDimValueEarlyExt::KeepComponents::~KeepComponents() {
    // With two nested scopes the depth goes from 2 to 1 here and the inner one leaves everything
    // in place; the outer one reaches 0 and cleans up.
    if (!_value || --_value->_keepDepth > 0) return;
    // The main subset is handed back before the loop clears the holder, or the caller would get
    // nothing to pass to the next scope. The dual subset is not handed back.
    if (_kept) *_kept = _value->_mainSubset.Get();
    for (KyrBaseUnknown_WR* held : {&_value->_mainSubset, &_value->_dualSubset}) {
        // A subset may live on in a caller's handle after the scope, so it must stop answering
        // from its remembered model.
        if (auto* subset = SubsetOf(held->Raw())) subset->KeepModel(false);
        held->Set(nullptr);
    }
}

// Outside a KeepComponents scope each call makes a new subset. Inside one, the first subset made
// is held and answered again, and it also remembers its dimension model, which saves climbing the
// fathers on every access.
KyrIDrwDimValueComponent_var KyrDrwDimValueEarlyExt::GetMainComponent() {
    if (KyrBaseUnknown* held = _keepDepth > 0 ? _mainSubset.Raw() : nullptr)
        return KyrIDrwDimValueComponent_var(held);
    KyrBaseUnknown_var early(Early(this).get());
    auto* made = new KyrDrwDimValueSubset(early, "Main");
    KyrBaseUnknown_var subset = KyrAdopt(static_cast<KyrBaseUnknown*>(made));
    if (_keepDepth > 0) {
        // The holder and the model keeping are set together, because the end of the scope undoes
        // them together.
        made->KeepModel(true);
        _mainSubset.Set(subset.get());
    }
    return KyrIDrwDimValueComponent_var(subset.get());
}

KyrIDrwDimValueComponent_var KyrDrwDimValueEarlyExt::GetDualComponent() {
    KyrIEarlySpec_var early = Early(this);
    // Tested ahead of the held subset, so a value without a dual block answers null even inside a
    // scope. PartsFor depends on this null to know that the dual value has still to be created.
    if (!early->HasBlock("DimValCompDual")) return nullptr;
    if (KyrBaseUnknown* held = _keepDepth > 0 ? _dualSubset.Raw() : nullptr)
        return KyrIDrwDimValueComponent_var(held);
    auto* made = new KyrDrwDimValueSubset(KyrBaseUnknown_var(early.get()), "Dual");
    KyrBaseUnknown_var subset = KyrAdopt(static_cast<KyrBaseUnknown*>(made));
    if (_keepDepth > 0) {
        made->KeepModel(true);
        _dualSubset.Set(subset.get());
    }
    return KyrIDrwDimValueComponent_var(subset.get());
}

int KyrDrwDimValueEarlyExt::GetDualValueDisplay() {
    return Block(this, "DimValStyle")->GetOctet(Style.DualValueDisplay().SlotIndex);
}

int KyrDrwDimValueEarlyExt::GetReference() {
    return Block(this, "DimValStyle")->GetOctet(Style.Reference().SlotIndex);
}

int KyrDrwDimValueEarlyExt::GetOrientation() {
    return Block(this, "DimValStyle")->GetOctet(Style.Orientation().SlotIndex);
}

void KyrDrwDimValueEarlyExt::SetReference(int reference) {
    // Stored as an octet, so only the low eight bits survive: 3 stays 3, and -1 is read back as
    // 255.
    Block(this, "DimValStyle")->SetOctet(reference & 0xFF, Style.Reference().SlotIndex);
}

void KyrDrwDimValueEarlyExt::SetOrientation(int orientation) {
    Block(this, "DimValStyle")->SetOctet(orientation & 0xFF, Style.Orientation().SlotIndex);
}

void KyrDrwDimValueEarlyExt::SetDualValueDisplay(int mode) {
    Block(this, "DimValStyle")->SetOctet(mode & 0xFF, Style.DualValueDisplay().SlotIndex);
    // Turning the display on makes sure that the dual blocks exist. Turning it off keeps them, so
    // the dual settings are still there when it is turned on again.
    if (mode != 0) CreateDualValue(nullptr);
}

// The argument is ignored: the main part is made from the early object by GetMainComponent and is
// never stored from outside.
void KyrDrwDimValueEarlyExt::SetMainComponent(KyrIDrwDimValueComponent_var component) {
    (void)component;
}

// Starts the dual part as a copy of the main one, first the component settings and then the
// tolerance. The argument is ignored and may be null. Calling it again is harmless to the data,
// since an existing dual block ends the call before anything is overwritten.
void KyrDrwDimValueEarlyExt::CreateDualValue(KyrIDrwDimValueComponent_var component) {
    (void)component;
    KyrIEarlySpec_var early = Early(this);
    if (early->HasBlock("DimValCompDual")) return;

    early->SelectBlock("DimValCompMain");
    // All values are read into locals first, because creating the dual block makes it current and
    // a later read would come from the new block. Main and dual have the same layout, so the same
    // slot numbers serve for both.
    const int textColor = early->GetInt(Comp.TextColor().SlotIndex);
    const double angle = early->GetDouble(Comp.Angle().SlotIndex);
    const double spacing = early->GetDouble(Comp.Spacing().SlotIndex);
    const double ratio = early->GetDouble(Comp.Ratio().SlotIndex);
    const double size = early->GetDouble(Comp.Size().SlotIndex);
    const double precision = early->GetDouble(Comp.Precision().SlotIndex);
    const KyrUnicodeString police = early->GetString(Comp.PoliceName().SlotIndex);
    const int type = early->GetOctet(Comp.Type().SlotIndex);
    const int unit = early->GetOctet(Comp.Unit().SlotIndex);
    const int numDescr = early->GetOctet(Comp.NumDescrFmt().SlotIndex);
    const int displayFact = early->GetOctet(Comp.DisplayFact().SlotIndex);

    // The creation leaves the new block current.
    early->CreateBlock("BasicEasy", "DimValCompDual", 1024, 1, 0);
    early->SetInt(textColor, Comp.TextColor().SlotIndex);
    early->SetDouble(angle, Comp.Angle().SlotIndex);
    early->SetDouble(spacing, Comp.Spacing().SlotIndex);
    early->SetDouble(ratio, Comp.Ratio().SlotIndex);
    early->SetDouble(size, Comp.Size().SlotIndex);
    early->SetDouble(precision, Comp.Precision().SlotIndex);
    // The texts are the one setting not copied: each element starts empty. With three elements the
    // loop clears the offsets 2, 1 and 0 from the first text slot.
    for (int element = Comp.Texts().SlotCount - 1; element >= 0; --element)
        early->SetString(KyrUnicodeString(), Comp.Texts().SlotIndex + element);
    early->SetString(police, Comp.PoliceName().SlotIndex);
    early->SetOctet(type, Comp.Type().SlotIndex);
    early->SetOctet(unit, Comp.Unit().SlotIndex);
    early->SetOctet(numDescr, Comp.NumDescrFmt().SlotIndex);
    early->SetOctet(displayFact, Comp.DisplayFact().SlotIndex);

    // The new dual component block is still current here, so the main tolerance has to be selected
    // before its slots are read.
    early->SelectBlock("DimTolMain");
    const int displayMode = early->GetInt(Tol.DisplayMode().SlotIndex);
    const double upper = early->GetDouble(Tol.UpperValue().SlotIndex);
    const double lower = early->GetDouble(Tol.LowerValue().SlotIndex);
    const KyrUnicodeString second = early->GetString(Tol.SecondAlphaTol().SlotIndex);
    const KyrUnicodeString first = early->GetString(Tol.FirstAlphaTol().SlotIndex);
    const int noDescr = early->GetOctet(Tol.NoDescr().SlotIndex);
    const int convertMode = early->GetOctet(Tol.ConvertMode().SlotIndex);
    const int toleranceType = early->GetOctet(Tol.ToleranceType().SlotIndex);

    // Created in the same call as "DimValCompDual", after it. The test at the top looks at that
    // component block alone and thereby stands for both.
    early->CreateBlock("BasicEasy", "DimTolDual", 1024, 1, 0);
    early->SetInt(displayMode, Tol.DisplayMode().SlotIndex);
    early->SetDouble(upper, Tol.UpperValue().SlotIndex);
    early->SetDouble(lower, Tol.LowerValue().SlotIndex);
    early->SetString(second, Tol.SecondAlphaTol().SlotIndex);
    early->SetString(first, Tol.FirstAlphaTol().SlotIndex);
    early->SetOctet(noDescr, Tol.NoDescr().SlotIndex);
    early->SetOctet(convertMode, Tol.ConvertMode().SlotIndex);
    early->SetOctet(toleranceType, Tol.ToleranceType().SlotIndex);
}

int KyrDrwDimValueEarlyExt::GetFakeMode() {
    return Block(this, "DimValInst")->GetOctet(Inst.FakeMode().SlotIndex);
}

KyrUnicodeString KyrDrwDimValueEarlyExt::GetFakeMainValue() {
    return Block(this, "DimValInst")->GetString(Inst.FakeMainValue().SlotIndex);
}

KyrUnicodeString KyrDrwDimValueEarlyExt::GetFakeDualValue() {
    return Block(this, "DimValInst")->GetString(Inst.FakeDualValue().SlotIndex);
}

// Changing the mode also discards both fake texts, even when the mode stays the same. A caller
// therefore sets the mode first and the texts afterwards; in the other order the texts are lost.
void KyrDrwDimValueEarlyExt::SetFakeMode(int mode) {
    KyrIEarlySpec_var early = Block(this, "DimValInst");
    for (int slot : {Inst.FakeMainValue().SlotIndex, Inst.FakeDualValue().SlotIndex}) {
        if (!early->IsValuated(KyrSpecKindString, slot)) continue;
        // A failed removal ends the call before the mode is written, so the old mode remains,
        // though the main text may already be gone.
        if (!KyrCheckBool(SUCCEEDED(early->Unvaluate(KyrSpecKindString, slot)), "")) return;
    }
    early->SetOctet(mode & 0xFF, Inst.FakeMode().SlotIndex);
}

void KyrDrwDimValueEarlyExt::SetFakeMainValue(KyrUnicodeString text) {
    Block(this, "DimValInst")->SetString(text, Inst.FakeMainValue().SlotIndex);
}

void KyrDrwDimValueEarlyExt::SetFakeDualValue(KyrUnicodeString text) {
    Block(this, "DimValInst")->SetString(text, Inst.FakeDualValue().SlotIndex);
}

// Answers S_OK only if the standard of the dimension gives 0 for "DIMTYPos". A different number
// and a missing standard both answer E_FAIL, so the result works as a yes or no that decides
// whether GetDecVal and SetDecVal handle y.
HRESULT KyrDrwDimValueEarlyExt::CheckTypPos() {
    KyrIDftElementWithStandard_var withStandard(DimensionOf(this).get());
    if (!withStandard) return E_FAIL;
    KyrIDftStandard* standard = nullptr;
    if (FAILED(withStandard->GetStandard(&standard)) || !standard) return E_FAIL;
    // Adopted before the next tests, so that the reference received from GetStandard is released
    // on their early returns too.
    KyrIDftStandard_var held = KyrAdopt(standard);
    KyrIDrwStandard_var drwStandard(held.get());
    if (!drwStandard) return E_FAIL;
    int typPos = 0;
    if (FAILED(drwStandard->GetIntegerParameter("DIMTYPos", 1, typPos))) return E_FAIL;
    return typPos == 0 ? S_OK : E_FAIL;
}
