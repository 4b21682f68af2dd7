// The paste of a drafting dimension whose stored data the library did not write: its stored origin code and dimension
// type, its constraint element (none, a view's 2D sketch constraint whose elements lie in the target view, another view
// or none, a geometry connection without handler holding referenced datums, a data set with or without father, an
// object that is no feature), its owner text, whether it is in the impossible-update state, and the context type of the
// target. Whatever the input, only the paste's own error leaves the paste; a paste that ends without it has connected
// the dimension to the display and announced it.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "../support/CCPTestDoubles.h"
#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzPaste.h"
#include "FuzzSession.h"
#include "KyrAnnBaseError.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDimEarlyAttrTable.h"
#include "KyrDrwConnector.h"
#include "KyrDrwDimBuildToolbox.h"
#include "KyrIAnnDimensionModel.h"
#include "KyrIAnnDimensionalDataSet.h"
#include "KyrIDrwElement.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "KyrSpecOwnerStandIn.h"
#include "TestPlacedElement.h"
#include "contracts/TestDimensionContracts.h"
#include "SketchConstraint.h"

namespace {
class DataSet : public KyrIAnnDimensionalDataSet {
public:
    HRESULT ListComponents(KyrListValKyrBaseUnknown_var& components) override {
        for (const KyrBaseUnknown_var& element : Elements()) components.Append(element);
        return S_OK;
    }
    static std::vector<KyrBaseUnknown_var>& Elements() {
        static std::vector<KyrBaseUnknown_var> elements;
        return elements;
    }
};

KyrBaseUnknown_var Connector(KyrIView* in) {
    auto* connector = new KyrDrwConnector(1);
    if (in) connector->SetView(in);
    return KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<KyrIDrwConnector*>(connector)));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInputSession input;
    {
        FuzzInput bytes(data, size);
        const uint8_t setup = bytes.Take<uint8_t>();
        const int origin = bytes.Take<int32_t>();
        const int type = bytes.Take<int32_t>();
        const int contextKind = bytes.Take<int32_t>();
        const uint8_t constraintKind = bytes.Take<uint8_t>();
        const std::string elements = bytes.Piece();
        const std::string owner = bytes.Rest();

        TestDrawing& drawing = input.drawing;
        AttachDimensionContracts();
        ccp::Attach<KyrIAnnDimensionalDataSet, DataSet>("FuzzDataSet");
        ccp::Attach<KyrIAnnEltInContext, TestPlacedElement>("FuzzPlacedElement");
        KyrSpecOwnerStandIn::Attach("DrwDimension");

        KyrIView_var target = KyrAdopt(drawing.sheet->CreateView("target"));
        KyrIView_var other = KyrAdopt(drawing.sheet->CreateView("other"));
        TestDimension dimension = DimensionBuilder::NewDimension(drawing, false);
        KyrISpecObject_var feature = dimension.feature;
        KyrIAnnDimensionModel_var attributes(feature.get());
        FUZZ_REQUIRE(attributes);
        attributes->SetCreationType(origin);
        attributes->SetDimType(type);
        KyrSpecOwnerStandIn::Of(feature.get()) = KyrUnicodeString(owner);
        if (setup & 1) KyrDrwDimBuildToolbox::SetImpossibleUpdateColor(feature.get(), 0, 1);

        // The constraint element's elements: connectors in the target view, another view or none, or plain objects.
        std::vector<KyrBaseUnknown_var> picked;
        for (size_t i = 0; i < elements.size() && i < 4; ++i) {
            switch (static_cast<uint8_t>(elements[i]) % 4) {
                case 0:
                    picked.push_back(Connector(target.get()));
                    break;
                case 1:
                    picked.push_back(Connector(other.get()));
                    break;
                case 2:
                    picked.push_back(Connector(nullptr));
                    break;
                default:
                    picked.push_back(KyrAdopt(new KyrBaseUnknown));
                    break;
            }
        }
        DataSet::Elements() = picked;
        KyrISpecObject_var constraint;
        switch (constraintKind % 6) {
            case 1: {
                // A sketch constraint of the drawing on the first three elements (all it holds), its geometry
                // connection too.
                const std::vector<KyrBaseUnknown_var> held(picked.begin(),
                                                           picked.begin() + static_cast<std::ptrdiff_t>(
                                                                                std::min<size_t>(picked.size(), 3)));
                constraint = MakeUnplacedSketchConstraint(drawing, 0, held);
                FUZZ_REQUIRE(constraint);
                if (setup & 2) (setup & 4 ? other : target)->AddComponent(constraint.get());
                break;
            }
            case 2: {
                // A geometry connection that is no constraint, holding a referenced datum for each element.
                constraint = drawing.Instanciate("AnnGeometryConnection", "connection", false);
                FUZZ_REQUIRE(constraint);
                KyrISpecAttrAccess_var access(constraint.get());
                FUZZ_REQUIRE(access);
                for (size_t i = 0; i < picked.size(); ++i) {
                    KyrISpecObject_var datum = drawing.Instanciate("AnnReferencedGeometryDatum", "datum", false);
                    FUZZ_REQUIRE(datum);
                    FUZZ_REQUIRE(access->SetSpecObject(KyrKeySetDraftCatalog::GetKeyAnnGeometryConnectionComponents(),
                                                       datum.get(), 0) == S_OK);
                }
                if (setup & 2) (setup & 4 ? other : target)->AddComponent(constraint.get());
                break;
            }
            case 3:
            case 4:
                constraint = drawing.MakeFeature("FuzzDataSet", "data set", false);
                if (constraintKind % 6 == 4) target->AddComponent(constraint.get());
                break;
            case 5:
                constraint = drawing.MakeFeature("FuzzPlainFeature", "plain", false);
                break;
            default:
                break;
        }
        if (constraint) attributes->SetConstraint(constraint.get());

        // The target: the view itself, or an element placed in a context of the input's type.
        KyrISpecObject_var onto(target.get());
        auto context = KyrAdopt(new TestSetContext(contextKind, target.get()));
        if (setup & 8) {
            TestPlacedElement::Context() = static_cast<KyrIAnn2DPresentationContext*>(context.get());
            onto = drawing.MakeFeature("FuzzPlacedElement", "placed", true);
        }

        KyrIDrwElement_var element(feature.get());
        FUZZ_REQUIRE(element);
        const bool raised = PasteRaises(element.get(), onto);
        if (!raised) {
            bool announced = false;
            for (KyrBaseUnknown* created : KyrDibVisuEventsToolbox::Created())
                announced = announced || created == feature->GetImpl();
            FUZZ_REQUIRE(announced);
        }
        TestPlacedElement::Context() = nullptr;
        DataSet::Elements().clear();
    }
    return 0;
}
