// The dimension services that change a dimension's type, complete a diameter on a thread, and answer which
// measuring and representation modes and which swaps a dimension allows.
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "KyrAnnGeomPrivateToolBox.h"
#include "KyrAnnGeomToolBox.h"
#include "KyrAnnOperator3D2D.h"
#include "KyrAnnParent.h"
#include "KyrAnnPartialDimManager.h"
#include "KyrAnnServices.h"
#include "KyrCntrTopoUtilities.h"
#include "KyrCntrUtilities.h"
#include "KyrDibTolerances.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDimStoredWrites.h"
#include "KyrDrwDimServices.h"
#include "KyrDrwThreadStandardOf.h"
#include "KyrEdge.h"
#include "KyrError.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnDraftingContext.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIDftElementWithStandard.h"
#include "KyrIDftStandard.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimFakeComponent.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwStandard.h"
#include "KyrIEarlySpec.h"
#include "KyrIPnxParm.h"
#include "KyrISpecAttrAccess.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrLgcStdParameter.h"
#include "KyrPrtThread.h"

namespace {
KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimServices");

// TypeLines keeps pointers to these two constants instead of copies, so they must stay at
// namespace scope, where they outlive each TypeLines.
const KyrUnicodeString kDiameterPrefix("<DIAMETER>");
const KyrUnicodeString kRadiusPrefix("R");

bool OneOf(int value, std::initializer_list<int> values) {
    for (int candidate : values)
        if (candidate == value) return true;
    return false;
}

// What a type asks of the lines and, for an existing dimension, of the value prefix and the symmetry.
struct TypeLines {
    // The defaults are what the linear types get. They equal the DimLineType and ExtensionLineType
    // values CreateLinesEarly writes, so a type that changes neither leaves a new dimension's line
    // kinds as they were created.
    int dimLineType = 1;
    int extensionLineType = 0;
    // Null means the type has no prefix of its own, and the value text is then left alone.
    const KyrUnicodeString* prefix = nullptr;
    bool symmetryOff = false;
};

// The lines of the types a dimension may be given; false for a refused type. The linear types 0, 1, 2, 3, 14
// and 26 change only their line kinds.
bool LinesOfType(int type, TypeLines& lines) {
    // The reset comes first, so a caller that reuses a TypeLines sees nothing of an earlier type,
    // and a refused type leaves the defaults behind.
    lines = TypeLines();
    if (OneOf(type, {0, 1, 2, 3, 14, 26})) return true;
    if (OneOf(type, {10, 11, 12, 25})) {
        lines.prefix = &kDiameterPrefix;
        return true;
    }
    if (OneOf(type, {6, 7, 8, 24})) {
        lines.prefix = &kRadiusPrefix;
        lines.symmetryOff = true;
        return true;
    }
    if (OneOf(type, {4, 22})) {
        lines.dimLineType = 3;
        return true;
    }
    // These three share extension line kind 1 but not the rest: type 9 takes the diameter prefix
    // and keeps the symmetry, while 5 and 23 take "R" and switch the symmetry off.
    if (OneOf(type, {5, 9, 23})) {
        lines.extensionLineType = 1;
        lines.prefix = type == 9 ? &kDiameterPrefix : &kRadiusPrefix;
        lines.symmetryOff = type != 9;
        return true;
    }
    return false;
}

// A prefix the system put there (or none): the user's own prefixes stay.
bool IsReplaceablePrefix(const KyrUnicodeString& prefix) {
    // The comparison is exact and covers the whole text. "R" is replaced when a radius becomes a
    // diameter, but "R " with a trailing space or "2x R" counts as the user's text and survives
    // the type change.
    const std::string text = prefix.str();
    return text.empty() || text == "R" || text == "CR" || text == "<DIAMETER>";
}

// The lines early object of a new dimension, with its initial values and those the legacy standard gives.
KyrIEarlySpec_var CreateLinesEarly(KyrBaseUnknown* container) {
    if (!KyrCheckPointer(container, "")) return nullptr;
    KyrIDrwAccessContainer_var access(container);
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    // The container answers with an untyped pointer. It is set back to null on failure so that the
    // adoption below cannot take over a value left by a failed call.
    void* answered = nullptr;
    if (FAILED(access->GetLgcContainer(IID_KyrIAnnotationStandard, &answered))) answered = nullptr;
    KyrIAnnotationStandard_var standard = KyrAdopt(static_cast<KyrIAnnotationStandard*>(answered));
    if (!KyrCheckPointer(standard.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;

    // These starting values also serve when the standard does not give a parameter, since the
    // results of GetParameter are not tested. An untouched symbol 0 and angle 0.0 are still
    // written below, while an untouched length 0.0 is not.
    int leaderSymbol = 0, origin = 0;
    double leaderAngle = 0.0, leaderLength = 0.0;
    standard->GetParameter(&LgcStd_SCHOE2, &leaderSymbol, &origin, 0);
    standard->GetParameter(&LgcStd_SVALO3, &leaderAngle, &origin, 0);
    standard->GetParameter(&LgcStd_SLPPLD, &leaderLength, &origin, 0);

    KyrIEarlySpec_var lines = KyrCreateEarlySpec("KyrDrwDimLinesEarly", "KyrDrwDimLinesEarly", container);
    if (!KyrCheckPointer(lines.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;

    using Ints = std::initializer_list<std::pair<const KyrDimEarlyAttrDescriptor&, int>>;
    using Reals = std::initializer_list<std::pair<const KyrDimEarlyAttrDescriptor&, double>>;
    // The three helpers differ only in the setter they call. A setter receives just a slot index,
    // so the block it writes to is the one last selected: SelectBlock must come before the values
    // of each block.
    auto ints = [&](Ints values) {
        for (const auto& [slot, value] : values) lines->SetInt(value, slot.SlotIndex);
    };
    auto reals = [&](Reals values) {
        for (const auto& [slot, value] : values) lines->SetDouble(value, slot.SlotIndex);
    };
    auto octets = [&](Ints values) {
        for (const auto& [slot, value] : values) lines->SetOctet(value, slot.SlotIndex);
    };

    const auto& line = DimensionLineBlock;
    lines->SelectBlock("DimLine");
    ints({{line.Symbol1(), 1},
          {line.SymbColor1(), 0},
          {line.Symbol2(), 1},
          {line.SymbColor2(), 0},
          {line.Color(), 0},
          {line.PositioningMode(), 1},
          {line.PositioningDomain(), 1},
          {line.DimLineType(), 1},
          {line.OverrunSide(), 2}});
    // A negative symbol from the standard is not written, and the slot keeps whatever the new
    // object holds there.
    if (leaderSymbol >= 0) ints({{line.LeaderSymbolMode(), leaderSymbol}});
    reals({{line.SymbThick1(), 0.0},
           {line.SymbThick2(), 0.0},
           {line.Thickness(), 0.0},
           {line.Angle(), 45.0},
           {line.PositioningShift(), 5.0},
           {line.OverrunLength(), 15.0}});
    // The bounds are exclusive: 359.0 is stored, 360.0 and -360.0 are not. A NaN fails both
    // comparisons and is skipped as well.
    if (leaderAngle > -360.0 && leaderAngle < 360.0) reals({{line.LeaderAngle(), leaderAngle}});
    // A length that is not finite is no length.
    if (std::isfinite(leaderLength) && leaderLength > 0.0) reals({{line.LeaderLength(), leaderLength}});
    octets({{line.Representation(), 0},
            {line.Orientation(), 0},
            {line.Reference(), 2},
            {line.SymbolMode(), 0},
            {line.IsForshorten(), 0},
            {line.TillCenterMode(), 0}});

    const auto& extension = ExtensionLineBlock;
    lines->SelectBlock("ExtensionLine");
    ints({{extension.Color(), 0}, {extension.free1(), 1}, {extension.free2(), 1}});
    reals({{extension.Thickness(), 0.0},
           {extension.OverRun(), 2.0},
           {extension.Gap(), 2.0},
           {extension.LeftExtLineGap(), 2.0},
           {extension.RightExtLineGap(), 2.0},
           {extension.LeftExtLineORun(), 2.0},
           {extension.RightExtLineORun(), 2.0},
           {extension.ExtensionSlant(), 0.0}});
    octets({{extension.ExtensionLineType(), 0},
            {extension.HaveFunnel(), 0},
            {extension.LeftExtLineHide(), 1},
            {extension.RightExtLineHide(), 1}});

    const auto& math = DimMathBlock;
    lines->SelectBlock("DimMath");
    reals({{math.ExtLinePt1X(), 0.0},
           {math.ExtLinePt1Y(), 0.0},
           {math.ExtLinePt2X(), 0.0},
           {math.ExtLinePt2Y(), 0.0},
           {math.ExtLinePtCX(), 0.0},
           {math.ExtLinePtCY(), 0.0},
           {math.DimLinePt1X(), 0.0},
           {math.DimLinePt1Y(), 0.0},
           {math.DimLinePt2X(), 0.0},
           {math.DimLinePt2Y(), 0.0},
           {math.DimLinePtCX(), 0.0},
           {math.DimLinePtCY(), 0.0},
           {math.DecimalValue(), 0.0}});
    octets({{math.LeftExtLineVisu(), 1}, {math.RightExtLineVisu(), 1}});
    return lines;
}

// Puts the prefix on a value text whose prefix is the system's own (or none), keeping its second PS text.
void PrefixText(const KyrIDrwDimText_var& text, const KyrUnicodeString& prefix) {
    // Both PS texts are read and written as a pair, so the second has to be fetched even though
    // only the first is judged and replaced.
    KyrUnicodeString first, second;
    text->GetPSTexts(first, second);
    if (IsReplaceablePrefix(first)) text->SetPSTexts(prefix, second);
}

// Walks from the dimension to the text of its main value component, and to that of the dual one if
// there is one. A missing main text is an error, whereas a missing dual component is normal and
// leaves the result S_OK. Each text is judged separately, so a user's prefix on one does not stop
// the other from being changed.
HRESULT AdjustValuePrefix(KyrBaseUnknown* dimension, const KyrUnicodeString& prefix) {
    if (!KyrCheckPointer(dimension, "")) return E_UNEXPECTED;
    KyrIDrwDimDimension_var object(dimension);
    KyrIDrwDimValue_var value = object ? object->GetValue() : nullptr;
    KyrIDrwDimValueComponent_var main = value ? value->GetMainComponent() : nullptr;
    KyrIDrwDimText_var mainText = main ? main->GetText() : nullptr;
    if (!KyrCheckPointer(mainText.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    PrefixText(mainText, prefix);
    if (KyrIDrwDimValueComponent_var dual = value->GetDualComponent()) {
        KyrIDrwDimText_var dualText = dual->GetText();
        if (!KyrCheckPointer(dualText.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        PrefixText(dualText, prefix);
    }
    return S_OK;
}

// The text of the drafting standard the dimension follows, or the fallback when it cannot be read.
KyrUnicodeString StandardText(KyrBaseUnknown* dimension, const char* keyword, const KyrUnicodeString& fallback) {
    KyrIDftElementWithStandard_var withStandard(dimension);
    // A success code with a null standard is treated like a failure, which is why the pointer is
    // tested along with the result.
    KyrIDftStandard* held = nullptr;
    if (!withStandard || FAILED(withStandard->GetStandard(&held)) || !held) return fallback;
    KyrIDftStandard_var standard = KyrAdopt(held);
    KyrIDrwStandard_var drawingStandard(standard.get());
    KyrUnicodeString text;
    // The fallback covers only a failed read. If the standard answers with an empty text, that
    // empty text is returned and the dimension gets no prefix.
    if (!drawingStandard || FAILED(drawingStandard->GetStringParameter(keyword, 1, text))) return fallback;
    return text;
}

// Whether the thread standard is defined and its parameter is the one the dimension's constraint holds.
bool ThreadOfConstraint(const KyrIPrtThreadStandard_var& thread, const KyrIAnnDimConstraintGeomHandler_var& handler) {
    if (!thread || !handler) return false;
    // Two answers must agree here: the call has to succeed and the flag it fills has to be
    // nonzero. Starting from 0 makes an unfilled flag count as undefined.
    int defined = 0;
    if (FAILED(thread->CheckDefinition(defined)) || defined == 0) return false;
    KyrBaseUnknown_var parameter = KyrAdopt(thread->GetThreadParameter());
    KyrIPnxParm_var constraintParameter = handler->GetConstraintValueParameter();
    // Both parameters must exist before they are compared, so two missing ones do not count as a
    // match.
    return parameter && constraintParameter && parameter->IsEqual(constraintParameter.get());
}

// Shows the description in place of the value: no PS texts, a fake value of mode 2.
void ShowDescription(const KyrIDrwDimText_var& mainText, const KyrIDrwDimFakeComponent_var& fake,
                     const KyrUnicodeString& description) {
    // The PS texts are emptied first because they would otherwise remain around the description,
    // which already is the complete text to show.
    mainText->SetPSText(KyrUnicodeString(), 2);
    mainText->SetPSText(KyrUnicodeString(), 1);
    fake->SetFakeMode(2);
    fake->SetFakeMainValue(description);
}

// The key takes the place of PS text 1, the slot that otherwise holds the prefix, so the measured
// value itself stays visible. The dual text is optional and gets the same key.
void ShowKey(const KyrIDrwDimText_var& mainText, const KyrIDrwDimText_var& dualText, const KyrUnicodeString& key) {
    mainText->SetPSText(key, 1);
    if (dualText) dualText->SetPSText(key, 1);
}
}  // namespace

// Asks the feature itself first and then, for a user feature, its output. The output is taken only
// when there is exactly one, since with several there would be no way to tell which one is meant.
// The list counts from 1, so outputs[1] is that single element. The result is null when neither
// way leads to a thread standard.
KyrIPrtThreadStandard_var KyrDrwThreadStandardOf(KyrBaseUnknown* feature) {
    KyrIPrtThreadStandard_var thread(feature);
    if (thread) return thread;
    KyrIUdfFeature_var udf(feature);
    KyrListValKyrBaseUnknown_var outputs;
    if (udf && SUCCEEDED(udf->GetOutputs(outputs)) && outputs.Size() == 1) thread = outputs[1].get();
    return thread;
}

// Writes the type into the dimension's early object and the matching line kinds into the lines
// early object. A null linesEarly on entry stands for a new dimension: the object is created here
// and handed back. Otherwise the given one is updated in place. The type is checked before
// anything is written, so a refused type such as 13 changes nothing.
HRESULT KyrDrwDimServices::AdjustDimType(KyrBaseUnknown* dimension, KyrDrwDimType type, KyrIEarlySpec*& linesEarly) {
    if (!KyrCheckPointer(dimension, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    TypeLines lines;
    if (!KyrCheckBool(LinesOfType(type, lines), "")) return E_UNEXPECTED;

    KyrISpecAttrAccess_var access(dimension);
    KyrISpecObject_var feature(dimension);
    KyrBaseUnknown_var container = feature ? KyrAdopt(feature->GetFeatContainer()) : nullptr;
    KyrIDrwDimDimension_var object(dimension);
    if (!KyrCheckPointer(access && container && object, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var earlyObject =
        KyrAdopt(access->GetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly(), 0));
    KyrIEarlySpec_var early(earlyObject.get());
    if (!KyrCheckPointer(early.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    // The slot index of DimType is meaningful only within its own block, so this selection has to
    // precede the SetInt below.
    early->SelectBlock("DimInst");
    KyrDimStoredWrites::Written();
    early->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex);

    // Recorded before the creation below, because linesEarly is no longer null afterwards and
    // could not tell a new dimension from an existing one.
    const bool existing = linesEarly != nullptr;
    if (!existing) {
        KyrIEarlySpec_var created = CreateLinesEarly(container.get());
        if (!KyrCheckPointer(created.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        linesEarly = created.get();
        // The smart pointer gives up its reference at the end of this block. The extra reference
        // keeps the object alive and belongs to the caller.
        linesEarly->AddRef();
    }
    // Runs for created and given objects alike. For type 4, the dimension line kind 1 written at
    // creation becomes 3 here, and the extension line kind stays 0.
    linesEarly->SelectBlock("DimLine");
    linesEarly->SetInt(lines.dimLineType, DimensionLineBlock.DimLineType().SlotIndex);
    linesEarly->SelectBlock("ExtensionLine");
    linesEarly->SetOctet(lines.extensionLineType, ExtensionLineBlock.ExtensionLineType().SlotIndex);

    // Only a dimension that came with its lines has its value text and symmetry adapted. A change
    // from type 9 to type 5, for example, turns "<DIAMETER>" into "R" and sets the symmetry mode
    // to 0.
    if (existing) {
        if (lines.prefix) AdjustValuePrefix(dimension, *lines.prefix);
        if (lines.symmetryOff) object->SetSymmetryMode(0);
    }
    return S_OK;
}

// Completes the value of a diameter of type 9 or 11 from the thread it measures. The thread comes
// either as a technological result or as a thread standard, and the latter counts only if its
// parameter is the one the constraint holds. Callers must read the result as a signal: E_FAIL is
// also returned after the value has been completed here.
HRESULT KyrDrwDimServices::AdjustDim(const KyrBaseUnknown_var& feature, KyrIDrwDimDimension_var dimension,
                                     KyrDrwDimType type, KyrIAnnDimConstraintGeomHandler_var handler) {
    if (type != 9 && type != 11) return S_OK;
    if (!feature) return E_FAIL;
    KyrIDrwDimValue_var value = dimension ? dimension->GetValue() : nullptr;
    KyrIDrwDimDimensionMdl_var model(dimension.get());
    if (!KyrCheckPointer(value && model, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    KyrIPrtTechResThread_var result(feature.get());
    // From this style version on, the description goes into the model as one string and no text
    // component is touched. Below it, the PS texts and the fake value are set one by one.
    if (model->GetDimStyleVersion() >= 51800) {
        KyrUnicodeString description;
        if (result) {
            result->GetThreadDescription(description);
            model->SetStringValue(description);
        } else if (KyrIPrtThreadStandard_var thread{feature.get()}; ThreadOfConstraint(thread, handler)) {
            thread->GetDescription(description);
            model->SetStringValue(description);
        }
        // The caller skips its own completion of the value.
        return E_FAIL;
    }

    KyrIDrwDimFakeComponent_var fake = value->GetFakeComponent();
    KyrIDrwDimValueComponent_var main = value->GetMainComponent();
    KyrIDrwDimText_var mainText = main ? main->GetText() : nullptr;
    if (!KyrCheckPointer(fake && mainText, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimValueComponent_var dual = value->GetDualComponent();
    KyrIDrwDimText_var dualText = dual ? dual->GetText() : nullptr;

    if (result) {
        // Flag 0 selects the key and any other value the description. An empty key is ignored, so
        // the existing prefix stays instead of being blanked.
        unsigned char flag = 0;
        result->GetThreadFlag(flag);
        KyrUnicodeString text;
        if (flag == 0) {
            if (SUCCEEDED(result->GetThreadKey(text)) && text.GetLengthInChar() > 0) ShowKey(mainText, dualText, text);
        } else if (SUCCEEDED(result->GetThreadDescription(text))) {
            ShowDescription(mainText, fake, text);
        }
        return E_FAIL;
    }

    KyrIPrtThreadStandard_var thread = KyrDrwThreadStandardOf(feature.get());
    if (!ThreadOfConstraint(thread, handler)) return E_FAIL;

    // Undoes what an earlier ShowDescription may have left. Without the reset, a fake value of
    // mode 2 would still be set when the branch below shows only a key.
    fake->SetFakeMode(0);
    fake->SetFakeMainValue(KyrUnicodeString());
    // The main prefix is restored before the key is read, so a thread without a key still ends
    // with the standard's diameter prefix. A key that is not empty then overwrites it through
    // ShowKey.
    mainText->SetPSText(
        StandardText(dimension.get(), "Styles.DiameterDimension.Default.AssociatedTexts.MainValue.Prefix",
                     kDiameterPrefix),
        1);
    if (dualText) dualText->SetPSText(KyrUnicodeString(), 1);
    KyrUnicodeString text;
    // The outcome is carried by the result code: a failure means no standard designation, which
    // selects the key, and a success selects the description.
    if (FAILED(thread->IsStandardDesignation())) {
        thread->GetKey(text);
        if (text.GetLengthInChar() > 0) ShowKey(mainText, dualText, text);
    } else {
        thread->GetDescription(text);
        ShowDescription(mainText, fake, text);
    }
    return S_OK;
}

HRESULT KyrDrwDimServices::GetComplementaryAngleSector(KyrDrwDimAngleSector sector,
                                                       KyrDrwDimAngleSector& complementary) {
    return KyrAnnServices::GetComplementaryAngleSector(sector, complementary);
}

namespace {
// The configuration of a dimension's data: its style version.
KyrAnnConfiguration ConfigurationOf(const KyrIDrwDimDimensionMdl_var& model) {
    return KyrAnnConfiguration(model->GetDimStyleVersion(), 0, 1.0, 0);
}

// The 2D kind of a parent in the view: a connector through its topology cells taken to 3D and projected, any
// other element as itself. False when it gives none.
bool ParentKind(const KyrIAnn2DPresentationContext_var& view, const KyrBaseUnknown_var& parent,
                const KyrAnnConfiguration& configuration, KyrAnn2DType& kind) {
    if (KyrIDrwConnector_var connector{parent.get()}) {
        KyrListValKyrBaseUnknown_var cells;
        if (FAILED(KyrCntrTopoUtilities::GetTopology(connector.get(), cells, 0)) || cells.Size() == 0) return false;
        KyrAnnParent annParent(view, cells, KyrAnnAssociativity(), configuration);
        KyrMathPlane plane;
        KyrAnnGeomPrivateToolBox::GetMathPlane(view, plane);
        KyrAnnOperator3D2D projector(plane, annParent);
        KyrAnn3DGeometry geometry;
        KyrAnnAssociativity associativity;
        KyrBaseUnknown_var cell;
        KyrAnn2DGeometry projected;
        // The order matters: View fills the 3D geometry that Project then turns into 2D. The
        // short-circuit keeps Project from running on geometry that was never filled.
        if (FAILED(projector.View(geometry, associativity, cell)) || FAILED(projector.Project(geometry, projected)))
            return false;
        kind = projected.GetGeometryType();
        return true;
    }
    KyrAnnParent annParent(view, parent.get());
    return SUCCEEDED(annParent.Get2DType(kind, 0));
}
}  // namespace

// Finds the 2D kind of the first element constrained by a type 13 constraint. The kind is both
// input and output: it keeps the caller's value when nothing can be determined, and the final test
// is made on that value. A caller should therefore initialise it, as IsSwapRadDiamPossible does
// with 0.
HRESULT KyrDrwDimServices::GetRadiusDimType(const KyrIDrwDimDimension_var& dimension, KyrAnn2DType& kind) {
    if (!dimension) return E_INVALIDARG;
    KyrIDrwDimDimensionMdl_var model(dimension.get());
    if (!KyrCheckPointer(model, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    const KyrAnnConfiguration configuration = ConfigurationOf(model);
    KyrBaseUnknown* holder = nullptr;
    if (FAILED(dimension->GetConstraintOrParameter(holder))) holder = nullptr;
    KyrBaseUnknown_var held = KyrAdopt(holder);
    KyrIAnnDimConstraintGeomHandler_var handler(held.get());
    KyrIAnn2DPresentationContext_var view = GetView(dimension);
    if (!handler || !view) return E_INVALIDARG;
    if (handler->GetConstraintType() != 13) return E_UNEXPECTED;
    KyrBaseUnknown_var parent = KyrAdopt(handler->GetConstrainedElement(1));
    // Without a constrained element there is nothing to examine. The kind stays untouched and the
    // call still succeeds, unlike the final range test, which fails for a kind outside 3 to 5.
    if (!parent) return S_OK;
    // The work is done on a copy, so an error halfway through cannot leave a half-determined kind
    // with the caller.
    KyrAnn2DType found = kind;
    // A host error while the geometry is computed leaves the kind as it was.
    if (SUCCEEDED(KyrGuarded([&] {
            if (!ParentKind(view, parent, configuration, found)) found = kind;
        })))
        kind = found;
    return kind >= 3 && kind <= 5 ? S_OK : E_FAIL;
}

HRESULT KyrDrwDimServices::IsSwapRadDiamPossible(const KyrIDrwDimDimension_var& dimension) {
    KyrIDrwDimDimensionMdl_var model(dimension.get());
    if (!KyrCheckPointer(dimension && model, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    const int type = dimension->GetDimType();
    if (!(type >= 5 && type <= 12) && type != 24 && type != 25) return E_FAIL;
    // The result code is ignored on purpose of the kind alone: if the geometry cannot be read, the
    // kind remains 0, which is neither 4 nor 5, and the swap is not refused here.
    if (type == 5) {
        KyrAnn2DType kind = KyrAnn2DType(0);
        GetRadiusDimType(dimension, kind);
        if (kind == 4 || kind == 5) return E_FAIL;
    }
    const int creationType = model->GetCreationType();
    // For creation types other than 0 and 6, each type that got this far may be swapped. For those
    // two, only the radius types may: type 6 gives S_OK, type 10 gives E_FAIL.
    if (creationType != 0 && creationType != 6) return S_OK;
    const bool diameter = (type >= 9 && type <= 12) || type == 25;
    return diameter ? E_FAIL : S_OK;
}

namespace {
// What the modes of a dimension are decided from.
struct ModeInputs {
    // AppendModes has no case for 20, so inputs whose type was never read end in its E_FAIL
    // branch.
    int type = 20;             // the dimension type
    int measuring = 0;         // the current measuring mode
    bool sheetless = false;    // a view outside any sheet that is no detail
    bool partial = false;      // the dimension has limiting elements
    bool envSwitch = false;    // "Kyr_TDE_LA" is defined
    bool trueAllowed = false;  // the true 3D mode may be offered
    KyrAnn2DGeometry first2D, second2D;
    KyrAnn3DGeometry first3D, second3D;
};

// Whether every parent stands on an edge through a connector outside any section, in a view that allows the
// true mode; for a partial dimension, its limiting points must also lie on the first parent in 3D.
bool TrueModeAllowed(const KyrIAnn2DPresentationContext_var& view, const KyrBaseUnknown_var (&parents)[3],
                     const KyrListValKyrBaseUnknown_var& limits, bool envSwitch) {
    for (const KyrBaseUnknown_var& parent : parents) {
        // The second and third parents are optional, so an empty entry is skipped and does not
        // rule out the true mode.
        if (!parent) continue;
        KyrIDrwConnector_var connector(parent.get());
        if (!connector || KyrCntrUtilities::GetSectionData(connector.get())) return false;
        KyrListValKyrBaseUnknown_var cells;
        if (FAILED(KyrCntrTopoUtilities::GetTopology(connector.get(), cells, 0)) || cells.Size() == 0) return false;
        if (!KyrEdge_var(cells[1].get())) return false;
    }
    // The start value differs from 8, so a view that does not report its type is not taken for one
    // that allows the true mode. The environment switch replaces only this view test; the checks
    // on the parents above still apply.
    int viewType = -333;
    KyrIAnnDraftingContext_var context(view.get());
    const bool trueView = context && SUCCEEDED(context->GetViewType(viewType)) && viewType == 8;
    if (!trueView && !envSwitch) return false;
    if (limits.Size() == 0) return true;
    // The list counts from 1. A dimension limited on one side only passes an empty second point.
    const KyrBaseUnknown_var second = limits.Size() > 1 ? limits[2] : KyrBaseUnknown_var();
    return KyrAnnPartialDimManager::CheckPartialPointsForTrueDim(parents[0], limits[1], second) == S_OK;
}

// Appends 1 and 2 as the direction's horizontal and vertical components exceed the tolerance.
void AppendAxes(KyrRawCollint& measuring, KyrMathVector2D direction, double tolerance) {
    // Normalising makes the tolerance independent of the length. An offset of (10, 0) becomes (1,
    // 0) and appends only 1, while (3, 4) becomes (0.6, 0.8) and appends both. A zero direction
    // has no axis and appends nothing.
    if (direction.Normalize() == 0) return;
    if (std::fabs(direction.GetX()) > tolerance) measuring.Append(1);
    if (std::fabs(direction.GetY()) > tolerance) measuring.Append(2);
}

bool IsCurve(const KyrAnn2DGeometry& geometry) {
    return geometry.GetGeometryType() >= 3 && geometry.GetGeometryType() <= 5;
}

// Whether the 3D lines of both parents meet.
bool LinesMeet(const ModeInputs& in) {
    const KyrMathLine* first = in.first3D.GetLine();
    const KyrMathLine* second = in.second3D.GetLine();
    // A line reduced to a point has no usable direction, so it is excluded before the intersection
    // is computed.
    if (!first || !second || in.first3D.IsDegenerateToPoint() || in.second3D.IsDegenerateToPoint()) return false;
    const double bound = KyrDibTolerances::GetTolerance(0);
    return first->Intersect(*second, -bound, bound, -bound, bound, KyrDibTolerances::GetTolerance(1)) == 1;
}

// Fills both lists for types 3 and 22. A closed curve that is not partial is offered
// representations 7 and 6; an open or partial one gets 7, 6, 3, 1, 2. In the true 3D mode without
// the environment switch, the list is 1, 2, 5 whatever the curve is.
void CurvilinearModes(const ModeInputs& in, KyrRawCollint& measuring, KyrRawCollint& representation) {
    const bool true3D = in.measuring == 5 && !in.sheetless;
    if (in.sheetless) {
        measuring.Append(5);
    } else {
        measuring.Append(3);
        if (in.trueAllowed) measuring.Append(5);
    }
    const int kind = in.first2D.GetGeometryType();
    bool seven = false, axes = in.partial;
    if (IsCurve(in.first2D)) {
        seven = true;
        axes = axes || !in.first2D.IsClosed();
    } else if (kind == 0 || kind == 2) {
        seven = axes = true;
    }
    KyrMathPlane plane;
    // Only 3D geometry of kind 5 has to prove that it has a support plane; other kinds pass
    // directly. The answer is used only when the environment switch is on.
    const bool planeTest = in.first3D.GetGeometryType() != 5 || SUCCEEDED(in.first3D.GetSupportPlane(plane));
    auto offered = [&] {
        if (seven) representation.Append(7);
        representation.Append(6);
        if (axes)
            for (int mode : {3, 1, 2}) representation.Append(mode);
    };
    if (in.envSwitch) {
        offered();
        if (true3D && planeTest) representation.Append(5);
    } else if (true3D) {
        for (int mode : {1, 2, 5}) representation.Append(mode);
    } else {
        offered();
    }
}

// Appends to the lists without clearing them, so the caller must empty them first. The order of
// the appended modes is the order in which they are returned.
HRESULT AppendModes(const ModeInputs& in, KyrRawCollint& measuring, KyrRawCollint& representation) {
    const int d = in.type;
    // Most types can be represented only in their current measuring mode. Types 3 and 22 are left
    // out because CurvilinearModes builds their whole representation list.
    if (d != 3 && d != 22) representation.Append(in.measuring);
    const double tolerance = KyrDibTolerances::GetTolerance(1);
    const bool true3D = in.measuring == 5 && !in.sheetless;
    const bool offerTrue = in.trueAllowed && !in.sheetless;
    auto append = [&](std::initializer_list<int> modes) {
        for (int mode : modes) measuring.Append(mode);
    };
    switch (d) {
        case 0: {
            const KyrMathPoint2D* first = in.first2D.AsPoint();
            const KyrMathPoint2D* second = in.second2D.AsPoint();
            // Two points aligned with an axis have no extent along the other one, so that mode is
            // not offered. Points at (0, 0) and (10, 0) give 1, 3, 4, with 5 added if the true
            // mode is offered.
            if (in.first2D.GetGeometryType() == 1 && in.second2D.GetGeometryType() == 1) {
                if (first && second) AppendAxes(measuring, *second - *first, tolerance);
            } else {
                append({1, 2});
            }
            append({3, 4});
            if (offerTrue) append({5});
            return S_OK;
        }
        case 1:
            append({1, 2, 3});
            return S_OK;
        case 2: {
            if (in.first2D.GetGeometryType() == 2) {
                const KyrAnnLine2D* line = in.first2D.AsLine();
                // A line of zero scale has no direction to test, so only mode 3 remains from this
                // branch. The check also protects the call to GetDirection from a null line.
                if (line && line->AsLine().GetScale() > 0.0) {
                    AppendAxes(measuring, line->GetDirection(), tolerance);
                    append({3});
                } else {
                    append({3});
                }
            } else if (IsCurve(in.first2D)) {
                append({1, 2});
                if (!in.first2D.IsClosed()) append({3});
            } else {
                append({1, 2, 3});
            }
            append({4});
            // A partial dimension does not gain the true mode here, but one that is already in it
            // keeps it in the list.
            if (offerTrue && (!in.partial || in.measuring == 5)) append({5});
            return S_OK;
        }
        case 4:
            append({3});
            if (true3D) {
                // A dimension already in the true mode keeps it without a geometric test.
                // Otherwise both 3D elements must be of kind 2 and their lines must meet.
                append({5});
            } else if (offerTrue && in.first3D.GetGeometryType() == 2 && in.second3D.GetGeometryType() == 2 &&
                       LinesMeet(in)) {
                append({5});
            }
            return S_OK;
        case 5:
        case 9:
            // Type 5 gets these three in each case. Type 9 loses them when it is measured in mode
            // 5 and its 2D element is not of kind 3, because the list then holds at most mode 5.
            if (d == 5 || in.measuring != 5 || in.first2D.GetGeometryType() == 3) append({1, 2, 3});
            if (true3D) {
                append({5});
            } else if (offerTrue && in.first3D.GetGeometryType() == 3) {
                append({5});
            }
            return S_OK;
        case 6:
        case 10:
            append({1, 2, 3, 4});
            return S_OK;
        case 7:
        case 11:
            append({3});
            if (offerTrue) append({5});
            return S_OK;
        case 8:
        case 12:
        case 14:
        case 15:
        case 23:
        case 24:
        case 25:
        case 26:
            append({3});
            // Mode 5 is listed here only when it is the current mode; these types do not offer it
            // as a new choice.
            if (true3D) append({5});
            return S_OK;
        case 3:
        case 22:
            CurvilinearModes(in, measuring, representation);
            return S_OK;
        default:
            return E_FAIL;
    }
}
}  // namespace

// Both lists are emptied before the first check, so they hold no earlier content on any return.
// S_FALSE marks a dimension whose modes are not to be chosen, and S_OK can also come with empty
// lists. The geometry is read only once all the simpler exclusions have passed.
HRESULT KyrDrwDimServices::GetListOfPossibleMeasureModesAndRepModes(KyrIDrwDimDimension* dimension,
                                                                    KyrRawCollint& measuring,
                                                                    KyrRawCollint& representation) {
    measuring.RemoveAll();
    representation.RemoveAll();
    if (!KyrCheckPointer(dimension, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIAnn2DPresentationContext_var view = GetView(dimension);
    if (!KyrCheckPointer(view, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimDimensionMdl_var model(dimension);
    if (!KyrCheckPointer(model, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    const int creationType = model->GetCreationType();
    // This creation type gets a fixed measuring list without any look at its geometry, and its
    // representation list stays empty.
    if (creationType == 6) {
        for (int mode : {1, 2, 3}) measuring.Append(mode);
        return S_OK;
    }
    if (creationType != 1 && creationType != 3) return S_OK;
    int state = 0;
    if (model->HasImpossibleUpdateColor(&state) && state != 2) return S_FALSE;
    const KyrAnnConfiguration configuration = ConfigurationOf(model);
    // A system with a single member does not restrict its dimension; from two members on, the
    // lists stay empty.
    if (KyrIDrwDimSystem_var system = DimensionInASystem(dimension)) {
        KyrListValKyrBaseUnknown_var members;
        if (SUCCEEDED(system->GetDimensions(members)) && members.Size() > 1) return S_FALSE;
    }

    ModeInputs in;
    int contextKind = 0;
    in.sheetless = SUCCEEDED(view->GetContextKind(contextKind)) && contextKind == 3;
    int representationMode = 0;
    // The call may have written a mode before failing, so 0 is set again explicitly.
    if (FAILED(model->GetMeasuringRepresentationModes(in.measuring, representationMode))) in.measuring = 0;
    KyrListValKyrBaseUnknown_var limits;
    in.partial = SUCCEEDED(model->GetLimitingElements(limits)) && limits.Size() > 0;
    in.envSwitch = CheckVariableActivation("Kyr_TDE_LA") != 0;
    KyrBaseUnknown* holder = nullptr;
    if (FAILED(dimension->GetConstraintOrParameter(holder))) holder = nullptr;
    KyrBaseUnknown_var held = KyrAdopt(holder);
    KyrIAnnDimConstraintGeomHandler_var handler(held.get());
    if (!handler) return S_FALSE;
    KyrBaseUnknown_var parents[3];
    // The handler counts its elements from 1 and the array from 0. Only the first is required; the
    // others may be empty.
    for (int index = 1; index <= 3; ++index) parents[index - 1] = KyrAdopt(handler->GetConstrainedElement(index));
    if (!parents[0]) return S_FALSE;
    // A dimension already in mode 5 skips the checks, so its current mode is not withdrawn from
    // it.
    in.trueAllowed = in.measuring == 5 || TrueModeAllowed(view, parents, limits, in.envSwitch);

    HRESULT result = S_OK;
    // A host error while the geometry is read ends the lists as they are.
    KyrGuarded([&] {
        in.type = dimension->GetDimType();
        KyrAnnGeomToolBox::Get2DElem(parents[0].get(), configuration, in.first2D, in.first3D, 0);
        KyrAnnGeomToolBox::Get2DElem(parents[1].get(), configuration, in.second2D, in.second3D, 0);
        result = AppendModes(in, measuring, representation);
    });
    return result;
}
