/*
 * Creates a new annotation dimension from an existing drafting dimension and carries its settings
 * over. DoMigrate checks the type, finds the measured elements, fills a definition and has the
 * factory create the dimension. It then runs the copy methods in a fixed order and finishes with
 * the text properties and the value's place. The copy methods read the old dimension through
 * GetImpl, write to the target they are given and share no state. S_FALSE has two meanings: no
 * parents could be determined and nothing was created, or a copy did not succeed and the output
 * holds a partly filled dimension.
 */
#include "KyrEAnnMigrate.h"

#include "KyrDimensionDefinition.h"
#include "KyrIAnnDimensionFactory.h"
#include "KyrIAnnDimensionParts.h"
#include "KyrIAnnEltInContext.h"
#include "KyrIContainer.h"
#include "KyrIDimCst.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimDressUp.h"
#include "KyrIDrwDimExtensionLineLinear.h"
#include "KyrIDrwDimFrame.h"
#include "KyrIDrwDimFunnel.h"
#include "KyrIDrwDimText.h"
#include "KyrIDrwDimTolerance.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrIDrwPrivateText.h"
#include "KyrIDrwText.h"
#include "KyrIDrwTextProperties.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrEAnnMigrate");

KyrImplementClass(KyrEAnnMigrate, CacheExtension, KyrIAnnMigrate, DrwDimension);

namespace {
// The dimension-line shift of the new dimension's definition.
constexpr double kDimLineShift = 5.0;
// What a dimensioned element of the definition means: an element of the geometry, picked nowhere.
constexpr int kElementInformation = 2;
// The text places of a value: six per value, the main value's as part 1 and the dual value's as part 2.
constexpr int kTexts = 6;

// The dimension types that can be migrated. Another type, such as 1, makes DoMigrate return
// E_INVALIDARG before anything is created. CopyExtensionLines treats 0 and 2 specially, so a type
// added here needs a look there too.
bool Migrated(int type) {
    return type == 0 || type == 2 || type == 5 || type == 9;
}

bool Present(const void* pointer) {
    return KyrCheckPointer(pointer, KYR_CHECK_NULL_HANDLER);
}

// A part of the new dimension as its interface; a failed check when it is missing.
template <class I>
KyrSmartPtr<I> PartAs(HRESULT (KyrIAnnDimension::*get)(KyrBaseUnknown_var&), KyrIAnnDimension* dimension) {
    KyrBaseUnknown_var part;
    // The getter's answer is not looked at. What counts is whether the part it delivered supports
    // I, so a null dimension, a missing part and a part of another kind all end as a reported
    // check and a null result, which the caller must test.
    if (dimension) (dimension->*get)(part);
    KyrSmartPtr<I> typed(part.get());
    Present(typed.get());
    return typed;
}

// A sub-part of a part (graphic, extension-line set, frame) as its interface.
template <class I, class Of>
KyrSmartPtr<I> SubPart(HRESULT (Of::*get)(KyrBaseUnknown_var&), Of* of) {
    KyrBaseUnknown_var part;
    if (of) (of->*get)(part);
    KyrSmartPtr<I> typed(part.get());
    Present(typed.get());
    return typed;
}

// The old dimension's value and its main value component, checked; null value or component after a failed
// check (the target, when given, checked first).
struct OldValue {
    KyrIDrwDimDimension_var dimension;
    KyrIDrwDimValue_var value;
    KyrIDrwDimValueComponent_var main;
    // Fills the members step by step and stops at the first one missing. With withMain false, main
    // stays null and must not be used; CopyValue asks for that because it reads only the value
    // itself.
    bool Take(KyrBaseUnknown* old, KyrBaseUnknown* target, bool withMain) {
        dimension = KyrIDrwDimDimension_var(old);
        if (!Present(dimension.get()) || !Present(target)) return false;
        value = dimension->GetValue();
        if (!Present(value.get())) return false;
        if (!withMain) return true;
        main = value->GetMainComponent();
        return Present(main.get());
    }
};

// Writes one text of the new dimension: a symbol when it begins with "<", a string otherwise.
HRESULT SetAnnotationText(const KyrIDrwDimDimension_var& dimension, int part, int position,
                          const KyrUnicodeString& text) {
    KyrIAnnDimensionTexts_var texts(dimension.get());
    if (!Present(texts.get())) return E_UNEXPECTED;
    KyrBaseUnknown_var first, second;
    texts->GetText(part, position, first);
    // A place without a text object is skipped and counts as success, so a target with fewer text
    // places does not stop the copy.
    if (FAILED(texts->GetTextObject(part, position, second)) || !second) return S_OK;
    // Searching backwards from index 0 can match only the first character. "<X" is therefore set
    // as a symbol, while "A<B" and an empty text are set as plain strings.
    if (text.str().rfind('<', 0) == 0) {
        if (KyrIDrwPrivateText_var symbol{second.get()}) symbol->SetSymbol(text, 0, 0);
    } else if (KyrIDrwText_var plain{second.get()}) {
        plain->SetStringAt(text, 0, 0);
    }
    return S_OK;
}

// The six texts of a value component, written as the part given.
HRESULT CopyComponentTexts(const KyrIDrwDimValueComponent_var& component, const KyrIDrwDimDimension_var& target,
                           int part) {
    KyrIDrwDimText_var texts = component ? component->GetText() : nullptr;
    if (!Present(texts.get())) return E_UNEXPECTED;
    KyrUnicodeString read[kTexts];
    // Slots 0 to 3 come from one call and slots 4 and 5 from the two GetPSText calls. The order
    // matters because slot i is written to position i + 1 below, so read[5] ends up at position 6.
    texts->GetTexts(read[0], read[1], read[2], read[3]);
    texts->GetPSText(read[4], 1);
    texts->GetPSText(read[5], 2);
    // The result of each write is ignored, so one text that cannot be written does not keep the
    // others from being copied.
    for (int i = 0; i < kTexts; ++i) SetAnnotationText(target, part, i + 1, read[i]);
    return S_OK;
}
}  // namespace

// Without arguments, the context is taken from the old dimension and no support plane is set in
// the definition.
HRESULT KyrEAnnMigrate::Migrate(KyrIAnnDimension_var& dimension) {
    return DoMigrate(nullptr, nullptr, dimension);
}

HRESULT KyrEAnnMigrate::Migrate(const KyrIAnn2DPresentationContext_var& context, const KyrMathPlane* plane,
                                KyrIAnnDimension_var& dimension) {
    return DoMigrate(context, plane, dimension);
}

HRESULT KyrEAnnMigrate::DoMigrate(const KyrIAnn2DPresentationContext_var& given, const KyrMathPlane* plane,
                                  KyrIAnnDimension_var& output) {
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!Present(dimension.get())) return E_UNEXPECTED;
    const int type = dimension->GetDimType();
    if (!Migrated(type)) return E_INVALIDARG;
    KyrBaseUnknown_var parents[3];
    // Anything but S_OK ends here, E_UNEXPECTED included, and the caller sees S_FALSE with its
    // output untouched.
    if (GetParentElements(parents[0], parents[1], parents[2]) != S_OK) return S_FALSE;

    KyrIAnn2DPresentationContext_var context = given;
    // The old dimension's own context is asked for only when the caller gave none.
    if (!context)
        if (KyrIAnnEltInContext_var inContext{GetImpl()}) inContext->GetPresentationContext(context);
    double position[2] = {0.0, 0.0};
    dimension->GetValuePosition(position, 0);
    // The line and the model are fetched before the factory is called, so if either is missing the
    // call fails with nothing created. The line is used again at the end to place the value.
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!Present(line.get())) return E_UNEXPECTED;
    KyrIDrwDimDimensionMdl_var model(GetImpl());
    if (!Present(model.get())) return E_UNEXPECTED;
    int measuring = 0, representation = 0;
    model->GetMeasuringRepresentationModes(measuring, representation);

    KyrDimensionDefinition definition(type);
    definition.SetLocationPoint(position[0], position[1]);
    definition.SetDimLineShift(kDimLineShift);
    definition.SetDimLineOrientation(KyrDrwDimMeasuringMode(measuring), KyrDrwDimRepresentationMode(representation),
                                     nullptr, 0.0);
    if (plane) definition.SetSupportPlane(*plane);
    // A null parent takes no index: the elements present are numbered from 0 in their order.
    int index = 0;
    // With parents[1] null, for example, parents[0] gets index 0 and parents[2] gets index 1.
    for (const KyrBaseUnknown_var& parent : parents)
        if (parent) definition.SetDimElement(index++, parent.get(), KyrMathPoint2D(), kElementInformation);

    KyrIAnnDimensionFactory_var factory(context.get());
    if (!Present(factory.get())) return E_UNEXPECTED;
    KyrBaseUnknown_var made;
    // Success is judged by the object delivered and not by the factory's answer.
    factory->CreateDimension(definition, made);
    if (!Present(made.get())) return E_UNEXPECTED;
    KyrIAnnDimension_var annotation(made.get());
    if (!Present(annotation.get())) return E_UNEXPECTED;
    // The output is set before the copies run. From here on the caller receives the new dimension
    // even when the method returns S_FALSE or E_UNEXPECTED.
    output = annotation;

    // The copies in order; the first that fails ends the migration, the new dimension as far as it got.
    const KyrIDrwDimDimension_var drafting(made.get());
    // The chain of || stops at the first copy that does not return S_OK, and the later ones are
    // not run. The copy's own code is lost: an E_UNEXPECTED from CopyFrame, for example, reaches
    // the caller as S_FALSE.
    if (CopyDimensionSettings(drafting) != S_OK || CopyDimensionLine(annotation) != S_OK ||
        CopyExtensionLines(annotation) != S_OK || CopyFrame(annotation) != S_OK || CopyTolerance(annotation) != S_OK ||
        CopyValue(annotation) != S_OK || CopyTexts(drafting) != S_OK)
        return S_FALSE;

    KyrIDrwTextProperties_var oldProperties(GetImpl()), newProperties(made.get());
    if (!Present(oldProperties.get()) || !Present(newProperties.get())) return E_UNEXPECTED;
    newProperties->SetValue(oldProperties.get());

    KyrIDrwDimDimensionLine_var newLine = drafting ? drafting->GetDimensionLine() : nullptr;
    if (!Present(newLine.get())) return E_UNEXPECTED;
    double p1[2] = {0, 0}, p2[2] = {0, 0}, p3[2] = {0, 0};
    line->GetPoints(p1, p2, p3);
    // The value goes to the midpoint of the first two points of the old line: (10, 0) and (30, 8)
    // give (20, 4). This runs after CopyValue, which has already set a position of its own. The
    // third point is read only because GetPoints delivers all three.
    drafting->MoveValue(KyrMathPoint2D((p1[0] + p2[0]) * 0.5, (p1[1] + p2[1]) * 0.5), 0, 0);
    return S_OK;
}

// The elements come from the constraint behind the dimension, which resolves them within the
// container of the dimension's feature. S_FALSE means that the constraint, the feature or the
// container is missing, and the outputs are then left alone. S_OK does not promise elements, as
// all three may still be null.
HRESULT KyrEAnnMigrate::GetParentElements(KyrBaseUnknown_var& first, KyrBaseUnknown_var& second,
                                          KyrBaseUnknown_var& third) {
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!Present(dimension.get())) return E_UNEXPECTED;
    KyrBaseUnknown* holder = nullptr;
    // After a failed call the pointer is reset, so that whatever the call left in it is not
    // adopted below.
    if (FAILED(dimension->GetConstraintOrParameter(holder))) holder = nullptr;
    const KyrBaseUnknown_var held = KyrAdopt(holder);
    KyrIDimCst_var constraint(held.get());
    KyrISpecObject_var feature(GetImpl());
    if (!constraint || !feature) return S_FALSE;
    const KyrBaseUnknown_var container = KyrAdopt(feature->GetFeatContainer());
    KyrIContainer_var asContainer(container.get());
    if (!asContainer) return S_FALSE;
    // Whatever the constraint answers, the elements are what it gave.
    constraint->GetDimCstElements(first, second, third, asContainer.get());
    return S_OK;
}

// Copies the settings that belong to the dimension as a whole. View mode, symmetry and angle
// sector are always written. The others are written only when the old dimension offers them, so
// otherwise the target keeps what it was created with.
HRESULT KyrEAnnMigrate::CopyDimensionSettings(const KyrIDrwDimDimension_var& target) {
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!Present(dimension.get()) || !Present(target.get())) return E_UNEXPECTED;
    target->SetViewMode(static_cast<unsigned char>(dimension->GetViewMode()));
    target->SetSymmetryMode(dimension->GetSymmetryMode());
    int sector = 0;
    dimension->GetAngleSector(sector);
    target->SetAngleSector(sector);
    unsigned char available = 0;
    int mode = 0;
    if (SUCCEEDED(dimension->IsAutoModeAvailable(available)) && available) {
        dimension->GetAutoMode(mode);
        target->SetAutoMode(mode);
    }
    // The flag is cleared so that the answer about the auto mode cannot pass for one about the
    // value side if the next call writes nothing.
    available = 0;
    if (SUCCEEDED(dimension->IsValueSideAvailable(available)) && available) {
        int side = 0;
        dimension->GetValueSide(side);
        target->SetValueSide(side);
    }
    double clipping[2] = {0.0, 0.0};
    int clippingMode = 0;
    // Clipping is written only when it could be read. The zeros above are never copied after a
    // failed read.
    if (SUCCEEDED(dimension->GetClipping(clipping, clippingMode))) target->SetClipping(clipping, clippingMode);
    // The driving flag and value are read and written only for a dimension that can be driving.
    // For others the target's own stay as they are.
    if (dimension->CanBeDriving()) {
        unsigned char driving = 0;
        double value = 0.0;
        dimension->IsDriving(driving);
        target->SetDriving(driving);
        dimension->GetDrivingValue(value);
        target->SetDrivingValue(value);
    }
    return S_OK;
}

// Writes the line through two routes: positioning and graphics go to the annotation part and its
// graphic, while direction and points go to the line reached through the target's drafting
// interface. Both must be present, but the second is checked only after the first has been
// written, so a failure can leave the line half copied.
HRESULT KyrEAnnMigrate::CopyDimensionLine(const KyrIAnnDimension_var& target) {
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!Present(dimension.get()) || !Present(target.get())) return E_UNEXPECTED;
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!Present(line.get())) return E_UNEXPECTED;
    KyrIAnnDimLine_var part = PartAs<KyrIAnnDimLine>(&KyrIAnnDimension::GetDimLine, target.get());
    if (!part) return E_UNEXPECTED;
    KyrIAnnDimLineGraphic_var graphic = SubPart<KyrIAnnDimLineGraphic>(&KyrIAnnDimLine::GetGraphic, part.get());
    if (!graphic) return E_UNEXPECTED;

    double shift = 0.0;
    KyrDimPositioningDomain domain{};
    // One call delivers three values: the mode as its result, and the shift and domain through its
    // arguments. It has to run before the three setters below.
    const KyrDimPositioningMode positioning = line->GetPositioningInformations(shift, domain);
    part->SetPositioningMode(int(positioning));
    part->SetPositioningDomain(int(domain));
    part->SetPositioningShift(shift);
    double points[3][2] = {};
    line->GetPoints(points[0], points[1], points[2]);

    int color = 0, color2 = 0, first = 0, second = 0;
    double thickness = 0.0, thickness2 = 0.0;
    // These two variables are used again for the symbols further down, so the line's color and
    // thickness must be written to the graphic before the symbol values are read.
    line->GetGraphicParameters(color, thickness);
    graphic->SetGraphicParameters(color, thickness);
    graphic->SetRepresentation(line->GetRepresentation());
    graphic->SetSymbolMode(line->GetSymbolMode());
    line->GetSymbol(first, second);
    graphic->SetSymbols(first, second);
    line->GetSymbolsGraphicParameters(color, thickness, color2, thickness2);
    graphic->SetSymbolsGraphicParameters(color, thickness, color2, thickness2);
    double leaderAngle = 0.0, leaderLength = 0.0;
    int leaderSymbol = 0;
    line->GetLeaderAngle(&leaderAngle);
    graphic->SetLeaderAngle(leaderAngle);
    line->GetLeaderLength(&leaderLength);
    graphic->SetLeaderLength(leaderLength);
    line->GetLeaderSymbol(&leaderSymbol);
    graphic->SetLeaderSymbol(leaderSymbol);
    double secondaryLength = 0.0;
    int secondarySide = 0;
    line->GetDimLineSecondaryPartInfos(secondaryLength, secondarySide);
    graphic->SetSecondaryPartLength(secondaryLength);
    graphic->SetSide(secondarySide);
    graphic->SetOrientation(line->GetOrientation());
    graphic->SetOrientationReference(line->GetOrientationReference());
    graphic->SetAngle(line->GetAngle());
    // The overrun side goes through the same place as the secondary part's side, so it is what stays.
    graphic->SetSide(line->GetOverrunSide());

    KyrIDrwDimDimension_var drafting(target.get());
    if (!Present(drafting.get())) return E_UNEXPECTED;
    KyrIDrwDimDimensionLine_var newLine = drafting->GetDimensionLine();
    if (!Present(newLine.get())) return E_UNEXPECTED;
    KyrDrwDimRepresentation direction{};
    KyrBaseUnknown_var reference;
    double angle = 0.0;
    // The reference object is not duplicated here: the new line is handed the same one that the
    // old line returned.
    line->GetDirection(direction, reference, angle);
    newLine->SetDirection(direction, reference, angle);
    newLine->SetPoints(points[0], points[1], points[2]);
    return S_OK;
}

// Copies points, blanking, overruns, gaps and graphics for every migrated type, and slant and
// funnel for types 0 and 2 only. The extension-line set is required. The linear interfaces and the
// drafting extension lines are optional, and what depends on them is skipped without an error.
HRESULT KyrEAnnMigrate::CopyExtensionLines(const KyrIAnnDimension_var& target) {
    KyrIDrwDimDimension_var dimension(GetImpl());
    if (!Present(dimension.get()) || !Present(target.get())) return E_UNEXPECTED;
    KyrIDrwDimExtensionLine_var lines = dimension->GetExtensionLine();
    if (!Present(lines.get())) return E_UNEXPECTED;
    KyrIDrwDimExtensionLineLinear_var linear(lines.get());
    KyrIAnnDimLine_var part = PartAs<KyrIAnnDimLine>(&KyrIAnnDimension::GetDimLine, target.get());
    if (!part) return E_UNEXPECTED;
    KyrIAnnExtensionLineSet_var set =
        SubPart<KyrIAnnExtensionLineSet>(&KyrIAnnDimLine::GetExtensionLineSet, part.get());
    if (!set) return E_UNEXPECTED;
    KyrIAnnExtensionLineSetLinear_var linearSet(set.get());
    KyrIDrwDimDimension_var drafting(target.get());
    KyrIDrwDimExtensionLine_var newLines = drafting ? drafting->GetExtensionLine() : nullptr;

    double points[3][2] = {};
    lines->GetPoints(points[0], points[1], points[2]);
    if (newLines) newLines->SetPoints(points[0], points[1], points[2]);

    int left = 0, right = 0;
    lines->GetBlanking(left, right);
    set->SetHidden(left, right);
    // The pair carries the overruns first and the gaps next, so each must be written to the set
    // before the next read.
    double a = 0.0, b = 0.0;
    lines->GetSideOverruns(a, b);
    set->SetOverruns(a, b);
    lines->GetSideGaps(a, b);
    set->SetGaps(a, b);
    int color = 0;
    double thickness = 0.0;
    lines->GetGraphicParameters(color, thickness);
    // The old extension lines give one color and one thickness, while the set takes one for each
    // side, so both sides get the same.
    set->SetColors(color, color);
    set->SetThicknesses(thickness, thickness);

    const int type = dimension->GetDimType();
    if ((type == 0 || type == 2) && linear && linearSet) {
        double slant = 0.0;
        // A slant of zero is not written, so the new set then keeps the slant it was created with.
        if (SUCCEEDED(linear->GetSlant(&slant)) && slant != 0.0) linearSet->SetSlant(slant);
        if (linear->HasFunnel()) {
            // The funnel is switched on before its data is fetched. If HasFunnel says yes but no
            // funnel object comes back, the new set has a funnel with its own parameters.
            linearSet->SetFunnel(1);
            if (KyrIDrwDimFunnel_var funnel = linear->GetFunnel()) {
                linearSet->SetFunnelParameters(funnel->GetAngle(), funnel->GetWidth(), funnel->GetHeight());
                linearSet->SetFunnelMode(funnel->GetMode());
                linearSet->SetFunnelSide(funnel->GetSide());
            }
        }
    }

    int leftCount = 0, rightCount = 0;
    KyrRawColldouble leftGaps, rightGaps;
    if (SUCCEEDED(lines->GetGaps(leftCount, leftGaps, rightCount, rightGaps)) && (leftCount || rightCount)) {
        const KyrRawColldouble* lists[2] = {&leftGaps, &rightGaps};
        // The set numbers its extension lines from 1, so side 1 takes the left list and side 2 the
        // right one. A side without an extension line is passed over.
        for (int side = 1; side <= 2; ++side) {
            KyrBaseUnknown_var held;
            set->GetExtensionLine(side, held);
            KyrIAnnExtensionLine_var extension(held.get());
            if (!extension) continue;
            const KyrRawColldouble& list = *lists[side - 1];
            // The list is flat and counted from 1, with four numbers to a gap. Eight entries give
            // gaps starting at 1 and 5; with six entries only the gap at 1 is added, and the two
            // left over are ignored.
            for (int at = 1; at + 3 <= list.Size(); at += 4) {
                const double gap[4] = {list[at], list[at + 1], list[at + 2], list[at + 3]};
                extension->AddGap(gap);
            }
        }
    }
    return S_OK;
}

HRESULT KyrEAnnMigrate::CopyFrame(const KyrIAnnDimension_var& target) {
    OldValue old;
    if (!old.Take(GetImpl(), target.get(), true)) return E_UNEXPECTED;
    KyrIDrwDimDressUp_var dressUp = old.main->GetDressUp();
    if (!Present(dressUp.get())) return E_UNEXPECTED;
    KyrIDrwDimFrame_var frame = dressUp->GetFrame();
    if (!Present(frame.get())) return E_UNEXPECTED;
    const int type = frame->GetFrameDescription1();
    // Type 0 means there is no frame to copy. It returns before the target's value part is looked
    // up, so the new dimension's frame is not touched.
    if (type == 0) return S_OK;

    const int converted = ConvertFrameType(type);
    KyrIAnnDimValue_var part = PartAs<KyrIAnnDimValue>(&KyrIAnnDimension::GetDimValue, target.get());
    if (!part) return E_UNEXPECTED;
    KyrIAnnFrame_var framePart = SubPart<KyrIAnnFrame>(&KyrIAnnDimValue::GetFrame, part.get());
    if (!framePart) return E_UNEXPECTED;
    // Only the first description goes through ConvertFrameType; the second and third are passed on
    // unchanged.
    part->SetFrameDescription(frame->GetFrameDescription2(), frame->GetFrameDescription3());
    const double size = frame->GetFrameDouble();
    // The old frame has a single size, which is used for both size arguments.
    framePart->SetFrame(converted, size, size);

    KyrIDrwTextProperties_var newProperties(target.get()), oldProperties(GetImpl());
    if (!Present(newProperties.get()) || !Present(oldProperties.get())) return E_UNEXPECTED;
    unsigned r = 0, g = 0, b = 0, a = 0;
    // The new frame takes the font color of the old text, all four components, and a fixed
    // thickness of 1.0.
    oldProperties->GetFontColor(r, g, b, a);
    newProperties->SetFrameColor(r, g, b, a);
    newProperties->SetFrameThickness(1.0);
    return S_OK;
}

HRESULT KyrEAnnMigrate::CopyTolerance(const KyrIAnnDimension_var& target) {
    OldValue old;
    if (!old.Take(GetImpl(), target.get(), true)) return E_UNEXPECTED;
    KyrIDrwDimTolerance_var tolerance = old.main->GetTolerance();
    if (!Present(tolerance.get())) return E_UNEXPECTED;
    KyrIAnnDimValue_var part = PartAs<KyrIAnnDimValue>(&KyrIAnnDimension::GetDimValue, target.get());
    if (!part) return E_UNEXPECTED;
    KyrBaseUnknown_var held;
    // The element is looked up before the tolerance type is tested. A target without it therefore
    // fails the copy, and with it the migration, even when the old dimension has no tolerance.
    part->GetElement(1, held);
    KyrIAnnBlockValueElementMdl_var element(held.get());
    if (!Present(element.get())) return E_UNEXPECTED;
    const int type = tolerance->GetToleranceType();
    // With type 0 nothing is written, and the element keeps the tolerance settings it was created
    // with.
    if (type == 0) return S_OK;
    KyrUnicodeString name;
    tolerance->GetToleranceName(name);
    element->SetToleranceType(type);
    element->SetToleranceName(name);
    element->SetUpperValue(tolerance->GetUpperValue());
    element->SetLowerValue(tolerance->GetLowerValue());
    return S_OK;
}

// Gathers the new value's data from two sources: most of it from the old value, the angle and
// position from the old dimension's annotation interface. That interface is optional; without it
// the angle is 0 and the position (0, 0), and the copy still succeeds.
HRESULT KyrEAnnMigrate::CopyValue(const KyrIAnnDimension_var& target) {
    OldValue old;
    if (!old.Take(GetImpl(), target.get(), false)) return E_UNEXPECTED;
    const KyrIDrwDimValue_var& value = old.value;
    KyrIAnnDimValue_var part = PartAs<KyrIAnnDimValue>(&KyrIAnnDimension::GetDimValue, target.get());
    if (!part) return E_UNEXPECTED;
    KyrIDrwAnnotation_var annotation(GetImpl());
    part->SetValue(value->GetValue());
    part->SetOrientation(value->GetOrientation());
    part->SetAngle(annotation ? annotation->GetOrientation() : 0.0);
    part->SetReference(value->GetReference());
    double x = 0.0, y = 0.0;
    value->GetDecVal(x, y);
    part->SetOffset(x, y);
    part->SetDualValueDisplay(value->GetDualValueDisplay());
    double px = 0.0, py = 0.0;
    if (annotation) annotation->GetPosition(px, py);
    part->SetPosition(px, py);
    return S_OK;
}

HRESULT KyrEAnnMigrate::CopyTexts(const KyrIDrwDimDimension_var& target) {
    OldValue old;
    if (!old.Take(GetImpl(), target.get(), true)) return E_UNEXPECTED;
    // The main texts are required, and if they cannot be copied the dual ones are not tried.
    const HRESULT written = CopyComponentTexts(old.main, target, 1);
    if (written != S_OK) return written;
    // A dimension without a dual value has no dual texts to take over.
    KyrIDrwDimValueComponent_var dual = old.value->GetDualComponent();
    // The dual text is tested here first, because CopyComponentTexts would report a check and
    // return E_UNEXPECTED for a missing one.
    if (!dual || !dual->GetText()) return S_OK;
    return CopyComponentTexts(dual, target, 2);
}

// Looks the old frame type up by its index: 1 becomes 3, 4 becomes 2 and 8 becomes 6. A type
// outside the table, such as -1 or 9, gives 255, which CopyFrame passes on like any other result.
// The limit follows the table's length, so an entry added at the end is accepted at once.
int KyrEAnnMigrate::ConvertFrameType(int type) {
    static const int kConverted[] = {0, 3, 4, 5, 2, 1, 10, 7, 6};
    if (type < 0 || type >= int(sizeof kConverted / sizeof kConverted[0])) return 255;
    return kConverted[type];
}
