// The export data of a drafting dimension over what the host hands it and the library did not write: the export
// statuses of the copy's early object and limiting element (any integer, or an unanswered call), the kinds of its
// constraint elements (any integer), its dimension type and angle sector, and which choices of its rebuild give
// back the source's look and frame. The call answers S_OK, or S_FALSE exactly when a status is 2 and then changes
// nothing; it never searches more than seven builds; a copy it repaired has its source's dimension line and value.
#include <cmath>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDMGeometry2D.h"
#include "KyrDibTolerances.h"
#include "KyrDictionary.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrDrwDimPropertiesStandIn.h"
#include "KyrDrwDimServices.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIDrwDimValue.h"
#include "KyrITlvPDFExportData.h"
#include "KyrLgcState.h"
#include "KyrRegistration.h"
#include "KyrSpecContainer.h"
#include "KyrSpecCopyEngine.h"
#include "KyrvaModel.h"
#include "TestDrawing.h"
#include "TestExportDoubles.h"
#include "contracts/TestDimensionContracts.h"
#include "SketchConstraint.h"
#include "CCPTestDoubles.h"
#include "DimensionBuilder.h"

namespace {
double Distance(const KyrMathPoint2D& a, const KyrMathPoint2D& b) {
    return std::hypot(a.GetX() - b.GetX(), a.GetY() - b.GetY());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    KyrHostSession session;
    {
        FuzzInput input(data, size);
        const uint8_t flags = input.Take<uint8_t>();
        const int earlyStatus = input.Take<int32_t>();
        const int limitingStatus = input.Take<int32_t>();
        const int kind1 = input.Take<int32_t>(), kind2 = input.Take<int32_t>();
        // The second byte is read only when the first is no multiple of 3, so the layout of what
        // follows shifts by one byte. A 6 gives type 0 at once; 7 then 5 gives 4; 7 then 4 gives
        // 1.
        const int type = input.Take<uint8_t>() % 3 == 0 ? 0 : (input.Take<uint8_t>() % 2 ? 4 : 1);
        const int sector = input.Take<uint8_t>() % 8;
        // The remainder keeps the sign, giving -8 to 8, and a negative value later means that any
        // sector is right. Byte 0xFF is -1 and accepts any; byte 20 gives 2 and accepts only
        // sector 2.
        const int rightSector = static_cast<int8_t>(input.Take<uint8_t>()) % 9;
        // The same for the two kinds, from -2 to 2: negative accepts any kind, 0 to 2 asks for
        // that one.
        const int right1 = static_cast<int8_t>(input.Take<uint8_t>()) % 3, right2 = static_cast<int8_t>(input.Take<uint8_t>()) % 3;
        const bool failCalls = flags & 1, keeps = flags & 2, impossible = flags & 4, withLimiting = flags & 8;

        // Attached before any dimension is made: the copy's model must be a ScriptedModel, since
        // the cast further down requires it and the script and build count live there.
        KyrDictionary::AttachFake(
            "DrwDimension", IID_KyrIDrwDimDimensionMdl,
            [] { return static_cast<KyrBaseUnknown*>(new dimexport::ScriptedModel); },
            &KyrCastTo<KyrIDrwDimDimensionMdl, dimexport::ScriptedModel>, true);
        ccp::Attach<KyrIDimCst, dimexport::Constraint>("TestExportConstraint");
        ccp::Attach<KyrIIsolate, dimexport::Isolation>("DrwDimension", true);
        KyrDrwDimPropertiesStandIn::Attach();
        AttachDimensionContracts();
        TestDrawing drawing("Fuzz");
        KyrvaModel::SetCurrent(drawing.LegacyModel());
        KyrLgcState::Get().journalling = false;

        // The source: a distance built by the library.
        TestDimension source = DimensionBuilder::NewDimension(drawing);
        // Measured on the view's 2D distance constraint between two points of the view.
        std::vector<KyrBaseUnknown_var> points;
        for (double x : {0.0, 50.0}) {
            auto point = KyrAdopt(new KyrDMPoint2D(KyrMathPoint2D(x, -10.0)));
            points.push_back(KyrBaseUnknown_var(static_cast<KyrI2DWFGeometry*>(point.get())));
        }
        KyrISpecObject_var measured = MakeSketchConstraint(drawing, 2, points);
        FUZZ_REQUIRE(measured);
        KyrIAnnDimensionModel_var(source.feature.get())->SetConstraint(measured.get());
        // The block is selected before its slots are written, as the slot indices are those of
        // DimensionInstanceBlock.
        source.dimensionEarly->SelectBlock("DimInst");
        source.dimensionEarly->SetInt(0, DimensionInstanceBlock.DimType().SlotIndex);
        source.dimensionEarly->SetInt(1, DimensionInstanceBlock.CreationType().SlotIndex);
        KyrIDrwDimDimensionMdl_var sourceModel(source.feature.get());
        sourceModel->SetMeasuringRepresentationModes(3, 3);
        // The source has to be built before its line, extension lines and value are read below: O,
        // P and vo are the reference for the script and for the final checks.
        FUZZ_REQUIRE(sourceModel->Build(10) == 0);
        KyrIDrwDimDimension_var sourceDim(source.feature.get());
        const dimexport::Three O = dimexport::LineOf(sourceDim.get()), P = dimexport::ExtensionOf(sourceDim.get());
        const double vo = sourceDim->GetValue()->GetValue();

        // The host's copy, its constraint over two connectors, its statuses.
        KyrListValKyrBaseUnknown_var objects;
        objects.Append(KyrBaseUnknown_var(source.feature.get()));
        KyrListValKyrBaseUnknown_var* pasted =
            KyrSpecCopyEngine::Paste(objects, KyrSpecContainer::FromComponent(drawing.container));
        FUZZ_REQUIRE(pasted && pasted->Size() == 1);
        // The list counts from 1. The copy is taken out into its own variable before the list,
        // owned here, is deleted.
        KyrISpecObject_var copy((*pasted)[1].get());
        delete pasted;
        KyrIDrwDimDimension_var copyDim(copy.get());
        KyrBaseUnknown_Associations associations;
        associations.Associate(source.feature.get(), copy.get());
        KyrIEarlySpec_var early = KyrDrwDimServices::GetDimensionEarly(copy.get());
        early->SelectBlock("DimInst");
        // The copy's type may now differ from the source's, which was set to 0: the export can
        // meet a copy marked 1 or 4 of a source marked 0.
        early->SetInt(type, DimensionInstanceBlock.DimType().SlotIndex);
        copyDim->SetAngleSector(sector);
        KyrISpecObject_var constraint = drawing.MakeFeature("TestExportConstraint", nullptr, false);
        std::vector<KyrBaseUnknown_var> elements;
        for (int kind : {kind1, kind2}) {
            auto* connector = new KyrDrwConnector(1);
            KyrAnnAssociativity record;
            // The kind goes into word 2 of the connector's record as any 32-bit integer; the
            // script reads it back through KindOf and compares it with the wanted one.
            record.SetInt(2, kind);
            connector->SetAssociativity(record);
            elements.push_back(KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector))));
        }
        dimexport::Constraint::Elements()[constraint->GetImpl()] = elements;
        KyrIAnnDimensionModel_var(copy.get())->SetConstraint(constraint.get());
        auto context = KyrAdopt(new KyrTlvExportContext);
        context->SetStatus(early.get(), earlyStatus);
        KyrISpecObject_var limiting;
        // The limiting status was read from the input in any case, but it counts only when this
        // element exists.
        if (withLimiting) {
            limiting = drawing.MakeFeature("TestLimiting", nullptr, false);
            KyrListValKyrBaseUnknown_var list;
            list.Append(KyrBaseUnknown_var(limiting.get()));
            KyrIDrwDimDimensionMdl_var(copy.get())->SetLimitingElements(list, 1);
            context->SetStatus(limiting.get(), limitingStatus);
        }
        if (failCalls) context->FailFor(nullptr);

        auto* model = dynamic_cast<dimexport::ScriptedModel*>(KyrIDrwDimDimensionMdl_var(copy.get()).get());
        FUZZ_REQUIRE(model);
        auto* isolation = ccp::Double<KyrIIsolate, dimexport::Isolation>(copy.get());
        // Stands in for the copy's rebuild: it places the geometry according to the choices in
        // force at that moment. It captures the locals by reference, so it must not run after this
        // block has ended.
        model->script = [&] {
            int now = -1;
            copyDim->GetAngleSector(now);
            const int k1 = dimexport::KindOf(elements[0].get()), k2 = dimexport::KindOf(elements[1].get());
            // With keeps set, once an isolation mode has been recorded, further builds leave the
            // line, extension lines and value as they stand.
            if (isolation && !isolation->modes.empty() && keeps) return;
            // Every choice that is asked for must match. With sector 3, first kind -1 and second
            // kind 0 wanted, sector 3 and second kind 0 are right whatever the first kind is.
            const bool right = (rightSector < 0 || now == rightSector) && (right1 < 0 || k1 == right1) &&
                               (right2 < 0 || k2 == right2);
            // A right build lands exactly on the source's line, extension lines and value; a wrong
            // one lies 2 higher in y and its value is 1 too large.
            const KyrMathVector2D shift(0.0, right ? 0.0 : 2.0);
            dimexport::SetLine(copyDim.get(), O, shift);
            dimexport::SetExtension(copyDim.get(), P, shift);
            copyDim->GetValue()->SetValue(right ? vo : vo + 1.0);
            // Marked on right and wrong builds alike, so a build with the source's look can still
            // carry the impossible colour.
            if (impossible) KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(copy.get(), 0, 1);
        };

        KyrITlvPDFExportData_var exportData(copy.get());
        FUZZ_REQUIRE(exportData);
        const HRESULT answer =
            exportData->ExportData(&associations, KyrITlvExportContext_var(static_cast<KyrITlvExportContext*>(context.get())));
        // Status 2 counts only if the call was answered and, for the limiting element, if there is
        // one: a limitingStatus of 2 with flag 8 clear expects S_OK, and so does an earlyStatus of
        // 2 with failing calls.
        const bool waits = !failCalls && (earlyStatus == 2 || (withLimiting && limitingStatus == 2));
        FUZZ_REQUIRE(answer == (waits ? S_FALSE : S_OK));
        if (waits) FUZZ_REQUIRE(model->builds == 0);
        // The step's build, at most seven search builds, two updates and three refreshes.
        FUZZ_REQUIRE(model->builds <= 13);
        // Asked of every run that does not wait, whatever the script does, so also when no build
        // that was tried was a right one.
        if (!waits) {
            const double t = KyrDibTolerances::GetTolerance(1);
            const dimexport::Three C = dimexport::LineOf(copyDim.get());
            for (int i = 0; i < 3; ++i) FUZZ_REQUIRE(Distance(C.p[i], O.p[i]) <= t);
            FUZZ_REQUIRE(std::fabs(copyDim->GetValue()->GetValue() - vo) <= t);
        }
        // The table is reached through a static function and outlasts this block. Left filled, it
        // would keep this run's connectors and a key that a later constraint at the same address
        // could match.
        dimexport::Constraint::Elements().clear();
    }
    return 0;
}
