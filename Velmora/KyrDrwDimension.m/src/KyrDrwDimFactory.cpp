/*
 * Creates drawing dimensions from a list of selected elements and cleans up after an attempt that
 * fails. CreateDrwDimension forwards to Create, which runs AdjustOrCreateDim and, when an
 * associative attempt fails, may run it once more without associativity on selections made 2D.
 * AdjustOrCreateDim asks the expert toolbox for a geometry connection and a description, makes the
 * feature, and hands it to Dress, which attaches the early objects holding its attributes, and
 * then to BuildDimension, which sets points, value and style and builds it. That order matters,
 * since BuildDimension works on the lines and value that Dress attached. When an attempt ends,
 * applicative connectors are told so before anything is deleted, and a failed attempt removes both
 * the feature and its connection.
 */
#include "KyrDrwDimFactory.h"

#include <cstdio>

#include "KyrAnnModelToolbox.h"
#include "KyrDftStyleToolbox.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwAnnComponentServices.h"
#include "KyrDrwBrokenViewServices.h"
#include "KyrDrwDimBridgeZeoLgc.h"
#include "KyrDrwDimBuildOrigin.h"
#include "KyrDrwDimDirection.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwDimFactoryServices.h"
#include "KyrDrwDimGraphicLimit.h"
#include "KyrDrwDimLocalServices.h"
#include "KyrDrwDimServices.h"
#include "KyrError.h"
#include "KyrIAnn2DPresentationContext.h"
#include "KyrIAnnApplicativeConnector.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIConnection.h"
#include "KyrIDftDimChamfer.h"
#include "KyrSysLog.h"
#include "KyrIDrwDimDimensionLine.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimExtensionLine.h"
#include "KyrIDrwDimValue.h"
#include "KyrIPnxParm.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrPnx.h"
#include "KyrSpecKinds.h"
#include "KyrSysSettingRepository.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrDrwDimFactory");

// Short names for the attribute blocks. Each accessor describes one attribute, and its SlotIndex
// addresses a slot of whichever block is selected on the early object at that moment, so the
// matching block has to be selected before a write.
const KyrDrwDimensionStyleBlock& Style = DimensionStyleBlock;
const KyrDrwDimensionInstanceBlock& Inst = DimensionInstanceBlock;
const KyrDrwDimCumulateBlock& Cumul = DimCumulateBlock;
const KyrDrwDimValueInstanceBlock& ValInst = DimValueInstanceBlock;
const KyrDrwDimValueStyleBlock& ValStyle = DimValueStyleBlock;
const KyrDrwDimValueComponentBlock& Comp = DimValueComponentBlock;
const KyrDrwDimToleranceBlock& Tol = DimToleranceBlock;
const KyrDrwDimChamfValueBlock& Chamf = DimChamfValueBlock;

// Passed to each CreateBlock call below, so that the added blocks share one size.
constexpr int kBlockSize = 1024;
// Compared both with the dimension type (style family, value format block) and with the mode of
// the description (value from the constraint, chamfer parameters).
constexpr int kChamfer = 14;

// A creation from selections that makes no dimension says why in the host's error log.
void Refused(int type, const char* why) {
    // snprintf cuts a longer reason at 255 characters and still ends the text with a zero, so a
    // long text cannot overrun the buffer.
    char text[256];
    std::snprintf(text, sizeof text, "KyrDrwDimFactory: no dimension of type %d is created: %s.", type, why);
    KyrSysLogError(text);
}
// One constant serves for adding the attribute and for looking up its key, and the two must agree
// for the key to be found.
const char* const kGenDimAttribute = "GenDimCstOrParameter";

// Upper bound of the angle test that picks the geometric angle mode in AdjustOrCreateDim.
constexpr double kPi = 3.14159265358979323846;
const char* const kAssocOnApproximate = "KyrDrwAssocDimOnApproximate";

// An integer setting of "DraftingOptions"; 0 when absent or when the repository is missing.
int ReadDraftingOption(const char* key) {
    int value = 0;
    KyrSysSettingRepository* options = KyrSysSettingRepository::GetRepository("DraftingOptions");
    if (!options || options->ReadSetting(key, &value, 1) != 1) return 0;
    return value;
}

// Tells the object, when it is an applicative connector, that the creation which made it is over.
void EndCreationOf(KyrBaseUnknown* object) {
    // Building the _var from the object asks for the interface and gives null when the object
    // lacks it, so callers can pass elements of any kind without testing them first.
    KyrIAnnApplicativeConnector_var applicative(object);
    if (applicative) applicative->EndOfCreation();
}

// The applicative connectors that the selections' elements are.
void EndCreationOfSelections(const KyrListPtrKyrAnnSelection& selections) {
    for (int i = 1; i <= selections.Size(); ++i) {
        KyrAnnSelection* selection = selections[i];
        if (!selection) continue;
        // Declared inside the loop so that each selection starts from null; an element kept from
        // the previous turn could otherwise be told twice.
        KyrBaseUnknown_var geometry;
        selection->GetGeometry(geometry, -1);
        EndCreationOf(geometry.get());
    }
}

// The applicative connectors among the elements of the dimension's constraint (or, for a dimension not tied to
// it yet, of the connection) when that is a dimensional data set. Answers true.
bool EndCreationOfConnectors(KyrIDrwDimDimension* dimension, KyrBaseUnknown* connection) {
    KyrBaseUnknown_var constraint;
    if (dimension) {
        KyrBaseUnknown* holder = nullptr;
        // GetConstraintOrParameter hands over a reference. KyrAdopt takes it without adding
        // another, and the other branch releases a pointer filled in by a failing call, so the
        // count balances either way.
        if (SUCCEEDED(dimension->GetConstraintOrParameter(holder))) constraint = KyrAdopt(holder);
        else if (holder) holder->Release();
    }
    // Reached with nothing found when there is no dimension, when the call failed or when it gave
    // null. The connection then stands in, which is what an attempt abandoned before the tie
    // needs.
    if (!constraint) constraint = connection;
    KyrIAnnDimensionalDataSet_var dataSet(constraint.get());
    if (!dataSet) return true;
    KyrListValKyrBaseUnknown_var components;
    dataSet->ListComponents(components);
    for (int i = 1; i <= components.Size(); ++i) EndCreationOf(components[i].get());
    // True also when there was nobody to tell: the callers store the answer as "already told", and
    // that keeps the catch block of AdjustOrCreateDim from telling the connectors a second time.
    return true;
}

// Deletes what a failed attempt made: the feature, and the geometry connection when it is still there.
void Abandon(KyrBaseUnknown* feature, KyrBaseUnknown* connection) {
    // A feature already removed (the connection may go with the dimension) is left alone by the removal.
    if (feature) KyrAnnModelToolbox::DeleteSpec(feature);
    if (connection) KyrAnnModelToolbox::DeleteSpec(connection);
}

// A new early object of the type in the container, as KyrIEarlySpec; null after a failed check.
KyrIEarlySpec_var NewEarly(KyrBaseUnknown* container, const char* type) {
    if (!KyrCheckPointer(container, KYR_CHECK_NULL_HANDLER)) return nullptr;
    KyrIEarlySpec_var made = KyrCreateEarlySpec(type, type, container);
    if (!KyrCheckPointer(made.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    return made;
}

// The twelve initial values of a value component block (main or dual), in the order they are written.
void WriteComponent(KyrIEarlySpec* early) {
    // Writes into the block selected by the caller. CreateValueEarly calls this once with
    // "DimValCompMain" selected and once with "DimValCompDual" just created, so main and dual
    // start out identical.
    early->SetInt(0, Comp.TextColor().SlotIndex);
    early->SetDouble(0.0, Comp.Angle().SlotIndex);
    early->SetDouble(0.2, Comp.Spacing().SlotIndex);
    early->SetDouble(1.0, Comp.Ratio().SlotIndex);
    early->SetDouble(3.5, Comp.Size().SlotIndex);
    early->SetDouble(0.01, Comp.Precision().SlotIndex);
    // The texts occupy SlotCount consecutive slots from SlotIndex on and are written from last to
    // first: with a count of 3 the offsets are 2, 1, 0.
    for (int element = Comp.Texts().SlotCount - 1; element >= 0; --element)
        early->SetString(KyrUnicodeString(), Comp.Texts().SlotIndex + element);
    early->SetString(KyrUnicodeString("SSS1.font"), Comp.PoliceName().SlotIndex);
    early->SetOctet(1, Comp.Type().SlotIndex);
    early->SetOctet(0, Comp.Unit().SlotIndex);
    early->SetOctet(0, Comp.NumDescrFmt().SlotIndex);
    early->SetOctet(1, Comp.DisplayFact().SlotIndex);
}

// The eight initial values of a tolerance block (main or dual), in the order they are written.
void WriteTolerance(KyrIEarlySpec* early) {
    // Like WriteComponent, this relies on the caller having selected the block, here "DimTolMain"
    // or "DimTolDual".
    early->SetInt(0, Tol.DisplayMode().SlotIndex);
    early->SetDouble(0.0, Tol.UpperValue().SlotIndex);
    early->SetDouble(0.0, Tol.LowerValue().SlotIndex);
    early->SetString(KyrUnicodeString(), Tol.SecondAlphaTol().SlotIndex);
    early->SetString(KyrUnicodeString(), Tol.FirstAlphaTol().SlotIndex);
    early->SetOctet(0, Tol.NoDescr().SlotIndex);
    early->SetOctet(0, Tol.ConvertMode().SlotIndex);
    early->SetOctet(0, Tol.ToleranceType().SlotIndex);
}

// The chamfer format block of a new chamfer's value.
void WriteChamferFormat(KyrIEarlySpec* value) {
    // Values of other dimension types do not get this block from Dress, so it is created here
    // rather than merely selected. Main and dual get the same starting format.
    value->CreateBlock("BasicEasy", "DimValChfFmt", kBlockSize, 1, 0);
    value->SelectBlock("DimValChfFmt");
    value->SetOctet(0, Chamf.DualNumDescrFmt().SlotIndex);
    value->SetOctet(0, Chamf.MainNumDescrFmt().SlotIndex);
    value->SetDouble(0.01, Chamf.DualPrecision().SlotIndex);
    value->SetOctet(1, Chamf.DualType().SlotIndex);
    value->SetOctet(0, Chamf.DualUnit().SlotIndex);
    value->SetDouble(0.01, Chamf.MainPrecision().SlotIndex);
    value->SetOctet(1, Chamf.MainType().SlotIndex);
    value->SetOctet(0, Chamf.MainUnit().SlotIndex);
}

// The generated-dimension road: the constraint or parameter a generated dimension comes from, kept in the
// attribute "GenDimCstOrParameter" (a component when it lies in the dimension's own container and the strength
// is 6, else a link left without value; a new literal parameter as a knowledge parameter).
HRESULT TieToGenerated(KyrISpecObject* feature, KyrISpecAttrAccess* access, KyrBaseUnknown* measured,
                       KyrDrwDimStrength strength) {
    KyrISpecObject_var object(measured);
    KyrIPnxParm_var parameter(measured);
    if (!object) {
        // A measured object that is not a specification object gets the attribute only as a new
        // literal parameter. Anything else leaves the feature without it and still counts as
        // success.
        if (parameter && KyrPnx_IsNewLitt(parameter.get())) {
            KyrAdopt(feature->AddAttribute(kGenDimAttribute, KyrSpecKindParameter));
            KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(kGenDimAttribute));
            KyrISpecObject_var parameterObject(parameter.get());
            KyrPnx_SetSpecObject(access, key.get(), parameterObject.get(), 0);
        }
        return S_OK;
    }

    int kind = KyrSpecKindLink;
    // All the conditions must hold for a component. A parameter of strength 6 in the feature's own
    // container gives a component, while the same parameter with strength 3, or in another
    // container, stays a link. If either container is missing the link is kept too.
    if (strength == 6 && parameter) {
        KyrBaseUnknown_var own = KyrAdopt(feature->GetFeatContainer());
        KyrBaseUnknown_var its = KyrAdopt(object->GetFeatContainer());
        if (own && its && own->IsEqual(its.get())) kind = KyrSpecKindComponent;
    }
    KyrISpecObject_var value = object;
    // When the object's father is a connection, the father is what gets stored instead of the
    // object itself. This matters for the component case alone, since the link is left without a
    // value.
    KyrISpecObject_var father = KyrAdopt(object->GetFather());
    KyrIConnection_var constraint(father.get());
    if (constraint) {
        KyrISpecObject_var constraintObject(constraint.get());
        if (constraintObject) value = constraintObject;
    }
    // The attribute has to be on the feature before its key can be asked for below.
    KyrAdopt(feature->AddAttribute(kGenDimAttribute, kind));
    if (kind == KyrSpecKindComponent) {
        KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(kGenDimAttribute));
        access->SetSpecObject(key.get(), value.get());
    }
    return S_OK;
}

// The value's reference and orientation from a definition's orientation code (0 to 8).
void ApplyValueOrientation(const KyrIDrwDimValue_var& value, int code, double angle) {
    // The code packs two choices in base 3, with the reference counted backwards. Code 5 gives
    // reference 2 - 1 = 1 and orientation 5 % 3 = 2; code 0 gives reference 2 and orientation 0;
    // code 8 gives 0 and 2. The caller checks the range 0 to 8, without which the reference could
    // fall outside 0 to 2.
    const int reference = 2 - code / 3;
    const int orientation = code % 3;
    value->SetReference(reference);
    value->SetOrientation(orientation);
    // The angle has a meaning for orientation 2 alone; for orientations 0 and 1 the definition's
    // angle is ignored.
    if (orientation == 2) value->SetAngle(angle);
}
}  // namespace

KyrDrwDimFactory::KyrDrwDimFactory(KyrBaseUnknown* target)
    : KyrDrwGenericFactory(target), _startupType("DrwDimension"), _clientId(""), _catalogue("DraftCatalog.feat") {}

KyrDrwDimFactory::~KyrDrwDimFactory() = default;

void KyrDrwDimFactory::GetInitSUH(KyrString& type, KyrString& client, KyrString& catalogue) {
    type = KyrString(_startupType.ConvertToChar());
    client = KyrString(_clientId.ConvertToChar());
    catalogue = KyrString(_catalogue.ConvertToChar());
}

// Maps a dimension type to the family whose style BuildDimension applies. It is given the type
// computed by the expert, which may differ from the requested one. Types without a case of their
// own fall under the distance and length family: 24 gives the radius family, 25 the diameter
// family, 3 the default.
const char* KyrDrwDimFactory::StyleFamilyOfNewDimension(int type) {
    switch (type) {
        case 4:
            return "AngleDimension";
        case 5:
        case 6:
        case 7:
        case 8:
        case 23:
        case 24:
            return "RadiusDimension";
        case 9:
        case 10:
        case 11:
        case 12:
        case 25:
            return "DiameterDimension";
        case kChamfer:
            return "ChamferDimension";
        default:
            return "DistanceLengthDimension";
    }
}

// Makes the early object that carries the dimension's style attributes and fills in their starting
// values. "DimStyle" is selected without being created, so the early type itself must provide it.
// On return "DimStyle" is still the selected block, which is why Dress selects "DimInst" before
// attaching components.
KyrIEarlySpec_var KyrDrwDimFactory::CreateDimensionEarly(KyrBaseUnknown* container) {
    KyrIEarlySpec_var early = NewEarly(container, "KyrDrwDimensionEarly");
    if (!early) return nullptr;
    early->SelectBlock("DimStyle");
    early->SetInt(0, Style.RepMode().SlotIndex);
    // The version stamp selects "DimStyle" itself and leaves it selected.
    KyrDrwAnnComponentServices::SetCurrentVersionNumber(early.get());
    early->SelectBlock("DimStyle");
    early->SetInt(2, Style.ChamferValFormat().SlotIndex);
    early->SetInt(2, Style.ChamferRepType().SlotIndex);
    early->SetOctet(1, Style.ValueSide().SlotIndex);
    early->SetOctet(0, Style.SymmetryMode().SlotIndex);
    early->SetOctet(0, Style.ViewMode().SlotIndex);
    early->SetOctet(2, Style.AutoMode().SlotIndex);
    // AdjustOrCreateDim tests for this 0 later to know that no geometric angle mode has been
    // chosen yet.
    early->SetInt(0, Style.GeometricAngleMode().SlotIndex);
    return early;
}

// Makes the early object that carries the dimension's value. The instance, style and main blocks
// are selected as existing ones, while the two dual blocks are created here. Each write goes to
// the block selected last, so a write moved across a SelectBlock or CreateBlock call would land in
// another block.
KyrIEarlySpec_var KyrDrwDimFactory::CreateValueEarly(KyrBaseUnknown* container) {
    KyrIEarlySpec_var early = NewEarly(container, "KyrDrwDimValueEarly");
    if (!early) return nullptr;
    early->SelectBlock("DimValInst");
    early->SetDouble(0.0, ValInst.DecValY().SlotIndex);
    early->SetDouble(0.0, ValInst.DecValX().SlotIndex);
    early->SetString(KyrUnicodeString("*Fake*"), ValInst.FakeDualValue().SlotIndex);
    early->SetString(KyrUnicodeString("*Fake*"), ValInst.FakeMainValue().SlotIndex);
    early->SetOctet(0, ValInst.FakeMode().SlotIndex);
    // A new value starts with its main part only. The dual blocks are still made and filled below,
    // so their attributes have values before the dual part is turned on.
    early->SetOctet(0, ValInst.HaveDimDualValue().SlotIndex);
    early->SetOctet(1, ValInst.HaveDimMainValue().SlotIndex);

    early->SelectBlock("DimValStyle");
    early->SetInt(1, ValStyle.Version().SlotIndex);
    early->SetDouble(0.0, ValStyle.Angle().SlotIndex);
    early->SetOctet(0, ValStyle.DualValueDisplay().SlotIndex);
    for (int element = ValStyle.FrameDescription().SlotCount - 1; element >= 0; --element)
        early->SetOctet(0, ValStyle.FrameDescription().SlotIndex + element);
    // Reference 2 with orientation 0 is the same pair that ApplyValueOrientation derives from
    // orientation code 0.
    early->SetOctet(2, ValStyle.Reference().SlotIndex);
    early->SetOctet(0, ValStyle.Orientation().SlotIndex);
    // The scoring description takes three consecutive slots, set to 0, 2, 0 in slot order although
    // they are written from the last one.
    early->SetOctet(0, ValStyle.ScoringDescription().SlotIndex + 2);
    early->SetOctet(2, ValStyle.ScoringDescription().SlotIndex + 1);
    early->SetOctet(0, ValStyle.ScoringDescription().SlotIndex);

    early->SelectBlock("DimValCompMain");
    WriteComponent(early.get());
    early->SelectBlock("DimTolMain");
    WriteTolerance(early.get());
    // A created block is the selected one.
    early->CreateBlock("BasicEasy", "DimValCompDual", kBlockSize, 1, 0);
    WriteComponent(early.get());
    early->CreateBlock("BasicEasy", "DimTolDual", kBlockSize, 1, 0);
    WriteTolerance(early.get());
    return early;
}

// Adds the cumulate attributes to a dimension. The block goes on the dimension early object that
// Dress stored on the feature, so the feature must be dressed first; without that object there is
// nowhere to put the block and the answer is E_UNEXPECTED.
HRESULT KyrDrwDimFactory::CreateCumulateBlock(KyrBaseUnknown* feature) {
    KyrISpecAttrAccess_var access(feature);
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var stored =
        KyrAdopt(access->GetSpecObject(KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly(), 0));
    if (!KyrCheckPointer(stored.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIEarlySpec_var early(stored.get());
    if (!KyrCheckPointer(early.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    early->CreateBlock("BasicEasy", "DimCumul", kBlockSize, 1, 0);
    early->SelectBlock("DimCumul");
    early->SetOctet(1, Cumul.ZeroDisplay().SlotIndex);
    early->SetInt(1, Cumul.NegativeValue().SlotIndex);
    return S_OK;
}

// Turns a bare feature into a dimension: it attaches the dimension, lines and value early objects,
// then ties the feature to what it measures. With road 0 the measured object must be a geometry
// connection; any other road goes to TieToGenerated, the one place where the strength is used. A
// failure may leave the feature partly dressed, so the caller is expected to delete it.
HRESULT KyrDrwDimFactory::Dress(KyrBaseUnknown* feature, KyrBaseUnknown* measured, KyrDrwDimType type,
                                unsigned char road, KyrDrwDimStrength strength) {
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var featureObject(feature);
    if (!KyrCheckPointer(featureObject.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrBaseUnknown_var container = KyrAdopt(featureObject->GetFeatContainer());
    if (!KyrCheckPointer(container.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttrAccess_var access(feature);
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimDimensionMdl_var model(feature);
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    KyrISpecAttrKey* earlyKey = KyrKeySetDraftCatalog::GetKeyDrwDimensionDimensionEarly();
    // A feature is dressed only once.
    if (!KyrCheckBool(!access->IsValuated(earlyKey), "")) return E_UNEXPECTED;
    // The geometry connection is checked before anything is made, so that a refused dressing leaves the
    // feature bare.
    KyrIAnnGeometryConnection_var connection(road == 0 ? measured : nullptr);
    if (road == 0 && !KyrCheckPointer(connection.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    KyrIEarlySpec_var dimensionEarly = CreateDimensionEarly(container.get());
    if (!KyrCheckPointer(dimensionEarly.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecObject_var dimensionEarlyObject(dimensionEarly.get());
    // From here on the key is valuated, so another Dress on this feature is refused even if one of
    // the next steps fails.
    access->SetSpecObject(earlyKey, dimensionEarlyObject.get());

    // The lines early object is made by the change of type; its failure is silent.
    KyrIEarlySpec* lines = nullptr;
    KyrDrwDimServices::AdjustDimType(feature, type, lines);
    // AdjustDimType hands the lines object back with a reference, which is adopted here so that it
    // is released when this method ends.
    KyrIEarlySpec_var linesEarly = KyrAdopt(lines);
    // SetComponent writes into the selected block, and CreateDimensionEarly left "DimStyle"
    // selected.
    dimensionEarly->SelectBlock("DimInst");
    dimensionEarly->SetComponent(KyrBaseUnknown_var(linesEarly.get()), Inst.DimensionLines().SlotIndex, 0, 0);

    KyrIEarlySpec_var valueEarly = CreateValueEarly(container.get());
    if (!KyrCheckPointer(valueEarly.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    dimensionEarly->SelectBlock("DimInst");
    dimensionEarly->SetComponent(KyrBaseUnknown_var(valueEarly.get()), Inst.DimensionValue().SlotIndex, 0, 0);

    if (type == kChamfer) WriteChamferFormat(valueEarly.get());

    // The tie comes last, when the lines and the value are already in place on the feature.
    if (road == 0) return KyrDrwDimLocalServices::AssociateDimToGeometryConnection(model.get(), connection.get());
    return TieToGenerated(featureObject.get(), access.get(), measured, strength);
}

// Fills a dressed dimension from the description and builds it. Position and points come first,
// then value and style, then the settings of the definition, if there is one, and the build at the
// end sees them all. Nothing is deleted on failure; that is left to the caller.
HRESULT KyrDrwDimFactory::BuildDimension(KyrIDrwDimDimension* dimension, KyrDrwDimType type, KyrBaseUnknown* view,
                                         KyrDimensionDefinition* definition, KyrDrwDimStrength strength,
                                         KyrDrwDimRepresentationMode representationMode, KyrAnnDescription& description,
                                         double* point, int buildFlag, unsigned char cumulate) {
    if (!KyrCheckPointer(dimension, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimDimensionMdl_var model(dimension);
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    model->SetCreationType(strength);

    // Two classifications are in play: the mode of the description steers the geometry and chamfer
    // steps, whereas the type passed in selects only the style family.
    const int mode = description.GetMode();
    KyrMathPoint2D points[7];
    description.GetPoints(points);

    // The value's position: the one given, or the default of the description's points.
    double position[2] = {0.0, 0.0};
    const bool given = point != nullptr;
    if (given) {
        // Exactly two coordinates are read, so a non-null point must have at least two doubles
        // behind it.
        position[0] = point[0];
        position[1] = point[1];
    } else {
        // Only the first six of the seven points take part in the default position.
        double p[6][2];
        for (int k = 0; k < 6; ++k) {
            p[k][0] = points[k].GetX();
            p[k][1] = points[k].GetY();
        }
        KyrDrwDimExpertToolbox::ComputeDefaultPositioningPoint(p[0], p[1], p[2], p[3], p[4], p[5], mode, position,
                                                               dimension);
    }
    // The last argument tells a position given by the caller (1) from a computed default (0). The
    // conversion comes before SetPosition so that the dimension receives the converted point, and
    // the same array is used again after the build.
    KyrDrwBrokenViewServices::ConvertPointInBrokenView(view, dimension, position, given ? 1 : 0);
    dimension->SetPosition(position);
    KyrDrwBrokenViewServices::AdjustDimensionInBrokenView(view, dimension, description);

    // The points are read a second time because the broken view adjustment works on the
    // description. The earlier copy served for the default position alone, and passing it on would
    // lose any change made to the points.
    description.GetPoints(points);
    auto coordinates = [](const KyrMathPoint2D& p, double out[2]) {
        out[0] = p.GetX();
        out[1] = p.GetY();
    };
    double d[7][2];
    // After this, points 0 to 2 go to the dimension line and points 3 to 5 to the extension line.
    for (int k = 0; k < 7; ++k) coordinates(points[k], d[k]);
    KyrIDrwDimExtensionLine_var extensionLine = dimension->GetExtensionLine();
    if (!KyrCheckPointer(extensionLine.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    extensionLine->SetPoints(d[3], d[4], d[5]);
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!KyrCheckPointer(line.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    line->SetPoints(d[0], d[1], d[2]);
    // Modes 5, 9 and 23 get positioning mode 0 whatever their representation. Mode 1 gets it only
    // with representation 3, so mode 1 with representation 2 keeps the positioning mode it has.
    if (mode == 5 || mode == 9 || mode == 23 || (mode == 1 && representationMode == 3))
        line->SetPositioningMode(KyrDimPositioningMode(0));
    int left = 0, right = 0;
    description.GetExtLineVisibility(left, right);
    model->SetExtLinesVisibility(static_cast<unsigned char>(left), static_cast<unsigned char>(right));

    // A chamfer takes its value from its driving constraint; without it nothing more is done.
    if (mode == kChamfer && FAILED(KyrDrwDimServices::GetValueFromCst(KyrIDrwDimDimension_var(dimension), description,
                                                                      KyrDrwDimBuildOrigin(5))))
        return E_FAIL;

    KyrIDrwDimValue_var value = dimension->GetValue();
    if (!KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Read only now because, for a chamfer, GetValueFromCst has just worked on the same
    // description.
    value->SetValue(description.GetValue());
    KyrISpecObject_var feature(dimension);
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    if (cumulate != 0) CreateCumulateBlock(feature.get());
    KyrDrwDimBridgeZeoLgc::InitAtCreation(KyrIDrwDimDimension_var(dimension), mode, 0);
    KyrDftStyleToolbox::ApplyStyle(dimension, KyrUnicodeString(StyleFamilyOfNewDimension(type)), KyrUnicodeString(),
                                   DftStyleApplyMode(0), DftStyleApplyContext(0), KyrUnicodeString());

    // The definition is applied after the style so that its explicit settings have the last word.
    // Each setting is taken only on exactly S_OK: another success code, such as S_FALSE, counts as
    // "not defined" and leaves the styled value alone.
    if (definition) {
        if (mode == kChamfer) {
            KyrIDftDimChamfer_var chamfer(dimension);
            int representation = 2, format = 1;
            if (chamfer && definition->GetChamferParameters(representation, format) == S_OK) {
                chamfer->SetValueFormat(KyrDrwDimChfValFormat(format));
                chamfer->SetRepresentationType(representation);
            }
        }
        int half = 0;
        if (definition->GetHalfDimMode(half) == S_OK) dimension->SetSymmetryMode(static_cast<unsigned char>(half));
        int code = 0;
        double angle = 0.0;
        // Codes outside 0 to 8 are skipped, since ApplyValueOrientation could not turn them into a
        // valid reference and orientation.
        if (value && definition->GetValueOrientation(code, angle) == S_OK && code >= 0 && code <= 8)
            ApplyValueOrientation(value, code, angle);
        KyrIDrwDimDimensionLine_var definedLine = dimension->GetDimensionLine();
        if (!KyrCheckPointer(definedLine.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
        int representation = 0;
        if (definition->GetDimLineRepresentation(representation) == S_OK)
            definedLine->SetRepresentation(representation);
    }

    // KyrGuarded runs the build and gives its outcome as an HRESULT, so that a failure in here
    // reaches the common test below. The compatibility guard lives for the length of the lambda
    // and covers both build passes.
    HRESULT built = KyrGuarded([&] {
        GkxTkCompatCtx guard;
        // AdjustOrCreateDim passes 0, so a dimension created from selections goes through the
        // feature's update instead of a direct Build.
        if (buildFlag == 1)
            model->Build(5);
        else
            feature->Update();
        // For strengths other than 0 and 6 the position is set again after the first pass,
        // followed by a second build. Strength 3, the starting value in AdjustOrCreateDim, takes
        // this path unless the expert changes it.
        if (strength != 0 && strength != 6) {
            dimension->SetPosition(position);
            model->Build(15);
        }
    });
    // A build can end without an error and still leave the dimension in the impossible-update
    // state, so both signs count as failure.
    if (FAILED(built) || model->HasImpossibleUpdateColor(nullptr)) return E_FAIL;
    return S_OK;
}

// Entry for callers without connectors of their own: Create receives three null ones. The answer
// is null when no dimension could be made.
KyrIDrwDimDimension_var KyrDrwDimFactory::CreateDrwDimension(KyrDrwDimType type,
                                                             const KyrListPtrKyrAnnSelection& selections,
                                                             double* points, KyrDrwDimMeasuringMode measuringMode,
                                                             KyrDrwDimRepresentationMode representationMode,
                                                             KyrDrwDimDirection* direction, int associativity,
                                                             int cumulate, bool nullActivation) {
    KyrIDrwConnector_var connectors[3];
    return Create(type, selections, points, measuringMode, representationMode, direction, associativity,
                  static_cast<unsigned char>(cumulate), connectors, nullActivation);
}

// Runs one attempt and at most one fallback. A raised error and a plain failure are handled apart,
// but both lead to the same second run with associativity 0. An error that is not forgiven goes on
// to the caller, while a plain failure shows as a null result.
KyrIDrwDimDimension_var KyrDrwDimFactory::Create(KyrDrwDimType type, const KyrListPtrKyrAnnSelection& selections,
                                                 double* points, KyrDrwDimMeasuringMode measuringMode,
                                                 KyrDrwDimRepresentationMode representationMode,
                                                 KyrDrwDimDirection* direction, int associativity,
                                                 unsigned char cumulate, KyrIDrwConnector_var* connectors,
                                                 bool nullActivation) {
    const int onApproximate = ReadDraftingOption(kAssocOnApproximate);
    KyrBaseUnknown_var target = GetFactoryTargetView();
    KyrIAnn2DPresentationContext_var context(target.get());
    if (!KyrCheckPointer(context.get(), KYR_CHECK_NULL_HANDLER)) {
        EndCreationOfSelections(selections);
        return nullptr;
    }
    // On approximated geometry a new dimension is associative only when the setting allows it.
    int approximated = 0;
    // Besides making the attempt non-associative, the 0 rules out both fallbacks below, as they
    // require associativity 1. With approximated geometry and the setting at 0, a request with
    // associativity 1 therefore gets a single run.
    if (SUCCEEDED(context->ShowsApproximatedGeometry(approximated)) && approximated != 0 && onApproximate == 0)
        associativity = 0;

    // The selections are made 2D in place: the list is a copy of the caller's pointers.
    auto convertedTo2D = [&] {
        // Copying the list duplicates pointers, not selections. The conversion thus reaches the
        // objects that the caller's list points to, and the second run can go on using that list.
        KyrListPtrKyrAnnSelection converted = selections;
        return KyrDrwDimFactoryServices::ConvertSelectionsTo2D(converted, measuringMode);
    };
    KyrIDrwDimDimension_var dimension;
    HRESULT status = E_FAIL;
    try {
        status = AdjustOrCreateDim(selections, type, dimension, points, measuringMode, representationMode, direction,
                                   associativity, cumulate, connectors, nullActivation);
    } catch (KyrError* error) {
        // A raised error is forgiven once, for a run without associativity on the selections made 2D.
        if (associativity != 1 || !convertedTo2D()) GkxTkCompatCtx::Rethrow(error);
        // The error is released only once the second run is certain; on the rethrow path it is
        // still needed by the next handler.
        if (error) error->Release();
        // Also keeps the condition after the catch from being met, so a forgiven error cannot lead
        // to a third run.
        associativity = 0;
        status = AdjustOrCreateDim(selections, type, dimension, points, measuringMode, representationMode, direction,
                                   associativity, cumulate, connectors, nullActivation);
    }
    // Covers an attempt that failed without raising. Measuring mode 5 has no fallback here,
    // although a raised error can still lead to one. The conversion stands last because it changes
    // the selections and must not run unless the other conditions hold.
    if (associativity == 1 && (FAILED(status) || !dimension) && measuringMode != 5 && convertedTo2D()) {
        associativity = 0;
        // The status is not needed: AdjustOrCreateDim clears the result first and fills it only on
        // success, so the pointer alone tells the outcome.
        AdjustOrCreateDim(selections, type, dimension, points, measuringMode, representationMode, direction,
                          associativity, cumulate, connectors, nullActivation);
    }
    return dimension;
}

// Makes one attempt, with no retry. The result is set only on success; otherwise it is null and
// either an error code is returned or the raised error passes through. Until a connection exists
// the connectors are reached through the selections, afterwards through the constraint or the
// connection.
HRESULT KyrDrwDimFactory::AdjustOrCreateDim(const KyrListPtrKyrAnnSelection& selections, KyrDrwDimType type,
                                            KyrIDrwDimDimension_var& result, double* points,
                                            KyrDrwDimMeasuringMode measuringMode,
                                            KyrDrwDimRepresentationMode representationMode,
                                            KyrDrwDimDirection* direction, int associativity, unsigned char cumulate,
                                            KyrIDrwConnector_var* connectors, bool nullActivation) {
    result = nullptr;
    // A creation refused before the expert runs still closes the applicative connectors it was given.
    if ((type == 24 || type == 25) && !KyrDrwDimServices::CheckVariableActivation("TORUSDIMR17")) {
        EndCreationOfSelections(selections);
        return E_FAIL;
    }

    // A curvilinear or arc length measured along a direction keeps the direction as its representation.
    if (type == 3 || type == 22) {
        // For types 3 and 22, measuring mode 2 becomes representation 2 with measuring mode 3.
        // With any other measuring mode both values stay as the caller gave them.
        if (measuringMode == 1 || measuringMode == 2) {
            representationMode = KyrDrwDimRepresentationMode(int(measuringMode));
            measuringMode = KyrDrwDimMeasuringMode(3);
        }
    } else {
        // For the remaining types the caller's representation mode is replaced by the measuring
        // mode: measuring mode 4 gives representation 4.
        representationMode = KyrDrwDimRepresentationMode(int(measuringMode));
    }

    // These defaults stand unless the definition answers S_OK. Its values are first read into
    // separate variables, so a call that fails after writing something cannot disturb them.
    double lineShift = 5.0;
    int chamferRepresentation = 2;
    if (_definition) {
        double shift = 0.0;
        if (_definition->GetDimLineShift(shift) == S_OK) lineShift = shift;
        int representation = 0, format = 0;
        if (_definition->GetChamferParameters(representation, format) == S_OK) chamferRepresentation = representation;
    }
    // Starting values for what the expert works out. Once it has succeeded, the steps below follow
    // the computed type and no longer the requested one.
    KyrDrwDimType computedType = KyrDrwDimType(20);
    int connectionStatus = -1;
    int strength = 3;
    KyrIAnnGeometryConnection_var connection;
    KyrListValKyrBaseUnknown_var limitingElements;
    KyrAnnDescription description(20, KyrAnnConfiguration::Default);
    KyrDimPositioningDomain domain = KyrDimPositioningDomain(1);
    double positioningShift = 5.0;
    KyrDrwDimAngleSector angleSector = KyrDrwDimAngleSector(-1);

    KyrBaseUnknown_var target = GetFactoryTargetView();
    // Three null connectors stand in when the caller passes no array, so given is never null and
    // its indexes 0 to 2 can be read.
    const KyrIDrwConnector_var none[3];
    const KyrIDrwConnector_var* given = connectors ? connectors : none;
    HRESULT made = E_FAIL;
    try {
        made = KyrDrwDimExpertToolbox::CreateGeomCnxStructure(
            type, target.get(), selections, points, measuringMode, representationMode, direction, lineShift,
            chamferRepresentation, associativity, given, computedType, connectionStatus, strength, connection,
            limitingElements, description, domain, positioningShift, angleSector, nullActivation);
    } catch (KyrError*) {
        // No feature exists yet, so closing the connectors is the only cleanup. The bare throw
        // passes on the same error, which lets Create decide about a second run.
        EndCreationOfSelections(selections);
        throw;
    }
    if (FAILED(made)) {
        EndCreationOfSelections(selections);
        Refused(type, "its selections give no dimension of that type, or no geometry connection");
        return E_FAIL;
    }

    // Declared outside the try so that the catch block can still reach the feature and remove it.
    KyrISpecObject_var feature;
    bool ended = false;  // whether the applicative connectors of the connection were told the creation is over
    try {
        feature = CreateNewFeatInstance();
        KyrIDrwDimDimension_var dimension(feature.get());
        KyrIDrwDimDimensionMdl_var model(feature.get());
        if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER) ||
            !KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER) ||
            !KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) {
            // Whatever the attempt made goes: the feature that cannot be a dimension and its connection.
            ended = EndCreationOfConnectors(nullptr, connection.get());
            // The connectors must be told before this call, because they are listed from the
            // connection that is deleted here.
            Abandon(feature.get(), connection.get());
            return E_UNEXPECTED;
        }

        // The feature is placed in the target view before it is dressed; Dress then makes the
        // early objects in the container that the feature reports.
        Aggregate(feature.get());
        const HRESULT dressed = Dress(feature.get(), connection.get(), computedType, 0, KyrDrwDimStrength(strength));
        // The flag is set ahead of BuildDimension so that it is already in place at the first
        // build.
        if (nullActivation) model->SetDimensionNullFlag(1);
        if (FAILED(dressed)) {
            ended = EndCreationOfConnectors(dimension.get(), connection.get());
            Abandon(feature.get(), connection.get());
            return E_FAIL;
        }

        KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
        if (line) {
            KyrBaseUnknown_var element;
            double angle = 0.0;
            // An element and an angle are taken from the direction only in measuring mode 4. In
            // the other modes SetDirection gets a null element and angle 0, even if a direction
            // was passed.
            if (direction && measuringMode == 4) {
                direction->GetConstraintElt(target, element);
                direction->GetRefAngle(angle);
            }
            model->SetDirection(int(measuringMode), int(representationMode), element, angle);
            line->SetPositioningShift(positioningShift);
            line->SetPositioningDomain(domain);
        }
        // The sector has a meaning for the angle type alone, where it must be known before the
        // build.
        if (computedType == 4) dimension->SetAngleSector(int(angleSector));
        if (limitingElements.Size() > 0) model->SetLimitingElements(limitingElements, 1);

        // The limits work on the description and so have to run before BuildDimension takes its
        // points from it. They apply only for connection status 1 or 2 with at least one connector
        // given.
        if ((connectionStatus == 1 || connectionStatus == 2) && given &&
            (given[0] || given[1] || given[2])) {
            KyrDrwDimGraphicLimit limits(target, KyrIAnnDimConstraintGeomHandler_var(connection.get()));
            limits(description);
        }

        const HRESULT built = BuildDimension(dimension.get(), computedType, target.get(), _definition,
                                             KyrDrwDimStrength(strength), representationMode, description, points, 0,
                                             cumulate);

        // Chooses the mode from the measured angle, and only while it is still at its initial 0.
        // An angle of 1.57 lies between 0 and pi and gives mode 3, while 4.71 or a negative angle
        // gives mode 2.
        if (computedType == 4 && KyrDrwDimServices::CheckVariableActivation("Kyr_AngleComputation_LA") &&
            model->GetGeometricAngleMode() == 0) {
            const double value = description.GetValue();
            model->SetGeometricAngleMode(value >= 0.0 && value <= kPi ? 3 : 2);
        }
        // Done for a good and a failed build alike, and before Abandon can delete the connection
        // that the connectors are listed from.
        ended = EndCreationOfConnectors(dimension.get(), connection.get());

        if (FAILED(built)) {
            Abandon(feature.get(), connection.get());
            Refused(computedType, "the new dimension could not be built (it ended in the impossible-update state)");
            return E_FAIL;
        }
        // The result is assigned last: should SetInContext raise, the catch block deletes the
        // feature and the caller still sees null.
        SetInContext(feature.get(), 0);
        result = dimension;
        return S_OK;
    } catch (KyrError*) {
        // The error goes on to the caller; the attempt leaves nothing behind.
        if (!ended) EndCreationOfConnectors(KyrIDrwDimDimension_var(feature.get()).get(), connection.get());
        Abandon(feature.get(), connection.get());
        throw;
    }
}

// Not the way to style a dimension here: BuildDimension goes through the style toolbox. A call is
// reported as a failed internal check, yet the answer is S_OK, so the caller carries on.
HRESULT KyrDrwDimFactory::ApplyStyle(KyrBaseUnknown*) {
    KyrReportInternalCheck(KYR_CHECK_BOOL_IS_FALSE, "This point shall never be reached", kyrCheckSource, __LINE__);
    return S_OK;
}

// Puts the feature into the target view unless it is already presented there. The implementations
// are compared, not the interface pointers, because two interfaces of one object can have
// different addresses. If the context or the target is missing, the generic aggregation decides.
HRESULT KyrDrwDimFactory::Aggregate(KyrBaseUnknown* feature) {
    KyrIAnn2DPresentationContext_var context;
    KyrAnnModelToolbox::Get2DPresentationContext(feature, context);
    KyrBaseUnknown_var target = GetFactoryTargetView();
    // A feature already presented in the target stays where it is.
    if (context && target && context->GetImpl() == target->GetImpl()) return S_OK;
    return KyrDrwGenericFactory::Aggregate(feature);
}
